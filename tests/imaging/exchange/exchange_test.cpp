// The pixel exchange: modes and flags, the routines each type has, and the interpolating and box readers.
#include "imaging/exchange/exchange.h"
#include "imaging/exchange/pixel_access.h"
#include "tests/imaging/test_image.h"

namespace
{

// Reads `image` from its top-left pixel, with the row below as the adjacent one.
VQXCHG ReaderOf(const TestImage& image, DWORD flags)
{
    const VQPIXELTYPE type = VqGetPixelType(image.Header());
    VQXCHG exchange;
    REQUIRE(VqXCHGGetFunctionPointers(type, type, flags, &exchange, nullptr) == S_OK);
    // The cursor is a byte pointer plus a bit offset, which matters for types with several pixels
    // in a byte. It is set after the call that fills in the exchange.
    exchange.source = {image.Top(), 0};
    exchange.nextRow = image.Pitch();
    return exchange;
}

}  // namespace

TEST_CASE("modes expand into flags, and only some pairs work in 8 bits")
{
    // The columns are destination type, source type, flags passed and flags expected. Modes 0 to 4
    // expand into option bits, 5 passes through as it is, and 0x10 is the wide bit, which appears
    // as soon as either type cannot work in 8 bits. In 0x0F05FE03 the mode 3 becomes 0x1E0, bits
    // such as 0x0E00 are cleared, and the 05 is kept as the feather width.
    const std::array<DWORD, 4> cases[] = {
        {28, 28, 0, 0},     {28, 29, 1, 0x180}, {27, 24, 2, 0x1C0}, {28, 28, 0x0F05FE03, 0x0705F1E0},
        {28, 28, 4, 0x1F0}, {28, 28, 5, 5},     {28, 20, 0, 0x10},  {20, 28, 0, 0x10},
        {23, 28, 3, 0x1F0}};
    VQXCHG exchange;
    for (const auto [to, from, flags, effective] : cases)
    {
        REQUIRE(VqXCHGGetFunctionPointers(PixelType(to), PixelType(from), flags, &exchange, nullptr) == S_OK);
        CHECK(exchange.flags == effective);
        CHECK(exchange.featherWidth == (flags >> 16 & 0xFF));
        CHECK(exchange.sourceType == from);
    }
    CHECK(VqXCHGGetFunctionPointers(VQPIXEL_RGB32, PixelType(33), 0, &exchange, nullptr) == E_INVALIDARG);
    // The exchange still held the routines of the last good case, so this shows that a failed call
    // clears them.
    CHECK(!exchange.readOne);
    const VQXCHGOP unknown{static_cast<VQXCHGOPCODE>(20)};
    CHECK(VqXCHGGetFunctionPointers(VQPIXEL_RGB32, VQPIXEL_RGB32, 0, &exchange, &unknown) == E_NOTIMPL);
}

TEST_CASE("interpolating readers")
{
    struct Case
    {
        VQPIXELTYPE type;
        DWORD flags;
        int vertical;
        int bilinear;
        int alpha;
        bool blockMovesCursor;
    };
    // A quarter of the way to the right and halfway down, between 0 and 40 above and 100 and 200 below.
    const Case cases[] = {
        {VQPIXEL_GRAY8, 3, 50 * 257, 17347, 65535, false},
        {VQPIXEL_RGB24, 3, 50, 67, 255, true},
        {VQPIXEL_RGB32, 4, 50 * 257, 17347, 17347, true},
        {VQPIXEL_RGBA64, 3, 0, 10 * 257, 10 * 257, false},
    };
    for (const Case& c : cases)
    {
        CAPTURE(c.type);
        const TestImage image(c.type, 2, {0, 40, 100, 200});
        VQXCHG x = ReaderOf(image, c.flags);
        x.xWeight = kOnePixel / 4;
        x.yWeight = kOnePixel / 2;
        const bool wide = x.flags & VQXCHG_WIDE;
        // Both widths keep their result in the same `pixels` array, so the member read must match
        // the wide flag.
        const auto blue = [&](int i) -> int { return wide ? x.pixels[i].wide.blue : x.pixels[i].narrow.blue; };

        x.readVertical(&x);
        CHECK(blue(0) == c.vertical);
        x.readInterpolated(&x);
        CHECK(blue(0) == c.bilinear);
        CHECK((wide ? x.pixels[0].wide.alpha : x.pixels[0].narrow.alpha) == c.alpha);
        // This read comes last because for some types it leaves the cursor on the row below, from
        // where the other two would start wrongly. It fills the pixels in the order top left, top
        // right, bottom left, bottom right.
        x.read2x2(&x);
        const int scale = wide ? 257 : 1;
        CHECK(Levels{blue(0), blue(1), blue(2), blue(3)} == Levels{0, 40 * scale, 100 * scale, 200 * scale});
        CHECK((x.source.byte == image.Row(c.blockMovesCursor ? 1 : 0)));
    }
}

TEST_CASE("only some types work in 8 bits, and the 2x2 read of some leaves the cursor on the row away")
{
    constexpr int kNarrow[] = {24, 27, 28, 29};
    constexpr int kBlockMovesDown[] = {25, 26, 27, 28, 29, 30, 32};
    const auto among = [](std::span<const int> types, int type) {
        return std::ranges::find(types, type) != types.end();
    };
    for (const imaging::PixelFormat& format : imaging::kPixelFormats)
    {
        CAPTURE(format.type);
        // Indexed types get 256 black entries so that every index can be looked up; the colours do
        // not matter here.
        const TestImage image(format.type, 2, 2, {}, std::vector<VQRGBA>(imaging::UsesPalette(format.type) ? 256 : 0));
        for (const DWORD flags : {DWORD{0}, VQXCHG_WIDE})
        {
            CAPTURE(flags);
            VQXCHG x = ReaderOf(image, flags);
            // 8-bit work needs both a type from the list and a caller who did not ask for wide
            // pixels.
            CHECK(((x.flags & VQXCHG_WIDE) == 0) == (flags == 0 && among(kNarrow, format.type)));
            x.sourcePalette = image.Palette();
            x.read2x2(&x);
            CHECK((x.source.byte == image.Row(among(kBlockMovesDown, format.type) ? 1 : 0)));
        }
    }
}

TEST_CASE("a one-bit reader finds its right neighbour in the next byte")
{
    const TestImage image(VQPIXEL_GRAY1, 9, 2);
    // Pixel 8 of the top row and pixel 7 of the row below are white. Starting at bit 7, the last
    // pixel of the first byte, the reader must take its right neighbour from the top bit of the
    // next byte.
    image.Top()[1] = 0x80;
    image.Row(1)[0] = 0x01;
    VQXCHG x = ReaderOf(image, 3);
    x.source.bit = 7;
    x.xWeight = kOnePixel / 2;
    x.readInterpolated(&x);
    // Halfway between 0 and 65535 is 32767.5, and the fraction is dropped.
    CHECK(x.pixels[0].wide.red == 32767);
    x.read2x2(&x);
    CHECK(Levels{x.pixels[0].wide.red, x.pixels[1].wide.red, x.pixels[2].wide.red, x.pixels[3].wide.red} ==
          Levels{0, 65535, 65535, 0});
}

TEST_CASE("the box average takes whole pixels only")
{
    const TestImage image(VQPIXEL_RGB24, 4, {1, 1, 1, 1, 1, 10, 21, 1, 1, 30, 40, 1});
    VQXCHG x = ReaderOf(image, 3);
    // The box reader steps rows in whole pixels, not bytes, so the pitch is divided by the 3 bytes
    // of a pixel.
    x.nextRow = image.Pitch() / 3;
    x.xWeight = x.yWeight = kOnePixel / 2;
    // The box runs from 0.5 to 3.5 both ways, so only columns and rows 1 and 2 are wholly inside:
    // (10 + 21 + 30 + 40) / 4 = 25.
    x.areaWidth = x.areaHeight = 3 * kOnePixel;
    x.readArea(&x);
    CHECK(x.pixels[0].narrow == VQRGBA{25, 25, 25, 0});
    // From 0.5 to 1.5 no column is wholly covered, and the result is all zeros instead of a
    // division by zero.
    x.areaWidth = kOnePixel;
    x.readArea(&x);
    CHECK(x.pixels[0].narrow == VQRGBA{});
}

TEST_CASE("single pixels")
{
    const TestImage gray(VQPIXEL_GRAY8, 1, Levels{128, 7});
    VQRGBA16 color{};
    CHECK(VqDibGetPixel(gray.Header(), gray.Bits(), gray.Stride(), 0, 0, &color) == S_OK);
    CHECK(color == VQRGBA16{32896, 32896, 32896, 65535});
    // A position outside the picture gives a different error when reading than when writing.
    CHECK(VqDibGetPixel(gray.Header(), gray.Bits(), gray.Stride(), 1, 0, &color) == E_NOTIMPL);
    CHECK(VqDibSetPixel(gray.Header(), gray.Bits(), gray.Stride(), 0, -1, &color) == E_INVALIDARG);
    CHECK(VqDibSetPixel(gray.Header(), gray.Bits(), gray.Stride(), 1, 0, &color) == E_INVALIDARG);

    const TestImage indexed(VQPIXEL_PALETTE4, 4, 1, {}, {GrayPixel(0), GrayPixel(255), GrayPixel(130)});
    // Setting a pixel of an indexed type picks the closest entry: the level 32896 is 128 in 8
    // bits, nearest to 130 at index 2.
    CHECK(VqDibSetPixel(indexed.Header(), indexed.Bits(), 0, 2, 0, &color) == S_OK);
    CHECK(indexed.GetLevels() == Levels{0, 0, 2, 0});

    const TestImage bilevel(VQPIXEL_GRAY1, 2, 1);
    for (const WORD x : {0, 1})
    {
        // Green is 32768 and blue 32767 both times. Only red moves, from 32767 to 32768, and that
        // turns the pixel from black to white.
        color = {32767, 32768, static_cast<WORD>(32767 + x), 0};
        VqDibSetPixel(bilevel.Header(), bilevel.Bits(), 0, x, 0, &color);
    }
    CHECK(bilevel.GetLevels() == Levels{0, 1});
}
