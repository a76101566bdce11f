// Enumerating, finding and describing the one monitor that the primary screen is.
#include "support/monitor/single_monitor.h"

#include "support/kit/geometry.h"
#include "support/kit/text.h"

namespace single_monitor
{
namespace
{

RECT Screen()
{
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

HMONITOR Choose(bool isOnScreen, DWORD flags)
{
    return isOnScreen || flags & (MONITOR_DEFAULTTOPRIMARY | MONITOR_DEFAULTTONEAREST) ? kPrimary : nullptr;
}

}  // namespace

BOOL WINAPI Enumerate(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data)
{
    if (!callback)
        return FALSE;

    RECT area = Screen();
    if (dc)
    {
        RECT visible;
        POINT origin;
        const int region = GetClipBox(dc, &visible);
        if (region == NULLREGION)
            return TRUE;
        if (region == ERROR || !GetDCOrgEx(dc, &origin))
            return FALSE;
        area = Offset(area, -origin.x, -origin.y);
        if (!IntersectRect(&area, &area, &visible))
            return TRUE;
    }
    if (clip && !IntersectRect(&area, &area, clip))
        return TRUE;
    return callback(kPrimary, dc, &area, data);
}

HMONITOR WINAPI FromRect(const RECT* rect, DWORD flags)
{
    const RECT screen = Screen();
    return Choose(rect->right > 0 && rect->bottom > 0 && rect->left < screen.right && rect->top < screen.bottom, flags);
}

HMONITOR WINAPI FromPoint(POINT point, DWORD flags)
{
    return Choose(Contains(Screen(), point), flags);
}

HMONITOR WINAPI FromWindow(HWND window, DWORD flags)
{
    WINDOWPLACEMENT placement{sizeof placement};
    const bool isMinimised = IsIconic(window) && GetWindowPlacement(window, &placement);
    const RECT bounds = isMinimised ? placement.rcNormalPosition : WindowRect(window);
    return FromRect(&bounds, flags);
}

BOOL WINAPI GetInfo(HMONITOR monitor, MONITORINFO* info)
{
    if (monitor != kPrimary || !info || info->cbSize < sizeof(MONITORINFO) ||
        !SystemParametersInfoW(SPI_GETWORKAREA, 0, &info->rcWork, 0))
    {
        return FALSE;
    }
    info->rcMonitor = Screen();
    info->dwFlags = MONITORINFOF_PRIMARY;
    if (info->cbSize >= sizeof(MONITORINFOEXW))
        CopyText(static_cast<MONITORINFOEXW*>(info)->szDevice, L"DISPLAY");
    return TRUE;
}

}  // namespace single_monitor
