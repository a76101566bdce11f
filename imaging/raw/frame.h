// The calling frame of the operations on raw pixel memory: four arguments, always in this order.
//
//   bits    the address of pixel (0, 0)
//   bounds  the rectangle that the memory really holds; required
//   stride  the signed distance in bytes from a row to the next
//   rect    the part to work on, or null for all of the bounds
//
// The pixel size follows later in the list: 4 for VQRGBA, 16 for VQRGBAFLOAT. An operation returns E_POINTER
// without bounds, and S_OK without a change when nothing is left after clipping.
#pragma once

#include "imaging/raw/plane.h"
#include "support/kit/api.h"
#include "support/kit/result.h"

// Clips the frame. The three outputs are left alone when nothing remains.
VQAPI HRESULT WINAPI VqDibPrepareSet(int* width, int* height, void** firstPixel, void* bits, const RECT* bounds,
                                     int stride, const RECT* rect, int pixelSize);

// Where a channel (0 blue, 1 green, 2 red, 3 alpha; anything else is blue) lies inside a pixel.
VQAPI int WINAPI GetByteOffsetFromChannelEnum(int channel, int pixelSize);

namespace imaging
{

struct RawFrame
{
    const void* bits;
    const RECT* bounds;
    int stride;
    const RECT* rect;

    // The memory of a rectangle inside the bounds.
    RawArea Area(const RECT& inside, int pixelSize) const;

    // The memory that is left after clipping, which may be empty.
    HRESULT Clip(int pixelSize, RawArea& area) const;
};

// Clips the frame and, unless nothing is left, calls kernel(Plane<VQRGBA>) or kernel(Plane<VQRGBAFLOAT>).
template <class Kernel>
HRESULT RunOnFrame(const RawFrame& frame, int pixelSize, Kernel kernel)
{
    RawArea area;
    RETURN_IF_FAILED(frame.Clip(pixelSize, area));
    if (!area.IsEmpty())
        WithPlanes(pixelSize, kernel, area);
    return S_OK;
}

// Replaces every pixel of the clipped frame by transform(pixel), which takes both widths.
template <class Transform>
HRESULT TransformFrame(const RawFrame& frame, int pixelSize, Transform transform)
{
    return RunOnFrame(frame, pixelSize,
                      [&](const auto& plane) { ForEachPixel(plane, [&](auto& pixel) { pixel = transform(pixel); }); });
}

// The channel of a pixel by its number, as GetByteOffsetFromChannelEnum counts them.
template <class T>
T& ChannelOf(Bgra<T>& pixel, int channel)
{
    return channel == kGreen ? pixel.green : channel == kRed ? pixel.red : channel == kAlpha ? pixel.alpha : pixel.blue;
}

}  // namespace imaging
