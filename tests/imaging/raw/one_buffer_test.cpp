// Operations on raw buffers: clipping, the safe samplers, bytes and floats, and visiting a channel.
#include "imaging/raw/alpha.h"
#include "imaging/raw/sampler.h"
#include "imaging/raw/set.h"
#include "tests/imaging/test_image.h"

#include <functional>

namespace
{

constexpr RECT kLonePixel{0, 0, 1, 1};

}  // namespace

TEST_CASE("a frame is clipped to its bounds")
{
    BYTE memory[400];
    const RECT bounds{1, 2, 5, 6};
    int width = -1;
    int height = -1;
    void* first = nullptr;

    // Right edges are exclusive, so a rectangle starting at 5 misses bounds that end at 5. That is
    // still S_OK, but the outputs keep their -1 and null, so a caller has to preset them.
    const RECT outside{5, 2, 9, 6};
    CHECK(VqDibPrepareSet(&width, &height, &first, memory, nullptr, 0, &outside, 4) == E_POINTER);
    CHECK(VqDibPrepareSet(&width, &height, &first, memory, &bounds, 0, &outside, 4) == S_OK);
    CHECK((width == -1 && height == -1 && !first));

    // Clipping gives {3, 2, 5, 5}, two wide and three high. The address counts from the base
    // pointer at (0, 0), not from the corner of the bounds, and the pitch may be negative: 300 -
    // 160 + 48 is byte 188.
    const RECT overlapping{3, -7, 9, 5};
    CHECK(VqDibPrepareSet(&width, &height, &first, memory + 300, &bounds, -80, &overlapping, 16) == S_OK);
    CHECK(SIZE{width, height} == SIZE{2, 3});
    CHECK((first == memory + 300 - 2 * 80 + 3 * 16));

    CHECK(GetByteOffsetFromChannelEnum(3, 16) == 12);
    CHECK(GetByteOffsetFromChannelEnum(4, 16) == 0);
}

TEST_CASE("the safe samplers use only the neighbours that exist")
{
    const TestImage bytes(VQPIXEL_RGB32, 2, {0, 40, 120, 200});
    const TestImage floats(VQPIXEL_RGBAFLOAT, 2, {0, 40, 120, 200});
    // Positions in quarters of a pixel; -1 is outside.
    const std::array<int, 3> cases[] = {{1, 2, 75}, {7, 1, 80}, {1, 7, 140}, {7, 7, 200}, {-1, 0, -1}, {0, 8, -1}};
    // A quarter across and half down, the rows give 10 and 140, hence 75. Seven quarters across
    // lies in the last column, which stands in for its missing neighbour: 40 and 200, a quarter
    // down, give 80. Eight quarters is already outside.
    for (const auto [x, y, level] : cases)
    {
        // Starting from 1 shows that a sampler that returns false also zeroes its output.
        VQRGBA byte = GrayPixel(1);
        VQRGBAFLOAT real{1, 1, 1, 1};
        CHECK(VqGetSubPixel32Safe(&byte, bytes.Top(), 2, 2, bytes.Pitch(), x * 4096, y * 4096) == (level >= 0));
        CHECK(VqGetSubPixel128Safe(&real, floats.Top(), 2, 2, floats.Pitch(), x * 4096, y * 4096) == (level >= 0));
        CHECK(byte == GrayPixel(std::max(level, 0)));
        CHECK(real.alpha * 255 == doctest::Approx(std::max(level, 0)));
    }

    // The fast samplers take no width or height, so the caller must keep to positions with a right
    // and a lower neighbour. The byte version can come out one low: four levels of 200 give 199.
    const TestImage flat(VQPIXEL_RGB32, 2, Levels(4, 200));
    VQRGBA sample;
    CHECK(*VqGetSubPixel32Fast(&sample, flat.Top(), flat.Pitch(), 1, 1) == GrayPixel(199));

    const TestImage ramp(VQPIXEL_RGBAFLOAT, 2, {0, 40, 100, 200});
    VQRGBAFLOAT between;
    VqGetSubPixel128Fast(&between, ramp.Top(), ramp.Pitch(), kOnePixel / 4, kOnePixel / 2);
    CHECK(between.red * 255 == doctest::Approx(67.5));
}

TEST_CASE("one-buffer operations on bytes and on floats")
{
    using Operation = std::function<HRESULT(void* pixel, int pixelSize)>;
    // The returned lambda outlives these parameters, so it must hold copies; a reference to matte
    // would dangle.
    const auto prepare = [](int mode, VQMATTE matte = {}) -> Operation {
        return [=](void* p, int size) {
            return VqDibPrepAlpha(p, 1, 1, 0, nullptr, static_cast<VQALPHAMODE>(mode), &matte, size);
        };
    };
    const auto setChannel = [](int channel, double value) -> Operation {
        return [=](void* p, int size) { return VqDibChannelSet(p, &kLonePixel, 0, nullptr, size, channel, value); };
    };
    const auto blend = [](VQRGBADOUBLE color) -> Operation {
        return [=](void* p, int size) { return VqDibBlendWithColor(p, &kLonePixel, 0, nullptr, size, &color); };
    };
    // The first three values come in the reverse of memory order: 2 lands in the third member, -1
    // in the first. Bytes are clamped and cut off, so 0.5 becomes 127; floats keep 2 and -1.
    const Operation fill = [](void* p, int size) {
        return VqDibSetUnscaled(p, &kLonePixel, 0, nullptr, size, 2, 0.5, -1, 0.25);
    };

    // From (0, 64, 255, 128) and from (0, 0.25, 1, 0.5).
    const std::tuple<Operation, VQRGBA, VQRGBAFLOAT> cases[] = {
        {blend({2, 0, 0, 1}), {254, 1, 1, 128}, {1, 0, 0, 0.5}},
        {blend({1, 1, 0, 0.5}), {126, 158, 129, 128}, {0.5, 0.625, 0.5, 0.5}},
        {blend({0.3, 0.3, 0.3, 0.75}), {56, 72, 122, 128}, {0.225f, 0.2875f, 0.475f, 0.5}},  // Rounded once.
        {fill, {0, 127, 255, 63}, {-1, 0.5, 2, 0.25}},
        {setChannel(1, 1.5), {0, 126, 255, 128}, {0, 1.5, 1, 0.5}},
        {setChannel(9, 1), {255, 64, 255, 128}, {1, 0.25, 1, 0.5}},
        {prepare(-1), {0, 64, 255, 255}, {0, 0.25, 1, 1}},
        {prepare(1), {0, 32, 127, 128}, {0, 0.125, 0.5, 0.5}},
        {prepare(2), {0, 64, 128, 128}, {0, 0.25, 0.5, 0.5}},
        {prepare(3, {1, 0.25, 0.5}), {0, 32, 128, 128}, {0, 0.125, 0.5, 0.5}},
    };
    // The operations work in place, so each case needs fresh pixels. Half of colour 1 over 0.25
    // gives 0.25 * 0.5 + 1 * 0.5 = 0.625, and the alpha stays 0.5.
    for (const auto& [operation, expectedBytes, expectedFloats] : cases)
    {
        VQRGBA bytes{0, 64, 255, 128};
        VQRGBAFLOAT floats{0, 0.25, 1, 0.5};
        CHECK(operation(&bytes, sizeof bytes) == S_OK);
        CHECK(operation(&floats, sizeof floats) == S_OK);
        CHECK(bytes == expectedBytes);
        CHECK(floats == expectedFloats);
    }
    // An unknown mode must be refused before the pixel is touched, as the pointer is null.
    CHECK(prepare(4)(nullptr, 4) == E_NOTIMPL);

    VQRGBA white = GrayPixel(255);
    CHECK(VqDibPremultiply(&white, &kLonePixel, 0, nullptr, sizeof white) == S_OK);
    CHECK(white == VQRGBA{254, 254, 254, 255});
}

TEST_CASE("a channel is visited row by row")
{
    const TestImage image(VQPIXEL_RGB32, 3, 2);
    // Clips to columns 1 and 2 of both rows, which makes four visits. Going column by column would
    // put 3, not 2, at (2, 0).
    const RECT rect{1, 0, 9, 9};
    const VQCHANNELPROC number = [](void* channel, void* count)
                                     CALLBACK { *static_cast<BYTE*>(channel) = ++*static_cast<BYTE*>(count); };
    BYTE count = 0;
    CHECK(VqDibChannelInPlaceOp(image.Top(), &image.bounds, image.Pitch(), &rect, 4, 2, number, &count) == S_OK);
    CHECK(count == 4);
    CHECK(image.At(2, 0) == VQRGBA{0, 0, 2, 0});
    CHECK(image.At(1, 1) == VQRGBA{0, 0, 3, 0});
}
