// The blends against their formulas, in bytes and in floats.
#include "imaging/blend/blend.h"

#include "tests/imaging/test_image.h"

#include <functional>

namespace
{

// A channel of the destination and of the source, their alphas, and that channel of the tint.
template <class N>
struct Operands
{
    // Ints run from 0 to 255, doubles are fractions of full scale. For the alpha channel itself, d
    // equals dA and s equals sA.
    N d, s, dA, sA, tint;
    // Set for the fourth channel, which the tinted blend must leave as it was.
    bool isAlpha;
};

using Bytes = Operands<int>;
using Floats = Operands<double>;
using Blend = std::function<HRESULT(const TestImage&, const TestImage&)>;

// Red lies above 1: the float model uses it as it is, the byte model takes it as 255.
constexpr VQRGBADOUBLE kTint{0.2, 0.6, 1.25, 0};

// Binds an operation to its trailing arguments. The closure copies them, and &kTint stays valid
// because kTint has static storage.
template <class Operation, class... Arguments>
Blend With(Operation operation, Arguments... arguments)
{
    return [=](const TestImage& to, const TestImage& from) { return RunBetween(operation, to, from, arguments...); };
}

// Needs its own wrapper because the first weight stands between the two images' arguments, while
// With can only append.
Blend CrossFade(double weight, double sourceWeight)
{
    return [=](const TestImage& to, const TestImage& from) {
        return VqDibWeightedCrossFade(to.Top(), &to.bounds, to.Pitch(), nullptr, weight, from.Top(), &from.bounds,
                                      from.Pitch(), nullptr, sourceWeight, to.PixelSize());
    };
}

// T is how a channel is stored, N is the type the model calculates in.
template <class T, class N>
void CheckAgainstModel(VQPIXELTYPE type, const Blend& blend, N (*model)(Operands<N>), std::array<N, 4> tint)
{
    constexpr int kWidth = 1003;  // Whole batches and a rest.
    std::mt19937 random(1);
    // The blend overwrites `to`, so the model takes the old destination from `before`.
    const TestImage to(type, kWidth, 2), from(type, kWidth, 2, {.reversed = true}), before(type, kWidth, 2);
    to.Randomize(random);
    from.Randomize(random);
    std::ranges::copy(to.Bytes(), before.Bytes().begin());
    REQUIRE(blend(to, from) == S_OK);

    double worst = 0;
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 4 * kWidth; ++i)
        {
            // i | 3 is the alpha of the pixel that channel i belongs to: 4 to 7 all give 7.
            const N expected = model({before.At<T>(i, y), from.At<T>(i, y), before.At<T>(i | 3, y),
                                      from.At<T>(i | 3, y), tint[i % 4], i % 4 == 3});
            worst = std::max<double>(worst, std::abs(to.At<T>(i, y) - expected));
        }
    // Bytes differ by whole steps, so this demands an exact match from them. Floats get a little
    // room for rounding.
    CHECK(worst < 1e-6);
}

int Byte(int value)
{
    return std::clamp(value, 0, 255);
}

}  // namespace

TEST_CASE("every blend follows its formula in both widths")
{
    // The byte formulas divide by 256 and truncate towards zero, so a source alpha of 255 stops
    // short of the source: "over" with d = 10 and s = 5 gives 10 - 1275 / 256 = 6. A right shift
    // in place of the division would round that step down to -5 and give 5.
    const struct
    {
        std::string name;
        Blend blend;
        // An alpha of 0.5 becomes 128 in the absolute blend but 127 in the relative one.
        // Cross-fade weights count in 16384ths: d = 100 and s = 50 give 1,720,300 / 16384 = 104,
        // not 105.
        int (*bytes)(Bytes);
        // Of the untinted float blends, the cross-fades are cut at 1 and the others not at all,
        // and d - s may stay below 0.
        double (*floats)(Floats);
    } cases[] = {
        {"over", With(VqDibOver, nullptr), [](Bytes p) { return p.d + (p.s - p.d) * p.sA / 256; },
         [](Floats p) { return p.d + (p.s - p.d) * p.sA; }},
        {"tinted", With(VqDibOver, &kTint),
         [](Bytes p) { return p.isAlpha ? p.d : Byte(p.s + (p.tint - p.d) * p.sA / 256 + p.d - p.tint); },
         [](Floats p) { return p.isAlpha ? p.d : std::clamp(p.s + (p.d - p.tint) * (1 - p.sA), 0.0, 1.0); }},
        {"under", With(VqDibUnder), [](Bytes p) { return p.s + (p.d - p.s) * p.dA / 256; },
         [](Floats p) { return p.s + (p.d - p.s) * p.dA; }},
        {"absolute", With(VqDibAbsoluteAlphaValueBlend, 0.5), [](Bytes p) { return p.d + (p.s - p.d) * 128 / 256; },
         [](Floats p) { return (p.d + p.s) / 2; }},
        {"overshooting", With(VqDibAbsoluteAlphaValueBlend, 2.0),
         [](Bytes p) { return Byte(p.d + (p.s - p.d) * 510 / 256); }, [](Floats p) { return 2 * p.s - p.d; }},
        {"relative", With(VqDibRelativeAlphaValueBlend, 0.5),
         [](Bytes p) { return p.d + (p.s - p.d) * (p.sA * 127 >> 8) / 256; },
         [](Floats p) { return p.d + (p.s - p.d) * p.sA / 2; }},
        {"cross-fade", CrossFade(0.75, 0.6), [](Bytes p) { return Byte((12288 * p.d + 9830 * p.s) / 16384); },
         [](Floats p) { return std::min(0.75 * p.d + 0.6 * p.s, 1.0); }},
        {"subtracting", CrossFade(1, -1), [](Bytes p) { return Byte(p.d - p.s); },
         [](Floats p) { return std::min(p.d - p.s, 1.0); }},
    };
    for (const auto& test : cases)
    {
        CAPTURE(test.name);
        CheckAgainstModel<BYTE>(VQPIXEL_RGB32, test.blend, test.bytes, {51, 153, 255, 0});
        CheckAgainstModel<float>(VQPIXEL_RGBAFLOAT, test.blend, test.floats, {0.2, 0.6, 1.25, 0});
    }
}

TEST_CASE("a float blend by a double alpha rounds once, at the end")
{
    // Rounding the step to float before adding it would give 0.37777126f.
    const TestImage to(VQPIXEL_RGBAFLOAT, 1, 1), from(VQPIXEL_RGBAFLOAT, 1, 1);
    // With a source alpha of 1 the relative blend has the same effective alpha as the absolute
    // one, so both must give the same float.
    for (const auto blend : {VqDibAbsoluteAlphaValueBlend, VqDibRelativeAlphaValueBlend})
    {
        to.At<VQRGBAFLOAT>(0) = {0.028347477f, 0, 0, 0};
        from.At<VQRGBAFLOAT>(0) = {0.83576512f, 0, 0, 1};
        CHECK(RunBetween(blend, to, from, 0.43276706790505337) == S_OK);
        // Compared exactly, because the right and the wrong result are neighbouring floats.
        CHECK(to.At<VQRGBAFLOAT>(0).blue == 0.37777123f);
    }
}

TEST_CASE("accumulating adds a shifted source")
{
    // Mode, weight, dx, dy, result and levels of a 2 by 2 image. The weight is held between 0 and
    // 1, so 7.0 acts as 1 and -1.0 as 0. A pixel reads the source at x + dx, y + dy: with -1, 1
    // only the second one finds anything, 10 + 120 = 130. A half-pixel shift repeats the edge: the
    // first pixel adds (40 + 80) / 2 * 0.5 = 30, the second 80 * 0.5 = 40.
    const std::tuple<int, double, double, double, HRESULT, Levels> cases[] = {
        {3, 7.0, 0, 0, S_OK, {50, 90, 255, 210}},     {3, 0.5, 0.5, 0, S_OK, {40, 50, 255, 110}},
        {3, 1.0, -1, 1, S_OK, {10, 130, 250, 10}},    {3, -1.0, 0, 0, S_OK, {10, 10, 250, 10}},
        {3, 1.0, 0, 0, S_OK, {50, 90, 255, 210}},     {2, 1.0, 0, 0, E_NOTIMPL, {10, 10, 250, 10}},
        {4, 1.0, 0, 0, E_NOTIMPL, {10, 10, 250, 10}},
    };
    for (const VQPIXELTYPE type : {VQPIXEL_RGB32, VQPIXEL_RGBAFLOAT})
        for (const auto& [mode, weight, dx, dy, result, expected] : cases)
        {
            const TestImage to(type, 2, {10, 10, 250, 10}), from(type, 2, {40, 80, 120, 200});
            CHECK(VqDibAccumulate(to.Top(), &to.bounds, to.Pitch(), nullptr, from.Top(), &from.bounds, from.Pitch(),
                                  nullptr, VQACCUMULATEMODE(mode), weight, dx, dy, to.PixelSize()) == result);
            CHECK(to.GetLevels() == expected);
        }

    // The order of the checks: destination, mode, source, clipping.
    const RECT one{0, 0, 1, 1}, two{0, 0, 2, 1};
    // The rectangles differ in size, so a call that passes the earlier checks fails at the
    // clipping.
    const auto fail = [&](void* to, void* from, int mode) {
        return VqDibAccumulate(to, &one, 4, nullptr, from, &two, 8, nullptr, VQACCUMULATEMODE(mode), 1, 0, 0, 4);
    };
    DWORD pixel;
    CHECK(fail(nullptr, &pixel, 0) == E_POINTER);
    CHECK(fail(&pixel, nullptr, 0) == E_NOTIMPL);
    // Mode 2 gets past the mode check here, although with valid arguments it ends in E_NOTIMPL, as
    // in the cases above.
    CHECK(fail(&pixel, nullptr, 2) == E_POINTER);
    CHECK(fail(&pixel, &pixel, 2) == E_INVALIDARG);
}
