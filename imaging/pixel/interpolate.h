// Mixing two or four neighbouring pixels by 14-bit fractions.
#pragma once

#include "imaging/pixel/fixed.h"

namespace imaging
{

template <class T>
constexpr Bgra<T> MixLinear(const Bgra<T>& first, const Bgra<T>& second, int fraction)
{
    return MapChannels<Bgra<T>>(
        [&](T a, T b) {
            if constexpr (std::is_floating_point_v<T>)
                return FixedToFloat(kFixedOne - fraction) * a + FixedToFloat(fraction) * b;
            else
                return (a * (kFixedOne - fraction) + b * fraction) / kFixedOne;
        },
        first, second);
}

// The function that mixes one channel of a pixel and of those to its right, below, and below right. Integer weights
// are truncated one by one, so four equal values can mix to one step less.
template <class T>
constexpr auto BilinearMixer(int xFraction, int yFraction)
{
    const auto weight = [](int x, int y) {
        if constexpr (std::is_floating_point_v<T>)
            return FixedToFloat(x) * FixedToFloat(y);
        else
            return x * y >> kFixedBits;
    };
    const auto w00 = weight(kFixedOne - xFraction, kFixedOne - yFraction);
    const auto w10 = weight(xFraction, kFixedOne - yFraction);
    const auto w01 = weight(kFixedOne - xFraction, yFraction);
    const auto w11 = weight(xFraction, yFraction);

    return [=](T a, T b, T c, T d) {
        const auto sum = w00 * a + w10 * b + w01 * c + w11 * d;
        if constexpr (std::is_floating_point_v<T>)
            return sum;
        else
            return static_cast<T>(sum >> kFixedBits);
    };
}

template <class T>
constexpr Bgra<T> MixBilinear(const Bgra<T>& pixel, const Bgra<T>& right, const Bgra<T>& below,
                              const Bgra<T>& belowRight, int xFraction, int yFraction)
{
    return MapChannels<Bgra<T>>(BilinearMixer<T>(xFraction, yFraction), pixel, right, below, belowRight);
}

}  // namespace imaging
