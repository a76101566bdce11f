// The four-channel pixel in each of its widths, and the arithmetic that kernels of every width share.
#pragma once

#include <windows.h>

#include <algorithm>
#include <climits>
#include <type_traits>

namespace imaging
{

enum Channel
{
    kBlue,
    kGreen,
    kRed,
    kAlpha
};

template <class T>
struct Bgra
{
    using Value = T;

    T blue;
    T green;
    T red;
    T alpha;

    friend constexpr bool operator==(const Bgra&, const Bgra&) = default;
};

}  // namespace imaging

using VQRGBA = imaging::Bgra<BYTE>;          // Also a palette entry, with alpha 0.
using VQRGBA16 = imaging::Bgra<WORD>;        // Full scale is 65535.
using VQRGBAFLOAT = imaging::Bgra<float>;    // Nominally 0 to 1.
using VQRGBADOUBLE = imaging::Bgra<double>;  // Nominally 0 to 1.

static_assert(sizeof(VQRGBA) == 4 && sizeof(VQRGBA16) == 8 && sizeof(VQRGBAFLOAT) == 16 && sizeof(VQRGBADOUBLE) == 32);

namespace imaging
{

template <class Pixel>
constexpr bool kIsFloat = std::is_floating_point_v<typename Pixel::Value>;

// The value of white and of opaque in a channel of type T.
template <class T>
constexpr T kFullScale = std::is_floating_point_v<T> ? T(1) : T(-1);

// With alpha 0.
constexpr VQRGBA FromColorRef(COLORREF color)
{
    return {GetBValue(color), GetGValue(color), GetRValue(color), 0};
}

// The pixel whose every channel is `operation` of that channel of each input, converted to the result's width.
template <class Result, class Operation, class... Inputs>
constexpr Result MapChannels(Operation operation, const Inputs&... inputs)
{
    using T = typename Result::Value;
    return {static_cast<T>(operation(inputs.blue...)), static_cast<T>(operation(inputs.green...)),
            static_cast<T>(operation(inputs.red...)), static_cast<T>(operation(inputs.alpha...))};
}

// The same for blue, green and red alone; alpha is that of `pixel`, which is also the operation's first argument.
template <class T, class Operation, class... Inputs>
constexpr Bgra<T> MapColors(Operation operation, const Bgra<T>& pixel, const Inputs&... inputs)
{
    return {static_cast<T>(operation(pixel.blue, inputs.blue...)),
            static_cast<T>(operation(pixel.green, inputs.green...)),
            static_cast<T>(operation(pixel.red, inputs.red...)), pixel.alpha};
}

template <class T>
constexpr auto SumOfColors(const Bgra<T>& pixel)
{
    return pixel.blue + pixel.green + pixel.red;
}

template <class T>
constexpr Bgra<T> LimitColorsToAlpha(const Bgra<T>& pixel)
{
    return MapColors([&](T color) { return std::min(color, pixel.alpha); }, pixel);
}

// `value` limited to the range of a channel of type T and truncated; NaN gives 0.
template <class T, class Number>
constexpr T Saturate(Number value)
{
    return value > 0 ? (value < kFullScale<T> ? static_cast<T>(value) : kFullScale<T>) : T(0);
}

// A value of 0 to 1 as a channel of type T: scaled, clamped and truncated.
template <class T>
constexpr T FromUnit(double value)
{
    return Saturate<T>(value * kFullScale<T>);
}

template <class Pixel, class T>
constexpr Pixel FromUnitColor(const Bgra<T>& color)
{
    return MapChannels<Pixel>([](double value) { return FromUnit<typename Pixel::Value>(value); }, color);
}

// Truncation toward zero that is defined for every input: NaN gives 0, and what does not fit the nearest int.
constexpr int TruncateToInt(double value)
{
    return value == value ? static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)) : 0;
}

// As FromUnit, but out of range an integer channel keeps the low bits and a float channel the value.
template <class T>
constexpr T FromUnitUnclamped(double value)
{
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(value);
    else
        return static_cast<T>(TruncateToInt(value * kFullScale<T>));
}

// A caller's colour as a pixel: bytes are clamped, floats pass as they are.
template <class Pixel>
constexpr Pixel PixelFromColor(const VQRGBADOUBLE& color)
{
    return kIsFloat<Pixel> ? MapChannels<Pixel>(FromUnitUnclamped<typename Pixel::Value>, color)
                           : FromUnitColor<Pixel>(color);
}

// How far a channel of type T moves along `distance` for `amount`, which counts in steps of 1 / 256 for a byte and
// 1 / 65536 for a word. A byte's move is truncated toward zero, so 255 stops one step short; a word's is rounded down.
template <class T, class Distance>
constexpr Distance PartOfDistance(Distance distance, int amount)
{
    static_assert(std::is_same_v<T, BYTE> || std::is_same_v<T, WORD>);
    constexpr int kBits = CHAR_BIT * sizeof(T);
    if constexpr (kBits == CHAR_BIT)
        return distance * amount / (1 << kBits);
    else
        return distance * amount >> kBits;
}

// Moves `from` toward `to`, as PartOfDistance says.
constexpr int MoveToward(BYTE from, BYTE to, int amount)
{
    return from + PartOfDistance<BYTE>(to - from, amount);
}

constexpr int MoveToward(WORD from, WORD to, int amount)
{
    return from + static_cast<int>(PartOfDistance<WORD>(LONGLONG{to - from}, amount));
}

constexpr float MoveToward(float from, float to, float amount)
{
    return from + (to - from) * amount;
}

// Moves a byte by amount / 255, rounded to nearest, so 255 arrives. A target beyond the byte's range pulls harder,
// and the result is clamped.
constexpr BYTE MoveTowardRounded(BYTE from, LONGLONG to, int amount)
{
    const LONGLONG product = (to - from) * amount + 128;
    return Saturate<BYTE>(from + ((product + (product >> 8)) >> 8));
}

}  // namespace imaging
