// Choosing a copy, an averaging, bicubic or bilinear kernel for a job, and the scaling calls built on that.
#include "imaging/scale/scale.h"

#include "imaging/raw/frame.h"
#include "imaging/scale/kernels.h"

using namespace imaging;

namespace
{

// Reached only for whole-pixel rectangles whose steps are exactly one on both axes, so the two
// areas have the same shape and rows can be moved without a kernel.
void CopyUnscaled(const ScaleJob& job, int pixelSize)
{
    // The job's areas are the whole buffers, so each is narrowed here to its interval: the address
    // moves to the first pixel of the first row, the fixed-point lengths become pixel counts, and
    // the stride stays that of the buffer.
    const auto area = [&](const RawArea& buffer, const Interval& x, const Interval& y) {
        return RawArea{OffsetAddress(buffer.RowBytes(y.FirstPixel()), x.FirstPixel(), pixelSize),
                       FixedCeiling(x.Length()), FixedCeiling(y.Length()), buffer.stride};
    };
    MoveRows(area(job.destination, job.x.destination, job.y.destination), area(job.source, job.x.source, job.y.source),
             pixelSize);
}

// The canvas spans just the clipped destination and knows whether partly covered edge pixels are
// blended or overwritten. The kernels write through it and need not know the caller's rectangles.
template <class Pixel>
void RunKernel(const ScaleJob& job, ScaleFilter filter, bool average, bool overwriteEdges)
{
    const Canvas<Pixel> canvas(job.destination, job.x.destination, job.y.destination, overwriteEdges);
    // ScaleByAveraging needs at least one reduced axis, so an enlargement goes on to the sampling
    // kernels even when `average` is set. With 100 x 100 pixels going to 50 x 200, x is averaged
    // and y is filtered with `filter`, which is why this test comes before the choice of filter.
    if (average && (job.x.IsReduced() || job.y.IsReduced()))
        ScaleByAveraging(job, canvas, filter);
    else if (filter == ScaleFilter::Bicubic)
        ScaleBicubic(Plane<Pixel>{job.source}, MakeCubicTaps(job.x), MakeCubicTaps(job.y), canvas);
    else
        ScaleBilinear(job, canvas, BestVectorPath());
}

// All four VqDibScale calls end here. The function try block covers the preparation as well as the
// kernels, so a std::bad_alloc from the tap vectors becomes an HRESULT and does not cross the
// WINAPI boundary.
HRESULT Scale(ScaleFilter filter, RectUnit unit, const ScaleBuffer& destination, const ScaleBuffer& source,
              int pixelSize, bool average, bool overwriteEdges)
try
{
    const std::optional<ScaleJob> job = PrepareScaleJob(destination, source, unit);
    if (!job)
        return S_OK;

    // Fixed-point rectangles never take the shortcut: even at a step of one they may cover edge
    // pixels in part, which only the canvas can blend.
    if (unit == RectUnit::Pixel && job->x.areaStep == kFixedOne && job->y.areaStep == kFixedOne)
        CopyUnscaled(*job, pixelSize);
    else if (pixelSize == sizeof(VQRGBAFLOAT))
        RunKernel<VQRGBAFLOAT>(*job, filter, average, overwriteEdges);
    else
        RunKernel<VQRGBA>(*job, filter, average, overwriteEdges);
    return S_OK;
}
CATCH_RETURN_HRESULT()

std::vector<CubicTaps> MakeCornerTaps(int destinationPixels, int sourcePixels)
{
    // The caller turns empty areas away, so the divisor is not zero. Scaling 3 pixels to 2 gives a
    // step of 1.5 and positions 0.5 and 2, whose taps are pixels 0, 0, 0, 1 and 0, 1, 2, 2 after
    // clamping to the last pixel.
    const Fixed step = ToFixed(sourcePixels) / destinationPixels;
    std::vector<CubicTaps> taps;
    taps.reserve(destinationPixels);
    for (int i = 0; i < destinationPixels; ++i)
        taps.emplace_back(kFixedOne / 2 + i * step, 0, sourcePixels - 1);
    return taps;
}

template <class Pixel>
void CopyBicubic(const Plane<Pixel>& destination, const Plane<Pixel>& source)
{
    // The planes are already cut to the clipped rectangles, so the canvas is the whole plane and
    // has no partly covered edges.
    const FixedRect whole = FixedRect::Whole({destination.width, destination.height});
    ScaleBicubic(source, MakeCornerTaps(destination.width, source.width),
                 MakeCornerTaps(destination.height, source.height), Canvas<Pixel>(destination, whole.x, whole.y, true));
}

}  // namespace

HRESULT WINAPI VqDibScale_Bilinear(void* to, const SIZE* toSize, int toStride, const RECT* toRect, const void* from,
                                   const SIZE* fromSize, int fromStride, const RECT* fromRect, int pixelSize,
                                   BOOL average, BOOL overwriteEdges)
{
    return Scale(ScaleFilter::Bilinear, RectUnit::Pixel, {to, toSize, toStride, toRect},
                 {from, fromSize, fromStride, fromRect}, pixelSize, average, overwriteEdges);
}

HRESULT WINAPI VqDibScale_BilinearSubPixel(void* to, const SIZE* toSize, int toStride, const RECT* toRect,
                                           const void* from, const SIZE* fromSize, int fromStride, const RECT* fromRect,
                                           int pixelSize, BOOL average, BOOL overwriteEdges)
{
    return Scale(ScaleFilter::Bilinear, RectUnit::SubPixel, {to, toSize, toStride, toRect},
                 {from, fromSize, fromStride, fromRect}, pixelSize, average, overwriteEdges);
}

HRESULT WINAPI VqDibScale_BiCubic(void* to, const SIZE* toSize, int toStride, const RECT* toRect, const void* from,
                                  const SIZE* fromSize, int fromStride, const RECT* fromRect, int pixelSize,
                                  BOOL average, BOOL overwriteEdges)
{
    return Scale(ScaleFilter::Bicubic, RectUnit::Pixel, {to, toSize, toStride, toRect},
                 {from, fromSize, fromStride, fromRect}, pixelSize, average, overwriteEdges);
}

HRESULT WINAPI VqDibScale_BiCubicSubPixel(void* to, const SIZE* toSize, int toStride, const RECT* toRect,
                                          const void* from, const SIZE* fromSize, int fromStride, const RECT* fromRect,
                                          int pixelSize, BOOL average, BOOL overwriteEdges)
{
    return Scale(ScaleFilter::Bicubic, RectUnit::SubPixel, {to, toSize, toStride, toRect},
                 {from, fromSize, fromStride, fromRect}, pixelSize, average, overwriteEdges);
}

HRESULT WINAPI VqDibCopyBiCubic(void* to, const RECT* toBounds, int toStride, const RECT* toRect, const void* from,
                                const RECT* fromBounds, int fromStride, const RECT* fromRect, int pixelSize)
try
{
    RawArea destination;
    RawArea source;
    // Both frames are clipped before a pixel is written, so a failure on either side leaves the
    // destination as it was.
    RETURN_IF_FAILED((RawFrame{from, fromBounds, fromStride, fromRect}.Clip(pixelSize, source)));
    RETURN_IF_FAILED((RawFrame{to, toBounds, toStride, toRect}.Clip(pixelSize, destination)));
    if (!destination.IsEmpty() && !source.IsEmpty())
        WithPlanes(
            pixelSize, [](const auto&... planes) { CopyBicubic(planes...); }, destination, source);
    return S_OK;
}
CATCH_RETURN_HRESULT()
