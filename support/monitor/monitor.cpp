// Taking USER32's monitor functions where it has them, and centring, clipping and keeping windows on a monitor.
#include "support/monitor/monitor.h"

#include "support/kit/gdi.h"
#include "support/kit/geometry.h"
#include "support/monitor/single_monitor.h"

namespace
{

struct
{
    decltype(&EnumDisplayMonitors) enumerate = single_monitor::Enumerate;
    decltype(&MonitorFromRect) fromRect = single_monitor::FromRect;
    decltype(&MonitorFromPoint) fromPoint = single_monitor::FromPoint;
    decltype(&MonitorFromWindow) fromWindow = single_monitor::FromWindow;
    decltype(&GetMonitorInfoW) getInfo = single_monitor::GetInfo;
} g_functions;

template <class Pointer>
void PreferUser32(Pointer& function, const char* name)
{
    if (const auto real = FindExport<Pointer>(GetModuleHandleW(L"user32.dll"), name))
        function = real;
}

RECT AreaOf(HMONITOR monitor, bool workArea)
{
    MONITORINFO info{sizeof info};
    if (!VqMonitor_GetMonitorInfo(monitor, &info))
        single_monitor::GetInfo(single_monitor::kPrimary, &info);
    return workArea ? info.rcWork : info.rcMonitor;
}

RECT AreaAround(HWND window, bool workArea)
{
    return AreaOf(VqMonitor_MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), workArea);
}

void PlaceWindow(decltype(&VqMonitor_ClipRectToMonitor) place, HWND reference, HWND window, bool workArea)
{
    RECT bounds = WindowRect(window);
    place(reference, &bounds, workArea);
    SetWindowPos(window, nullptr, bounds.left, bounds.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

BOOL WINAPI VqMonitor_Initialize(HINSTANCE)
{
    PreferUser32(g_functions.enumerate, "EnumDisplayMonitors");
    PreferUser32(g_functions.fromRect, "MonitorFromRect");
    PreferUser32(g_functions.fromPoint, "MonitorFromPoint");
    PreferUser32(g_functions.fromWindow, "MonitorFromWindow");
    PreferUser32(g_functions.getInfo, "GetMonitorInfoW");
    return TRUE;
}

BOOL WINAPI VqMonitor_Terminate(HINSTANCE)
{
    return TRUE;
}

BOOL WINAPI VqMonitor_EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data)
{
    return g_functions.enumerate(dc, clip, callback, data);
}

HMONITOR WINAPI VqMonitor_MonitorFromRect(const RECT* rect, DWORD flags)
{
    return g_functions.fromRect(rect, flags);
}

HMONITOR WINAPI VqMonitor_MonitorFromPoint(POINT point, DWORD flags)
{
    return g_functions.fromPoint(point, flags);
}

HMONITOR WINAPI VqMonitor_MonitorFromWindow(HWND window, DWORD flags)
{
    return g_functions.fromWindow(window, flags);
}

BOOL WINAPI VqMonitor_GetMonitorInfo(HMONITOR monitor, MONITORINFO* info)
{
    return g_functions.getInfo(monitor, info);
}

void WINAPI VqMonitor_GetMonitorRect(HWND window, RECT* rect, BOOL workArea)
{
    *rect = AreaAround(window, workArea);
}

void WINAPI VqMonitor_GetMonitorRectFromPt(int x, int y, RECT* rect, BOOL workArea)
{
    *rect = AreaOf(VqMonitor_MonitorFromPoint({x, y}, MONITOR_DEFAULTTONEAREST), workArea);
}

void WINAPI VqMonitor_CenterWindow(HWND window)
{
    VqMonitor_CenterWindowToMonitor(window, window, FALSE);
}

void WINAPI VqMonitor_CenterRectToMonitor(HWND reference, RECT* rect, BOOL workArea)
{
    const RECT area = AreaAround(reference, workArea);
    *rect =
        MovedTo(*rect, {area.left + (Width(area) - Width(*rect)) / 2, area.top + (Height(area) - Height(*rect)) / 2});
}

void WINAPI VqMonitor_CenterWindowToMonitor(HWND reference, HWND window, BOOL workArea)
{
    PlaceWindow(VqMonitor_CenterRectToMonitor, reference, window, workArea);
}

void WINAPI VqMonitor_ClipRectToMonitor(HWND reference, RECT* rect, BOOL workArea)
{
    const RECT area = reference ? AreaAround(reference, workArea)
                                : AreaOf(VqMonitor_MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST), workArea);
    *rect = MovedInto(*rect, area);
}

void WINAPI VqMonitor_ClipWindowToMonitor(HWND reference, HWND window, BOOL workArea)
{
    PlaceWindow(VqMonitor_ClipRectToMonitor, reference, window, workArea);
}

BOOL WINAPI VqMonitor_IsRectOnScreen(const RECT* rect)
{
    return RectVisible(ClientDc(nullptr), rect) != FALSE;
}

BOOL WINAPI VqMonitor_IsWindowOnScreen(HWND window)
{
    const RECT bounds = WindowRect(window);
    return VqMonitor_IsRectOnScreen(&bounds);
}

BOOL WINAPI VqMonitor_IsPointOnScreen(POINT point)
{
    const HMONITOR monitor = VqMonitor_MonitorFromPoint(point, MONITOR_DEFAULTTONULL);
    if (!monitor)
        return FALSE;
    MONITORINFO info{sizeof info};
    if (!VqMonitor_GetMonitorInfo(monitor, &info))
        return PtVisible(ClientDc(nullptr), point.x, point.y) != FALSE;
    return Contains(info.rcWork, point);
}

void WINAPI VqMonitor_MakeSureWindowIsVisible(HWND window)
{
    if (!VqMonitor_IsWindowOnScreen(window))
        VqMonitor_ClipWindowToMonitor(window, window, TRUE);
}
