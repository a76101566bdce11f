#include "imaging/raw/frame_pair.h"

using namespace imaging;

namespace
{

// The size of any rectangle, without overflow.
struct Extent
{
    LONGLONG width;
    LONGLONG height;

    explicit Extent(const RECT& rect)
        : width(LONGLONG{rect.right} - rect.left), height(LONGLONG{rect.bottom} - rect.top)
    {}

    bool operator==(const Extent&) const = default;
};

// Narrows one axis of the source to `length`, from `cut` pixels in. False when it does not reach that far.
bool CutAxis(LONG& begin, LONG& end, LONGLONG cut, LONGLONG length)
{
    if (begin + cut + length > end)
        return false;
    begin = static_cast<LONG>(begin + cut);
    end = static_cast<LONG>(begin + length);
    return true;
}

}  // namespace

HRESULT FramePair::Clip(AreaPair& areas) const
{
    areas = {};
    if (!destination.bounds || !source.bounds)
        return E_POINTER;
    const RECT& asked = destination.rect ? *destination.rect : *destination.bounds;
    if (Extent(asked) != Extent(source.rect ? *source.rect : *source.bounds))
        return E_INVALIDARG;

    const RECT to = ClipRect(destination.rect, *destination.bounds);
    RECT from = ClipRect(source.rect, *source.bounds);
    if (IsRectEmpty(&to) || IsRectEmpty(&from))
        return S_OK;

    const Extent size(to);
    if (Extent(from) != size && !(CutAxis(from.left, from.right, LONGLONG{to.left} - asked.left, size.width) &&
                                  CutAxis(from.top, from.bottom, LONGLONG{to.top} - asked.top, size.height)))
        return E_INVALIDARG;

    areas = {destination.Area(to, pixelSize), source.Area(from, pixelSize), from};
    return S_OK;
}

HRESULT WINAPI VqDibPrepareCopy(int* width, int* height, void** firstSource, void** firstDestination, void* bits,
                                const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize)
{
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
