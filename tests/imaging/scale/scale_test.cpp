// The scalers: their parameters, the bicubic model, floats against bytes, and averaging an axis.
#include "imaging/scale/scale.h"
#include "tests/imaging/scale/cubic_model.h"

#include <cfenv>

namespace
{

// Runs the image scalers and compares the levels they leave with a model or with numbers worked
// out by hand. Options gathers the optional arguments of a call; Scale passes them on, requires
// success and reads the destination back, so a pixel the scaler does not touch shows up with its
// old level. CubicModel filters one axis, and BicubicModel nests two of them, down the columns
// first and then across. Fixed-point rectangles count 16384 units to a pixel (kOnePixel), while
// the VqDibScale functions without SubPixel in their name take whole pixels.
struct Options
{
    const RECT* toRect = nullptr;
    const RECT* fromRect = nullptr;
    bool average = false;
    bool overwriteEdges = false;
};

Levels Scale(VQSCALEPROC* scaler, const TestImage& to, const TestImage& from, Options options = {})
{
    REQUIRE(scaler(to.Top(), &to.size, to.Pitch(), options.toRect, from.Top(), &from.size, from.Pitch(),
                   options.fromRect, to.PixelSize(), options.average, options.overwriteEdges) == S_OK);
    return to.GetLevels();
}

// The cubic through the values around a fixed-point position, with the scalers' integer weights and rounding.
template <class ValueAt>
int CubicModel(int position, int length, ValueAt valueAt)
{
    // The half makes the division below round. Positions arrive with an extra half pixel, hence
    // the - 2: at equal sizes destination pixel 0 has position 16384, which is pixel 1 with
    // fraction 0, so tap 1 gets the full weight and reads index 0. Indices past the ends repeat
    // the outermost pixel.
    int sum = kOnePixel / 2;
    for (int k = 0; k < 4; ++k)
        sum += CubicWeight(position % kOnePixel, k) * valueAt(std::clamp(position / kOnePixel - 2 + k, 0, length - 1));
    // Division truncates toward zero where a shift would round down: a sum of -1 gives 0, not -1.
    return sum / kOnePixel;
}

template <class PositionOf>
Levels BicubicModel(SIZE size, const TestImage& from, PositionOf positionOf)
{
    Levels levels;
    for (int j = 0; j < size.cy; ++j)
        for (int i = 0; i < size.cx; ++i)
        {
            const int value = CubicModel(positionOf(i, from.size.cx * kOnePixel / size.cx), from.size.cx, [&](int x) {
                return CubicModel(positionOf(j, from.size.cy * kOnePixel / size.cy), from.size.cy,
                                  [&](int y) { return from.At(x, y).blue; });
            });
            // Only the finished value is clamped. The kernel has negative lobes, so a column may
            // come out below 0 or above 255 and enters the second pass like that.
            levels.push_back(std::clamp(value, 0, 255));
        }
    return levels;
}

}  // namespace

TEST_CASE("the scaling parameters")
{
    const SIZE to{4, 1};
    const SIZE from{2, 3};
    DibSubpixelParam param;
    const auto prepare = [&](const RECT& toRect, const RECT* fromRect = nullptr) {
        return VqPrepareSubpixelParam(&param, nullptr, &to, 16, &toRect, nullptr, &from, -8, fromRect);
    };

    // Across, edgeStep puts the end pixels of both images onto each other: (2 - 1) * 16384 / (4 -
    // 1) = 5461. Down, a single destination row leaves nothing to step over. areaStep is source
    // length over destination length, 2 / 4 and 3 / 1.
    REQUIRE(prepare({0, 0, 4 * kOnePixel, kOnePixel}));
    CHECK(param.edgeStep == POINT{5461, 0});
    CHECK(param.areaStep == POINT{kOnePixel / 2, 3 * kOnePixel});

    // Clipping the destination keeps the scale. Eight pixels share two source pixels, a quarter
    // each, so the four cut off on the left move the start of the source to pixel 1.
    REQUIRE(prepare({-4 * kOnePixel, 0, 4 * kOnePixel, 3 * kOnePixel}));
    CHECK(param.clippedDestination == RECT{0, 0, 4 * kOnePixel, kOnePixel});
    CHECK(param.source == RECT{kOnePixel, 0, 2 * kOnePixel, kOnePixel});
    CHECK(param.clippedSource == RECT{0, 0, 2 * kOnePixel, 3 * kOnePixel});

    const RECT sliver{0, 0, kOnePixel - 1, kOnePixel};
    // 1024 units, a sixteenth of a pixel, pass on both axes, and one unit less in width is
    // refused. The last rectangle is 2^32 - 1 units wide, more than an int holds, and must still
    // pass.
    CHECK(prepare({0, 0, 1024, 1024}));
    CHECK_FALSE(prepare({0, 0, 1023, 1024}));
    CHECK_FALSE(prepare({0, 0, kOnePixel, kOnePixel}, &sliver));
    CHECK(prepare({INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
}

TEST_CASE("the bicubic scalers agree with the model to the bit")
{
    std::mt19937 random(4);
    for (int round = 0; round < 40; ++round)
    {
        CAPTURE(round);
        const TestImage from(VQPIXEL_RGB32, RandomIn(random, 1, 30), RandomIn(random, 1, 8));
        const TestImage to(VQPIXEL_RGB32, RandomIn(random, 1, 12), RandomIn(random, 1, 12));
        from.Randomize(random);

        // The centre of the destination pixel, plus the half that CubicModel expects. Clearing the
        // two low bits coarsens the fraction, and without it the weights would differ in their
        // last bits.
        const auto atCenter = [](int i, int step) { return (i * step + step / 2 + kOnePixel / 2) & ~3; };
        CHECK(Scale(VqDibScale_BiCubicSubPixel, to, from) == BicubicModel(to.size, from, atCenter));

        REQUIRE(VqDibCopyBiCubic(to.Top(), &to.bounds, to.Pitch(), nullptr, from.Top(), &from.bounds, from.Pitch(),
                                 nullptr, 4) == S_OK);
        // Without step / 2 the sample at equal sizes lies midway between pixels i - 1 and i.
        CHECK(to.GetLevels() == BicubicModel(to.size, from, [](int i, int step) { return i * step + kOnePixel / 2; }));
    }
}

TEST_CASE("float pixels scale as bytes do, in every kernel")
{
    std::mt19937 random(5);
    for (int round = 0; round < 200; ++round)
    {
        CAPTURE(round);
        const int width = RandomIn(random, 1, 9);
        Levels levels(width * RandomIn(random, 1, 9));
        std::ranges::generate(levels, [&] { return RandomIn(random, 0, 255); });
        // edge(-1) lies between -1 and 1 and edge(3) between 3 and 5 pixels, so the rectangle ends
        // up to a pixel inside or outside the 4 by 4 destination.
        const auto edge = [&](int least) { return RandomIn(random, least * kOnePixel, (least + 2) * kOnePixel); };
        const RECT rect{edge(-1), edge(-1), edge(3), edge(3)};
        const bool bicubic = round % 2;
        const bool average = round % 3 != 0;
        // Round 5 is bicubic with averaging and leaves overwriteEdges off; round 10, bilinear with
        // averaging, and round 15, bicubic without, turn it on.
        const Options options{&rect, nullptr, average, round % 5 == 0 && !(bicubic && average)};  // See the next case.
        VQSCALEPROC* scaler = bicubic ? VqDibScale_BiCubicSubPixel : VqDibScale_BilinearSubPixel;

        const auto scale = [&](VQPIXELTYPE type) {
            return Scale(scaler, TestImage(type, 4, Levels(16, 90)), TestImage(type, width, levels), options);
        };
        CHECK(std::ranges::equal(scale(VQPIXEL_RGB32), scale(VQPIXEL_RGBAFLOAT),
                                 [](int a, int b) { return std::abs(a - b) <= 2; }));
    }
}

TEST_CASE("averaging one axis weights an overwritten edge by its coverage, except in the cubic kernel for floats")
{
    // Three source pixels over one and a half make a step of 2 across, while the height stays as
    // it is, so one axis is averaged. Pixel 0 is half covered and gathers one source pixel of 200,
    // which is divided by the full step: 200 / 2 = 100. Dividing by the part gathered gives the
    // 200 of the last case.
    const RECT rect{kOnePixel / 2, 0, 2 * kOnePixel, kOnePixel};
    const std::tuple<VQSCALEPROC*, VQPIXELTYPE, int> cases[] = {{VqDibScale_BilinearSubPixel, VQPIXEL_RGB32, 100},
                                                                {VqDibScale_BilinearSubPixel, VQPIXEL_RGBAFLOAT, 100},
                                                                {VqDibScale_BiCubicSubPixel, VQPIXEL_RGB32, 100},
                                                                {VqDibScale_BiCubicSubPixel, VQPIXEL_RGBAFLOAT, 200}};
    for (const auto& [scaler, type, edge] : cases)
        CHECK(Scale(scaler, TestImage(type, 2, 1), TestImage(type, 3, Levels(3, 200)), {&rect, nullptr, true, true}) ==
              Levels{edge, 200});
}

TEST_CASE("averaging")
{
    struct Case
    {
        VQSCALEPROC* scaler;
        SIZE size;
        int sourceWidth;
        Levels source;
        Levels expected;
    };
    Levels steps(300, 255);
    std::fill_n(steps.begin(), 150, 0);
    // Averaging one axis truncates: (10 + 21) / 2 gives 15. A source row counts by the part that
    // lies under the destination: three rows on two make (30 + 90 / 2) / 1.5 = 50.
    const Case cases[] = {
        {VqDibScale_BiCubic, {2, 1}, 4, {10, 21, 100, 200}, {15, 150}},
        {VqDibScale_Bilinear, {2, 1}, 4, {10, 21, 100, 200}, {15, 150}},
        {VqDibScale_Bilinear, {1, 2}, 1, {30, 90, 180}, {50, 150}},
        {VqDibScale_Bilinear, {1, 3}, 2, {0, 20, 100, 200}, {10, 79, 149}},
        {VqDibScale_BiCubic, {4, 1}, 2, {0, 100, 0, 220}, {0, 32, 127, 171}},
        {VqDibScale_BiCubic, {4, 1}, 8, {0, 0, 1, 1, 1, 1, 2, 2, 0, 1, 1, 2, 2, 2, 3, 3}, {0, 1, 2, 2}},
        {VqDibScale_Bilinear, {2, 2}, 3, {0, 0, 0, 0, 90, 0, 0, 0, 180}, {10, 10, 10, 90}},
        {VqDibScale_Bilinear, {1, 1}, 300, steps, {127}},
        {VqDibScale_Bilinear,
         {4, 1},
         8,
         {0, 0, 1, 1, 1, 1, 2, 3, 0, 1, 1, 2, 2, 2, 2, 3},
         {0, 1, 2, 2}},  // Halves to even.
        // Sums that need more than 32 bits.
        {VqDibScale_Bilinear, {1, 1}, 900, Levels(900, 255), {255}},
        {VqDibScale_BiCubic, {1, 1}, 1, Levels(900, 255), {255}},
        {VqDibScale_BiCubic, {1, 1}, 900, Levels(900, 255), {255}},
        {VqDibScale_Bilinear, {1, 1}, 30, Levels(900, 255), {255}},
    };
    // Rounding upward would turn the means 0.25, 1.25, 1.5 and 2.5 into 1, 2, 2 and 3, where 0, 1,
    // 2 and 2 are expected. The scalers must round to nearest whatever the caller has set, and
    // then give the caller's mode back.
    std::fesetround(FE_UPWARD);
    for (const Case& c : cases)
    {
        const TestImage to(VQPIXEL_RGB32, c.size.cx, c.size.cy);
        CHECK(Scale(c.scaler, to, TestImage(VQPIXEL_RGB32, c.sourceWidth, c.source), {.average = true}) == c.expected);
    }
    CHECK(std::fegetround() == FE_UPWARD);
    std::fesetround(FE_TONEAREST);
}

TEST_CASE("pixels that are covered in part are blended, unless edges are overwritten")
{
    // The corner pixel is covered by a quarter: alpha is 63, and 63 * 200 / 255 gives 49. Column 2
    // lies outside and stays 0. Both axes shrink by 2 here, so an overwritten edge gets the full
    // 200 even when averaging.
    const RECT rect{kOnePixel / 2, kOnePixel / 2, 2 * kOnePixel, 2 * kOnePixel};
    const TestImage from(VQPIXEL_RGB32, 3, Levels(9, 200));
    for (VQSCALEPROC* scaler : {VqDibScale_BiCubicSubPixel, VqDibScale_BilinearSubPixel})
        for (const bool average : {false, true})
        {
            CHECK(Scale(scaler, TestImage(VQPIXEL_RGB32, 3, 2), from, {&rect, nullptr, average, false}) ==
                  Levels{49, 100, 0, 100, 200, 0});
            CHECK(Scale(scaler, TestImage(VQPIXEL_RGB32, 3, 2), from, {&rect, nullptr, average, true}) ==
                  Levels{200, 200, 0, 200, 200, 0});
        }
}

TEST_CASE("equal sizes are copied, and rectangles beyond 32-bit fixed point still draw")
{
    const TestImage from(VQPIXEL_RGB32, 3, {9, 200, 31});
    const RECT shifted{-1, 0, 2, 1};
    // Times 16384 these edges no longer fit 32 bits. As a source, the rectangle is cut down to the
    // image, which leaves a plain copy.
    const RECT vast{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    for (VQSCALEPROC* scaler : {VqDibScale_BiCubic, VqDibScale_Bilinear})
    {
        CHECK(Scale(scaler, TestImage(VQPIXEL_RGB32, 3, 1), from, {&shifted}) == Levels{200, 31, 0});
        CHECK(Scale(scaler, TestImage(VQPIXEL_RGB32, 3, 1), from, {nullptr, &vast}) == Levels{9, 200, 31});
        CHECK(Scale(scaler, TestImage(VQPIXEL_RGB32, 3, 1), from, {&vast}) == Levels{9, 9, 9});
    }
}
