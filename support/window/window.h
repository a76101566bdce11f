// Small chores around windows, window classes, toolbars and OLE.
#pragma once

#include "support/language/language.h"

// Brings a top-level window of the class to the front and returns it; null when there is none.
VQAPI HWND WINAPI VqActivatePrevAppInstance(const wchar_t* className);
// The client rectangle as it would be without scroll bars.
VQAPI void WINAPI VqGetRealClientRect(HWND window, RECT* rect);
// Returns the previous style.
VQAPI DWORD WINAPI SetWindowStyle(HWND window, DWORD style);

// Both work inside the module's activation context.
VQAPI ATOM WINAPI VqRegisterClass(const WNDCLASSW* windowClass);
VQAPI BOOL WINAPI VqUnregisterClass(const wchar_t* className, HINSTANCE instance);

VQAPI HWND WINAPI VqCreateToolbarEmpty(HVQLANG lang, HWND parent, DWORD style, UINT id);
// The room that the visible buttons take in one row.
VQAPI void WINAPI VqGetToolbarSize(HWND toolbar, SIZE* size);

// A movable copy of a global block, for the caller to free.
VQAPI HGLOBAL WINAPI VqCopyHandle(HGLOBAL source);
// TRUE initialises OLE, once; FALSE undoes that. Returns whether OLE is now initialised.
VQAPI BOOL WINAPI VqOleInit(BOOL initialize);
