// Copying between DIBs: clipping, the steps of each mode, the rows, and fixed-point rectangles.
#include "imaging/copy/copy.h"
#include "imaging/copy/copy_param.h"
#include "imaging/copy/fields.h"
#include "tests/imaging/test_image.h"

namespace
{

// Takes headers, bits and strides from the images, so a test states only rectangles and flags. A
// null rectangle means the whole image.
HRESULT Copy(const TestImage& to, const RECT* toRect, const TestImage& from, const RECT* fromRect, DWORD flags)
{
    return VqDibCopy(to.Header(), to.Bits(), toRect, to.Stride(), from.Header(), from.Bits(), fromRect, from.Stride(),
                     flags);
}

// Like Copy, but for one field, and the source and destination rows must match in number.
HRESULT CopyField(const TestImage& to, const RECT* toRect, const TestImage& from, const RECT* fromRect, int field,
                  DWORD flags = 0)
{
    return VqDibCopyInterlace(to.Header(), to.Bits(), toRect, to.Stride(), from.Header(), from.Bits(), fromRect,
                              from.Stride(), field, flags);
}

}  // namespace

TEST_CASE("rectangles are clipped in proportion")
{
    const TestImage to(VQPIXEL_GRAY1, 60, 10);
    const TestImage from(VQPIXEL_GRAY1, 100, 20);
    // Destination and source as given, then as clipped, then the cuts.
    const std::array<RECT, 5> cases[] = {
        {{{-10, 0, 40, 10}, {0, 0, 100, 20}, {0, 0, 40, 10}, {20, 0, 100, 20}, {20, 0, 0, 0}}},
        {{{0, 0, 60, 10}, {40, -20, 160, 20}, {0, 5, 30, 10}, {40, 0, 100, 20}, {0, 20, 60, 0}}},
        {{{70, 0, 80, 10}, {1, 2, 3, 4}, {}, {}, {-1, -2, 3, 4}}},
        {{{INT_MIN, 0, INT_MAX, 10},
          {INT_MIN, 0, INT_MAX, 20},
          {0, 0, 60, 10},
          {0, 0, 60, 20},
          {INT_MAX, 0, INT_MAX - 60, 0}}},
    };
    RECT toRect, fromRect, cuts;
    for (const auto& rects : cases)
    {
        // In the first case a destination pixel covers two source pixels, so losing 10 columns on
        // the left costs the source 20. In the second the source is cut, and its 60 columns and 20
        // rows cost the destination 30 and 5.
        VqDibPrepareRects(to.Header(), &toRect, &rects[0], from.Header(), &fromRect, &rects[1], &cuts);
        CHECK(toRect == rects[2]);
        CHECK(fromRect == rects[3]);
        // Cuts count source pixels between the rectangle as given and as clipped. When nothing is
        // left they can be negative: 0 - 1 = -1 on the left. From INT_MIN to 0 the distance
        // doesn't fit an int and is held at INT_MAX.
        CHECK(cuts == rects[4]);
    }

    // Without a source rectangle there is no proportion to keep: the whole source goes to what is
    // left of the destination, and nothing counts as cut.
    VqDibPrepareRects(to.Header(), &toRect, &cases[0][0], from.Header(), &fromRect, nullptr, &cuts);
    CHECK(toRect == RECT{0, 0, 40, 10});
    CHECK(fromRect == from.bounds);
    CHECK(cuts == RECT{});
}

TEST_CASE("the mode decides how a copy steps")
{
    // Four pixels become eight. Modes 0 and 2 step by 4 / 8 and show each pixel twice. Modes 3 and
    // 5 step by 3 / 7, from the first pixel to the last: mode 5 takes the pixel it lands on, so
    // positions 0, 0.43 and 0.86 all show 0, while mode 3 blends. Exact blending would rise by 30
    // a pixel, and the results fall one short: 29, 59. The bicubic result passes the source's
    // greatest level, 215 against 210.
    const std::tuple<VQPIXELTYPE, DWORD, Levels> cases[] = {
        {VQPIXEL_GRAY8, 0, {0, 0, 70, 70, 140, 140, 210, 210}},
        {VQPIXEL_RGB32, 2, {0, 0, 70, 70, 140, 140, 210, 210}},
        {VQPIXEL_RGB24, VQXCHG_INTERPOLATE, {0, 35, 70, 105, 140, 175, 210, 210}},
        {VQPIXEL_RGB24, 3, {0, 29, 59, 89, 119, 149, 179, 210}},
        {VQPIXEL_RGB24, 5, {0, 0, 0, 70, 70, 140, 140, 210}},
        {VQPIXEL_RGB32, 3, {0, 29, 59, 89, 119, 149, 179, 209}},
        {VQPIXEL_RGBAFLOAT, 3 | VQCOPY_BICUBIC, {0, 13, 51, 87, 122, 159, 197, 215}},
    };
    for (const auto& [type, flags, expected] : cases)
    {
        const TestImage to(type, 8, 1);
        CHECK(Copy(to, nullptr, TestImage(type, 4, {0, 70, 140, 210}), nullptr, flags) == S_OK);
        CHECK(to.GetLevels() == expected);
    }
}

TEST_CASE("rows are stepped from the bottom up, and the last shows the last")
{
    const TestImage to(VQPIXEL_RGB24, 1, 4);
    // Two rows spread over four give steps of a third: 66.7 and 33.3 are truncated.
    Copy(to, nullptr, TestImage(VQPIXEL_RGB24, 1, Levels{100, 0}), nullptr, VQXCHG_MODE_GOOD);
    CHECK(to.GetLevels() == Levels{100, 66, 33, 0});
    Copy(to, nullptr, TestImage(VQPIXEL_RGB24, 1, {1, 2, 3, 4, 5, 6, 7, 8}), nullptr, 0);
    // The step is 7 / 3, counted from the bottom: rows 0, 2, 4 and 7 up from there hold 8, 6, 4
    // and 1. Counting from the top would give 1, 3, 5, 8.
    CHECK(to.GetLevels() == Levels{1, 4, 6, 8});
}

TEST_CASE("fixed-point rectangles")
{
    // The rectangle runs from 0.5 to 2.5, so it covers half of the first and third pixels and all
    // of the second. Blending 200 over 100 gives 150, 200, 150. RGB24 comes out one lower, mode 2
    // draws two whole pixels, and the overwrite flag draws partly covered pixels in full.
    const RECT rect{kOnePixel / 2, 0, 5 * kOnePixel / 2, kOnePixel};
    const std::tuple<VQPIXELTYPE, DWORD, Levels> cases[] = {
        {VQPIXEL_RGB24, 2, {200, 200, 100, 100}}, {VQPIXEL_RGB24, 3, {149, 199, 149, 100}},
        {VQPIXEL_GRAY8, 3, {150, 200, 150, 100}}, {VQPIXEL_RGB24, 3 | VQCOPY_OVERWRITE_EDGES, {200, 200, 200, 100}},
        {VQPIXEL_RGB32, 3, {150, 200, 150, 100}},
    };
    for (const auto& [type, flags, expected] : cases)
    {
        const TestImage to(type, 4, Levels(4, 100));
        CHECK(Copy(to, &rect, TestImage(type, 2, Levels(2, 200)), nullptr, flags | VQDIB_FIXEDRECTS) == S_OK);
        CHECK(to.GetLevels() == expected);
    }

    // Without fractions they are whole pixels, whichever way the copy then goes.
    const RECT toPixels{1, 0, 6, 2}, fromPixels{1, 0, 4, 1};
    // Turns whole pixels into fixed point, so both copies describe the same area.
    const auto fixed = [](RECT r) {
        return RECT{r.left * kOnePixel, r.top * kOnePixel, r.right * kOnePixel, r.bottom * kOnePixel};
    };
    const RECT toFixed = fixed(toPixels), fromFixed = fixed(fromPixels);
    // Five columns are made from three and two rows from one, so the copies scale as well as
    // shift.
    for (const VQPIXELTYPE type : {VQPIXEL_RGB24, VQPIXEL_RGB32, VQPIXEL_GRAY4})
        for (const DWORD mode : {0, 3, 4})
        {
            CAPTURE(type);
            CAPTURE(mode);
            const TestImage from(type, 5, {0, 70, 140, 210, 255});
            const TestImage whole(type, 7, 3), inFixedPoint(type, 7, 3);
            CHECK(Copy(whole, &toPixels, from, &fromPixels, mode) == S_OK);
            CHECK(Copy(inFixedPoint, &toFixed, from, &fromFixed, mode | VQDIB_FIXEDRECTS) == S_OK);
            CHECK(inFixedPoint.GetLevels() == whole.GetLevels());
        }
}

TEST_CASE("less than a pixel of the destination is drawn by the scalers only")
{
    const RECT half{0, 0, kOnePixel / 2, kOnePixel};
    // The same half pixel leaves RGB24 at 100, while RGB32 blends it to (100 + 200) / 2 = 150.
    for (const auto& [type, expected] : {std::pair{VQPIXEL_RGB24, 100}, {VQPIXEL_RGB32, 150}})
    {
        const TestImage to(type, 1, Levels{100});
        CHECK(Copy(to, &half, TestImage(type, 1, Levels{200}), nullptr, VQXCHG_MODE_GOOD | VQDIB_FIXEDRECTS) == S_OK);
        CHECK(to.GetLevels() == Levels{expected});
    }
}

TEST_CASE("feathered edges fade into the destination")
{
    struct Case
    {
        DWORD edges;
        SIZE destination;
        SIZE source;
        // Moves the destination rectangle sideways, partly out of the image.
        int offset;
        Levels expected;
    };
    // A feather of 3 gives weights of 1/4, 2/4 and 3/4 before the full 200. Shifted by -1, the
    // ramp loses its first step and doesn't start anew. Where two edges meet, the smaller weight
    // counts and not the product: the 2 by 2 corner is 50, 50, 50, 100. Shrinking ten pixels to
    // five gives 1/7, 3/7 and 5/7, truncated to 28, 85 and 142.
    const Case cases[] = {
        {VQCOPY_FEATHER_LEFT, {5, 1}, {5, 1}, 0, {50, 100, 150, 200, 200}},
        {VQCOPY_FEATHER_LEFT | VQCOPY_FEATHER_RIGHT, {5, 1}, {5, 1}, 0, {50, 100, 150, 100, 50}},
        {VQCOPY_FEATHER_LEFT, {5, 1}, {5, 1}, -1, {100, 150, 200, 200, 0}},
        {VQCOPY_FEATHER_TOP, {1, 5}, {1, 5}, 0, {200, 200, 150, 100, 50}},
        {VQCOPY_FEATHER_BOTTOM | VQCOPY_FEATHER_LEFT, {2, 2}, {2, 2}, 0, {50, 50, 50, 100}},
        {VQCOPY_FEATHER_LEFT, {5, 1}, {10, 1}, 0, {28, 85, 142, 200, 200}},
    };
    for (const Case& c : cases)
    {
        const TestImage to(VQPIXEL_GRAY8, c.destination.cx, c.destination.cy);
        const TestImage from(VQPIXEL_GRAY8, c.source.cx, Levels(c.source.cx * c.source.cy, 200));
        const RECT rect = Offset(to.bounds, c.offset, 0);
        // The source rectangle is spelled out because a null one would fit the whole source into
        // the clipped destination, and the shifted case would no longer match pixel for pixel.
        CHECK(Copy(to, &rect, from, &from.bounds, c.edges | 3 << VQXCHG_FEATHER_SHIFT) == S_OK);
        CHECK(to.GetLevels() == c.expected);
    }
}

TEST_CASE("a copy within one image moves the picture")
{
    const RECT upper{0, 0, 1, 3};
    const RECT lower{0, 1, 1, 4};
    for (const VQPIXELTYPE type : {VQPIXEL_GRAY8, VQPIXEL_RGB24, VQPIXEL_RGB32})
    {
        const TestImage image(type, 2, {1, 0, 2, 0, 3, 0, 4, 0});
        // Moving down has to start with the last row. From the top, the 1 would be copied over
        // each row before it was read.
        Copy(image, &lower, image, &upper, VQXCHG_MODE_GOOD);
        CHECK(image.GetLevels() == Levels{1, 0, 1, 0, 2, 0, 3, 0});
        // Moving up needs the opposite order. The second column stays 0 throughout, as the
        // rectangles leave it out.
        Copy(image, &upper, image, &lower, VQXCHG_MODE_GOOD);
        CHECK(image.GetLevels() == Levels{1, 0, 2, 0, 3, 0, 3, 0});
    }
}

TEST_CASE("a copy that cannot be made says so")
{
    // Whole pixels, and fractions that go through the sub-pixel loop.
    const RECT fraction{kOnePixel / 2, 0, 2 * kOnePixel, 2 * kOnePixel};
    // The second way uses the same mistakes with fixed-point rectangles, so both paths must report
    // them alike.
    const std::pair<DWORD, const RECT*> ways[] = {{0, nullptr}, {VQXCHG_MODE_GOOD | VQDIB_FIXEDRECTS, &fraction}};
    for (const auto& [flags, rect] : ways)
    {
        CAPTURE(flags);
        const TestImage good(VQPIXEL_RGB24, 2, 2);
        const TestImage bad(VQPIXEL_PALETTE8, 2, 2, {}, {GrayPixel(0)});
        const int unit = flags & VQDIB_FIXEDRECTS ? kOnePixel : 1;
        const RECT outside{5 * unit, 5 * unit, 7 * unit, 7 * unit};
        // A destination wholly outside the image is a success with nothing drawn.
        CHECK(Copy(good, &outside, bad, nullptr, flags) == S_OK);

        // A count of 0 is refused for a palette destination, though a source may have it. The
        // count stays 0 from here on, so the later errors come from the other fields.
        bad.Header()->biClrUsed = 0;
        CHECK(Copy(bad, rect, good, nullptr, flags) == E_INVALIDARG);
        // A negative height, meaning rows stored from the top down, is an invalid argument.
        // Compression and odd bit counts are reported as not implemented instead.
        bad.Header()->biHeight = -2;
        CHECK(Copy(good, rect, bad, nullptr, flags) == E_INVALIDARG);
        bad.Header()->biHeight = 2;
        bad.Header()->biCompression = BI_RLE8;
        CHECK(Copy(good, rect, bad, nullptr, flags) == E_NOTIMPL);
        bad.Header()->biCompression = BI_RGB;
        bad.Header()->biBitCount = 7;
        CHECK(Copy(good, rect, bad, nullptr, flags) == E_NOTIMPL);
        CHECK(Copy(bad, rect, good, nullptr, flags) == E_NOTIMPL);
        // None of the refused copies may have written to the image.
        CHECK(good.GetLevels() == Levels(4, 0));
    }
}

TEST_CASE("a palette source that counts no entries is read as a full one")
{
    std::vector<VQRGBA> palette(16);
    palette[15] = {10, 20, 30, 0};
    const TestImage from(VQPIXEL_PALETTE4, 2, 1, {}, palette);
    // Cleared after the image is built, so the 16 entries are still there and only the count is
    // missing.
    from.Header()->biClrUsed = 0;
    // The high four bits are the left pixel: it uses entry 15, the right one entry 0. If a count
    // of 0 meant no entries, the left pixel would be black too.
    from.Top()[0] = 0xF0;
    const TestImage to(VQPIXEL_RGB32, 2, 1);
    CHECK(Copy(to, nullptr, from, nullptr, 0) == S_OK);
    CHECK(to.At(0) == VQRGBA{10, 20, 30, 255});
    CHECK(to.At(1) == VQRGBA{0, 0, 0, 255});
}

TEST_CASE("a field is copied, and the other made from its neighbours")
{
    const TestImage from(VQPIXEL_RGB24, 1, {10, 100, 31, 200});
    struct Case
    {
        int field;
        RECT to;
        RECT from;
        Levels expected;
    };
    // A missing row is the truncated mean of its neighbours, (10 + 31) / 2 = 20, or a copy of the
    // only one it has. Even and odd count from the top of the source image, not of the rectangle:
    // rows 1 to 3 hold just one even row, 31, which fills all three. Rows outside the rectangle
    // aren't used, so row 1 by itself gives 100 although it is odd.
    const Case cases[] = {
        {VQFIELD_EVEN, {0, 0, 1, 4}, {0, 0, 1, 4}, {10, 20, 31, 31}},
        {VQFIELD_ODD, {0, 0, 1, 4}, {0, 0, 1, 4}, {100, 100, 150, 200}},
        {VQFIELD_EVEN, {0, 0, 1, 3}, {0, 1, 1, 4}, {31, 31, 31, 0}},
        {VQFIELD_EVEN, {0, 2, 1, 3}, {0, 1, 1, 2}, {0, 0, 100, 0}},
        {VQFIELD_EVEN, {-3, 1, 6, 9}, {-3, 0, 6, 8}, {0, 10, 20, 31}},
    };
    for (const Case& c : cases)
    {
        const TestImage to(VQPIXEL_RGB32, 1, 4);
        CHECK(CopyField(to, &c.to, from, &c.from, c.field) == S_OK);
        CHECK(to.GetLevels() == c.expected);
    }

    const TestImage to(VQPIXEL_GRAY8, 1, 2);
    const RECT twoAndAHalf{0, 0, kOnePixel, 5 * kOnePixel / 2};
    // Four rows don't fit two, and a field copy doesn't scale, so nothing is written.
    CHECK(CopyField(to, nullptr, from, nullptr, VQFIELD_EVEN) == E_NOTIMPL);
    CHECK(to.GetLevels() == Levels{0, 0});
    // A height of 2.5 counts as two whole rows, which fits. Row 2 is then out of reach, and the
    // second row repeats the first.
    CHECK(CopyField(to, nullptr, from, &twoAndAHalf, VQFIELD_EVEN, VQDIB_FIXEDRECTS) == S_OK);
    CHECK(to.GetLevels() == Levels{10, 10});
}

TEST_CASE("merging takes one field and keeps the other")
{
    const TestImage from(VQPIXEL_GRAY8, 1, {1, 2, 3, 4, 5});
    const auto merge = [&](const TestImage& to, int field) {
        return VqDibMergeFields(to.Header(), to.Bits(), to.Stride(), from.Header(), from.Bits(), from.Stride(), field,
                                0);
    };
    for (const int field : {VQFIELD_ODD, VQFIELD_EVEN})
    {
        const TestImage to(VQPIXEL_GRAY8, 1, Levels(5, 9));
        CHECK(merge(to, field) == S_OK);
        // The 9s are the destination's own rows: an odd merge replaces the second and fourth, an
        // even one the other three.
        CHECK(to.GetLevels() == (field == VQFIELD_ODD ? Levels{9, 2, 9, 4, 9} : Levels{1, 9, 3, 9, 5}));
    }
    // Merging doesn't scale or convert, so a different height or pixel type is refused.
    CHECK(merge(TestImage(VQPIXEL_GRAY8, 1, 4), VQFIELD_ODD) == E_NOTIMPL);
    CHECK(merge(TestImage(VQPIXEL_GRAY16, 1, 5), VQFIELD_ODD) == E_NOTIMPL);
}
