// The filters that mix neighbouring pixels.
#include "imaging/filter/convolve.h"
#include "imaging/filter/reduce.h"
#include "tests/imaging/test_image.h"

#include <numeric>

namespace
{

// Both types are held to the same expected levels, so byte and float code must agree on clamping
// and rounding.
constexpr VQPIXELTYPE kBothWidths[] = {VQPIXEL_RGB32, VQPIXEL_RGBAFLOAT};

// From the source's alpha into the destination's blue.
HRESULT BlurChannel(const TestImage& to, const TestImage& from, double amount, const RECT* rect = nullptr)
{
    // One pixel size serves as the step for both pictures, so the two must be of the same type.
    return VqDibChannelBlur(to.Top(), &to.bounds, to.Pitch(), rect, imaging::kBlue, from.Top(), &from.bounds,
                            from.Pitch(), nullptr, imaging::kAlpha, to.PixelSize(), amount);
}

}  // namespace

TEST_CASE("3 x 3 filters repeat the edge pixels")
{
    // Each row holds weights, divisor and result for a picture of 160 0 0 over 0 0 32. In the
    // second, the last pixel uses itself as right and lower neighbour: (2 * 32 + 32) / 4 = 24. In
    // the third, 5 * 160 - 160 - 160 is clamped to 255. INT_MIN over INT_MIN must act as 1, which
    // needs sums wider than 32 bits.
    const std::tuple<std::array<int, 9>, int, Levels> kernels[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0, 0}, 1, {160, 160, 0, 160, 160, 0}},
        {{0, 0, 0, 0, 0, 2, 0, 1, 0}, 4, {0, 0, 8, 0, 16, 24}},
        {{0, -1, 0, -1, 5, -1, 0, -1, 0}, 1, {255, 0, 0, 0, 0, 96}},
        {{0, 0, 0, 0, INT_MIN, 0, 0, 0, 0}, INT_MIN, {160, 0, 0, 0, 0, 32}},
        {{0, 0, 0, 0, 1, 0, 0, 0, 0}, 1, {160, 0, 0, 0, 0, 32}},
        {{-1, -1, -1, -1, -1, -1, -1, -1, -1}, 1, {0, 0, 0, 0, 0, 0}},
    };
    for (const VQPIXELTYPE type : kBothWidths)
    {
        const TestImage from(type, 3, {160, 0, 0, 0, 0, 32}), to(type, 3, 2);
        CHECK(RunBetween(VqDibFieldBlend, to, from) == S_OK);
        // The weights are 1 2 1 both ways. Across, the top row becomes 120 40 0 and the lower one
        // 0 8 24; the first result is then (3 * 120 + 0) / 4 = 90.
        CHECK(to.GetLevels() == Levels{90, 32, 6, 30, 16, 18});
        const TestImage lone(type, 1, Levels{77}), blurred(type, 1, 1);
        CHECK(RunBetween(VqDibBlur, blurred, lone) == S_OK);
        CHECK(blurred.GetLevels() == Levels{77});
        for (const auto& [weights, divisor, expected] : kernels)
        {
            CHECK(RunBetween(VqDib3x3Convolution, to, from, weights.data(), divisor) == S_OK);
            CHECK(to.GetLevels() == expected);
            CHECK(RunBetween(VqDib3x3Convolution, to, from, weights.data(), 0) == E_INVALIDARG);
        }
    }
}

TEST_CASE("the interlace filter works from unfiltered rows, however wide")
{
    constexpr int kWidth = 2050;
    // With a height of 1 the row is its own neighbour on both sides; with 2, both rows lie at an
    // edge.
    for (const int height : {1, 2, 5})
    {
        std::mt19937 random(height);
        const TestImage image(VQPIXEL_RGB32, kWidth, height), before(VQPIXEL_RGB32, kWidth, height);
        image.Randomize(random);
        // The filter works in place, so the expected values need a copy taken beforehand. It also
        // covers the refused call below, which must not have touched the picture.
        std::ranges::copy(image.Bytes(), before.Bytes().begin());
        CHECK(VqDibInterlaceFilter(image.Top(), kWidth, height, image.Pitch(), nullptr, 0, 16) == E_NOTIMPL);
        CHECK(VqDibInterlaceFilter(image.Top(), kWidth, height, image.Pitch(), nullptr, 0, 4) == S_OK);

        const auto old = [&](int i, int y) { return before.Row(std::clamp(y, 0, height - 1))[i]; };
        // Mismatches are counted and checked once, as the tallest picture has 41000 bytes to
        // compare.
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int i = 0; i < 4 * kWidth; ++i)
                wrong += image.Row(y)[i] != (old(i, y - 1) + 2 * old(i, y) + old(i, y + 1)) >> 2;
        CHECK(wrong == 0);
    }
}

TEST_CASE("reductions average whole blocks or exact areas")
{
    Levels ramp(100);
    std::iota(ramp.begin(), ramp.end(), 0);
    for (const VQPIXELTYPE type : kBothWidths)
    {
        const TestImage two(type, 2, 2), three(type, 3, 3);
        CHECK(RunBetween(VqPixelate, three, TestImage(type, 10, ramp)) == S_OK);
        // The blocks are 3 x 3, so the tenth column and row are left out. The first block averages
        // 0 to 2, 10 to 12 and 20 to 22, which gives 11.
        CHECK(three.GetLevels() == Levels{11, 14, 17, 41, 44, 47, 71, 74, 77});

        // A corner, half of each of two sides and a quarter of the centre, over 2.25.
        CHECK(RunBetween(VqDownSample, two, TestImage(type, 3, {90, 18, 0, 36, 72, 0, 0, 0, 225})) == S_OK);
        CHECK(two.GetLevels() == Levels{60, 12, 16, 108});

        // Neither reduction may enlarge: this one is refused for its height, the next for its
        // width.
        CHECK(RunBetween(VqPixelate, three, TestImage(type, 3, 2)) == E_INVALIDARG);
        CHECK(RunBetween(VqDownSample, three, TestImage(type, 2, 3)) == E_INVALIDARG);
    }

    // Bytes drop the fraction of the partly covered pixels first.
    const TestImage pair(VQPIXEL_RGB32, 2, 1);
    CHECK(RunBetween(VqDownSample, pair, TestImage(VQPIXEL_RGB32, 3, {10, 3, 200})) == S_OK);
    // The middle pixel adds 3 / 2 = 1 to each side: 11 / 1.5 is cut to 7, and 201 / 1.5 is 134.
    CHECK(pair.GetLevels() == Levels{7, 134});
}

TEST_CASE("the channel blur shrinks and enlarges one channel of a black picture")
{
    for (const VQPIXELTYPE type : kBothWidths)
    {
        // The means 40, 120 and 80, 160 are spread in quarters and halves.
        const TestImage from(type, 4, {20, 60, 120, 120, 80, 80, 200, 120}), to(type, 4, 2);
        CHECK(BlurChannel(to, from, 0.9) == S_OK);
        // Across, 40 rises toward 120 in steps of 20. The second row starts halfway between the
        // means 40 and 80, at 60.
        CHECK(to.GetLevels() == Levels{40, 60, 80, 100, 60, 80, 100, 120});
        if (type == VQPIXEL_RGB32)
            CHECK(to.At(1) == VQRGBA{60, 0, 0, 255});

        // An amount of 0 succeeds and paints the destination black, which the next check relies
        // on.
        CHECK(BlurChannel(to, from, 0) == S_OK);
        CHECK(to.GetLevels() == Levels(8, 0));

        // Cut down to one pixel, the destination still gets the source pixel that lies over it.
        const RECT shifted{-3, -1, 1, 1};
        CHECK(BlurChannel(to, from, 0.5, &shifted) == S_OK);
        CHECK(to.GetLevels() == Levels{120, 0, 0, 0, 0, 0, 0, 0});
    }
}
