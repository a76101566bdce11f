// Sampling between four pixels, with or without a check that all four lie inside the image.
#include "imaging/raw/sampler.h"

using namespace imaging;

namespace
{

// The const is cast away because RawArea holds a plain BYTE*; the samplers only read through the
// plane. The inner braces fill the RawArea base.
template <class Pixel>
Plane<Pixel> PlaneAt(const void* bits, int width, int height, int stride)
{
    return {{static_cast<BYTE*>(const_cast<void*>(bits)), width, height, stride}};
}

// Views `pixel` as the top-left of a 2 by 2 plane. With whole parts dropped by FixedFraction, the
// position stays in column 0 and row 0, where both neighbours exist, so SampleAt has a value and
// its result is dereferenced without a test.
template <class Pixel>
Pixel* SampleFast(Pixel* sample, const void* pixel, int stride, int xFraction, int yFraction)
{
    *sample = *SampleAt(PlaneAt<Pixel>(pixel, 2, 2, stride), FixedFraction(xFraction), FixedFraction(yFraction));
    return sample;
}

template <class Pixel>
BOOL SampleSafe(Pixel* sample, const Plane<Pixel>& plane, int x, int y)
{
    // Outside the plane there is no value; a zero pixel is then stored, so `sample` is written on
    // both outcomes.
    const std::optional<Pixel> found = SampleAt(plane, x, y);
    *sample = found.value_or(Pixel{});
    return found.has_value();
}

}  // namespace

VQRGBA* WINAPI VqGetSubPixel32Fast(VQRGBA* sample, const void* pixel, int stride, int xFraction, int yFraction)
{
    return SampleFast(sample, pixel, stride, xFraction, yFraction);
}

VQRGBAFLOAT* WINAPI VqGetSubPixel128Fast(VQRGBAFLOAT* sample, const void* pixel, int stride, int xFraction,
                                         int yFraction)
{
    return SampleFast(sample, pixel, stride, xFraction, yFraction);
}

BOOL WINAPI VqGetSubPixel32Safe(VQRGBA* sample, const void* bits, int width, int height, int stride, int x, int y)
{
    return SampleSafe(sample, PlaneAt<VQRGBA>(bits, width, height, stride), x, y);
}

BOOL WINAPI VqGetSubPixel128Safe(VQRGBAFLOAT* sample, const void* bits, int width, int height, int stride, int x, int y)
{
    return SampleSafe(sample, PlaneAt<VQRGBAFLOAT>(bits, width, height, stride), x, y);
}
