// Stand-ins for USER32's monitor functions that know one monitor, the primary screen.
#pragma once

#include <windows.h>

namespace single_monitor
{

inline const HMONITOR kPrimary = reinterpret_cast<HMONITOR>(0x12340042);

BOOL WINAPI Enumerate(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data);
HMONITOR WINAPI FromRect(const RECT* rect, DWORD flags);
HMONITOR WINAPI FromPoint(POINT point, DWORD flags);
HMONITOR WINAPI FromWindow(HWND window, DWORD flags);
BOOL WINAPI GetInfo(HMONITOR monitor, MONITORINFO* info);

}  // namespace single_monitor
