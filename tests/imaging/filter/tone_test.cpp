// The filters that change a pixel's colour without moving it.
#include "imaging/filter/gray.h"
#include "imaging/filter/lookup.h"
#include "imaging/filter/transfer.h"
#include "tests/imaging/test_image.h"

#include <numeric>

namespace
{

// Decodes from one image into another, destination first, with null rectangles and zero strides
// for both. A left-out gamma is passed as 0.
HRESULT Decode(const TestImage& to, const TestImage& from, int function, double gamma = 0)
{
    return VqDibLinearize_VQRGBAFLOAT_From_RGBA(to.Header(), to.Bits(), nullptr, 0, from.Header(), from.Bits(), nullptr,
                                                0, VQTRANSFERFUNC(function), gamma);
}

// Works in place, unlike Decode, so the pixels that go in are gone afterwards. The plain int is
// cast to the enum, which lets a test pass a number such as 6 that must be refused.
HRESULT Encode(const TestImage& image, int function, double gamma, BOOL useTable, const RECT* rect = nullptr)
{
    return VqDibApplyTransferFunc_VQRGBAFLOAT(image.Header(), image.Bits(), rect, 0, VQTRANSFERFUNC(function), gamma,
                                              useTable);
}

}  // namespace

TEST_CASE("transfer functions decode and encode")
{
    // Function, gamma, source level and expected linear value. Level 51 is 51 / 255 = 0.2. The
    // pairs 20 and 21, and 23 and 24, stand on either side of the point where functions 2 and 3
    // turn from a straight line into a power: 20 / 255 = 0.078 is still divided by 4.5, while 21 /
    // 255 = 0.082 takes the power.
    const std::tuple<int, double, int, double> cases[] = {
        {0, 0, 51, std::pow(0.2, 1 / 0.45)},
        {1, 0, 51, std::pow(0.2, 2.8)},
        {2, 0, 20, 20 / 255.0 / 4.5},
        {2, 0, 21, std::pow((21 / 255.0 + 0.099) / 1.099, 1 / 0.45)},
        {3, 0, 23, 23 / 255.0 / 4},
        {3, 0, 24, std::pow((24 / 255.0 + 0.1115) / 1.1115, 1 / 0.45)},
        {4, 3, 51, 0.2},
        {5, 0, 51, 0.2},
        {5, 2, 51, std::sqrt(0.2)},
    };
    for (const auto& [function, gamma, level, linear] : cases)
    {
        const TestImage from(VQPIXEL_RGB32, 1, Levels{level, 255}), to(VQPIXEL_RGBAFLOAT, 1, 2);
        REQUIRE(Decode(to, from, function, gamma) == S_OK);
        // Alpha must follow the curve like the colours, and match exactly once the double is
        // rounded to float.
        CHECK(to.At<VQRGBAFLOAT>(0).alpha == static_cast<float>(linear));
        CHECK(to.At<VQRGBAFLOAT>(0, 1).red == 1);

        // The custom power is the same in both directions; the others undo their decoding.
        REQUIRE(Encode(to, function, gamma, FALSE) == S_OK);
        // Only the last case has gamma 2. It decodes 0.2 to 0.447, and encoding takes the root
        // again, giving 0.669 instead of 0.2. Function 4 has gamma 3 and still returns to the
        // level, as it ignores gamma.
        CHECK(to.At<VQRGBAFLOAT>(0).green == doctest::Approx(gamma == 2 ? std::sqrt(linear) : level / 255.0));
    }
}

TEST_CASE("encoding copes with values out of range, and what cannot be done is reported")
{
    const TestImage floats(VQPIXEL_RGBAFLOAT, 1, 1), bytes(VQPIXEL_RGB32, 1, 1);
    auto& pixel = floats.At<VQRGBAFLOAT>(0);
    // Below range, above range, ordinary and not a number. The exponent is the reciprocal of
    // gamma, so 0.5 squares: 0.203 becomes about 0.04. With the table the result stays within 0 to
    // 1, and NAN ends as 0.
    pixel = {-0.5f, 1.7f, 0.203f, NAN};
    CHECK(Encode(floats, VQTRANSFER_CUSTOM, 0.5, TRUE) == S_OK);
    CHECK(IsNear(pixel, {0, 1, 0.04f, 0}));
    // Without the table only the lower end is clamped: 4 becomes 2, its square root, and is not
    // cut to 1.
    pixel = {-0.01f, 4, 0.25f, 1};
    CHECK(Encode(floats, VQTRANSFER_CUSTOM, 2, FALSE) == S_OK);
    CHECK(pixel == VQRGBAFLOAT{0, 2, 0.5f, 1});

    // Starts one pixel to the right of a one-pixel image, so nothing is left after clipping. That
    // succeeds even for a pixel type which is otherwise not implemented.
    const RECT outside{1, 0, 2, 1};
    CHECK(Encode(bytes, 0, 0, FALSE) == E_NOTIMPL);
    CHECK(Encode(bytes, 0, 0, FALSE, &outside) == S_OK);
    CHECK(Encode(floats, 6, 0, FALSE) == E_INVALIDARG);
    // Decoding wants a float destination, a source that is not float, and equal sizes; these three
    // calls break one rule each.
    CHECK(Decode(bytes, bytes, 0) == E_INVALIDARG);
    CHECK(Decode(floats, floats, 0) == E_INVALIDARG);
    CHECK(Decode(floats, TestImage(VQPIXEL_RGB32, 2, 1), 0) == E_INVALIDARG);
    // A depth of 7 belongs to no pixel type. This spoils the header for good, so it has to come
    // after the other uses of the image.
    bytes.Header()->biBitCount = 7;
    CHECK(Decode(floats, bytes, 0) == E_NOTIMPL);
}

TEST_CASE("look-up tables")
{
    std::vector<BYTE> invert(256), constant(256, 7);
    std::vector<WORD> invertWords(65536);
    // Counting up from the back gives invert[i] = 255 - i, and likewise 65535 - i for the words.
    std::iota(invert.rbegin(), invert.rend(), 0);
    std::iota(invertWords.rbegin(), invertWords.rend(), 0);

    const TestImage bytes(VQPIXEL_RGB32, 1, 1), floats(VQPIXEL_RGBAFLOAT, 1, 1);
    // Alpha flag, premultiplied flag and result for {10, 120, 200, 100}. Premultiplied colours are
    // capped at the alpha that the pixel ends with: 245 and 135 drop to 100 while alpha is kept,
    // but only 245 drops, to 155, once alpha is inverted too.
    const std::tuple<BOOL, BOOL, VQRGBA> cases[] = {{FALSE, FALSE, {245, 135, 55, 100}},
                                                    {TRUE, FALSE, {245, 135, 55, 155}},
                                                    {FALSE, TRUE, {100, 100, 55, 100}},
                                                    {TRUE, TRUE, {155, 135, 55, 155}}};
    for (const auto& [alpha, premultiplied, expected] : cases)
    {
        bytes.At(0) = {10, 120, 200, 100};
        CHECK(RunOn(VqDibSingleLUT, bytes, invert.data(), FALSE, alpha, premultiplied) == S_OK);
        CHECK(bytes.At(0) == expected);
    }
    bytes.At(0) = {10, 120, 200, 100};
    // Tables come in the order red, green, blue, alpha, and a null one leaves its channel alone:
    // blue becomes 7 and red 255 - 200 = 55.
    CHECK(RunOn(VqDibPerChannelLUT, bytes, invert.data(), nullptr, constant.data(), nullptr, FALSE) == S_OK);
    CHECK(bytes.At(0) == VQRGBA{7, 120, 55, 100});

    auto& pixel = floats.At<VQRGBAFLOAT>(0);
    pixel = {-1, 2, 0.5f, 0.3f};
    CHECK(RunOn(VqDibSingleLUT, floats, invert.data(), TRUE, FALSE, FALSE) == S_OK);
    // Floats are clamped before the look-up, so -1 reads entry 0 and 2 reads entry 255. The
    // expected 128 / 255 for 0.5 is entry 127.
    CHECK(IsNear(pixel, {1, 0, 128 / 255.0f, 0.3f}));
    pixel = {0.3f, 2, 0.3f, 0.5f};
    CHECK(RunOn(VqDibPerChannelLUT, floats, nullptr, invertWords.data(), nullptr, invertWords.data(), FALSE) == S_OK);
    CHECK(IsNear(pixel, {0.3f, 0, 0.3f, 32768 / 65535.0f}));
}

TEST_CASE("desaturating takes the mean or the lightness, up to alpha")
{
    const TestImage bytes(VQPIXEL_RGB32, 2, 1), floats(VQPIXEL_RGBAFLOAT, 1, 1);
    for (const BOOL useHsl : {FALSE, TRUE})
    {
        bytes.At(0) = {30, 60, 90, 50};
        bytes.At(1) = {0, 2, 255, 200};
        floats.At<VQRGBAFLOAT>(0) = {0.1f, 0.2f, 0.9f, 0.8f};
        CHECK(RunOn(VqDibDesaturate, bytes, useHsl) == S_OK);
        CHECK(RunOn(VqDibDesaturate, floats, useHsl) == S_OK);
        // Mean and lightness are both 60 here, and the cap at alpha brings them down to 50.
        CHECK(bytes.At(0) == GrayPixel(50));
        // The mean is 257 / 3, cut to 85; the lightness is (0 + 255) / 2, cut to 127.
        CHECK(bytes.At(1) == (useHsl ? VQRGBA{127, 127, 127, 200} : VQRGBA{85, 85, 85, 200}));
        const float gray = useHsl ? 0.5f : 0.4f;
        CHECK(IsNear(floats.At<VQRGBAFLOAT>(0), {gray, gray, gray, 0.8f}));
    }
}

TEST_CASE("the dither spreads its errors and leaves three edges alone")
{
    // 127 is white and leaves -128: -56 to the right, which leaves 44 in turn; the row below gets -32 and +5 in all.
    const std::pair<Levels, Levels> cases[] = {
        {{0, 127, 100, 0, 0, 159, 66, 0, 0, 0, 0, 0}, {9, 255, 0, 9, 9, 255, 0, 9, 9, 9, 9, 9}},
        {{0, 127, 100, 0, 0, 158, 67, 0, 0, 0, 0, 0}, {9, 255, 0, 9, 9, 0, 255, 9, 9, 9, 9, 9}},
        {{0, 127, 100, 0, 0, 158, 66, 0, 0, 0, 0, 0}, {9, 255, 0, 9, 9, 0, 0, 9, 9, 9, 9, 9}},
        {{0, 126, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 0, 0, 9, 9, 0, 0, 9, 9, 9, 9, 9}},
    };
    // In the second row the first inner pixel turns on one level: 159 - 32 = 127 is white, 158 -
    // 32 = 126 is black. Black passes 55 to the right, so 67 + 5 + 55 = 127 is white and 66 + 5 +
    // 55 = 126 is black.
    for (const VQPIXELTYPE type : {VQPIXEL_RGB32, VQPIXEL_RGBAFLOAT})
        for (const auto& [source, expected] : cases)
        {
            // Starts at 9 throughout, so the left and right columns and the bottom row show
            // whether they were written.
            const TestImage to(type, 4, Levels(12, 9));
            CHECK(RunBetween(VqDibBiLevelDither, to, TestImage(type, 4, source)) == S_OK);
            CHECK(to.GetLevels() == expected);
        }
}
