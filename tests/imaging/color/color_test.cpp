// Colours: hue, saturation and lightness, and hot colours found and made legal.
#include "imaging/color/broadcast.h"
#include "imaging/color/hsl.h"
#include "tests/imaging/test_image.h"

// Converts colours to hue, saturation and lightness and back, then finds hot colours and makes
// them legal. The first two tests send known colours, out-of-range values and the 256 greys
// through the conversions, in floats and in bytes. The last one runs the eight corners of the
// colour cube through each standard's check and its legalizing partner. The two must agree on what
// is hot, and nothing may be hot afterwards.
TEST_CASE("colours convert to hue, saturation and lightness and back")
{
    // One in every sextant, then red, blue and a grey.
    const std::pair<VQRGBAFLOAT, VQHSL> cases[] = {
        {{0, 0.25f, 1, 1}, {15, 1, 0.5, 1}},
        {{0, 0.5f, 0.375f, 0}, {75, 1, 0.25, 0}},
        {{0.625f, 1, 0.5f, 1}, {135, 1, 0.75, 1}},
        {{0.75f, 0.625f, 0.25f, 1}, {195, 0.5, 0.5, 1}},
        {{1, 0, 0.25f, 0.5f}, {255, 1, 0.5, 0.5}},
        {{0.75f, 0, 1, 1}, {315, 1, 0.5, 1}},
        {{0, 0, 1, 1}, {0, 1, 0.5, 1}},
        {{1, 0, 0, 1}, {240, 1, 0.5, 1}},
        {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5, 1}},
    };
    for (const auto& [color, inDegrees] : cases)
    {
        VQHSL hsl;
        VQDIBPIXEL_To_VQHSL(&hsl, &color);
        // Hue is stored as a fraction of the circle, 15 degrees as 15 / 360, which has no exact
        // binary form. Saturation and lightness come out exact for these colours.
        CHECK(hsl.hue * 360 == doctest::Approx(inDegrees.hue));
        CHECK((hsl.saturation == inDegrees.saturation && hsl.lightness == inDegrees.lightness));
        VQDIBPIXEL back{};
        VQHSL_To_VQDIBPIXEL(&back, &hsl);
        CHECK(IsNear(back, color));
    }
}

TEST_CASE("bytes are truncated, and a grey survives the round trip")
{
    // Lightness 0.25 makes a red of 0.5, and 127.5 is cut to 127. Alpha is held between 0 and 1,
    // so 1.5 gives 255 and -1 gives 0. At lightness 0 the hue doesn't matter, and even 7 gives
    // black.
    const std::pair<VQHSL, VQRGBA> cases[] = {
        {{1.0 / 3, 1, 0.5, 1.5}, {0, 255, 0, 255}},
        {{1, 1, 0.25, -1}, {0, 0, 127, 0}},
        {{7, 1, 0, 0.5}, {0, 0, 0, 127}},
        {{1.2, 1, 0.5, 1}, {9, 9, 9, 255}},  // Off the circle: the colours stay.
    };
    for (const auto& [hsl, expected] : cases)
    {
        // A starting level of 9 makes visible which channels the conversion leaves alone.
        VQRGBA color = GrayPixel(9);
        VQHSL_To_VQRGBA(&color, &hsl);
        CHECK(color == expected);
    }
    const std::pair<VQRGBA, VQHSL> fromBytes[] = {
        {{0, 0, 255, 255}, {0, 1, 0.5}}, {{255, 0, 0, 255}, {2.0 / 3, 1, 0.5}}, {GrayPixel(128), {0, 0, 128 / 255.0}}};
    for (const auto& [color, expected] : fromBytes)
    {
        VQHSL hsl;
        VQRGBA_To_VQHSL(&hsl, &color);
        CHECK(hsl.hue == doctest::Approx(expected.hue));
        CHECK(hsl.saturation == doctest::Approx(expected.saturation));
        CHECK(hsl.lightness == doctest::Approx(expected.lightness));
    }
    // Since the way back truncates, a result only a hair under its level would come out one step
    // too dark.
    for (int level = 0; level < 256; ++level)
    {
        VQRGBA color = GrayPixel(level);
        VQHSL hsl;
        VQRGBA_To_VQHSL(&hsl, &color);
        VQHSL_To_VQRGBA(&color, &hsl);
        REQUIRE(color == GrayPixel(level));
    }
}

TEST_CASE("hot colours are found and made legal")
{
    // Yellow's chroma is scaled by 0.6174 for NTSC and by 0.5903 for PAL, about a luma of 0.886.
    const std::tuple<decltype(&HotCheckPALYUV), decltype(&HotCheckPALYUVReturn), VQRGBAFLOAT> standards[] = {
        {HotCheckNTSCYIQ, HotCheckNTSCYIQReturn, {0.130f, 0.914f, 0.914f, 0.5f}},
        {HotCheckNTSCYUV, HotCheckNTSCYUVReturn, {0.130f, 0.914f, 0.914f, 0.5f}},
        {HotCheckPALYUV, HotCheckPALYUVReturn, {0.146f, 0.908f, 0.908f, 0.5f}},
    };
    for (const auto& [check, legalize, legalYellow] : standards)
        for (int corner = 0; corner < 8; ++corner)
        {
            // Bits 0, 1 and 2 of the corner are blue, green and red: 6 is yellow, 3 is cyan.
            const VQRGBAFLOAT color{float(corner & 1), float(corner >> 1 & 1), float(corner >> 2), 0.5f};
            const bool yellow = corner == 6;
            const bool hot = yellow || corner == 3;  // Or cyan.
            VQRGBAFLOAT result = color;
            CAPTURE(color);
            CHECK(check(&color) == hot);
            // The result says whether the colour was hot. One that wasn't must come back
            // unchanged, as checked below.
            CHECK(legalize(&result) == hot);
            CHECK(!check(&result));
            CHECK((hot || result == color));
            CHECK((!yellow || IsNear(result, legalYellow, 0.001)));
        }

    // This yellow peaks at 1.208, between the two limits.
    const VQRGBAFLOAT borderline{0, 0.8195f, 0.8195f, 1};
    // PAL has the lower limit, in line with its stronger scaling of yellow.
    CHECK((HotCheckPALYUV(&borderline) && !HotCheckNTSCYUV(&borderline)));
}
