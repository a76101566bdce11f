// The dialog behind VqMsgBox_Custom.
#pragma once

#include <windows.h>

namespace msgbox
{

struct CustomMsgBoxParams
{
    UINT flags;
    const wchar_t* text;
    const wchar_t* details;
    const wchar_t* checkText;  // Null for the usual one.
    BOOL* checked;             // May be null.
};

// Returns the answer, or 0 or less when the dialog cannot be shown.
int RunCustomBox(HINSTANCE instance, HWND owner, const wchar_t* title, const CustomMsgBoxParams& params);

}  // namespace msgbox
