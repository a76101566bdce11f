// Monitors, and placing windows on them. Where USER32 knows nothing of monitors, the screen counts as the only one.
#pragma once

#include "support/kit/api.h"

// For the library's start-up and shutdown.
VQAPI BOOL WINAPI VqMonitor_Initialize(HINSTANCE libraryModule);
VQAPI BOOL WINAPI VqMonitor_Terminate(HINSTANCE libraryModule);

// As the USER32 functions of these names.
VQAPI BOOL WINAPI VqMonitor_EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data);
VQAPI HMONITOR WINAPI VqMonitor_MonitorFromRect(const RECT* rect, DWORD flags);
VQAPI HMONITOR WINAPI VqMonitor_MonitorFromPoint(POINT point, DWORD flags);
VQAPI HMONITOR WINAPI VqMonitor_MonitorFromWindow(HWND window, DWORD flags);
VQAPI BOOL WINAPI VqMonitor_GetMonitorInfo(HMONITOR monitor, MONITORINFO* info);

// The work area or the full rectangle of the nearest monitor.
VQAPI void WINAPI VqMonitor_GetMonitorRect(HWND window, RECT* rect, BOOL workArea);
VQAPI void WINAPI VqMonitor_GetMonitorRectFromPt(int x, int y, RECT* rect, BOOL workArea);

// These move, and never resize, activate or reorder.
VQAPI void WINAPI VqMonitor_CenterWindow(HWND window);
VQAPI void WINAPI VqMonitor_CenterRectToMonitor(HWND reference, RECT* rect, BOOL workArea);
VQAPI void WINAPI VqMonitor_CenterWindowToMonitor(HWND reference, HWND window, BOOL workArea);

// Move into the reference window's monitor, or without one into the nearest. What is too large keeps its top left in.
VQAPI void WINAPI VqMonitor_ClipRectToMonitor(HWND reference, RECT* rect, BOOL workArea);
VQAPI void WINAPI VqMonitor_ClipWindowToMonitor(HWND reference, HWND window, BOOL workArea);

// Whether any part is visible.
VQAPI BOOL WINAPI VqMonitor_IsRectOnScreen(const RECT* rect);
VQAPI BOOL WINAPI VqMonitor_IsWindowOnScreen(HWND window);

// Whether the point lies in a monitor's work area.
VQAPI BOOL WINAPI VqMonitor_IsPointOnScreen(POINT point);

// Brings back a window of which nothing is visible.
VQAPI void WINAPI VqMonitor_MakeSureWindowIsVisible(HWND window);
