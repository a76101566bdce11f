// The value range: the step rule, tapers, and keeping pixels and values in range.
#include "controls/value/range.h"
#include "tests/fixtures/test.h"

#include <climits>

using namespace value;

// Checks the arithmetic beneath the controls without creating a window: stepping a value by scroll
// code, bending a range with a taper, and converting between values and pixels. The first two
// tests run tables of exact results, and CAPTURE reports the index of a failing row. The last one
// combines extreme limits, reversed and empty ranges included, and checks bounds instead of exact
// numbers. Scale turns values into positions, and Track builds on it to reach pixels.
TEST_CASE("value range: the step rule")
{
    // The first flag makes up raise the value. The second makes SB_TOP stop at 0, or at the
    // nearest limit when 0 is out of range, as with -50 to -5, unless Ctrl is held.
    constexpr StepRule kFader{true, true}, kVerticalTrackbar{true, false}, kHorizontal{false, false};
    const struct
    {
        int value;
        UINT code;
        Range range;
        // A page of 0 means a tenth of the range, rounded and at least 1: 105 gives 11, so 50
        // pages down to 39, while a range of 3 still moves by 1.
        Steps steps;
        StepRule rule;
        // Ctrl makes a page ten times as large, so a page of 2 takes 50 to 70; it leaves a line
        // step unchanged.
        bool ctrl;
        int expected;
    } cases[] = {
        {50, SB_LINEUP, {0, 100}, {3, 0}, kFader, false, 53},
        {50, SB_LINEUP, {0, 100}, {3, 0}, kHorizontal, true, 47},
        {50, SB_LINEDOWN, {0, 100}, {3, 0}, kHorizontal, false, 53},
        {1, SB_PAGEUP, {0, 3}, {1, 0}, kFader, false, 2},
        {50, SB_PAGEDOWN, {0, 105}, {1, 0}, kFader, false, 39},
        {50, SB_PAGEDOWN, {0, 100}, {1, 2}, kHorizontal, true, 70},
        {50, SB_PAGEUP, {0, 100}, {1, 0}, kFader, true, 100},
        {-9, SB_TOP, {-50, 50}, {}, kFader, false, 0},
        {-9, SB_TOP, {-50, 50}, {}, kFader, true, 50},
        {-9, SB_TOP, {-50, 50}, {}, kVerticalTrackbar, false, 50},
        {-9, SB_TOP, {-50, -5}, {}, kFader, false, -5},
        {-9, SB_TOP, {-50, 50}, {}, kHorizontal, false, -50},
        {-9, SB_BOTTOM, {-50, 50}, {}, kHorizontal, false, 50},
        {-9, SB_BOTTOM, {-50, 50}, {}, kFader, false, -50},
        {200, SB_ENDSCROLL, {0, 100}, {}, kFader, false, 100},
        {INT_MAX, SB_LINEUP, {0, INT_MAX}, {1, 0}, kFader, false, INT_MAX},
        {0, SB_PAGEUP, {0, INT_MAX}, {1, 0}, kFader, false, 214748365},
        {0, SB_PAGEDOWN, {INT_MIN, INT_MAX}, {1, 0}, kFader, true, INT_MIN},
    };
    for (const auto& c : cases)
    {
        CAPTURE(&c - cases);
        CHECK(Stepped(c.value, c.code, c.range, c.steps, c.rule, c.ctrl) == c.expected);
    }
}

TEST_CASE("value range: tapers map values to positions and back")
{
    const struct
    {
        Taper taper;
        Range range;
        int value;
        // Positions use the range's own units, so the limits map to themselves. Doubling from 20
        // to 20480 takes ten steps and 640 is the fifth, hence the midpoint, 10250. The range 7 to
        // 7 has no width to divide by.
        int position;
    } cases[] = {
        {ValueTaper, {0, 1000}, 30, 250},
        {ValueTaper, {0, 1000}, 500, 850},
        {ValueTaper, {-1000, 1000}, -60, -400},
        {ValueTaper, {0, 5000}, 3000, 3000},
        {ValueTaper, {0, 120}, 60, 96},
        {ValueTaper, {30, 120}, 60, 84},
        {DoublingTaper, {0, 160}, 20, 40},
        {DoublingTaper, {20, 20480}, 640, 10250},
        {DoublingTaper, {0, 163840}, 163840, 163840},
        {ValueTaper, {0, INT_MAX}, INT_MAX, INT_MAX},
        {ValueTaper, {INT_MIN, INT_MAX}, INT_MIN, INT_MIN},
        {ValueTaper, {7, 7}, 7, 7},
    };
    for (const auto& c : cases)
    {
        CAPTURE(&c - cases);
        const Scale scale(c.range, c.taper);
        CHECK(scale.PositionOf(c.value) == c.position);
        CHECK(scale.ValueAt(c.position) == c.value);
    }
}

TEST_CASE("value range: whatever the range, pixels stay on the track and values in the range")
{
    constexpr int kLimits[] = {INT_MIN, -1000, -1, 0, 1, 163840, INT_MAX};
    // A vertical track over pixels 10 to 210, centred on 110, with the maximum at the top.
    const Track track{true, 10, 200};
    for (const Taper taper : {Taper{}, Taper{ValueTaper}, Taper{DoublingTaper}})
    {
        for (const int minimum : kLimits)
        {
            for (const int maximum : kLimits)
            {
                const Scale scale({minimum, maximum}, taper);
                for (const int value : kLimits)
                    CHECK(std::abs(track.PixelOf(value, scale) - 110) <= 100);
                // The limits may be reversed, so the bounds are sorted before the comparison.
                const int middle = track.ValueAt(110, scale);
                CHECK((middle >= std::min(minimum, maximum) && middle <= std::max(minimum, maximum)));
                CHECK(track.ValueAt(9, scale) == maximum);
                CHECK(track.ValueAt(211, scale) == minimum);
            }
        }
    }
    CHECK(track.PixelOf(0, Scale({INT_MIN, INT_MAX}, {})) == 110);
    // Pixel 160 is 50 of 200 from the bottom, a quarter of the range, and the fraction is dropped.
    CHECK(track.ValueAt(160, Scale({0, INT_MAX}, {})) == INT_MAX / 4);
}
