// Drawing the origin's picture from a cursor, in the shape of its pixels, or a disc where that cannot be had.
#include "support/scroll/origin_image.h"

#include <utility>

namespace wheel
{
namespace
{

constexpr COLORREF kMagenta = RGB(255, 0, 255);

// The pixels of the picture that are not of the mask colour; null when none is of it.
UniqueRegion VqWheel_CreateRegionFromBitmap(HDC picture, COLORREF mask)
{
    UniqueRegion region(CreateRectRgn(0, 0, kOriginSize, kOriginSize));
    bool masked = false;
    for (int y = 0; y < kOriginSize; ++y)
    {
        for (int x = 0; x < kOriginSize; ++x)
        {
            const int start = x;
            while (x < kOriginSize && GetPixel(picture, x, y) == mask)
                ++x;
            if (x > start)
            {
                CombineRgn(region.Get(), region.Get(), UniqueRegion(CreateRectRgn(start, y, x, y + 1)).Get(), RGN_DIFF);
                masked = true;
            }
        }
    }
    return masked ? std::move(region) : UniqueRegion();
}

}  // namespace

UniqueRegion CreateOriginImage(VQAUTOSCROLL& scroll, HCURSOR cursor)
{
    scroll.originCursor = cursor;
    scroll.targetDc = GetDC(scroll.target);
    scroll.originBitmap = CreateCompatibleBitmap(scroll.targetDc, kOriginSize, kOriginSize);
    const HDC dc = scroll.memoryDc = CreateCompatibleDC(scroll.targetDc);
    scroll.previousObject = SelectObject(dc, scroll.originBitmap);

    const RECT whole{0, 0, kOriginSize, kOriginSize};
    const auto drawCursor = [&] { DrawIconEx(dc, 0, 0, cursor, kOriginSize, kOriginSize, 0, nullptr, DI_NORMAL); };
    FillRect(dc, &whole, UniqueBrush(CreateSolidBrush(kMagenta)).Get());
    drawCursor();
    if (UniqueRegion shape = VqWheel_CreateRegionFromBitmap(dc, kMagenta))
        return shape;

    // A display that cannot show the mask colour gets a plain disc.
    PatBlt(dc, 0, 0, kOriginSize, kOriginSize, WHITENESS);
    Ellipse(dc, 0, 0, kOriginSize - 1, kOriginSize - 1);
    drawCursor();
    return UniqueRegion(CreateEllipticRgnIndirect(&whole));
}

void DeleteOriginImage(VQAUTOSCROLL& scroll)
{
    SelectObject(scroll.memoryDc, std::exchange(scroll.previousObject, nullptr));
    DeleteDC(std::exchange(scroll.memoryDc, nullptr));
    DeleteObject(std::exchange(scroll.originBitmap, nullptr));
    ReleaseDC(scroll.target, std::exchange(scroll.targetDc, nullptr));
    scroll.originCursor = nullptr;
}

}  // namespace wheel
