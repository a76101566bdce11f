// The exact cubic weights, and walking an axis for the linear taps, the cubic taps and the footprints.
#include "imaging/scale/taps.h"

namespace imaging
{
namespace
{

// The scalers resolve a cubic's position to 1/4096 of a pixel.
constexpr Fixed kCubicPositionMask = ~Fixed{3};

// A weight times 2^43, exactly, for a distance of up to two pixels.
constexpr int kExactWeightBits = 3 * kFixedBits + 1;
constexpr LONGLONG ExactCubicWeight(LONGLONG x)
{
    constexpr LONGLONG kOne = kFixedOne;
    if (x <= kOne)
        return (3 * x - 5 * kOne) * x * x + 2 * kOne * kOne * kOne;
    return ((5 * kOne - x) * x - 8 * kOne * kOne) * x + 4 * kOne * kOne * kOne;
}

// Collects make(source position, coverage) for every destination pixel. The steps out of the first pixel and into
// the last one are shortened by their coverage.
template <class Make>
auto WalkAxis(const ScaleAxis& axis, Fixed position, Fixed step, Make make)
{
    const PixelRun run(axis.destination);
    std::vector<decltype(make(position, 0))> taps;
    taps.reserve(run.count);
    for (int i = 0; i < run.count; ++i)
    {
        if (i > 0)
            position += FixedMultiply(step, run.Coverage(i == 1 ? 0 : i));
        taps.push_back(make(position, run.Coverage(i)));
    }
    return taps;
}

}  // namespace

CubicTaps::CubicTaps(Fixed position, int first, int last)
{
    for (int k = 0; k < 4; ++k)
    {
        const LONGLONG weight = ExactCubicWeight(std::abs(FixedFraction(position) + (1 - k) * kFixedOne));
        pixels[k] = std::clamp(FixedFloor(position) - 2 + k, first, last);
        fixedWeights[k] = static_cast<int>(weight / (1LL << (kExactWeightBits - kFixedBits)));
        floatWeights[k] = static_cast<float>(weight) / (1LL << kExactWeightBits);
    }
}

std::vector<LinearTaps> MakeLinearTaps(const ScaleAxis& axis)
{
    const int last = axis.LastSourcePixel();
    return WalkAxis(axis, axis.source.begin, axis.edgeStep, [&](Fixed position, int) {
        const int pixel = std::min(FixedFloor(position), last);
        return LinearTaps{pixel, std::min(pixel + 1, last), FixedFraction(position)};
    });
}

std::vector<CubicTaps> MakeCubicTaps(const ScaleAxis& axis)
{
    const Fixed start = axis.source.begin + axis.areaStep / 2 + kFixedOne / 2;
    return WalkAxis(axis, start, axis.areaStep, [&](Fixed position, int) {
        return CubicTaps(position & kCubicPositionMask, axis.FirstSourcePixel(), axis.LastSourcePixel());
    });
}

std::vector<Footprint> MakeFootprints(const ScaleAxis& axis)
{
    return WalkAxis(axis, axis.source.begin, axis.areaStep, [&](Fixed position, int coverage) {
        const Fixed length = FixedMultiply(axis.areaStep, coverage);
        return Footprint{PixelRun({position, position + length}), length};
    });
}

}  // namespace imaging
