// 64-bit arithmetic that stops at the ends of the range, for values that come from typed text.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace number
{

constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();

// Rounds towards zero; not-a-number gives 0.
template <std::floating_point Real>
constexpr int64_t Truncate(Real value)
{
    constexpr Real kLimit = 0x1p63;
    if (value > -kLimit && value < kLimit)
        return static_cast<int64_t>(value);
    return value > 0 ? kHighest : value < 0 ? kLowest : 0;
}

constexpr int64_t Add(int64_t a, int64_t b)
{
    int64_t sum = 0;
    return !__builtin_add_overflow(a, b, &sum) ? sum : b < 0 ? kLowest : kHighest;
}

constexpr int64_t Subtract(int64_t a, int64_t b)
{
    int64_t difference = 0;
    return !__builtin_sub_overflow(a, b, &difference) ? difference : b > 0 ? kLowest : kHighest;
}

constexpr int64_t Multiply(int64_t a, int64_t b)
{
    int64_t product = 0;
    return !__builtin_mul_overflow(a, b, &product) ? product : (a < 0) != (b < 0) ? kLowest : kHighest;
}

constexpr int64_t Negate(int64_t value)
{
    return Subtract(0, value);
}

}  // namespace number
