// The mouse wheel: passing it to the window under the pointer, and turning notches into scroll messages.
// The module's exports, auto-scroll's too, are named VqWheel_: programs link to the library by these names, which stay.
#pragma once

#include "support/kit/api.h"

// Marks in the key state of WM_MOUSEWHEEL.
constexpr WPARAM VQWHEEL_PASSED_ON = 0x1000;   // Already passed to the window under the pointer.
constexpr WPARAM VQWHEEL_FROM_CHILD = 0x2000;  // Sent up by a control on behalf of the window under the pointer.
// What a window that handles the wheel through the library answers to WM_MOUSEWHEEL.
constexpr LRESULT VQWHEEL_HANDLED = 105;

// In place of a bar, a count or an auto-scroll tunable: the library chooses.
constexpr int VQWHEEL_DEFAULT = 9191;
// Bars.
constexpr int VQWHEEL_HORIZONTAL = 1;
constexpr int VQWHEEL_VERTICAL = 2;
// Directions.
constexpr int VQWHEEL_BACK = 1;     // Up or left.
constexpr int VQWHEEL_FORWARD = 2;  // Down or right.

// A preference of 0 switches VqWheel_PassToHover off. Returns what VqWheel_ExcludeIntelliPointScrolling does.
VQAPI LONG WINAPI VqWheel_Initialize(HINSTANCE instance, DWORD preference);
VQAPI DWORD WINAPI VqWheel_UpdatePrefs(DWORD preference);

// TRUE when the focused window's WM_MOUSEWHEEL belongs to another window of the process, which has been sent it.
VQAPI BOOL WINAPI VqWheel_PassToHover(HWND window, WPARAM wParam, LPARAM lParam);
// The control that a message marked VQWHEEL_FROM_CHILD is meant for; null for any other message.
VQAPI HWND WINAPI VqWheel_GetControlWindow(WPARAM wParam, LPARAM lParam, int* controlId);
// Sends `count` line steps (at most 5), and returns the answer to the last.
VQAPI LRESULT WINAPI VqWheel_ScrollWindow(HWND window, int bar, int direction, UINT count);

// Asks the mouse driver's software to leave this program's wheel alone. Returns a registry status.
VQAPI LONG WINAPI VqWheel_ExcludeIntelliPointScrolling();

// These do nothing; callers link against them.
VQAPI BOOL WINAPI VqWheel_CreateVqGlobalSubclasses();
VQAPI void WINAPI VqWheel_DeleteVqGlobalSubclasses();
VQAPI void WINAPI VqWheel_Terminate(HINSTANCE instance);

namespace wheel
{

struct Axes
{
    bool horizontal;
    bool vertical;
};

// Adds to `axes` those on which the window has a scroll bar with a range. Shift narrows both to the horizontal.
Axes ScrollableAxes(HWND window, Axes axes = {});

}  // namespace wheel
