// Centring a window on another or on its monitor, forcing rectangles onto the desktop, and fixing a placement.
#include "support/monitor/placement.h"

#include "support/kit/gdi.h"
#include "support/kit/geometry.h"
#include "support/monitor/monitor.h"

#include <algorithm>

namespace
{

MONITORINFO MonitorOf(const RECT& rect)
{
    MONITORINFO info{sizeof info};
    if (!VqMonitor_GetMonitorInfo(VqMonitor_MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), &info))
    {
        GetClipBox(ClientDc(nullptr), &info.rcMonitor);
        info.rcWork = info.rcMonitor;
    }
    return info;
}

POINT Middle(const RECT& rect)
{
    return {rect.left + Width(rect) / 2, rect.top + Height(rect) / 2};
}

// In screen coordinates.
RECT ReferenceRect(HWND window, HWND reference, UINT flags)
{
    if (flags & VQCENTER_PARENT)
    {
        const HWND parent = GetParent(window);
        reference = IsIconic(parent) ? nullptr : parent;
    }
    if (!reference)
        return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return flags & VQCENTER_CLIENT ? MapRect(reference, nullptr, ClientRect(reference)) : WindowRect(reference);
}

POINT CenteredTopLeft(const RECT& rect, const RECT& reference, const POINT* point, UINT mode)
{
    POINT cursor{};
    if (mode == VQCENTER_ON_CURSOR && GetCursorPos(&cursor))
        point = &cursor;
    else if (mode != VQCENTER_ON_POINT)
        point = nullptr;
    if (point)
        return {point->x - Width(rect) / 2, point->y - Height(rect) / 2};

    const int down = mode == VQCENTER_UPPER_THIRD ? Height(reference) / 3 - Height(rect) / 3
                                                  : (Height(reference) - Height(rect)) / 2;
    return {reference.left + (Width(reference) - Width(rect)) / 2, reference.top + down};
}

struct CaptionSearch
{
    RECT strip;
    int needed;  // Pixels, in both directions.
    bool found;
};

BOOL CALLBACK LookForCaption(HMONITOR, HDC, RECT* monitor, LPARAM context)
{
    auto& search = *reinterpret_cast<CaptionSearch*>(context);
    RECT shown;
    IntersectRect(&shown, &search.strip, monitor);
    search.found = Width(shown) >= search.needed && Height(shown) >= search.needed;
    return !search.found;
}

}  // namespace

BOOL WINAPI VqWndCenter(HWND window, HWND reference, const POINT* point, UINT flags)
{
    RECT rect = WindowRect(window);
    rect = MovedTo(rect,
                   CenteredTopLeft(rect, ReferenceRect(window, reference, flags), point, flags & VQCENTER_MODE_MASK));
    VqForceRectOntoDesktop(&rect, 0, 0);
    if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)
        rect = MapRect(nullptr, GetParent(window), rect);
    return SetWindowPos(window, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WINAPI VqForceRectOntoDesktop(RECT* rect, int marginX, int marginY)
{
    *rect = MovedInto(*rect, Inflated(MonitorOf(*rect).rcWork, -marginX, -marginY));
}

void WINAPI VqForcePopupRectOntoDesktop(RECT* popup, const RECT* anchor, int marginX, int marginY)
{
    const MONITORINFO monitor = MonitorOf(*anchor);
    const POINT from = Middle(*anchor), toward = Middle(monitor.rcMonitor);
    *popup = MovedTo(*popup, {from.x <= toward.x ? anchor->right : anchor->left - Width(*popup),
                              from.y <= toward.y ? anchor->bottom : anchor->top - Height(*popup)});
    if (MovedInto(*popup, Inflated(monitor.rcWork, -marginX, -marginY)) != *popup)
        VqForceRectOntoDesktop(popup, marginX, marginY);
}

BOOL WINAPI VqIsWindowCaptionVisible(const RECT* windowRect)
{
    constexpr int kLeastGrip = 3;
    const int height = GetSystemMetrics(SM_CYSMCAPTION);
    CaptionSearch search{*windowRect, std::max(kLeastGrip, height / 2), false};
    search.strip.bottom = search.strip.top + height;
    VqMonitor_EnumDisplayMonitors(nullptr, &search.strip, LookForCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void WINAPI VqFixWindowPlacement(WINDOWPLACEMENT* placement)
{
    const UINT show = placement->showCmd;
    if (show == SW_SHOWMINIMIZED || show == SW_MINIMIZE || show == SW_SHOWMINNOACTIVE)
        placement->showCmd = SW_SHOWNORMAL;
    if (!VqIsWindowCaptionVisible(&placement->rcNormalPosition))
        VqForceRectOntoDesktop(&placement->rcNormalPosition, 0, 0);
}
