// Random operations on images against guard pages: none may fault, or change a bit outside its rectangle.
#include "imaging/blend/blend.h"
#include "imaging/blend/pairwise.h"
#include "imaging/copy/copy.h"
#include "imaging/copy/fields.h"
#include "imaging/filter/convolve.h"
#include "imaging/filter/gray.h"
#include "imaging/filter/lookup.h"
#include "imaging/filter/reduce.h"
#include "imaging/filter/transfer.h"
#include "imaging/paint/fill.h"
#include "imaging/paint/rearrange.h"
#include "imaging/raw/alpha.h"
#include "imaging/raw/set.h"
#include "imaging/scale/scale.h"
#include "tests/fixtures/seeded.h"
#include "tests/imaging/test_image.h"

namespace
{

// Braces evaluate their items from left to right, so layout, width, height and palette are drawn
// in a fixed order and a seed gives the same image again; in parentheses that order would be up to
// the compiler.
TestImage RandomImage(std::mt19937& random, VQPIXELTYPE type)
{
    const ImageLayout layout{random() % 2 == 0, 4 * RandomIn(random, 0, 2),
                             random() % 2 ? Guard::After : Guard::Before};
    return TestImage{type, RandomIn(random, 1, 13), RandomIn(random, 1, 7), layout, RandomPalette(random, type)};
}

// Mostly in and around the image; now and then tiny, inverted or at the ends of the range.
RECT RandomRect(std::mt19937& random, SIZE size, int unit)
{
    // With a unit above 1, half of the ordinary edges fall on whole pixels and half anywhere
    // between. The extremes are returned unmultiplied, since INT_MAX times such a unit would
    // overflow.
    const auto edge = [&](int least, int most) {
        constexpr int kExtremes[] = {INT_MIN, INT_MIN + 1, -(1 << 17), 1 << 17, INT_MAX - 1, INT_MAX};
        if (random() % 16 == 0)
            return kExtremes[random() % std::size(kExtremes)];
        return random() % 2 ? RandomIn(random, least, most) * unit : RandomIn(random, least * unit, most * unit);
    };
    // Ordinary left and top edges end where right and bottom ones begin, so only an extreme can
    // turn a rectangle over. For a width of 13, left is drawn from -2 to 6 and right from 6 to 15;
    // 6 with 6 is empty.
    return {edge(-2, size.cx / 2), edge(-2, size.cy / 2), edge(size.cx / 2, size.cx + 2),
            edge(size.cy / 2, size.cy + 2)};
}

// Holds the images by reference, so they must outlive the trial. It is filled and unpacked by
// position, and swapping the two rectangles would still compile.
struct Trial
{
    const TestImage& to;
    const TestImage& from;
    RECT toRect;
    RECT fromRect;
    DWORD flags;
};

HRESULT RunOnDibs(int choice, const Trial& t)
{
    const auto& [to, from, toRect, fromRect, flags] = t;
    const VQRGBAFLOAT color{0.1f, 0.5f, 0.9f, 0.7f};
    switch (choice % 10)
    {
    case 0: return VqDibFillRect(to.Header(), to.Bits(), &toRect, to.Stride(), &color, flags);
    case 1: return VqDibFadeToColor(to.Header(), to.Bits(), &toRect, to.Stride(), &color, 0.6f, FALSE, flags);
    case 2:
        // The swap and the flip take no flags, so they could not be told that the edges are in
        // parts of a pixel. S_OK satisfies the caller, and the round counts as unchanged.
        if (flags & VQDIB_FIXEDRECTS)
            return S_OK;
        VqDibSwapRB(to.Header(), to.Bits(), &toRect, to.Stride());
        return VqDibFlip(to.Header(), to.Bits(), &toRect, to.Stride(), FALSE, TRUE);
    case 3:
        return VqDibCopyInterlace(to.Header(), to.Bits(), &toRect, to.Stride(), from.Header(), from.Bits(), &toRect,
                                  from.Stride(), flags & 1, flags);
    default:
        return VqDibCopy(to.Header(), to.Bits(), &toRect, to.Stride(), from.Header(), from.Bits(),
                         choice % 3 ? &fromRect : nullptr, from.Stride(), flags);
    }
}

HRESULT RunOnRawBuffers(int choice, const Trial& t)
{
    const auto& [to, from, toRect, fromRect, flags] = t;
    const int size = to.PixelSize();
    const auto scale = [&t, size](VQSCALEPROC* scaler) {
        return scaler(t.to.Top(), &t.to.size, t.to.Pitch(), &t.toRect, t.from.Top(), &t.from.size, t.from.Pitch(),
                      &t.fromRect, size, t.flags & VQCOPY_AVERAGE, t.flags & VQCOPY_OVERWRITE_EDGES);
    };
    // Only the sub-pixel scalers are given edges in parts of a pixel; the calls below get no flag
    // that tells the two units apart.
    if (flags & VQDIB_FIXEDRECTS)
        return scale(choice % 2 ? VqDibScale_BiCubicSubPixel : VqDibScale_BilinearSubPixel);

    const VQRGBADOUBLE color{0.1, 0.5, 0.9, 0.7};
    switch (choice % 5)
    {
    case 0: return VqDibBlendWithColor(to.Top(), &to.bounds, to.Pitch(), &toRect, size, &color);
    case 1: return VqDibPremultiply(to.Top(), &to.bounds, to.Pitch(), &toRect, size);
    case 2:
        return VqDibCopyBiCubic(to.Top(), &to.bounds, to.Pitch(), &toRect, from.Top(), &from.bounds, from.Pitch(),
                                &fromRect, size);
    default: return scale(choice % 2 ? VqDibScale_BiCubic : VqDibScale_Bilinear);
    }
}

double RandomFactor(std::mt19937& random)
{
    constexpr double kExtremes[] = {0, 1, -3, 1e30, -1e30, NAN, INFINITY};
    return random() % 4 ? RandomIn(random, 0, 1000) / 1000.0 : kExtremes[random() % std::size(kExtremes)];
}

// Must match RunBlendOrFilter: cases 0 to 20, and the default for 21. Raised without a new case,
// it would only repeat the custom blend. It also spaces the seeds in the test below.
constexpr int kBlendsAndFilters = 22;

// `to` and `from` are of one type; `bytes` is of the 32-bit type.
HRESULT RunBlendOrFilter(int choice, const Trial& t, const TestImage& bytes, std::mt19937& random)
{
    static const GuardedBuffer<BYTE> byteTable(256);
    static const GuardedBuffer<WORD> wordTable(65536);
    const TestImage& to = t.to;
    const int size = to.PixelSize();
    const BOOL flag = t.flags & 1;
    // Four-byte pixels get the byte table whatever the flag says; float pixels get the word table
    // unless the flag is set. The cast is needed because BYTE* and WORD* have no common type.
    const void* table = flag || size == 4 ? static_cast<void*>(byteTable.data()) : wordTable.data();
    const double a = RandomFactor(random), b = RandomFactor(random), c = RandomFactor(random);
    const int channel = RandomIn(random, -1, 4);
    const VQRGBADOUBLE tint{a, b, c, 0};
    // Together the nine weights add up to 2147483652, which is 5 more than an int can hold.
    const int weights[9] = {INT_MAX, 1, -2, 3, INT_MIN, 5, 6, -7, INT_MAX};

    const std::tuple target{to.Top(), &to.bounds, to.Pitch(), &t.toRect};
    const std::tuple source{t.from.Top(), &t.from.bounds, t.from.Pitch(), &t.fromRect};
    // The helpers append the remaining arguments to the shared ones. Their types are deduced, so a
    // null pointer must be passed as nullptr: a plain 0 would arrive as an int and not convert.
    const auto one = [&](auto operation, auto... more) {
        return std::apply(operation, std::tuple_cat(target, std::tuple(more...)));
    };
    const auto two = [&](auto operation, auto... more) {
        return std::apply(operation, std::tuple_cat(target, source, std::tuple(more...)));
    };
    const auto split = [&](auto operation, auto between, auto... more) {
        return std::apply(operation, std::tuple_cat(target, std::tuple(between), source, std::tuple(more...)));
    };
    switch (choice)
    {
    case 0: return two(VqDibCopyUnscaled, size);
    case 1: return two(VqDibOver, size, nullptr);
    case 2: return two(VqDibOver, size, &tint);
    case 3: return two(VqDibUnder, size);
    case 4: return two(VqDibAbsoluteAlphaValueBlend, size, a);
    case 5: return two(VqDibRelativeAlphaValueBlend, size, a);
    case 6: return split(VqDibWeightedCrossFade, a, b, size);
    case 7: return two(VqDibAccumulate, VQACCUMULATE_ADD, a, b, -c, size);
    case 8: return split(VqDibChannelCopyUnscaled, channel, 3 - channel, size);
    case 9: return two(VqDibBiLevelDither, size);
    case 10: return two(VqDibBlur, size);
    case 11: return two(VqDib3x3Convolution, size, weights, flag ? -1 : 7);
    case 12: return two(VqPixelate, size);
    case 13: return two(VqDownSample, size);
    case 14: return split(VqDibChannelBlur, channel, 3 - channel, size, a);
    case 15: return one(VqDibSingleLUT, size, table, flag, TRUE, TRUE);
    case 16: return one(VqDibPerChannelLUT, size, table, nullptr, table, table, flag);
    case 17: return one(VqDibDesaturate, size, flag);
    case 18: return VqDibInterlaceFilter(to.Top(), to.size.cx, to.size.cy, to.Pitch(), &t.toRect, 0, size);
    case 19:
        return VqDibApplyTransferFunc_VQRGBAFLOAT(to.Header(), to.Bits(), &t.toRect, to.Stride(), VQTRANSFER_CUSTOM, a,
                                                  flag);
    case 20:
        // The source is the 32-bit image, but fromRect was drawn for another image's size, so it
        // may lie partly or wholly outside.
        return VqDibLinearize_VQRGBAFLOAT_From_RGBA(to.Header(), to.Bits(), &t.toRect, to.Stride(), bytes.Header(),
                                                    bytes.Bits(), &t.fromRect, bytes.Stride(), VQTRANSFER_BT709, 0);
    default:
        // Capturing nothing lets the lambda convert to a plain function pointer, so the image has
        // to come in through the context argument.
        const VQBLENDPROC copy = [](void* destination, const void* from, void* image) CALLBACK {
            std::memcpy(destination, from, static_cast<const TestImage*>(image)->PixelSize());
        };
        return two(VqDibCustomBlend, size, copy, const_cast<TestImage*>(&to));
    }
}

// The image's memory with every pixel that the rectangle touches cleared.
std::vector<BYTE> Surroundings(const TestImage& image, const RECT& rect, int unit)
{
    std::vector<BYTE> bytes(image.Bytes().begin(), image.Bytes().end());
    // An overlap test on half-open ranges: edges at 1.5 and 2.25 pixels take in pixels 1 and 2.
    // Only small pixel numbers are multiplied, so an edge of INT_MIN or INT_MAX is compared
    // without overflow. With a unit of 1, an empty or inverted rectangle touches nothing, and then
    // any change is an error.
    const auto touches = [&](int pixel, int begin, int end) {
        return (pixel + 1) * unit > begin && pixel * unit < end;
    };
    // Goes bit by bit, because pixels of fewer than 8 bits share a byte with neighbours that must
    // still be compared. The leftmost pixel has the highest bits: at 4 bits, pixel 1 is the low
    // half of the row's first byte. Bits after a row's last pixel are never cleared.
    for (int y = 0; y < image.size.cy; ++y)
        for (int bit = 0; bit < image.size.cx * image.BitsPerPixel(); ++bit)
            if (touches(y, rect.top, rect.bottom) && touches(bit / image.BitsPerPixel(), rect.left, rect.right))
                bytes[image.Row(y) - image.Bytes().data() + bit / 8] &= ~(0x80 >> bit % 8);
    return bytes;
}

// Runs the operation, requires that nothing around the rectangle changes, and tells whether anything did.
template <class Operation>
bool ChangesOnlyRect(const Trial& trial, int unit, Operation operation)
{
    const std::vector<BYTE> before(trial.to.Bytes().begin(), trial.to.Bytes().end());
    const std::vector<BYTE> surroundings = Surroundings(trial.to, trial.toRect, unit);
    operation();
    REQUIRE((Surroundings(trial.to, trial.toRect, unit) == surroundings));
    return !std::ranges::equal(before, trial.to.Bytes());
}

}  // namespace

TEST_CASE("random operations keep to their rectangles")
{
    const int rounds = SeededCount(4000);
    int changed = 0;
    for (int seed = FirstSeed(); seed < FirstSeed() + rounds; ++seed)
    {
        CAPTURE(seed);
        std::mt19937 random(seed);
        const bool raw = seed % 2;
        const VQPIXELTYPE rawType = random() % 4 ? VQPIXEL_RGB32 : VQPIXEL_RGBAFLOAT;
        // A raw operation gets one pixel size for both images, so they must share a type. The DIB
        // calls get a header for each image, so their types are drawn separately.
        const TestImage to = RandomImage(random, raw ? rawType : RandomPixelType(random));
        const TestImage from = RandomImage(random, raw ? rawType : RandomPixelType(random));
        to.Randomize(random);
        from.Randomize(random);

        // The mask clears bits 0 to 3, 8 to 11 and 28 to 31; the remainder then sets the lowest
        // three to a number from 0 to 5.
        const DWORD flags = (random() & 0x0FFFF0F0 & (random() % 2 ? ~0 : ~VQCOPY_FEATHER_EDGES)) | random() % 6;
        const int unit = flags & VQDIB_FIXEDRECTS ? kOnePixel : 1;
        const Trial trial{to, from, RandomRect(random, to.size, unit), RandomRect(random, from.size, unit), flags};
        changed += ChangesOnlyRect(trial, unit, [&] {
            // Raw operations must succeed even when the rectangle misses the image; a DIB
            // operation may also decline with E_NOTIMPL.
            const HRESULT result = (raw ? RunOnRawBuffers : RunOnDibs)(RandomIn(random, 0, 299), trial);
            REQUIRE((result == S_OK || (result == E_NOTIMPL && !raw)));
        });
    }
    // Keeps the test from passing on operations that do nothing: of 4000 rounds, at least 1333
    // must alter the image.
    CHECK(changed >= rounds / 3);
}

TEST_CASE("random blends and filters keep to their rectangles")
{
    const int roundsEach = SeededCount(250);
    for (int choice = 0; choice < kBlendsAndFilters; ++choice)
    {
        CAPTURE(choice);
        int changed = 0;
        for (int seed = FirstSeed(); seed < FirstSeed() + roundsEach; ++seed)
        {
            CAPTURE(seed);
            // Gives each pair of seed and choice its own stream, as long as the product does not
            // wrap: seed 3 with choice 5 gives 71.
            std::mt19937 random(static_cast<unsigned>(seed) * kBlendsAndFilters + choice);
            const VQPIXELTYPE type = seed % 2 ? VQPIXEL_RGB32 : VQPIXEL_RGBAFLOAT;
            const TestImage to = RandomImage(random, type);
            const TestImage from = RandomImage(random, type);
            const TestImage bytes = RandomImage(random, VQPIXEL_RGB32);
            to.Randomize(random);
            from.Randomize(random);

            // Most of these refuse rectangles of different sizes.
            const RECT rect = RandomRect(random, to.size, 1);
            // Three rounds in four use one rectangle for both images, so that the sizes agree. The
            // rest may be refused, and even then the surroundings must not change.
            const Trial trial{to, from, rect, random() % 4 ? rect : RandomRect(random, from.size, 1), random()};
            changed += ChangesOnlyRect(trial, 1, [&] {
                const HRESULT result = RunBlendOrFilter(choice, trial, bytes, random);
                REQUIRE((result == S_OK || result == E_INVALIDARG || result == E_NOTIMPL));
            });
        }
        // Counted for each operation alone, so a busy one cannot hide an idle one: 10 of 250
        // rounds must change something.
        CHECK(changed >= roundsEach / 25);
    }
}
