// Placing windows so that they stay visible on a desktop of several monitors.
#pragma once

#include "support/kit/api.h"

// Flags of VqWndCenter: one mode,
constexpr UINT VQCENTER_MIDDLE = 0;
constexpr UINT VQCENTER_UPPER_THIRD = 1;  // Centred across, and a little above the middle.
constexpr UINT VQCENTER_ON_CURSOR = 2;
constexpr UINT VQCENTER_ON_POINT = 3;
constexpr UINT VQCENTER_MODE_MASK = 0xF;
// and what to centre on.
constexpr UINT VQCENTER_CLIENT = 0x1000;  // The reference's client area.
constexpr UINT VQCENTER_PARENT = 0x8000;  // The window's parent, in place of the reference.

// A null reference means the screen. The point is read in VQCENTER_ON_POINT only.
VQAPI BOOL WINAPI VqWndCenter(HWND window, HWND reference, const POINT* point, UINT flags);

// Moves the rectangle into the work area of its monitor, less the margins.
VQAPI void WINAPI VqForceRectOntoDesktop(RECT* rect, int marginX, int marginY);
// Moves the popup to the corner of the anchor that faces the centre of the monitor.
VQAPI void WINAPI VqForcePopupRectOntoDesktop(RECT* popup, const RECT* anchor, int marginX, int marginY);
// Whether enough of the caption shows to drag the window by.
VQAPI BOOL WINAPI VqIsWindowCaptionVisible(const RECT* windowRect);
// Makes a saved placement fit for restoring: not minimised, and within reach.
VQAPI void WINAPI VqFixWindowPlacement(WINDOWPLACEMENT* placement);
