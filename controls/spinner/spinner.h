// The spinner: two step buttons, and optionally a thumb that drags along an invisible slider.
#pragma once

#include "controls/value/value.h"
#include "support/kit/api.h"

struct SpinnerInst;

// Styles, besides VCS_VERTICAL and VCS_TAPER.
constexpr DWORD SNS_NUDGE = 0x2;          // Grows by a pixel above and below at creation, to match an edit.
constexpr DWORD SNS_THUMB = 0x30;         // Either bit.
constexpr DWORD SNS_NOTICES = 0x1000;     // Sends the VCN_ command codes.
constexpr DWORD SNS_BUDDY = 0x4000;       // Takes no focus. Set by SNM_SETBUDDY.
constexpr DWORD SNS_MAGNIFIERS = 0x8000;  // In place of the arrows.
constexpr DWORD SNS_PLUSMINUS = 0x10000;  // In place of the arrows. Cleared by SNM_SETBUDDY.

// Messages, besides the VCM_ ones.
constexpr UINT SNM_GETDRAGSPAN = 0x61E;
constexpr UINT SNM_SETDRAGSPAN = 0x61F;  // lParam: pixels for the whole range. Counts as a change of range.
constexpr UINT SNM_GETNOTIFY = 0x620;
constexpr UINT SNM_SETNOTIFY = 0x621;  // wParam: the window told of changes; null for the parent.
constexpr UINT SNM_SETSTYLE = 0x622;   // wParam: the style's low word. lParam: repaint. Windows only.
constexpr UINT SNM_GETBUDDY = 0x623;
constexpr UINT SNM_SETBUDDY = 0x624;  // wParam: an edit or null. lParam: its text limit. Windows only.

// The value comes with SB_THUMBTRACK and SB_THUMBPOSITION, already stored. For steps the procedure sets it.
using SpinnerScrollProc = int(CALLBACK*)(SpinnerInst* spinner, DWORD id, LPARAM userData, UINT code, int value);

VQAPI BOOL WINAPI SpinnerInitialize(HINSTANCE module, const wchar_t* className);
VQAPI BOOL WINAPI SpinnerTerminate(HINSTANCE module, const wchar_t* className);

// Answers a WM_HSCROLL or WM_VSCROLL of a spinner window by stepping it; returns the new value.
// A page step of 0 is a tenth of the range. SB_BEGINSCROLL and SB_ENDSCROLL set `value`.
VQAPI int WINAPI Spinner_DefScrollProc(HWND owner, WPARAM code, HWND spinner, int lineStep, int pageStep, int value);

// The embedded form; see controls/value/value.h. Its notices go to the parent of the host.
VQAPI UINT WINAPI SpinnerInst_GetSize();
VQAPI BOOL WINAPI SpinnerInst_Init(SpinnerInst* memory, DWORD style, const RECT* size, HWND host, DWORD id,
                                   SpinnerScrollProc scrollProc, LPARAM userData);
VQAPI void WINAPI SpinnerInst_Deinit(SpinnerInst* spinner);
VQAPI void WINAPI SpinnerInst_Move(SpinnerInst* spinner, const RECT* rect);
VQAPI LRESULT WINAPI SpinnerInst_Message(SpinnerInst* spinner, UINT message, WPARAM wParam, LPARAM lParam);
// Always in the classic look.
VQAPI void WINAPI SpinnerInst_Draw(SpinnerInst* spinner, HDC dc);
VQAPI DWORD WINAPI SpinnerInst_SetId(SpinnerInst* spinner, DWORD id);
VQAPI void WINAPI SpinnerInst_SetScrollProc(SpinnerInst* spinner, SpinnerScrollProc scrollProc, LPARAM userData);
VQAPI SpinnerInst* WINAPI SpinnerInst_SetOwnerHwnd(SpinnerInst* spinner, HWND host);
// Steps the value as the scroll code asks; returns the new value.
VQAPI int WINAPI SpinnerInst_DefScrollProc(SpinnerInst* spinner, UINT code, int unused, int lineStep, int pageStep);
