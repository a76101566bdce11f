// Painting in place: fills, flips, swapping red and blue, and fades.
#include "imaging/paint/fill.h"
#include "imaging/paint/rearrange.h"
#include "tests/imaging/test_image.h"

// Exercises the operations that change a DIB in place: filling, flipping, swapping red with blue,
// and fading towards a colour. Each test builds a small image, runs one operation over a
// rectangle, and compares the pixels inside and outside it, so a write beyond the rectangle shows
// up too. Rectangles are in whole pixels, or in units of kOnePixel when VQDIB_FIXEDRECTS is
// passed. The last test gathers the pixel types that the operations turn down.
TEST_CASE("a fill writes the colour in the DIB's own form")
{
    // Type, colour as blue, green, red and alpha, and the stored value. In RGB565, blue 1 is 31
    // and green 0.5 is 31.5 cut to 31, so the value is 31 << 5 | 31 = 0x3FF. For the palette type
    // it is the index of the entry that matches red.
    const std::tuple<VQPIXELTYPE, VQRGBAFLOAT, DWORD> cases[] = {
        {VQPIXEL_GRAY2, {1, 1, 0, 1}, 2},
        {VQPIXEL_PALETTE8, {0, 0, 1, 1}, 1},
        {VQPIXEL_RGB565, {1, 0.5, 0, 1}, 0x3FF},
        {VQPIXEL_RGB32, {0, 0.5, 1, 1.5}, 0x7EFF7F00},
        {VQPIXEL_GRAY16, {0.5, 0.5, 0.5, 0}, 32767},
    };
    // Fractions are dropped for a fill: the left edge falls to 1 and the right edge to 6. The top
    // lies above the image and is clipped, which leaves pixels 1 to 5 of the first row.
    const RECT rect{kOnePixel + 9, -kOnePixel, 7 * kOnePixel - 1, kOnePixel};
    for (const auto& [type, color, value] : cases)
    {
        const TestImage image(type, 7, 2, {}, {{255, 0, 0, 0}, {0, 0, 200, 0}});
        CHECK(VqDibFillRect(image.Header(), image.Bits(), &rect, image.Stride(), &color, VQDIB_FIXEDRECTS) == S_OK);
        for (int x = 0; x < 7; ++x)
        {
            CHECK(image.Value(x, 0) == (x >= 1 && x < 6 ? value : 0));
            CHECK(image.Value(x, 1) == 0);
        }
    }
}

TEST_CASE("a flip exchanges the rows of its rectangle, down to the nibble")
{
    const TestImage image(VQPIXEL_PALETTE4, 6, 3, {}, {GrayPixel(0)});
    for (int y = 0; y < 3; ++y)
        std::memset(image.Row(y), 0x11 * (y + 1), 3);
    // Two pixels share a byte, the left one in the high half, so the row now starts 1, 5.
    image.Row(0)[0] = 0x15;
    // Both sides cut through a byte, and the bottom of 9 is clipped to the three rows.
    const RECT rect{1, 0, 5, 9};
    CHECK(VqDibFlip(image.Header(), image.Bits(), &rect, image.Stride(), TRUE, FALSE) == S_OK);
    CHECK(image.GetLevels() == Levels{1, 5, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3});
    CHECK(VqDibFlip(image.Header(), image.Bits(), &rect, image.Stride(), FALSE, TRUE) == S_OK);
    // The second flag exchanges the first and last rows, but only in columns 1 to 4. The outer
    // columns keep their 1 and 3, although they share bytes with pixels that move.
    CHECK(image.GetLevels() == Levels{1, 3, 3, 3, 3, 1, 2, 2, 2, 2, 2, 2, 3, 5, 1, 1, 1, 3});
}

TEST_CASE("red and blue are swapped")
{
    for (const VQPIXELTYPE type : {VQPIXEL_RGB24, VQPIXEL_RGBA32})
    {
        const TestImage image(type, 2, 1);
        // Sets the first byte, which is blue, in both pixels. The rectangle covers only the
        // second, so the first must keep its blue.
        image.Top()[0] = image.Top()[image.PixelSize()] = 7;
        const RECT rect{1, 0, 2, 1};
        CHECK(VqDibSwapRB(image.Header(), image.Bits(), &rect, 0) == S_OK);
        CHECK(image.Value(0) == 0x000007);
        CHECK(image.Value(1) == 0x070000);
    }
}

TEST_CASE("a fade moves pixels by amount and coverage")
{
    struct Case
    {
        RECT rect;
        float amount;
        Levels expected;
    };
    // Starting from 55, white is 200 away. An amount of 2 acts as 1. An amount of 0.2 adds 40,
    // giving 95. Half a pixel covered at full amount adds 100. The last rectangle covers 1/2 by
    // 1/4 of a pixel, so 1/8 times 0.8 adds 20, giving 75.
    const Case cases[] = {
        {{0, 0, 2 * kOnePixel, kOnePixel}, 2, {255, 255, 55}},
        {{0, 0, INT_MAX, INT_MAX}, 0.2f, {95, 95, 95}},
        {{kOnePixel / 2, 0, 3 * kOnePixel / 2, kOnePixel}, 1, {155, 155, 55}},
        {{kOnePixel / 4, 0, 3 * kOnePixel / 4, kOnePixel / 4}, 0.8f, {75, 55, 55}},
    };
    const VQRGBAFLOAT white{1, 1, 1, 1};
    for (const VQPIXELTYPE type : {VQPIXEL_RGB32, VQPIXEL_RGBAFLOAT})
        for (const Case& c : cases)
        {
            const TestImage image(type, 3, Levels(3, 55));
            CHECK(VqDibFadeToColor(image.Header(), image.Bits(), &c.rect, 0, &white, c.amount, FALSE,
                                   VQDIB_FIXEDRECTS) == S_OK);
            CHECK(image.GetLevels() == c.expected);
        }

    for (const BOOL colorOnly : {FALSE, TRUE})
    {
        const TestImage image(VQPIXEL_RGB32, 1, 1);
        VqDibFadeToColor(image.Header(), image.Bits(), &image.bounds, 0, &white, 0.25f, colorOnly, 0);
        // The image starts at zero, and a quarter of 255 is cut to 63. With colorOnly the alpha
        // stays 0.
        CHECK(image.At(0) == (colorOnly ? VQRGBA{63, 63, 63, 0} : GrayPixel(63)));
    }

    // A colour beyond black or white is taken as it is given, and only the result is clamped.
    const TestImage image(VQPIXEL_RGB32, 1, 1);
    image.At(0) = {200, 0, 100, 255};
    const VQRGBAFLOAT beyond{-0.5f, 1.5f, 1, 1};
    CHECK(VqDibFadeToColor(image.Header(), image.Bits(), nullptr, 0, &beyond, 0.5f, TRUE, 0) == S_OK);
    // Clamping the colour first would halve blue to about 100 and bring green to about 127,
    // instead of 37 and 190.
    CHECK(image.At(0) == VQRGBA{37, 190, 177, 255});
}

TEST_CASE("painting refuses the types that it does not handle")
{
    const TestImage image(VQPIXEL_RGB10A2, 1, 1);
    const VQRGBAFLOAT black{};
    CHECK(VqDibFlip(image.Header(), image.Bits(), nullptr, 0, FALSE, TRUE) == E_NOTIMPL);
    CHECK(VqDibSwapRB(image.Header(), image.Bits(), nullptr, 0) == E_NOTIMPL);
    const TestImage indexed(VQPIXEL_PALETTE8, 1, 1, {}, {GrayPixel(0)});
    CHECK(VqDibSwapRB(indexed.Header(), indexed.Bits(), nullptr, 0) == E_NOTIMPL);
    // A header that counts no entries implies all 256 for reading, but writing needs a counted palette.
    const TestImage uncounted(VQPIXEL_PALETTE8, 1, 1, {}, std::vector<VQRGBA>(256));
    uncounted.Header()->biClrUsed = 0;
    CHECK(VqDibFillRect(uncounted.Header(), uncounted.Bits(), nullptr, 0, &black, 0) == E_INVALIDARG);
    CHECK(VqDibFadeToColor(image.Header(), image.Bits(), nullptr, 0, &black, 1, FALSE, 0) == E_NOTIMPL);
    // Done last, since the header names no known type from here on. A flip then answers
    // E_INVALIDARG, where a known type that it cannot handle gave E_NOTIMPL.
    image.Header()->biBitCount = 7;
    CHECK(VqDibFlip(image.Header(), image.Bits(), nullptr, 0, FALSE, TRUE) == E_INVALIDARG);
    CHECK(VqDibFillRect(image.Header(), image.Bits(), nullptr, 0, &black, 0) == E_NOTIMPL);
}
