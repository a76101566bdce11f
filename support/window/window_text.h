// Formatted window texts. The setters cut at kFormatBufferSize and return the length set, or 0 on failure.
#pragma once

#include "support/language/language.h"

VQAPI int __cdecl VqSetWindowText(HWND window, const wchar_t* format, ...);
VQAPI int __cdecl VqSetWindowTextId(HVQLANG lang, HWND window, UINT formatId, ...);
VQAPI int __cdecl VqSetDlgItemText(HWND dialog, int control, const wchar_t* format, ...);
VQAPI int __cdecl VqSetDlgItemTextId(HVQLANG lang, HWND dialog, int control, UINT formatId, ...);

// Leaves a control that already shows the text alone, so that it does not flicker.
VQAPI int __cdecl VqSetDlgItemTextNoFlash(HWND dialog, int control, const wchar_t* format, ...);

// Adds a line to a multi-line edit control; a format that begins with "~" adds no line break. Null empties it.
VQAPI int __cdecl VqMEditPrintF(HWND edit, const wchar_t* format, ...);
