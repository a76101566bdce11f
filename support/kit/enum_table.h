// Tables that an enum indexes. Each row names its value, and a static_assert over RunsThrough ties row i to the
// value first + i, so that a row added, dropped or moved on one side cannot go unnoticed on the other.
//
//     static_assert(RunsThrough(kRows, VQPIXEL_PALETTE1, VQPIXEL_RGBAFLOAT, &Row::type));
#pragma once

#include <functional>

// Whether the rows name first, the value after it and so on, up to last and no farther.
template <class Rows, class Enum, class Projection>
consteval bool RunsThrough(const Rows& rows, Enum first, Enum last, Projection valueOf)
{
    auto expected = static_cast<long long>(first);
    for (const auto& row : rows)
    {
        if (static_cast<long long>(std::invoke(valueOf, row)) != expected)
            return false;
        ++expected;
    }
    return expected == static_cast<long long>(last) + 1;
}

// The same for rows that are the values themselves.
template <class Rows, class Enum>
consteval bool RunsThrough(const Rows& rows, Enum first, Enum last)
{
    return RunsThrough(rows, first, last, std::identity{});
}
