// What was typed into an edit control, whole, and whether it fits the field. A text that does not fit is refused,
// never cut: what is left of it could well read as another value.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

namespace editlist
{

// All of a control's text. A program's WM_SETTEXT may have given it more than its limit.
inline std::wstring TypedText(HWND edit)
{
    std::wstring text(GetWindowTextLengthW(edit), L'\0');
    text.resize(GetWindowTextW(edit, text.data(), static_cast<int>(text.size() + 1)));
    return text;
}

// The most characters that the user can type or paste into a control.
inline size_t LimitOf(HWND edit)
{
    return static_cast<size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
}

// A field takes `longest` characters, or fewer where its control's limit is lower.
inline bool FitsField(HWND edit, const std::wstring& text, size_t longest)
{
    return text.size() <= std::min(longest, LimitOf(edit));
}

}  // namespace editlist
