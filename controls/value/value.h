// What the spinner, the fader and the trackbar have in common, as their owners see it.
//
// Each exists as a window class and as an embedded instance, which lives in memory that its host provides
// (..Inst_GetSize bytes, 4-byte aligned) and is fed the host's messages with host coordinates. A host
//   - places an instance with ..Inst_Move before it draws it;
//   - passes on WM_TIMER (VALUE_REPEAT_TIMER), WM_CANCELMODE and WM_CAPTURECHANGED while a press is held;
//   - keeps the memory until ..Inst_Message has returned, even if the scroll procedure released the instance.
// Releasing an instance during a press gives up the capture and the timer without reporting anything.
#pragma once

#include <windows.h>

#include <commctrl.h>

// Messages of all three controls. The argument is in lParam.
constexpr UINT VCM_GETVALUE = 0x60A;
constexpr UINT VCM_GETMIN = 0x60B;
constexpr UINT VCM_GETMAX = 0x60C;
constexpr UINT VCM_SETRANGE = 0x60D;  // Signed words: minimum low, maximum high. wParam: repaint.
constexpr UINT VCM_SETMIN = 0x60E;    // Like every change of range, moves the reset value to the middle.
constexpr UINT VCM_SETMAX = 0x60F;
constexpr UINT VCM_SETVALUE = 0x610;  // wParam: repaint. Returns the stored value.
constexpr UINT VCM_SETRESET = 0x611;  // What a double-click on the thumb restores. Returns the stored value.

// Messages of the fader and the trackbar. The colour is kept for the owner; drawing does not use it.
constexpr UINT VCM_SETCOLOR = 0x627;
constexpr UINT VCM_GETCOLOR = 0x628;
constexpr UINT VCM_SETUSERDATA = 0x629;
constexpr UINT VCM_GETUSERDATA = 0x62A;

// Styles of all three controls.
constexpr DWORD VCS_VERTICAL = 0x1;
constexpr DWORD VCS_TAPER = 0x80;  // Small magnitudes get more of the travel.

// Styles of the fader and the trackbar.
constexpr DWORD VCS_NOFOCUS = 0x8;      // A press does not take the focus.
constexpr DWORD VCS_SHORTTHUMB = 0x10;  // In the classic look, when it is alone in VCS_THUMBMASK.
constexpr DWORD VCS_THUMBMASK = 0x30;
constexpr DWORD VCS_WIDEGROOVE = 0x100;  // In the classic look, when it is alone in the control's groove mask.

// The scroll code that opens an interaction; the others are the system's SB_ codes.
constexpr UINT SB_BEGINSCROLL = 9;

// WM_COMMAND codes, sent by controls with their ..S_NOTICES style.
constexpr WORD VCN_SETFOCUS = 1;
constexpr WORD VCN_KILLFOCUS = 2;  // Embedded instances only: a window sends NM_KILLFOCUS.
constexpr WORD VCN_PRESS = 3;
constexpr WORD VCN_RELEASE = 4;

// WM_NOTIFY from a fader or a trackbar, for a key that it does not use.
constexpr UINT VCN_KEYDOWN = static_cast<UINT>(-102);

struct ValueKeyNotify
{
    NMHDR header;
    UINT key;
    UINT repeatCount;
    UINT flags;
};
static_assert(sizeof(ValueKeyNotify) == 24);

// Runs on the host window while a press on anything but the thumb is held.
constexpr UINT_PTR VALUE_REPEAT_TIMER = 42;

// A thumb drawn from the first image of each list. The lists stay the caller's.
struct ThumbImageLists
{
    HIMAGELIST normal;
    HIMAGELIST pressed;
    HIMAGELIST disabled;

    bool operator==(const ThumbImageLists&) const = default;
};
static_assert(sizeof(ThumbImageLists) == 12);

struct ThumbImageMetrics
{
    SIZE vertical;    // The thumb of a vertical control.
    SIZE horizontal;  // The thumb of a horizontal control.
};
static_assert(sizeof(ThumbImageMetrics) == 16);
