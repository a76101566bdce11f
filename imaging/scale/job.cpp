// Clipping each axis and relating the source to the destination, and the exported call that reports the result.
#include "imaging/scale/job.h"

namespace imaging
{
namespace
{

// A sixteenth of a pixel, 1024 in fixed point; anything narrower on either axis is not drawn.
constexpr Fixed kLeastDestination = kFixedOne / 16;

// Gives nothing when less than one source pixel or too little of the destination is left after
// clipping. That test has to come before the divisions: it guarantees that the requested length is
// not zero.
std::optional<ScaleAxis> PrepareAxis(Interval requested, int destinationPixels, Interval source, int sourcePixels)
{
    ScaleAxis axis{};
    axis.requested = requested;
    axis.destination = requested.Intersect({0, ToFixed(destinationPixels)});
    axis.clippedSource = source.Intersect({0, ToFixed(sourcePixels)});
    if (axis.clippedSource.Length() < kFixedOne || axis.destination.Length() < kLeastDestination)
        return std::nullopt;

    // The step is truncated, so what it maps never lies beyond the clipped source.
    axis.areaStep = FixedDivide(axis.clippedSource.Length(), requested.Length());
    const auto toSource = [&](Fixed edge) {
        return axis.clippedSource.begin + FixedMultiply(edge - requested.begin, axis.areaStep);
    };
    axis.source = {toSource(axis.destination.begin), toSource(axis.destination.end)};

    // This step runs from the centre of the first pixel to that of the last: 10 source pixels over
    // 4 destination pixels give 9 / 3 = 3. Below two destination pixels it is not computed, which
    // keeps the divisor at one pixel or more. A source part shorter than one pixel gives 0.
    if (axis.destination.Length() >= 2 * kFixedOne)
        axis.edgeStep =
            std::max<Fixed>(0, FixedDivide(axis.source.Length() - kFixedOne, axis.destination.Length() - kFixedOne));
    return axis;
}

// Covers the whole image and ignores the rectangle, which the axes hold in clipped form. It
// dereferences `size`, so PrepareScaleJob must test that first.
RawArea WholeArea(const ScaleBuffer& buffer)
{
    return {static_cast<BYTE*>(const_cast<void*>(buffer.bits)), buffer.size->cx, buffer.size->cy, buffer.stride};
}

RECT ToRect(const Interval& x, const Interval& y)
{
    return {NarrowToLong(x.begin), NarrowToLong(y.begin), NarrowToLong(x.end), NarrowToLong(y.end)};
}

}  // namespace

std::optional<ScaleJob> PrepareScaleJob(const ScaleBuffer& destination, const ScaleBuffer& source, RectUnit unit)
{
    // Both sizes are dereferenced from here on, so a missing one ends the call. The pixel
    // addresses are not examined.
    if (!destination.size || !source.size)
        return std::nullopt;
    const FixedRect to = FixedRect::From(destination.rect, unit, *destination.size);
    const FixedRect from = FixedRect::From(source.rect, unit, *source.size);
    const std::optional<ScaleAxis> x = PrepareAxis(to.x, destination.size->cx, from.x, source.size->cx);
    const std::optional<ScaleAxis> y = PrepareAxis(to.y, destination.size->cy, from.y, source.size->cy);
    // The axes are prepared independently, but a job needs both; one that is clipped away leaves
    // nothing to scale.
    if (!x || !y)
        return std::nullopt;
    return ScaleJob{WholeArea(destination), WholeArea(source), *x, *y};
}

}  // namespace imaging

BOOL WINAPI VqPrepareSubpixelParam(DibSubpixelParam* param, void* destinationBits, const SIZE* destinationSize,
                                   int destinationStride, const RECT* destinationRect, const void* sourceBits,
                                   const SIZE* sourceSize, int sourceStride, const RECT* sourceRect)
{
    using namespace imaging;

    if (!param)
        return FALSE;
    *param = {};
    // The structure was cleared just before, so a caller that ignores FALSE finds zeros and not
    // stale values.
    const auto job = PrepareScaleJob({destinationBits, destinationSize, destinationStride, destinationRect},
                                     {sourceBits, sourceSize, sourceStride, sourceRect}, RectUnit::SubPixel);
    if (!job)
        return FALSE;

    const ScaleAxis& x = job->x;
    const ScaleAxis& y = job->y;
    param->destinationBits = destinationBits;
    param->destinationStride = destinationStride;
    // These rectangles are in 14-bit fixed point, not whole pixels: an edge at pixel 2 is reported
    // as 32768.
    param->clippedDestination = ToRect(x.destination, y.destination);
    param->requestedDestination = ToRect(x.requested, y.requested);
    param->sourceBits = sourceBits;
    param->sourceStride = sourceStride;
    param->source = ToRect(x.source, y.source);
    param->clippedSource = ToRect(x.clippedSource, y.clippedSource);
    param->edgeStep = {NarrowToLong(x.edgeStep), NarrowToLong(y.edgeStep)};
    param->areaStep = {NarrowToLong(x.areaStep), NarrowToLong(y.areaStep)};
    return TRUE;
}
