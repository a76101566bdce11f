// The lines that a notch scrolls, the window that the wheel goes to, and scrolling a window by notches.
#include "support/scroll/wheel.h"

#include "support/kit/geometry.h"
#include "support/kit/scope.h"

#include <algorithm>

namespace
{

// Limits counts given by callers; the system's own setting is not limited.
constexpr UINT kMaxSteps = 5;
constexpr UINT kUsualScrollLines = 3;

DWORD g_preference = 1;
// True while VqWheel_PassToHover is sending, so that a nested call from the receiving window does
// not pass the wheel on again.
bool g_passingOn;

// The system's setting, read again whenever the wheel turns over another window.
UINT ScrollLines(HWND window)
{
    static HWND lastWindow;
    static UINT lines;
    if (window != lastWindow || lines == 0)
    {
        lastWindow = window;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    }
    // Zero, whether it is the setting or what a failed first query left, becomes 3 lines.
    return lines ? lines : kUsualScrollLines;
}

HWND WindowAt(LPARAM screenPoint)
{
    return WindowFromPoint(PointFromLParam(screenPoint));
}

bool BelongsToThisProcess(HWND window)
{
    // Stays 0 when there is no window, which matches no running program's process.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

bool HasRange(HWND window, DWORD barStyle, int bar)
{
    int low = 0, high = 0;
    // A bar whose ends are equal has nowhere to scroll, so it does not count.
    return (GetWindowLongW(window, GWL_STYLE) & barStyle) && GetScrollRange(window, bar, &low, &high) && low != high;
}

}  // namespace

wheel::Axes wheel::ScrollableAxes(HWND window, Axes axes)
{
    axes.horizontal |= HasRange(window, WS_HSCROLL, SB_HORZ);
    axes.vertical |= HasRange(window, WS_VSCROLL, SB_VERT);
    // A negative state means that the key is down. Shift has no effect when there is no horizontal
    // axis to turn to.
    if (axes.horizontal && GetKeyState(VK_SHIFT) < 0)
        axes.vertical = false;
    return axes;
}

LONG WINAPI VqWheel_Initialize(HINSTANCE, DWORD preference)
{
    VqWheel_UpdatePrefs(preference);
    return VqWheel_ExcludeIntelliPointScrolling();
}

DWORD WINAPI VqWheel_UpdatePrefs(DWORD preference)
{
    return g_preference = preference;
}

BOOL WINAPI VqWheel_PassToHover(HWND window, WPARAM wParam, LPARAM lParam)
{
    // A window that holds the capture keeps the wheel, and only the focused window passes it on,
    // once per message.
    if (!g_preference || GetCapture() || (wParam & VQWHEEL_PASSED_ON) || GetFocus() != window || g_passingOn)
        return FALSE;
    const HWND hovered = WindowAt(lParam);
    if (hovered == window || !BelongsToThisProcess(hovered))
        return FALSE;

    // A disabled window is not sent the wheel, but the answer is still TRUE, so the focused window
    // does not scroll in its place.
    if (IsWindowEnabled(hovered))
    {
        const ScopedValue passing(g_passingOn, true);
        SendMessageW(hovered, WM_MOUSEWHEEL, wParam | VQWHEEL_PASSED_ON, lParam);
    }
    return TRUE;
}

HWND WINAPI VqWheel_GetControlWindow(WPARAM wParam, LPARAM lParam, int* controlId)
{
    const HWND control = wParam & VQWHEEL_FROM_CHILD ? WindowAt(lParam) : nullptr;
    // Without a control, `controlId` is left as it was.
    if (control && controlId)
        *controlId = GetDlgCtrlID(control);
    return control;
}

LRESULT WINAPI VqWheel_ScrollWindow(HWND window, int bar, int direction, UINT count)
{
    if (bar == VQWHEEL_DEFAULT)
    {
        const wheel::Axes axes = wheel::ScrollableAxes(window);
        if (!axes.horizontal && !axes.vertical)
            return 0;
        // With both axes available the vertical one wins; Shift has already removed it where the
        // horizontal is wanted.
        bar = axes.vertical ? VQWHEEL_VERTICAL : VQWHEEL_HORIZONTAL;
    }
    const bool horizontal = bar == VQWHEEL_HORIZONTAL, back = direction == VQWHEEL_BACK;
    const UINT message = horizontal ? WM_HSCROLL : WM_VSCROLL;

    // A system setting of 10 lines sends 10 messages, while a caller's count of 10 is cut to 5.
    if (count == VQWHEEL_DEFAULT)
        count = horizontal ? 1 : ScrollLines(window);
    else
        count = std::min(count, kMaxSteps);
    // Only the system's setting can get here, since a caller's count is at most 5 by now.
    if (count == WHEEL_PAGESCROLL)
        return SendMessageW(window, message, back ? SB_PAGEUP : SB_PAGEDOWN, 0);

    LRESULT result = 0;
    // The codes for up and down have the same values as those for left and right, so they serve
    // both messages.
    for (UINT step = 0; step < count; ++step)
        result = SendMessageW(window, message, back ? SB_LINEUP : SB_LINEDOWN, 0);
    return result;
}

BOOL WINAPI VqWheel_CreateVqGlobalSubclasses()
{
    return FALSE;
}

void WINAPI VqWheel_DeleteVqGlobalSubclasses() {}

void WINAPI VqWheel_Terminate(HINSTANCE) {}
