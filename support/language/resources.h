// Windows' resource functions over a language handle. Unless a function says otherwise, it looks in the language
// instance under the handle's language first, and falls back silently to the module.
#pragma once

#include "support/language/language.h"

#include <commctrl.h>

VQAPI HWND WINAPI VqCreateDialogParam(HVQLANG lang, const wchar_t* name, HWND parent, DLGPROC procedure, LPARAM param);
VQAPI HWND WINAPI VqCreateDialogIndirectParam(HVQLANG lang, const DLGTEMPLATE* dialog, HWND parent, DLGPROC procedure,
                                              LPARAM param);
VQAPI INT_PTR WINAPI VqDialogBoxParam(HVQLANG lang, const wchar_t* name, HWND parent, DLGPROC procedure, LPARAM param);

// Always on the module.
VQAPI INT_PTR WINAPI VqDialogBoxIndirectParam(HVQLANG lang, const DLGTEMPLATE* dialog, HWND parent, DLGPROC procedure,
                                              LPARAM param);

// The size of a dialog's window, found by creating and destroying it.
VQAPI BOOL WINAPI VqGetDialogSize(HVQLANG lang, UINT id, DLGPROC procedure, LPARAM param, SIZE* size);

VQAPI HACCEL WINAPI VqLoadAccelerators(HVQLANG lang, const wchar_t* name);

// The commands inside the menu's popups lose their leading "^*" marker.
VQAPI HMENU WINAPI VqLoadMenu(HVQLANG lang, const wchar_t* name);

// Finds and loads a resource. `size` may be null.
VQAPI HGLOBAL WINAPI VqLoadResourceCustom(HVQLANG lang, const wchar_t* name, const wchar_t* type, DWORD* size);

VQAPI HRSRC WINAPI VqFindResource(HVQLANG lang, const wchar_t* name, const wchar_t* type);

// Tries the types in order, and reports which one held the resource. `index` may be null.
VQAPI HRSRC WINAPI VqFindResourceMulti(HVQLANG lang, const wchar_t* name, const wchar_t* const* types, int count,
                                       int* index);

VQAPI HGLOBAL WINAPI VqLoadResource(HVQLANG lang, HRSRC resource);
VQAPI DWORD WINAPI VqSizeofResource(HVQLANG lang, HRSRC resource);

// The instance that a resource would be loaded from.
VQAPI HINSTANCE WINAPI VqFindResInstance(HVQLANG lang, const wchar_t* name, const wchar_t* type);

// Images have no language: they come from the handle's module, or from the system for a null handle.
VQAPI HBITMAP WINAPI VqLoadBitmap(HVQLANG lang, const wchar_t* name);
VQAPI HICON WINAPI VqLoadIcon(HVQLANG lang, const wchar_t* name);
VQAPI HANDLE WINAPI VqLoadImage(HVQLANG lang, const wchar_t* name, UINT type, int width, int height, UINT flags);
VQAPI HIMAGELIST WINAPI VqImageList_LoadImage(HVQLANG lang, const wchar_t* name, int width, int grow, COLORREF mask,
                                              UINT type, UINT flags);

// With a null handle, the system's ids give its cursors and all other names those of the library.
VQAPI HCURSOR WINAPI VqLoadCursor(HVQLANG lang, const wchar_t* name);
