// The arithmetic of the value controls: ranges, steps, tapers and pixels. No range overflows it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace value
{

// a * b / c, truncated toward zero. Results far beyond any 32-bit value saturate.
int64_t Scaled(int64_t a, int64_t b, int64_t c);
int Saturated(int64_t value);

// Which way the middle of a range of odd width is rounded.
enum class Rounding
{
    TowardMinimum,
    TowardZero,
};

// The minimum may lie above the maximum; every value is then one or the other.
struct Range
{
    int minimum = 0;
    int maximum = 100;

    int64_t Width() const { return int64_t{maximum} - minimum; }
    bool SpansZero() const { return minimum < 0 && maximum > 0; }
    int Clamp(int64_t value) const;
    // The reset value of a new range.
    int Midpoint(Rounding rounding) const;
    int AtTenths(int tenths) const;
    int DefaultPageStep() const;
};

struct StepRule
{
    bool upRaises;     // SB_LINEUP, SB_PAGEUP and SB_TOP lead toward the maximum.
    bool stopsAtZero;  // SB_TOP without Ctrl goes no higher than 0 in a range that spans it.
};

struct Steps
{
    int line;
    int page;  // 0: the range's default.
};

// Where a scroll code takes a value. Ctrl makes a page ten times as long.
int Stepped(int value, UINT code, Range range, Steps steps, StepRule rule, bool ctrl);

// A piecewise-linear curve from the magnitude of a value to a magnitude on screen. Empty: a straight line.
struct TaperPoint
{
    int value;
    int display;
};
using Taper = std::span<const TaperPoint>;

inline constexpr TaperPoint ValueTaper[] = {{0, 0},     {30, 250},  {60, 400},  {120, 500},
                                            {250, 600}, {400, 800}, {700, 950}, {1000, 1000}};
inline constexpr TaperPoint DoublingTaper[] = {{0, 0},         {20, 1000},     {40, 2000},     {80, 3000},
                                               {160, 4000},    {320, 5000},    {640, 6000},    {1280, 7000},
                                               {2560, 8000},   {5120, 9000},   {10240, 10000}, {20480, 11000},
                                               {40960, 12000}, {81920, 13000}, {163840, 14000}};

// Maps values to display positions, which cover the same range but are spread evenly over the travel.
class Scale
{
public:
    Scale(Range range, Taper taper);

    Range Limits() const { return m_range; }
    int64_t PositionOf(int value) const;
    int ValueAt(int64_t position) const;

private:
    Range m_range;
    Taper m_taper;
    int64_t m_span;
    int64_t m_offset;
};

// The pixels that a thumb travels. Larger values lie to the right, or higher up.
struct Track
{
    bool vertical = false;
    int start = 0;  // The left or top end.
    int length = 0;

    int PixelOf(int value, const Scale& scale) const;
    int ValueAt(int pixel, const Scale& scale) const;
};

}  // namespace value
