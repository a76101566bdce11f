// Start-up and shutdown of the library.
// Its exports are named VqKernel_, not after the module: programs link to the library by these names, which stay.
#pragma once

#include "support/kit/api.h"

// Starts the library for its own module and for the program whose cursors it serves (null: the process's executable).
// False when the token table, the language handle or the locale record could not be set up.
VQAPI BOOL WINAPI VqKernel_Init(HINSTANCE libraryModule, HINSTANCE programModule);

VQAPI BOOL WINAPI VqKernel_Exit(HINSTANCE libraryModule);

// For the application's top-level window procedure: follows changes of the system colours and of the display.
VQAPI LRESULT WINAPI VqKernel_UserPrefChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Keeps the application's splash window, and returns it.
VQAPI HWND WINAPI VqKernel_SetSplash(HWND splash);
