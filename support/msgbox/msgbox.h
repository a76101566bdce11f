// Message boxes: the system's, centred over its owner, and the library's own with more buttons, a details area
// and a check box. A hook can answer either kind in place of the user.
//
// A null owner means the main window's last active popup; VQMB_NO_OWNER means none.
#pragma once

#include "support/kit/api.h"
#include "support/language/language.h"

#include <string>

#define VQMB_NO_OWNER (reinterpret_cast<HWND>(-1))

// The custom box takes these beside the system's button sets, icons and default buttons.
constexpr UINT VQMB_YESALLNOCANCEL = 10;
constexpr UINT VQMB_YESNODELETE = 11;
constexpr UINT VQMB_YESNOALLCANCEL = 12;
constexpr UINT VQMB_YESALLNOALLCANCEL = 13;
constexpr UINT VQMB_CHECKBOX = 0x1000;
constexpr UINT VQMB_DETAILS = 0xC000;  // Either bit demands a details text; both show it.

// Its answers beside the system's.
constexpr int VQID_YESTOALL = 100;
constexpr int VQID_DELETE = 101;
constexpr int VQID_NOTOALL = 102;

// Returns the answer, or VQMB_SHOW to let the box be shown.
using VqMsgBoxHookProc = int(CALLBACK*)(void* data, HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
constexpr int VQMB_SHOW = -1;

using VqMsgBoxLogProc = void(CALLBACK*)(const wchar_t* text);

// Removes any hook. The name, cut to 127 characters, is the default caption.
VQAPI BOOL WINAPI VqMsgBoxSetAppData(HINSTANCE instance, HWND mainWindow, const wchar_t* appName);

// Only the thread that set the application data may set hooks. The no-UI hook logs each text and answers with the
// default button; a null log function removes it.
VQAPI BOOL WINAPI VqMsgBoxSetHook(VqMsgBoxHookProc hook, void* data);
VQAPI BOOL WINAPI VqMsgBoxSetNoUIHook(VqMsgBoxLogProc log);

VQAPI int WINAPI VqMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
VQAPI int __cdecl VqMsgBox(HWND owner, UINT type, const wchar_t* format, ...);
VQAPI int __cdecl VqMsgBoxId(HVQLANG lang, HWND owner, UINT type, UINT formatId, ...);

// These return 0 when the flags ask for details or a check state that was not given.
VQAPI int __cdecl VqMsgBox_Custom(HWND owner, UINT flags, const wchar_t* details, const wchar_t* format, ...);
VQAPI int __cdecl VqMsgBox_CustomEx(HWND owner, UINT flags, const wchar_t* details, const wchar_t* checkText,
                                    BOOL* checked, const wchar_t* format, ...);

const wchar_t* MsgBoxAppName();

// VqMsgBox_Custom for a text that is not a format.
int ShowCustomMsgBox(HWND owner, UINT flags, const wchar_t* details, const wchar_t* text);

// Both as one text, for where there is no details area. The details may be null.
std::wstring TextWithDetails(const wchar_t* text, const wchar_t* details);
