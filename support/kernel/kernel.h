// Start-up and shutdown of the library, and the process-wide state that they own.
#pragma once

#include "support/kit/api.h"
#include "support/language/language.h"

// Starts the library for its own module and for the program whose cursors it serves (null: the process's executable).
// False when the token table, the language handle or the locale record could not be set up.
VQAPI BOOL WINAPI VqKernel_Init(HINSTANCE libraryModule, HINSTANCE programModule);

VQAPI BOOL WINAPI VqKernel_Exit(HINSTANCE libraryModule);

// For the application's top-level window procedure: follows changes of the system colours and of the display.
VQAPI LRESULT WINAPI VqKernel_UserPrefChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Keeps the application's splash window, and returns it.
VQAPI HWND WINAPI VqKernel_SetSplash(HWND splash);

// The resource id of the first of the program's own cursors.
constexpr int kProgramCursorBase = 100;

// The module that holds the library's resources; null after shutdown.
HINSTANCE LibraryModule();

HINSTANCE ProgramModule();

// The language handle of the library module. Null when start-up failed, which every language function accepts.
HVQLANG LibraryLang();
