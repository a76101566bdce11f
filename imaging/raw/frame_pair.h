// Operations from one raw buffer into another take two frames (see frame.h), the destination's first, and one pixel
// size for both. The two rectangles must be of one size. Where the destination's is cut by its bounds the source's is
// cut alike; a source that is cut by more than that is E_INVALIDARG.
#pragma once

#include "imaging/raw/frame.h"

// Clips the two frames. The outputs are zero when nothing remains.
VQAPI HRESULT WINAPI VqDibPrepareCopy(int* width, int* height, void** firstSource, void** firstDestination, void* bits,
                                      const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                      const RECT* sourceBounds, int sourceStride, const RECT* sourceRect,
                                      int pixelSize);

// The same, and tells what is left of the source rectangle.
VQAPI HRESULT WINAPI VqDibPrepareTransform(RECT* clippedSource, int* width, int* height, void** firstSource,
                                           void** firstDestination, void* bits, const RECT* bounds, int stride,
                                           const RECT* rect, const void* sourceBits, const RECT* sourceBounds,
                                           int sourceStride, const RECT* sourceRect, int pixelSize);

namespace imaging
{

// Two areas of one size.
struct AreaPair
{
    RawArea destination;
    RawArea source;
    RECT sourceRect{};
};

struct FramePair
{
    RawFrame destination;
    RawFrame source;
    int pixelSize;

    // The memory that is left after clipping, which may be empty.
    HRESULT Clip(AreaPair& areas) const;
};

// Clips the frames and, unless nothing is left, calls kernel(destination plane, source plane).
template <class Kernel>
HRESULT RunOnFrames(const FramePair& frames, Kernel kernel)
{
    AreaPair areas;
    RETURN_IF_FAILED(frames.Clip(areas));
    if (!areas.destination.IsEmpty())
        WithPlanes(frames.pixelSize, kernel, areas.destination, areas.source);
    return S_OK;
}

// Calls visit(destination pixel&, source pixel&) for every pair of pixels, row by row.
template <class To, class From, class Visit>
void ForEachPixelPair(const Plane<To>& destination, const Plane<From>& source, Visit visit)
{
    for (int y = 0; y < destination.height; ++y)
    {
        From* from = source.Row(y).data();
        for (To& to : destination.Row(y))
            visit(to, *from++);
    }
}

// The same for the clipped frames; `visit` takes both widths.
template <class Visit>
HRESULT VisitFrames(const FramePair& frames, Visit visit)
{
    return RunOnFrames(frames, [&](const auto& to, const auto& from) { ForEachPixelPair(to, from, visit); });
}

}  // namespace imaging
