// The sentence that opens an error message, by context id. The includer defines
// CONTEXT_TEXT(context id, string id, en, de, ja); "%s" takes the message's argument.

CONTEXT_TEXT(5, 48164,
    "An error occurred while loading the project file %s.",
    "Beim Laden der Projektdatei %s ist ein Fehler aufgetreten.",
    "プロジェクト ファイル %s の読み込み中にエラーが発生しました。")
CONTEXT_TEXT(26, 48189,
    "An error occurred starting $(AppName).",
    "Beim Starten von $(AppName) ist ein Fehler aufgetreten.",
    "$(AppName) の起動中にエラーが発生しました。")
CONTEXT_TEXT(4, 48190,
    "An error occurred while opening the file %s.",
    "Beim Öffnen der Datei %s ist ein Fehler aufgetreten.",
    "ファイル %s を開いているときにエラーが発生しました。")

// Context 0, which also stands in for unknown ids, and the contexts that only the applications use.
#define GENERAL_CONTEXT(context, id) \
    CONTEXT_TEXT(context, id, "An error occurred during the current operation.", \
        "Beim aktuellen Vorgang ist ein Fehler aufgetreten.", \
        "現在の操作中にエラーが発生しました。")

GENERAL_CONTEXT(0, 48160)
GENERAL_CONTEXT(1, 48161)
GENERAL_CONTEXT(2, 48162)
GENERAL_CONTEXT(3, 48163)
GENERAL_CONTEXT(6, 48165)
GENERAL_CONTEXT(7, 48166)
GENERAL_CONTEXT(8, 48167)
GENERAL_CONTEXT(9, 48168)
GENERAL_CONTEXT(10, 48169)
GENERAL_CONTEXT(11, 48170)
GENERAL_CONTEXT(12, 48171)
GENERAL_CONTEXT(13, 48172)
GENERAL_CONTEXT(14, 48173)
GENERAL_CONTEXT(15, 48174)
GENERAL_CONTEXT(16, 48175)
GENERAL_CONTEXT(17, 48176)
GENERAL_CONTEXT(18, 48177)
GENERAL_CONTEXT(19, 48178)
GENERAL_CONTEXT(20, 48179)
GENERAL_CONTEXT(21, 48181)
GENERAL_CONTEXT(22, 48180)
GENERAL_CONTEXT(23, 48182)
GENERAL_CONTEXT(24, 48183)
GENERAL_CONTEXT(25, 48184)
GENERAL_CONTEXT(27, 48185)
GENERAL_CONTEXT(28, 48186)
GENERAL_CONTEXT(29, 48187)
GENERAL_CONTEXT(30, 48188)
GENERAL_CONTEXT(31, 48191)
GENERAL_CONTEXT(32, 48192)
GENERAL_CONTEXT(33, 48193)
GENERAL_CONTEXT(34, 48194)
GENERAL_CONTEXT(35, 48195)
GENERAL_CONTEXT(36, 48196)
GENERAL_CONTEXT(37, 48197)
GENERAL_CONTEXT(38, 48198)
GENERAL_CONTEXT(39, 48199)
GENERAL_CONTEXT(40, 48200)
GENERAL_CONTEXT(41, 48201)
GENERAL_CONTEXT(43, 48203)
GENERAL_CONTEXT(44, 48204)
GENERAL_CONTEXT(45, 48207)
GENERAL_CONTEXT(46, 48208)
GENERAL_CONTEXT(47, 48209)
GENERAL_CONTEXT(50, 48212)
GENERAL_CONTEXT(51, 48205)
GENERAL_CONTEXT(52, 48206)
GENERAL_CONTEXT(54, 48213)
GENERAL_CONTEXT(56, 48215)

#undef GENERAL_CONTEXT
