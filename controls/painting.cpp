// The fills, borders and frames that controls of different kinds share.
#include "controls/painting.h"

void Fill(HDC dc, const RECT& rect, COLORREF color)
{
    SetBkColor(dc, color);
    if (Width(rect) > 0 && Height(rect) > 0)
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void DrawBorder(HDC dc, RECT& rect, COLORREF bottomRight, COLORREF topLeft)
{
    if (Width(rect) < 2 || Height(rect) < 2)
    {
        Fill(dc, rect, bottomRight);
        rect = {rect.left, rect.top, rect.left, rect.top};
        return;
    }
    Fill(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    Fill(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    Fill(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    Fill(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    rect = Inflated(rect, -1, -1);
}

void DrawFrame(HDC dc, RECT& rect, COLORREF color)
{
    DrawBorder(dc, rect, color, color);
}

SIZE BitmapSize(HANDLE bitmap)
{
    BITMAP info{};
    if (!bitmap || GetObjectType(bitmap) != OBJ_BITMAP || !GetObjectW(bitmap, sizeof info, &info))
        return {};
    return {info.bmWidth, info.bmHeight};
}
