// Points, sizes and rectangles as values.
#pragma once

#include <windows.h>

#include <algorithm>

constexpr bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

constexpr bool operator==(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

constexpr bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

constexpr bool Contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

constexpr RECT Offset(const RECT& rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

constexpr RECT MovedTo(const RECT& rect, POINT topLeft)
{
    return Offset(rect, topLeft.x - rect.left, topLeft.y - rect.top);
}

// A rectangle too large for the area keeps its left and top edges on it.
constexpr RECT MovedInto(const RECT& rect, const RECT& area)
{
    return MovedTo(rect, {std::max(area.left, std::min(rect.left, area.right - Width(rect))),
                          std::max(area.top, std::min(rect.top, area.bottom - Height(rect)))});
}

constexpr RECT Inflated(const RECT& rect, int dx, int dy)
{
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

// The position that a mouse message carries.
constexpr POINT PointFromLParam(LPARAM lParam)
{
    return {static_cast<short>(lParam), static_cast<short>(lParam >> 16)};
}

inline RECT ClientRect(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

// In screen coordinates.
inline RECT WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// From one window's client coordinates to another's. A null window means the screen.
inline RECT MapRect(HWND from, HWND to, RECT rect)
{
    MapWindowPoints(from, to, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
