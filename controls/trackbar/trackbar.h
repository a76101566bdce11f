// The trackbar: a slider for one value, with a fill, tick marks and step buttons.
#pragma once

#include "controls/value/value.h"
#include "support/kit/api.h"

struct TrackbarInst;

// Styles, besides the VCS_ ones.
constexpr DWORD TKS_DOUBLING = 0x40;   // With VCS_TAPER: equal travel for each doubling of the value.
constexpr DWORD TKS_NOGROOVE = 0x400;  // When it is alone in TKS_GROOVEMASK.
constexpr DWORD TKS_GROOVEMASK = 0x700;
constexpr DWORD TKS_NOBUTTONS = 0x800;   // The flat look never has step buttons.
constexpr DWORD TKS_TICKS = 0x3000;      // Either bit.
constexpr DWORD TKS_NOREPAINT = 0x4000;  // The host repaints it.
constexpr DWORD TKS_NOTICES = 0x8000;    // Sends the VCN_ command codes.

// Messages, besides the VCM_ ones.
constexpr UINT TKM_GETTRACK = 0x61E;          // Returns MAKELONG(length, left edge).
constexpr UINT TKM_SETFILLFROMRESET = 0x61F;  // lParam: on or off. wParam: repaint.
constexpr UINT TKM_SHOWFILL = 0x620;          // lParam: on or off. wParam: repaint.
constexpr UINT TKM_SETTHUMBIMAGES = 0x62B;    // wParam: ThumbImageLists. lParam: ThumbImageMetrics.

// The value comes with SB_THUMBTRACK and SB_THUMBPOSITION, already stored. For steps the procedure sets it.
using TrackbarScrollProc = int(CALLBACK*)(TrackbarInst* trackbar, DWORD id, LPARAM userData, UINT code, int value);

VQAPI BOOL WINAPI TrackbarInitialize(HINSTANCE module, const wchar_t* className);
VQAPI BOOL WINAPI TrackbarTerminate(HINSTANCE module, const wchar_t* className);

// Answers a WM_HSCROLL or WM_VSCROLL of a trackbar window by stepping it; returns the new value.
VQAPI int WINAPI Trackbar_DefScrollProc(HWND owner, WPARAM code, HWND trackbar, int lineStep, int pageStep);

// The embedded form; see controls/value/value.h. Its notices go to the host.
VQAPI UINT WINAPI TrackbarInst_GetSize();
VQAPI BOOL WINAPI TrackbarInst_Init(TrackbarInst* memory, DWORD style, const RECT* size, HWND host, DWORD id,
                                    TrackbarScrollProc scrollProc, LPARAM userData);
// Not exported, as a trackbar owns nothing. Lets go of a held press, the caret and the controller.
void WINAPI TrackbarInst_Deinit(TrackbarInst* trackbar);
VQAPI void WINAPI TrackbarInst_Move(TrackbarInst* trackbar, const RECT* rect);
VQAPI LRESULT WINAPI TrackbarInst_Message(TrackbarInst* trackbar, UINT message, WPARAM wParam, LPARAM lParam);
// Ticks, groove, thumb and step buttons, without a background.
VQAPI void WINAPI TrackbarInst_Draw(TrackbarInst* trackbar, HDC dc);
VQAPI void WINAPI TrackbarInst_DrawThumb(TrackbarInst* trackbar, HDC dc);
VQAPI DWORD WINAPI TrackbarInst_SetId(TrackbarInst* trackbar, DWORD id);
VQAPI TrackbarInst* WINAPI TrackbarInst_SetOwnerHwnd(TrackbarInst* trackbar, HWND host);
// Steps the value as the scroll code asks; returns the new value.
VQAPI int WINAPI TrackbarInst_DefScrollProc(TrackbarInst* trackbar, UINT code, int unused, int lineStep, int pageStep);
VQAPI void WINAPI TrackbarInst_GetMinSize(TrackbarInst* trackbar, SIZE* size);
VQAPI RECT WINAPI TrackbarInst_GetThumbRect(TrackbarInst* trackbar);
// A bitmap ends the flat look, from the next layout on. Both stay the caller's; returns the previous bitmap.
VQAPI HBITMAP WINAPI TrackbarInst_SetThumbBitmap(TrackbarInst* trackbar, HBITMAP bitmap, HBITMAP mask);
VQAPI BOOL WINAPI TrackbarInst_SetThumbImageList(TrackbarInst* trackbar, const ThumbImageLists* lists,
                                                 const ThumbImageMetrics* metrics);
