// Showing help topics and popups.
#include "support/help/help.h"

#include "support/activation/activation.h"
#include "support/kit/handle.h"
#include "support/kit/text.h"
#include "support/path/path_text.h"

#include <commctrl.h>
#include <htmlhelp.h>

namespace
{

wchar_t g_winHelpPath[MAX_PATH];
wchar_t g_htmlHelpPath[MAX_PATH];

// An unknown kind gets an empty span, which ChoosePath then refuses even when the caller gives a
// path of its own.
std::span<wchar_t> StoredPath(VQHELPKIND kind)
{
    switch (kind)
    {
    case VQHELP_WINHELP: return g_winHelpPath;
    case VQHELP_HTML: return g_htmlHelpPath;
    }
    return {};
}

// Null when there is nothing to open.
const wchar_t* ChoosePath(VQHELPKIND kind, const wchar_t* given)
{
    const std::span stored = StoredPath(kind);
    const wchar_t* path = given ? given : stored.data();
    // The span is tested first because its data is null for an unknown kind, and reading through
    // it would crash. Only a null argument falls back to the remembered path; an empty string does
    // not, and yields null.
    return !stored.empty() && *path ? path : nullptr;
}

// The export is looked up on the first call only, so a failed lookup is remembered too and later
// calls return null.
HWND CallHtmlHelp(HWND owner, const wchar_t* path, UINT command, DWORD_PTR data)
{
    // Never freed: its windows outlive the call.
    static const auto htmlHelp = FindExport<decltype(&HtmlHelpW)>(LoadSystemLibrary(L"HHCTRL.OCX"), "HtmlHelpW");
    return htmlHelp ? htmlHelp(owner, path, command, data) : nullptr;
}

// Returns 0 when no popup should appear. The first matching row wins: with rows {10, 500}, {11,
// 501}, {0, 0} and a default of 7, control 11 gives 501, control 12 gives 7 and control -1 gives
// 0. A row whose topic is 0 switches help off for its control, whatever the default.
DWORD FindTopic(const VQHELPPOPUP* table, int controlId, DWORD defaultTopic)
{
    constexpr int kStaticControl = -1;
    // Id 0 has to leave here because it is also the mark that ends the table.
    if (controlId == 0 || controlId == kStaticControl)
        return 0;
    for (; table->controlId != 0; ++table)
    {
        if (table->controlId == static_cast<DWORD>(controlId))
            return table->topicId;
    }
    return defaultTopic;
}

bool ShowHtmlPopup(HWND window, const wchar_t* path, DWORD topic)
{
    constexpr COLORREF kDefaultColor = 0xFFFFFFFF;
    constexpr int kDefaultMargin = -1;
    constexpr std::wstring_view kPopupTexts = L"::/Popup.txt";

    // A path of up to MAX_PATH - 1 characters fits together with the 12 characters of the suffix
    // and the terminator. A longer one fails below, since a cut location would name something
    // else.
    wchar_t location[MAX_PATH + kPopupTexts.size()];
    if ((TextWriter(location) << path << kPopupTexts).WasCut())
        return false;

    HH_POPUP popup{.cbStruct = sizeof popup,
                   .idString = topic,
                   .clrForeground = kDefaultColor,
                   .clrBackground = kDefaultColor,
                   .rcMargins = {kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin},
                   .pszFont = L"MS Shell Dlg, 8"};
    GetCursorPos(&popup.pt);
    const HWND shown = CallHtmlHelp(window, location, HH_DISPLAY_TEXT_POPUP, reinterpret_cast<DWORD_PTR>(&popup));
    // The focus goes back to the window whether or not a popup appeared.
    SetFocus(window);
    return shown != nullptr;
}

}  // namespace

void WINAPI VqHelp_SetHelpFilePath(VQHELPKIND kind, const wchar_t* path)
{
    CopyText(StoredPath(kind), TextView(path));
}

void WINAPI VqHelp_GetHelpFilePath(VQHELPKIND kind, wchar_t* buffer, int size)
{
    CopyText(TextSpan(buffer, size), TextView(StoredPath(kind).data()));
}

BOOL WINAPI VqHelp_ContextHelp(VQHELPKIND kind, HWND window, DWORD_PTR data, UINT command, const wchar_t* path)
{
    path = ChoosePath(kind, path);
    if (!path)
        return FALSE;

    if (kind == VQHELP_WINHELP)
    {
        // For these two commands a missing file ends the call before WinHelp is involved. Other
        // commands are passed on without looking for the file.
        if ((command == 0 || command == HELP_QUIT) && !IsExistingFile(path))
            return FALSE;
        return WinHelpW(window, path, command, data);
    }

    // Owned by the desktop, the viewer does not stay on top of the application.
    const HWND viewer = CallHtmlHelp(GetDesktopWindow(), path, command, data);
    // HTML Help also returns null for commands that leave no window, such as HH_CLOSE_ALL, so
    // FALSE from this function does not prove that the command failed.
    if (viewer)
        BringWindowToTop(viewer);
    return viewer != nullptr;
}

BOOL WINAPI VqHelp_ContextPopupHelp(VQHELPKIND kind, HWND window, DWORD defaultTopic, int controlId,
                                    const VQHELPPOPUP* table, const wchar_t* path)
{
    path = ChoosePath(kind, path);
    if (!path)
        return FALSE;
    // Without a table there is no topic to look up. For WinHelp the call then means that the
    // window is done with help; for HTML Help it does nothing and returns FALSE.
    if (!table)
        return kind == VQHELP_WINHELP && WinHelpW(window, path, HELP_QUIT, 0);

    const DWORD topic = FindTopic(table, controlId, defaultTopic);
    if (topic == 0)
        return FALSE;
    return kind == VQHELP_HTML ? ShowHtmlPopup(window, path, topic) : WinHelpW(window, path, HELP_CONTEXTPOPUP, topic);
}

BOOL WINAPI VqHelp_HitTestToolbar(HWND toolbar, HELPINFO* info)
{
    POINT point = info->MousePos;
    // The conversion works on a copy, so the record keeps its mouse position in screen
    // coordinates.
    ScreenToClient(toolbar, &point);
    const LRESULT index = SendMessageW(toolbar, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point));
    TBBUTTON button{};
    // TB_HITTEST answers with a negative number for a separator or a point outside the buttons.
    // The record is changed only after the button has been read, so on FALSE it still holds the
    // old control id.
    if (index < 0 || !SendMessageW(toolbar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button)))
        return FALSE;
    info->iCtrlId = button.idCommand;
    return TRUE;
}
