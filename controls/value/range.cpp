// Ranges, steps, tapers and the pixels of a track: the arithmetic of the value controls.
#include "controls/value/range.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace value
{
namespace
{

using Coordinate = int TaperPoint::*;

// The two member pointers choose the direction, so one routine serves the curve and its inverse.
// In ValueTaper, 45 lies between 30 and 60 and gives 250 + 150 * 15 / 30 = 325; the other way, 325
// gives 45. The curve is mirrored for negative input: -45 gives -325.
int64_t Interpolate(Taper taper, Coordinate from, Coordinate to, int64_t input)
{
    const int64_t magnitude = std::abs(input);
    for (size_t k = 1; k < taper.size(); ++k)
    {
        const TaperPoint& low = taper[k - 1];
        const TaperPoint& high = taper[k];
        if (magnitude <= high.*from)
        {
            const int64_t output = low.*to + Scaled(high.*to - low.*to, magnitude - low.*from, high.*from - low.*from);
            return input < 0 ? -output : output;
        }
    }
    // Reached with an empty taper or an input beyond the last point.
    return input;
}

int64_t Displayed(Taper taper, int value)
{
    return Interpolate(taper, &TaperPoint::value, &TaperPoint::display, value);
}

}  // namespace

int64_t Scaled(int64_t a, int64_t b, int64_t c)
{
    constexpr int64_t kLimit = int64_t{1} << 48;
    int64_t product = 0;
    // An overflowing product takes the largest magnitude of its sign. INT64_MIN is replaced as
    // well, since dividing it by -1 would overflow. The divisor must not be zero, which callers
    // check.
    if (__builtin_mul_overflow(a, b, &product) || product == INT64_MIN)
        product = (a < 0) == (b < 0) ? INT64_MAX : -INT64_MAX;
    // The limit leaves room for callers to add 32-bit offsets without overflow.
    return std::clamp(product / c, -kLimit, kLimit);
}

int Saturated(int64_t value)
{
    return Range{INT_MIN, INT_MAX}.Clamp(value);
}

int Range::Clamp(int64_t value) const
{
    // The order matters for a reversed range: from 10 to 0, a value of 5 gives 10, while 10 and
    // above give 0.
    if (value < minimum)
        return minimum;
    return value > maximum ? maximum : static_cast<int>(value);
}

int Range::Midpoint(Rounding rounding) const
{
    // A range that reaches below zero rests at 0 if it can, but one that ends at 0 rests at its
    // minimum: -100 to 0 gives -100.
    if (minimum < 0 && maximum >= 0)
        return maximum == 0 ? minimum : 0;
    // From -5 to -2, rounding toward the minimum gives -5 + 1 = -4, and toward zero -7 / 2 = -3.
    return static_cast<int>(rounding == Rounding::TowardMinimum ? minimum + Width() / 2
                                                                : (int64_t{minimum} + maximum) / 2);
}

int Range::AtTenths(int tenths) const
{
    return Clamp(minimum + Scaled(Width(), tenths, 10));
}

int Range::DefaultPageStep() const
{
    // Rounds to the nearest tenth of the width: 127 gives 13. A width of 4 gives 0, which becomes
    // 1 so that a page still moves.
    const int tenth = static_cast<int>((Width() + 5) / 10);
    return tenth == 0 ? 1 : tenth;
}

int Stepped(int value, UINT code, Range range, Steps steps, StepRule rule, bool ctrl)
{
    const int64_t up = rule.upRaises ? 1 : -1;
    const int64_t line = up * steps.line;
    const int64_t page = up * (steps.page ? steps.page : range.DefaultPageStep()) * (ctrl ? 10 : 1);
    // In a range of -50 to 50 with stopsAtZero, SB_TOP leads to 0, and with Ctrl to 50.
    const int top = rule.stopsAtZero && range.SpansZero() && !ctrl ? 0 : range.maximum;
    switch (code)
    {
    case SB_LINEUP: return range.Clamp(value + line);
    case SB_LINEDOWN: return range.Clamp(value - line);
    case SB_PAGEUP: return range.Clamp(value + page);
    case SB_PAGEDOWN: return range.Clamp(value - page);
    case SB_TOP: return range.Clamp(rule.upRaises ? top : range.minimum);
    case SB_BOTTOM: return range.Clamp(rule.upRaises ? range.minimum : range.maximum);
    default: return range.Clamp(value);
    }
}

// The offset makes the maximum its own position. It is computed from m_span, which therefore has
// to be declared first, and which is at least 1 because it is a divisor. For 60 to 250 on
// ValueTaper the span is 600 - 400 = 200 and the offset 250 - 600 * 190 / 200 = -320, so 60 lands
// on 400 * 190 / 200 - 320 = 60.
Scale::Scale(Range range, Taper taper)
    : m_range(range), m_taper(taper),
      m_span(std::max<int64_t>(Displayed(taper, range.maximum) - Displayed(taper, range.minimum), 1)),
      m_offset(range.maximum - Scaled(Displayed(taper, range.maximum), range.Width(), m_span))
{}

int64_t Scale::PositionOf(int value) const
{
    return m_taper.empty() ? value : Scaled(Displayed(m_taper, value), m_range.Width(), m_span) + m_offset;
}

int Scale::ValueAt(int64_t position) const
{
    // A zero width would be the divisor below.
    if (m_taper.empty() || m_range.Width() == 0)
        return m_range.Clamp(position);
    const int64_t displayed = Scaled(position - m_offset, m_span, m_range.Width());
    return m_range.Clamp(Interpolate(m_taper, &TaperPoint::display, &TaperPoint::value, displayed));
}

int Track::PixelOf(int value, const Scale& scale) const
{
    const Range range = scale.Limits();
    const int64_t exact = range.Width() ? Scaled(scale.PositionOf(value) - range.minimum, length, range.Width()) : 0;
    const int distance = Range{0, length}.Clamp(exact);  // A fader can hold a value outside its range.
    // Pixels grow downward, so a vertical track measures from its bottom end. With start 10 and
    // length 200, a value of 25 in a plain range of 0 to 100 lies at 60, or at 160 when vertical.
    return start + (vertical ? length - distance : distance);
}

int Track::ValueAt(int pixel, const Scale& scale) const
{
    const Range range = scale.Limits();
    const int distance = vertical ? start + length - pixel : pixel - start;
    if (length < 2 || distance < 0)
        return range.minimum;
    if (distance > length)
        return range.maximum;
    return scale.ValueAt(Scaled(distance, range.Width(), length) + range.minimum);
}

}  // namespace value
