// Formatted texts for windows and dialog items, set only when they change where asked, and lines added to an edit.
#include "support/window/window_text.h"

#include "support/locale/format.h"
#include "support/text/strings.h"

#include <cwchar>

namespace
{

int SetText(HWND window, const wchar_t* text)
{
    return text && SetWindowTextW(window, text) ? VqStringLength(text) : 0;
}

bool ShowsText(HWND window, const wchar_t* text)
{
    constexpr int kLongestCompared = 8192;
    wchar_t current[kLongestCompared] = L"";
    if (GetWindowTextLengthW(window) >= kLongestCompared)
        return false;
    GetWindowTextW(window, current, kLongestCompared);
    return std::wcscmp(current, text) == 0;
}

void AppendToEdit(HWND edit, const wchar_t* text)
{
    // A selection of (-1, -1) would leave the caret wherever the user last put it.
    const int end = GetWindowTextLengthW(edit);
    SendMessageW(edit, EM_SETSEL, end, end);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
}

}  // namespace

int __cdecl VqSetWindowText(HWND window, const wchar_t* format, ...)
{
    FORMAT_ARGUMENTS(formatted, format, format)
    return SetText(window, FormattedOrPlain(format, formatted));
}

int __cdecl VqSetWindowTextId(HVQLANG lang, HWND window, UINT formatId, ...)
{
    FORMAT_ARGUMENTS(formatted, VqGetString(lang, formatId), formatId)
    return SetText(window, formatted);
}

int __cdecl VqSetDlgItemText(HWND dialog, int control, const wchar_t* format, ...)
{
    FORMAT_ARGUMENTS(formatted, format, format)
    return SetText(GetDlgItem(dialog, control), FormattedOrPlain(format, formatted));
}

int __cdecl VqSetDlgItemTextId(HVQLANG lang, HWND dialog, int control, UINT formatId, ...)
{
    FORMAT_ARGUMENTS(formatted, VqGetString(lang, formatId), formatId)
    return SetText(GetDlgItem(dialog, control), formatted);
}

int __cdecl VqSetDlgItemTextNoFlash(HWND dialog, int control, const wchar_t* format, ...)
{
    FORMAT_ARGUMENTS(formatted, format, format)
    const wchar_t* text = FormattedOrPlain(format, formatted);
    const HWND window = GetDlgItem(dialog, control);
    return text && ShowsText(window, text) ? VqStringLength(text) : SetText(window, text);
}

int __cdecl VqMEditPrintF(HWND edit, const wchar_t* format, ...)
{
    if (!format)
        return SetText(edit, L"");

    const wchar_t* line = format + std::wcsspn(format, L"~");
    FORMAT_ARGUMENTS(formatted, line, format)
    const wchar_t* text = FormattedOrPlain(line, formatted);
    AppendToEdit(edit, text);
    if (line == format)
        AppendToEdit(edit, L"\r\n");
    return VqStringLength(text);
}
