// Middle-button auto-scroll: the farther the pointer is from where the button went down, the faster the window moves.
#pragma once

#include "support/scroll/wheel.h"

#include <cstddef>

using VQAUTOSCROLLPROC = void(CALLBACK*)(HWND target, int bar, int direction, int count);

// Must stay where it is from VqWheel_AutoScrollInit until auto-scroll ends.
struct VQAUTOSCROLL
{
    // Filled by the caller.
    HWND target;
    HINSTANCE instance;  // Owns the class of the origin window.
    POINT origin;        // In the target's client coordinates.
    BOOL horizontal;     // When interactive, also set from the target's scroll bars.
    BOOL vertical;
    BOOL interactive;  // The origin window takes the capture and the focus, and runs the timer.
    // These four may be VQWHEEL_DEFAULT.
    int originHalfSize;
    int timerInterval;
    int pixelsPerStep;
    int ticksPerHorizontalStep;
    BOOL invalidate;          // Repaint under the origin with each horizontal step.
    VQAUTOSCROLLPROC scroll;  // Null: the target is sent scroll messages.

    // Filled by the library.
    RECT originRect;
    HBITMAP originBitmap;
    HDC targetDc;
    HDC memoryDc;
    HGDIOBJ previousObject;
    HCURSOR originCursor;
    HWND originWindow;
    HWND previousFocus;
};
static_assert(sizeof(VQAUTOSCROLL) == 96 && offsetof(VQAUTOSCROLL, originRect) == 52);

// Actions of VqWheel_AutoScrollOriginIcon.
constexpr int VQORIGIN_CREATE = 1;
constexpr int VQORIGIN_DESTROY = 2;
constexpr int VQORIGIN_HIDE = 3;
constexpr int VQORIGIN_SHOW = 4;

// FALSE when there is nothing to scroll.
VQAPI BOOL WINAPI VqWheel_AutoScrollInit(VQAUTOSCROLL* scroll);
// Ends auto-scroll and zeroes the record. Harmless on a zeroed one.
VQAPI int WINAPI VqWheel_AutoScrollTerminate(VQAUTOSCROLL* scroll);
VQAPI BOOL WINAPI VqWheel_AutoScrollInProgress(const VQAUTOSCROLL* scroll);
VQAPI BOOL WINAPI VqWheel_AutoScrollPtInOrigin(const VQAUTOSCROLL* scroll, int x, int y);
// Shows the direction of travel for where the pointer is now; returns the previous cursor.
VQAPI HCURSOR WINAPI VqWheel_AutoScrollSetCursor(const VQAUTOSCROLL* scroll);
VQAPI void WINAPI VqWheel_AutoScrollOriginIcon(VQAUTOSCROLL* scroll, int action);
