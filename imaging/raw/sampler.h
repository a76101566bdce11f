// Reading between pixels. Positions and fractions are in 14-bit fixed point.
#pragma once

#include "imaging/pixel/interpolate.h"
#include "imaging/raw/plane.h"
#include "support/kit/api.h"

#include <optional>

// Mix the pixel at `pixel` with its neighbours to the right and below, all of which must exist. Return `sample`.
VQAPI VQRGBA* WINAPI VqGetSubPixel32Fast(VQRGBA* sample, const void* pixel, int stride, int xFraction, int yFraction);
VQAPI VQRGBAFLOAT* WINAPI VqGetSubPixel128Fast(VQRGBAFLOAT* sample, const void* pixel, int stride, int xFraction,
                                               int yFraction);

// Sample anywhere, using only neighbours that exist. Outside the image they give a zero pixel and FALSE.
VQAPI BOOL WINAPI VqGetSubPixel32Safe(VQRGBA* sample, const void* bits, int width, int height, int stride, int x,
                                      int y);
VQAPI BOOL WINAPI VqGetSubPixel128Safe(VQRGBAFLOAT* sample, const void* bits, int width, int height, int stride, int x,
                                       int y);

namespace imaging
{

// What the safe samplers give; nothing outside the plane.
template <class Pixel>
std::optional<Pixel> SampleAt(const Plane<Pixel>& plane, Fixed x, Fixed y)
{
    if (x < 0 || y < 0 || x >= ToFixed(plane.width) || y >= ToFixed(plane.height))
        return std::nullopt;

    const int column = FixedFloor(x);
    const int row = FixedFloor(y);
    const bool hasRight = column + 1 < plane.width;
    const bool hasBelow = row + 1 < plane.height;
    const Pixel& pixel = plane.At(column, row);

    if (hasRight && hasBelow)
        return MixBilinear(pixel, plane.At(column + 1, row), plane.At(column, row + 1), plane.At(column + 1, row + 1),
                           FixedFraction(x), FixedFraction(y));
    if (hasBelow)
        return MixLinear(pixel, plane.At(column, row + 1), FixedFraction(y));
    if (hasRight)
        return MixLinear(pixel, plane.At(column + 1, row), FixedFraction(x));
    return pixel;
}

}  // namespace imaging
