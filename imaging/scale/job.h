// What the scalers work from: a source and a destination rectangle, clipped and related to each other.
#pragma once

#include "imaging/pixel/fixed.h"
#include "imaging/raw/plane.h"
#include "support/kit/api.h"

#include <cstddef>
#include <optional>

// The same for callers, in 14-bit fixed point. The headers, palettes, map and flags are left null and 0.
struct DibSubpixelParam
{
    const BITMAPINFOHEADER* destinationHeader;
    void* destinationBits;
    int destinationStride;
    const VQRGBA* destinationPalette;
    RECT clippedDestination;
    RECT requestedDestination;
    const BITMAPINFOHEADER* sourceHeader;
    const void* sourceBits;
    int sourceStride;
    const VQRGBA* sourcePalette;
    RECT source;  // What maps onto the clipped destination.
    RECT clippedSource;
    POINT edgeStep;
    POINT areaStep;
    const BYTE* inverseColorMap;
    DWORD flags;
};
static_assert(sizeof(DibSubpixelParam) == 120 && offsetof(DibSubpixelParam, sourceHeader) == 48 &&
              offsetof(DibSubpixelParam, edgeStep) == 96);

// Returns whether there is anything to draw: a pixel of the source and a sixteenth of one of the destination, both
// ways. The rectangles are in fixed point, and null is the whole buffer.
VQAPI BOOL WINAPI VqPrepareSubpixelParam(DibSubpixelParam* param, void* destinationBits, const SIZE* destinationSize,
                                         int destinationStride, const RECT* destinationRect, const void* sourceBits,
                                         const SIZE* sourceSize, int sourceStride, const RECT* sourceRect);

namespace imaging
{

struct ScaleAxis
{
    Interval requested;
    Interval destination;  // The part of `requested` inside the buffer.
    Interval clippedSource;
    Interval source;  // The part of `clippedSource` that maps onto `destination`; at a great zoom it may be a point.
    Fixed edgeStep;   // From a destination pixel to the next, when the first and last pixels of both sides coincide.
    Fixed areaStep;   // The length of source under one destination pixel.

    bool IsReduced() const { return areaStep > kFixedOne; }
    int FirstSourcePixel() const { return source.FirstPixel(); }
    int LastSourcePixel() const { return std::max(source.LastPixel(), source.FirstPixel()); }
};

struct ScaleJob
{
    RawArea destination;  // Both are the whole buffers.
    RawArea source;
    ScaleAxis x;
    ScaleAxis y;
};

// One side of a scaling call, as the caller passes it.
struct ScaleBuffer
{
    const void* bits;
    const SIZE* size;
    int stride;
    const RECT* rect;
};

// Nothing when there is nothing to draw.
std::optional<ScaleJob> PrepareScaleJob(const ScaleBuffer& destination, const ScaleBuffer& source, RectUnit unit);

}  // namespace imaging
