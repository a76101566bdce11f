// The weights of the bicubic kernel, as a plain formula that the scalers are checked against.
#pragma once

#include "tests/imaging/test_image.h"

#include <cmath>

// Keys' cubic: the 14-bit weight of tap 0 to 3 at a 14-bit fraction.
inline int CubicWeight(int fraction, int tap)
{
    const double x = std::abs(fraction / double{kOnePixel} + 1 - tap);
    const double weight = x <= 1 ? 1.5 * x * x * x - 2.5 * x * x + 1 : -0.5 * x * x * x + 2.5 * x * x - 4 * x + 2;
    return static_cast<int>(weight * kOnePixel);
}
