// What translating can break in a dialog.
#include "support/kit/gdi.h"
#include "support/kit/scope.h"
#include "support/language/language.h"
#include "tests/editlist/dialogs/dialog_driver.h"

#include <set>

namespace
{

// Opens each dialog in each language and checks the layout of its visible controls. The test walks
// the entries of the kind or sub-type list, since a choice can change which controls show, and
// calls CheckControls after each. That compares places and mnemonics, and hands labels and buttons
// to CheckTextFits for measuring.
bool IsOfClass(HWND window, const wchar_t* className)
{
    wchar_t name[MAX_PATH];
    GetClassNameW(window, name, MAX_PATH);
    return lstrcmpiW(name, className) == 0;
}

void CheckTextFits(HWND control, const std::wstring& text)
{
    const ClientDc dc(control);
    const SelectedObject font(dc, GetWindowFont(control));
    RECT room = ClientRect(control);
    // The box of a check box takes part of the width, so its text has less room than the control.
    if (IsOfClass(control, WC_BUTTONW) && (GetWindowStyle(control) & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        room.left += GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE);
    RECT needed = room;
    // Wrapping keeps the width and lets the bottom grow, but a word wider than the room pushes out
    // the right edge. Hence both edges are checked.
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
    CHECK(needed.right <= room.right);
    CHECK(needed.bottom <= room.bottom);
}

void CheckControls(HWND dialog, bool measureTexts)
{
    std::set<wchar_t> mnemonics;
    std::vector<RECT> taken;
    for (HWND control = GetFirstChild(dialog); control; control = GetNextSibling(control))
    {
        if (!IsWindowVisible(control))
            continue;
        const std::wstring text = WindowText(control);
        CAPTURE(text);
        const RECT place = WindowRect(control);
        for (RECT shared; const RECT& other : taken)
            CHECK(!IntersectRect(&shared, &place, &other));
        // Added before texts are looked at, so that fields and lists count for overlaps too.
        taken.push_back(place);

        if (text.empty() || !(IsOfClass(control, WC_STATICW) || IsOfClass(control, WC_BUTTONW)))
            continue;
        if (const size_t mark = text.find(L'&'); mark != text.npos)
            CHECK(mnemonics.insert(towupper(text[mark + 1])).second);
        if (measureTexts)
            CheckTextFits(control, text);
    }
}

}  // namespace

TEST_CASE_FIXTURE(DialogSong, "in every language no control overlaps another, shares a mnemonic or cuts its text")
{
    // Also runs when a REQUIRE ends the test early.
    const ScopeExit restore([&] { editor.plugin.SetLanguage(LCID_ENGLISH); });
    editor.ChooseTrack(0);
    Grid().Click(0, editlist::kMessageColumn);
    for (const LCID language : {LCID_ENGLISH, LCID_GERMAN, LCID_JAPANESE})
    {
        REQUIRE(editor.plugin.SetLanguage(language) == S_OK);
        // Japanese has its font only on a Japanese system.
        const bool hasFont = language != LCID_JAPANESE || GetSystemDefaultLCID() == LCID_JAPANESE;
        for (const int command : {ID_INSERT_EVENT, ID_EDIT_EVENT, ID_STEP_RECORDING, ID_EVENT_FILTER, ID_QUANTIZE,
                                  ID_PREFERENCES, ID_ABOUT})
        {
            CAPTURE(language);
            CAPTURE(command);
            Open(command, [&](const DialogDriver& dialog) {
                CheckControls(dialog, hasFont);
                const int list = command == ID_INSERT_EVENT ? IDC_KIND : IDC_SUB_TYPE;
                // Where the dialog lacks this list, its handle is null, the count is 0 and the
                // loop is skipped.
                for (int entry = 0; entry < ComboBox_GetCount(dialog.Control(list)); ++entry)
                {
                    dialog.Choose(list, entry);
                    CheckControls(dialog, hasFont);
                }
            });
        }
    }
}
