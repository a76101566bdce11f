// For each destination pixel along one axis, which source pixels it is made of and with what weights. The kernels
// work these out once a call, so that their loops neither clamp nor step.
#pragma once

#include "imaging/scale/job.h"

#include <array>
#include <vector>

namespace imaging
{

struct LinearTaps
{
    int first;
    int second;  // The first again at the last source pixel.
    int fraction;
};

// Keys' cubic convolution with a = -0.5.
struct CubicTaps
{
    std::array<int, 4> pixels;
    std::array<int, 4> fixedWeights;
    std::array<float, 4> floatWeights;

    // The sample point is one pixel before `position`. Taps beyond `first` and `last` are moved onto them.
    CubicTaps(Fixed position, int first, int last);

    template <class Pixel>
    const auto& Weights() const
    {
        if constexpr (kIsFloat<Pixel>)
            return floatWeights;
        else
            return fixedWeights;
    }
};

// The stretch of source that a destination pixel averages.
struct Footprint
{
    PixelRun run;
    Fixed length;
};

// Edge to edge: the first and last destination pixels sample the first and last source pixels.
std::vector<LinearTaps> MakeLinearTaps(const ScaleAxis& axis);

// At the centre of each destination pixel.
std::vector<CubicTaps> MakeCubicTaps(const ScaleAxis& axis);

std::vector<Footprint> MakeFootprints(const ScaleAxis& axis);

}  // namespace imaging
