// The scaling kernels. Each exists for VQRGBA and for VQRGBAFLOAT, and may throw std::bad_alloc.
#pragma once

#include "imaging/scale/canvas.h"
#include "imaging/scale/taps.h"

namespace imaging
{

enum class ScaleFilter
{
    Bilinear,
    Bicubic
};

// The code that computes the inner pixels of a bilinear scaling of bytes. The vector paths agree with each other,
// and with the plain one to within a step.
enum class VectorPath
{
    Plain,
    Mmx,
    Sse2
};

VectorPath BestVectorPath();

template <class Pixel>
void ScaleBilinear(const ScaleJob& job, const Canvas<Pixel>& canvas, VectorPath path);

template <class Pixel>
void ScaleBicubic(const Plane<Pixel>& source, std::vector<CubicTaps> columns, const std::vector<CubicTaps>& rows,
                  const Canvas<Pixel>& canvas);

// Averages along the axes that are reduced, of which there must be one, and filters along the other.
template <class Pixel>
void ScaleByAveraging(const ScaleJob& job, const Canvas<Pixel>& canvas, ScaleFilter filter);

}  // namespace imaging
