// Clipping two frames alike, so that the source is cut as the destination was, and the exported calls that do it.
#include "imaging/raw/frame_pair.h"

using namespace imaging;

namespace
{

// Narrows one axis of the source to the offsets `from` and `to`. False when it does not reach that far.
bool CutAxis(LONG& begin, LONG& end, LONGLONG from, LONGLONG to)
{
    // The sum is made in 64 bits and cannot wrap. An axis from 10 to 50 with offsets 5 and 30
    // becomes 15 to 40; an offset of 45 would need 55 and is refused.
    if (begin + to > end)
        return false;
    // The end is set first, because both offsets count from the old beginning.
    end = static_cast<LONG>(begin + to);
    begin = static_cast<LONG>(begin + from);
    return true;
}

// Cuts `source` as `asked` was cut to become `clipped`.
bool CutAlike(RECT& source, const RECT& asked, const RECT& clipped)
{
    // Widened so that the subtractions below are done in 64 bits.
    const LONGLONG left = asked.left;
    const LONGLONG top = asked.top;
    // If the second axis fails, the first has already been changed; the caller then gives up the
    // rectangle.
    return CutAxis(source.left, source.right, clipped.left - left, clipped.right - left) &&
           CutAxis(source.top, source.bottom, clipped.top - top, clipped.bottom - top);
}

}  // namespace

HRESULT FramePair::Clip(AreaPair& areas) const
{
    // Cleared before any check, so each early return leaves empty areas. VqDibPrepareTransform
    // relies on that for its zero outputs.
    areas = {};
    if (!destination.bounds || !source.bounds)
        return E_POINTER;
    const RECT& asked = destination.rect ? *destination.rect : *destination.bounds;
    // The sizes are compared as asked for, before either rectangle is clipped.
    if (!HaveSameSize(asked, source.rect ? *source.rect : *source.bounds))
        return E_INVALIDARG;

    const RECT to = ClipRect(destination.rect, *destination.bounds);
    RECT from = ClipRect(source.rect, *source.bounds);
    // Nothing left on either side is a success with empty areas, not an error.
    if (IsRectEmpty(&to) || IsRectEmpty(&from))
        return S_OK;

    // If 0 to 40 was asked for and the destination kept 5 to 30, a whole source of 10 to 50 is cut
    // to 15 to 40, and both are 25 wide.
    if (!HaveSameSize(to, from) && !CutAlike(from, asked, to))
        return E_INVALIDARG;

    areas = {destination.Area(to, pixelSize), source.Area(from, pixelSize), from};
    return S_OK;
}

HRESULT WINAPI VqDibPrepareCopy(int* width, int* height, void** firstSource, void** firstDestination, void* bits,
                                const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize)
{
    // VqDibPrepareTransform refuses a null rectangle, so it gets one that is thrown away.
    RECT unused;
    return VqDibPrepareTransform(&unused, width, height, firstSource, firstDestination, bits, bounds, stride, rect,
                                 sourceBits, sourceBounds, sourceStride, sourceRect, pixelSize);
}

HRESULT WINAPI VqDibPrepareTransform(RECT* clippedSource, int* width, int* height, void** firstSource,
                                     void** firstDestination, void* bits, const RECT* bounds, int stride,
                                     const RECT* rect, const void* sourceBits, const RECT* sourceBounds,
                                     int sourceStride, const RECT* sourceRect, int pixelSize)
{
    if (!clippedSource || !width || !height || !firstSource || !firstDestination)
        return E_POINTER;
    AreaPair areas;
    // The result is kept until the outputs are written, so they are set to zero on a failure of
    // the clipping as well.
    const HRESULT result =
        FramePair{{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize}.Clip(
            areas);
    *clippedSource = areas.sourceRect;
    *width = areas.destination.width;
    *height = areas.destination.height;
    *firstSource = areas.source.first;
    *firstDestination = areas.destination.first;
    return result;
}
