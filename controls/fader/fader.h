// The fader: a slider for one value, or for a stereo pair with two thumbs in one groove.
#pragma once

#include "controls/value/value.h"
#include "support/kit/api.h"

struct FaderInst;

// Styles, besides the VCS_ ones.
constexpr DWORD FDS_SELFSTEP = 0x2;  // Steps its own value; a window reports with FDN_SCROLL. Implied by stereo.
constexpr DWORD FDS_STEREO = 0x40;
constexpr DWORD FDS_GROOVEMASK = 0xF00;
constexpr DWORD FDS_TICKS = 0xF000;    // Any of these bits, in the classic look.
constexpr DWORD FDS_NOTICES = 0x4000;  // Sends the VCN_ command codes.

// Messages, besides the VCM_ ones. VCM_SETVALUE and FDM_SETVALUES do not clamp. Channels count from 1.
constexpr UINT FDM_SETUP = 0x62D;            // lParam: FaderSetup.
constexpr UINT FDM_SETACTIVE = 0x62E;        // lParam: mask of the channels that steps apply to.
constexpr UINT FDM_SETVALUES = 0x62F;        // wParam: repaint, channel. lParam: its value; for channel 0 an array.
constexpr UINT FDM_GETVALUES = 0x630;        // wParam: 0, channel. Returns its value; for channel 0 fills lParam.
constexpr UINT FDM_SETGRABTOGETHER = 0x631;  // lParam: a press grabs both thumbs unless Shift is down.
constexpr UINT FDM_GETGRABTOGETHER = 0x632;
constexpr UINT FDM_SETNOSPLIT = 0x633;  // lParam: the inner half of a thumb does not grab both.
constexpr UINT FDM_GETNOSPLIT = 0x634;
constexpr UINT FDM_SETTHUMBIMAGES = 0x635;  // wParam: ThumbImageLists. lParam: ThumbImageMetrics.

struct FaderSetup
{
    int minimum;
    int maximum;
    int resetValue;
    int lineStep;
    int pageStep;  // 0: a tenth of the range.
    DWORD styleBits;
    DWORD styleMask;
    DWORD reserved;
    const int* values;  // One for each channel of the new style.
};
static_assert(sizeof(FaderSetup) == 36);

constexpr UINT FDN_SCROLL = static_cast<UINT>(-104);

struct FaderScrollNotify
{
    NMHDR header;
    LPARAM userData;
    int channelCount;
    UINT channelMask;
    UINT code;
    int* values;
};
static_assert(sizeof(FaderScrollNotify) == 32);

// `values` are the fader's own, one for each channel; the mask says which of them the code concerns.
using FaderScrollProc = int(CALLBACK*)(FaderInst* fader, DWORD id, LPARAM userData, UINT code, int* values,
                                       UINT channelMask);

VQAPI BOOL WINAPI FaderInitialize(HINSTANCE module, const wchar_t* className);
VQAPI BOOL WINAPI FaderTerminate(HINSTANCE module, const wchar_t* className);

// Answers a WM_HSCROLL or WM_VSCROLL of a fader window by stepping its first channel; returns the new value.
VQAPI int WINAPI Fader_DefScrollProc(HWND owner, WPARAM code, HWND fader, int lineStep, int pageStep);

// The embedded form; see controls/value/value.h. Its notices go to the host.
VQAPI UINT WINAPI FaderInst_GetSize();
VQAPI BOOL WINAPI FaderInst_Init(FaderInst* memory, DWORD style, const RECT* size, HWND host, DWORD id,
                                 FaderScrollProc scrollProc, LPARAM userData);
VQAPI void WINAPI FaderInst_Deinit(FaderInst* fader);
VQAPI void WINAPI FaderInst_Move(FaderInst* fader, const RECT* rect);
VQAPI LRESULT WINAPI FaderInst_Message(FaderInst* fader, UINT message, WPARAM wParam, LPARAM lParam);
// Ticks, groove and thumbs, without a background.
VQAPI void WINAPI FaderInst_Draw(FaderInst* fader, HDC dc);
VQAPI void WINAPI FaderInst_DrawThumb(FaderInst* fader, HDC dc);
VQAPI DWORD WINAPI FaderInst_SetId(FaderInst* fader, DWORD id);
VQAPI void WINAPI FaderInst_SetScrollProc(FaderInst* fader, FaderScrollProc scrollProc, LPARAM userData);
VQAPI FaderInst* WINAPI FaderInst_SetOwnerHwnd(FaderInst* fader, HWND host);
// Steps the first channel as the scroll code asks; returns the new value.
VQAPI int WINAPI FaderInst_DefScrollProc(FaderInst* fader, UINT code, int unused, int lineStep, int pageStep);
VQAPI void WINAPI FaderInst_GetMinSize(FaderInst* fader, SIZE* size);
// -1 for two channels, else 0.
VQAPI int WINAPI FaderInst_IsStereo(FaderInst* fader);
// A bitmap ends the flat look, from the next layout on. Both stay the caller's; returns the previous bitmap.
VQAPI HBITMAP WINAPI FaderInst_SetThumbBitmap(FaderInst* fader, HBITMAP bitmap, HBITMAP mask);
VQAPI BOOL WINAPI FaderInst_SetThumbImageList(FaderInst* fader, const ThumbImageLists* lists,
                                              const ThumbImageMetrics* metrics);
