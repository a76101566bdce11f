// What the error handler says about each HRESULT. The includer defines ERROR_TEXT(code, string id, en, de, ja):
// the string tables take the texts, the handler's table takes the codes.
//
// Most texts open a paragraph of their own after the context sentence.
#define ERROR_PARAGRAPH(code, id, en, de, ja) ERROR_TEXT(code, id, "\n\n" en, "\n\n" de, "\n\n" ja)

ERROR_PARAGRAPH(E_FAIL, 48000,
    "The reason for the error could not be determined.",
    "Die Ursache des Fehlers konnte nicht ermittelt werden.",
    "エラーの原因を特定できませんでした。")
ERROR_PARAGRAPH(E_UNEXPECTED, 48001,
    "Something unexpected happened.",
    "Ein unerwarteter Zustand ist eingetreten.",
    "予期しない問題が発生しました。")
ERROR_PARAGRAPH(E_INVALIDARG, 48002,
    "An argument is not valid.",
    "Ein Argument ist ungültig.",
    "引数が無効です。")
ERROR_PARAGRAPH(E_POINTER, 48003,
    "A pointer is not valid.",
    "Ein Zeiger ist ungültig.",
    "ポインターが無効です。")
ERROR_PARAGRAPH(E_NOTIMPL, 48004,
    "The operation is not supported.",
    "Der Vorgang wird nicht unterstützt.",
    "この操作はサポートされていません。")
ERROR_PARAGRAPH(E_OUTOFMEMORY, 48005,
    "There is not enough memory. Close other applications and try again.",
    "Der Arbeitsspeicher reicht nicht aus. Schließen Sie andere Anwendungen und versuchen Sie es erneut.",
    "メモリが不足しています。他のアプリケーションを終了してから、やり直してください。")
ERROR_PARAGRAPH(E_HANDLE, 48006,
    "A handle is not valid.",
    "Ein Handle ist ungültig.",
    "ハンドルが無効です。")
ERROR_PARAGRAPH(E_NOINTERFACE, 48007,
    "A component does not support a required interface.",
    "Eine Komponente unterstützt eine benötigte Schnittstelle nicht.",
    "コンポーネントが必要なインターフェイスをサポートしていません。")
ERROR_PARAGRAPH(REGDB_E_CLASSNOTREG, 48008,
    "A required component is not registered.",
    "Eine benötigte Komponente ist nicht registriert.",
    "必要なコンポーネントが登録されていません。")
ERROR_PARAGRAPH(VQ_E_DISK_FULL, 48012,
    "There is not enough free space on the disk.",
    "Auf dem Datenträger ist nicht genug Platz frei.",
    "ディスクの空き領域が不足しています。")
ERROR_PARAGRAPH(VQ_E_BUSY, 48015,
    "The device or resource is busy.",
    "Das Gerät oder die Ressource wird gerade verwendet.",
    "デバイスまたはリソースは使用中です。")
ERROR_PARAGRAPH(VQ_E_CANCELLED, 48016,
    "The operation was cancelled by the user.",
    "Der Vorgang wurde vom Benutzer abgebrochen.",
    "操作はユーザーによってキャンセルされました。")
ERROR_PARAGRAPH(VQ_E_CANNOT_CREATE, 48017,
    "The file or folder could not be created. Make sure that you have write access to its location.",
    "Die Datei oder der Ordner konnte nicht erstellt werden. Prüfen Sie, ob Sie dort Schreibzugriff haben.",
    "ファイルまたはフォルダーを作成できませんでした。書き込み権限があることを確認してください。")
ERROR_PARAGRAPH(VQ_E_FILE_EXISTS, 48018,
    "A file of that name already exists.",
    "Eine Datei dieses Namens ist bereits vorhanden.",
    "同じ名前のファイルが既に存在します。")
ERROR_PARAGRAPH(VQ_E_CANNOT_OPEN, 48019,
    "The file could not be opened. Make sure the file exists and that you have access to the file/folder.",
    "Die Datei konnte nicht geöffnet werden. Prüfen Sie, ob die Datei vorhanden ist und Sie Zugriff auf Datei und Ordner haben.",
    "ファイルを開けませんでした。ファイルが存在し、ファイルとフォルダーにアクセスできることを確認してください。")
ERROR_PARAGRAPH(VQ_E_SHARING_VIOLATION, 48020,
    "The file is in use by another application.",
    "Die Datei wird von einer anderen Anwendung verwendet.",
    "ファイルは他のアプリケーションで使用されています。")
ERROR_PARAGRAPH(VQ_E_CANNOT_WRITE, 48022,
    "A file could not be written. Make sure that the disk has free space and that you have write access.",
    "Eine Datei konnte nicht geschrieben werden. Prüfen Sie, ob genug Platz frei ist und Sie Schreibzugriff haben.",
    "ファイルに書き込めませんでした。空き領域と書き込み権限を確認してください。")
ERROR_PARAGRAPH(VQ_E_BAD_FORMAT, 48025,
    "The file is damaged or not in a supported format.",
    "Die Datei ist beschädigt oder hat ein nicht unterstütztes Format.",
    "ファイルが破損しているか、サポートされていない形式です。")
ERROR_PARAGRAPH(VQ_E_BAD_FILE_NAME, 48026,
    "The file name is not valid.",
    "Der Dateiname ist ungültig.",
    "ファイル名が無効です。")
ERROR_PARAGRAPH(0x8004E165, 48028,
    "The file '%s' is in use by another operation.",
    "Die Datei '%s' wird von einem anderen Vorgang verwendet.",
    "ファイル '%s' は別の操作で使用されています。")
ERROR_PARAGRAPH(VQ_E_RESOURCE_MISSING, 48029,
    "A required resource is missing.",
    "Eine benötigte Ressource fehlt.",
    "必要なリソースが見つかりません。")
ERROR_PARAGRAPH(VQ_E_INVALID_DRIVE, 48037,
    "The drive could not be found.",
    "Das Laufwerk wurde nicht gefunden.",
    "ドライブが見つかりません。")
ERROR_PARAGRAPH(VQ_E_EXCEPTION, 48041,
    "An Exception has occurred.",
    "Eine Ausnahme ist aufgetreten.",
    "例外が発生しました。")
ERROR_PARAGRAPH(STG_E_MEDIUMFULL, 48048,
    "The storage medium is full.",
    "Das Speichermedium ist voll.",
    "記憶メディアがいっぱいです。")
ERROR_PARAGRAPH(STG_E_ACCESSDENIED, 48049,
    "Access to the storage was denied.",
    "Der Zugriff auf den Speicher wurde verweigert.",
    "ストレージへのアクセスが拒否されました。")
ERROR_PARAGRAPH(STG_E_CANTSAVE, 48050,
    "The data could not be saved.",
    "Die Daten konnten nicht gespeichert werden.",
    "データを保存できませんでした。")
ERROR_PARAGRAPH(STG_E_INVALIDPOINTER, 48051,
    "The storage was given a pointer that is not valid.",
    "Dem Speicher wurde ein ungültiger Zeiger übergeben.",
    "ストレージに無効なポインターが渡されました。")
ERROR_PARAGRAPH(STG_E_WRITEFAULT, 48052,
    "A disk error occurred while writing.",
    "Beim Schreiben ist ein Datenträgerfehler aufgetreten.",
    "書き込み中にディスク エラーが発生しました。")
ERROR_TEXT(0x8004E031, 48060,
    "One or more effects in the package failed to load.\n\nDo you want to try to load the loadable effects from the chain?",
    "Mindestens ein Effekt des Pakets konnte nicht geladen werden.\n\nSollen die übrigen Effekte der Kette geladen werden?",
    "パッケージ内の 1 つ以上のエフェクトを読み込めませんでした。\n\nチェーン内の読み込み可能なエフェクトを読み込みますか?")
ERROR_PARAGRAPH(VQ_E_NOT_FOUND, 48074,
    "The file or item could not be found.",
    "Die Datei oder das Element wurde nicht gefunden.",
    "ファイルまたは項目が見つかりません。")
ERROR_PARAGRAPH(VQ_E_NOT_OPEN, 48076,
    "The file is not open.",
    "Die Datei ist nicht geöffnet.",
    "ファイルが開かれていません。")
ERROR_PARAGRAPH(VQ_E_TOO_MANY_OPEN_FILES, 48081,
    "Too many files are open.",
    "Es sind zu viele Dateien geöffnet.",
    "開いているファイルが多すぎます。")
ERROR_PARAGRAPH(VQ_E_REGISTRY_WRITE, 48105,
    "The setting could not be written to the registry. Make sure that you have the rights to change it.",
    "Die Einstellung konnte nicht in die Registrierung geschrieben werden. Prüfen Sie, ob Sie die nötigen Rechte haben.",
    "設定をレジストリに書き込めませんでした。変更する権限があることを確認してください。")
ERROR_TEXT(VQ_E_BUFFER_TOO_SMALL, 48123,
    "Buffer to small.",
    "Der Puffer ist zu klein.",
    "バッファーが小さすぎます。")
ERROR_PARAGRAPH(VQ_E_DESTINATION_INSIDE_SOURCE, 48713,
    "The destination folder cannot reside under the source folder.",
    "Der Zielordner darf nicht im Quellordner liegen.",
    "移動先のフォルダーを移動元のフォルダーの中に置くことはできません。")
ERROR_TEXT(VQ_E_FOLDER_IN_USE, 48157,
    "A file in the folder is in use.",
    "Eine Datei des Ordners wird gerade verwendet.",
    "フォルダー内のファイルが使用中です。")

// Codes that only the applications raise. They get a general text with the code, which an application replaces by
// adding a table of its own.
#define GENERAL_FAILURE(row, code, id) \
    row(code, id, "The operation could not be completed (code " #code ").", \
        "Der Vorgang konnte nicht abgeschlossen werden (Code " #code ").", \
        "操作を完了できませんでした (コード " #code ")。")
#define GENERAL_WARNING(code, id) \
    ERROR_PARAGRAPH(code, id, "The operation was completed with a warning (code " #code ").", \
        "Der Vorgang wurde mit einer Warnung abgeschlossen (Code " #code ").", \
        "操作は警告付きで完了しました (コード " #code ")。")

GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E000, 48009)
GENERAL_WARNING(0x0004E005, 48010)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E001, 48011)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E003, 48013)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E004, 48014)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E05B, 48021)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E008, 48023)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E16D, 48024)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E01C, 48027)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E00F, 48030)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E010, 48031)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E011, 48032)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E012, 48033)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E015, 48034)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x80040037, 48035)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x80040964, 48036)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x800404E0, 48038)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0A0, 48039)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E016, 48040)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0A1, 48042)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E080, 48043)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E081, 48044)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E082, 48045)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E083, 48046)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E084, 48053)
GENERAL_WARNING(0x0004E009, 48054)
GENERAL_WARNING(0x0004E003, 48056)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E02E, 48057)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E02F, 48058)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E030, 48059)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0A2, 48061)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E051, 48062)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0A3, 48063)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E01F, 48064)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0A5, 48068)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0AF, 48113)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E019, 48069)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E01E, 48070)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0A6, 48071)
GENERAL_WARNING(0x0004E000, 48072)
GENERAL_WARNING(0x0004E006, 48073)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E01A, 48075)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E01D, 48077)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E023, 48078)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E050, 48079)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E025, 48080)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E028, 48082)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0A8, 48083)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E054, 48084)
GENERAL_WARNING(0x0004E007, 48085)
GENERAL_WARNING(0x0004E008, 48086)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E035, 48087)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E036, 48088)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E037, 48089)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E038, 48090)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E039, 48091)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E033, 48092)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E03A, 48093)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0C5, 48110)
GENERAL_WARNING(0x0004E00B, 48094)
GENERAL_WARNING(0x0004E00C, 48095)
GENERAL_WARNING(0x0004E00E, 48096)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E03B, 48097)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E03D, 48098)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E03E, 48099)
GENERAL_WARNING(0x0004E010, 48100)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E163, 48101)
GENERAL_WARNING(0x0004E015, 48102)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0AB, 48104)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E0B4, 48114)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E047, 48106)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0xC00D0BC2, 48115)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0xC00D0BC4, 48116)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0xC00D0BCF, 48117)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0xC00D002B, 48118)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0xC00D0BC6, 48119)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E020, 48107)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E162, 48108)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E164, 48103)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E034, 48109)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E109, 48111)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E045, 48120)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E089, 48112)
GENERAL_WARNING(0x0004E018, 48121)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E05C, 48698)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E05D, 48699)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E05E, 48700)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E060, 48702)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0D4, 48122)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E166, 48124)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0A9, 48125)
GENERAL_FAILURE(ERROR_TEXT, 0x800A0026, 48127)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0EC, 48128)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0EE, 48129)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0ED, 48130)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0EF, 48131)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0AC, 48132)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E055, 48133)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0C9, 48134)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0AE, 48135)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0C2, 48136)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E0AA, 48138)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E024, 48139)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E15F, 48151)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E161, 48152)
GENERAL_FAILURE(ERROR_PARAGRAPH, 0x8004E08A, 48703)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E02A, 48155)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E061, 48156)
GENERAL_FAILURE(ERROR_TEXT, 0x8004E16F, 48158)

#undef ERROR_PARAGRAPH
#undef GENERAL_FAILURE
#undef GENERAL_WARNING
