// The window class of a control whose window points to an instance record.
#pragma once

#include <windows.h>

// Where in the window's extra bytes the pointer is.
constexpr int kInstanceSlot = 0;

// `background` is a system colour index. The class is global, so that any module's dialogs can use it.
BOOL RegisterControlClass(HINSTANCE module, const wchar_t* className, WNDPROC windowProc, HCURSOR cursor,
                          int background = COLOR_BTNFACE);
