// The 14-bit fixed point of the sub-pixel code.
#pragma once

#include "imaging/pixel/pixel.h"

namespace imaging
{

// Callers pass 32-bit values. Inside they are widened, so that no rectangle can overflow a position or a step.
using Fixed = LONGLONG;

constexpr int kFixedBits = 14;
constexpr int kFixedOne = 1 << kFixedBits;

constexpr Fixed ToFixed(LONGLONG pixels)
{
    return pixels * kFixedOne;
}

constexpr int FixedFloor(Fixed value)
{
    return static_cast<int>(value >> kFixedBits);
}

constexpr int FixedCeiling(Fixed value)
{
    return FixedFloor(value + kFixedOne - 1);
}

constexpr int FixedFraction(Fixed value)
{
    return static_cast<int>(value & (kFixedOne - 1));
}

// a * b >> 14, which overflows only where the result itself does.
constexpr Fixed FixedMultiply(Fixed a, Fixed b)
{
    return (a >> kFixedBits) * b + (FixedFraction(a) * b >> kFixedBits);
}

constexpr Fixed FixedDivide(Fixed a, Fixed b)
{
    return a * kFixedOne / b;
}

template <class Number>
constexpr float FixedToFloat(Number value)
{
    return static_cast<float>(value) * (1.0f / kFixedOne);
}

constexpr LONG NarrowToLong(LONGLONG value)
{
    return static_cast<LONG>(std::clamp<LONGLONG>(value, LONG_MIN, LONG_MAX));
}

// A fixed-point rectangle in whole pixels, truncated toward zero.
constexpr RECT TruncateRect(const RECT& fixed)
{
    return {fixed.left / kFixedOne, fixed.top / kFixedOne, fixed.right / kFixedOne, fixed.bottom / kFixedOne};
}

// One axis of a rectangle: from `begin` up to, and not including, `end`.
struct Interval
{
    Fixed begin = 0;
    Fixed end = 0;

    constexpr Fixed Length() const { return end - begin; }
    constexpr int FirstPixel() const { return FixedFloor(begin); }
    constexpr int LastPixel() const { return FixedCeiling(end) - 1; }

    // The length is 0 or less where the two do not meet.
    constexpr Interval Intersect(const Interval& other) const
    {
        return {std::max(begin, other.begin), std::min(end, other.end)};
    }
};

// The pixels that an interval touches, and how much of each it covers.
struct PixelRun
{
    int first;
    int count;
    int firstCoverage;
    int lastCoverage;

    constexpr explicit PixelRun(const Interval& interval)
        : first(interval.FirstPixel()), count(interval.Length() > 0 ? interval.LastPixel() - first + 1 : 0),
          firstCoverage(static_cast<int>(std::min(ToFixed(first + 1), interval.end) - interval.begin)),
          lastCoverage(static_cast<int>(interval.end - ToFixed(interval.LastPixel())))
    {}

    // `index` counts from the first pixel.
    constexpr int Coverage(int index) const
    {
        return index == 0 ? firstCoverage : index == count - 1 ? lastCoverage : kFixedOne;
    }
};

enum class RectUnit
{
    Pixel = kFixedOne,
    SubPixel = 1
};

struct FixedRect
{
    Interval x;
    Interval y;

    static constexpr FixedRect Whole(SIZE size) { return {{0, ToFixed(size.cx)}, {0, ToFixed(size.cy)}}; }

    // A caller's rectangle on an image of `size`; null is the whole image.
    static constexpr FixedRect From(const RECT* rect, RectUnit unit, SIZE size)
    {
        if (!rect)
            return Whole(size);
        const auto scale = static_cast<Fixed>(unit);
        return {{rect->left * scale, rect->right * scale}, {rect->top * scale, rect->bottom * scale}};
    }
};

}  // namespace imaging
