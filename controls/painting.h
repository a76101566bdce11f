// The painting that controls of different kinds share.
#pragma once

#include "support/kit/gdi.h"
#include "support/kit/geometry.h"

// Leaves the colour as the context's back colour.
void Fill(HDC dc, const RECT& rect, COLORREF color);
// A line just inside the rectangle, which shrinks to what the line encloses.
void DrawBorder(HDC dc, RECT& rect, COLORREF bottomRight, COLORREF topLeft);
void DrawFrame(HDC dc, RECT& rect, COLORREF color);

// Empty for anything but a bitmap.
SIZE BitmapSize(HANDLE bitmap);

// Answers WM_PAINT without flicker: `paint` draws the whole client area off screen, if there is memory for that.
template <class Paint>
void PaintBuffered(HWND window, Paint paint)
{
    const PaintDc target(window);
    const RECT client = ClientRect(window);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(target, client.right, client.bottom));
    const MemoryDc buffer(target, bitmap.Get());
    if (!bitmap || !buffer)
        return paint(target);
    paint(buffer);
    BitBlt(target, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
}
