// A frame's area and its clipping to the bounds, the exported call that hands out both, and a channel's byte offset.
#include "imaging/raw/frame.h"

#include "imaging/pixel/fixed.h"

using namespace imaging;

// Offsets count from pixel (0, 0), which need not be the corner of the bounds. With stride -400
// and 4-byte pixels, left 3 and top 2 lie at -800 + 12 = -788 bytes. The sizes are subtracted in
// 64 bits, as the difference of two LONGs can overflow.
RawArea RawFrame::Area(const RECT& inside, int pixelSize) const
{
    return {OffsetAddress(OffsetAddress(bits, inside.top, stride), inside.left, pixelSize),
            NarrowToLong(LONGLONG{inside.right} - inside.left), NarrowToLong(LONGLONG{inside.bottom} - inside.top),
            stride};
}

HRESULT RawFrame::Clip(int pixelSize, RawArea& area) const
{
    // On this error `area` is left as it was.
    if (!bounds)
        return E_POINTER;
    area = Area(ClipRect(rect, *bounds), pixelSize);
    return S_OK;
}

HRESULT WINAPI VqDibPrepareSet(int* width, int* height, void** firstPixel, void* bits, const RECT* bounds, int stride,
                               const RECT* rect, int pixelSize)
{
    if (!width || !height || !firstPixel)
        return E_POINTER;
    RawArea area;
    RETURN_IF_FAILED((RawFrame{bits, bounds, stride, rect}.Clip(pixelSize, area)));
    if (!area.IsEmpty())
    {
        *width = area.width;
        *height = area.height;
        *firstPixel = area.first;
    }
    return S_OK;
}

int WINAPI GetByteOffsetFromChannelEnum(int channel, int pixelSize)
{
    // A channel takes a quarter of the pixel: red, number 2, lies at byte 2 of 4 and at byte 8 of
    // 16.
    return channel >= kGreen && channel <= kAlpha ? channel * (pixelSize / 4) : 0;
}
