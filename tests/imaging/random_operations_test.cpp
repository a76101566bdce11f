// Random operations on images against guard pages: none may fault, or change a bit outside its rectangle.
#include "imaging/copy/copy.h"
#include "imaging/copy/fields.h"
#include "imaging/paint/fill.h"
#include "imaging/paint/rearrange.h"
#include "imaging/raw/alpha.h"
#include "imaging/raw/set.h"
#include "imaging/scale/scale.h"
#include "tests/imaging/test_image.h"

namespace
{

TestImage RandomImage(std::mt19937& random, VQPIXELTYPE type)
{
    const ImageLayout layout{random() % 2 == 0, 4 * RandomIn(random, 0, 2),
                             random() % 2 ? Guard::After : Guard::Before};
    return TestImage{type, RandomIn(random, 1, 13), RandomIn(random, 1, 7), layout, RandomPalette(random, type)};
}

// Mostly in and around the image; now and then tiny, inverted or at the ends of the range.
RECT RandomRect(std::mt19937& random, SIZE size, int unit)
{
    const auto edge = [&](int least, int most) {
        constexpr int kExtremes[] = {INT_MIN, INT_MIN + 1, -(1 << 17), 1 << 17, INT_MAX - 1, INT_MAX};
        if (random() % 16 == 0)
            return kExtremes[random() % std::size(kExtremes)];
        return random() % 2 ? RandomIn(random, least, most) * unit : RandomIn(random, least * unit, most * unit);
    };
    return {edge(-2, size.cx / 2), edge(-2, size.cy / 2), edge(size.cx / 2, size.cx + 2),
            edge(size.cy / 2, size.cy + 2)};
}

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

// The image's memory with every pixel that the rectangle touches cleared.
std::vector<BYTE> Surroundings(const TestImage& image, const RECT& rect, int unit)
{
    std::vector<BYTE> bytes(image.Bytes().begin(), image.Bytes().end());
    const auto touches = [&](int pixel, int begin, int end) {
        return (pixel + 1) * unit > begin && pixel * unit < end;
    };
    for (int y = 0; y < image.size.cy; ++y)
        for (int bit = 0; bit < image.size.cx * image.BitsPerPixel(); ++bit)
            if (touches(y, rect.top, rect.bottom) && touches(bit / image.BitsPerPixel(), rect.left, rect.right))
                bytes[image.Row(y) - image.Bytes().data() + bit / 8] &= ~(0x80 >> bit % 8);
    return bytes;
}

}  // namespace

TEST_CASE("random operations keep to their rectangles")
{
    constexpr int kRounds = 4000;
    int changed = 0;
    for (int seed = 0; seed < kRounds; ++seed)
    {
        CAPTURE(seed);
        std::mt19937 random(seed);
        const bool raw = seed % 2;
        const VQPIXELTYPE rawType = random() % 4 ? VQPIXEL_RGB32 : VQPIXEL_RGBAFLOAT;
        const TestImage to = RandomImage(random, raw ? rawType : PixelType(RandomIn(random, 16, 32)));
        const TestImage from = RandomImage(random, raw ? rawType : PixelType(RandomIn(random, 16, 32)));
        to.Randomize(random);
        from.Randomize(random);

        const DWORD flags = (random() & 0x0F03F0F0 & (random() % 2 ? ~0 : ~VQCOPY_FEATHER_EDGES)) | random() % 6;
        const int unit = flags & VQDIB_FIXEDRECTS ? kOnePixel : 1;
        const Trial trial{to, from, RandomRect(random, to.size, unit), RandomRect(random, from.size, unit), flags};
        const std::vector<BYTE> before(to.Bytes().begin(), to.Bytes().end());
        const std::vector<BYTE> surroundings = Surroundings(to, trial.toRect, unit);

        const HRESULT result = (raw ? RunOnRawBuffers : RunOnDibs)(RandomIn(random, 0, 299), trial);
        REQUIRE((result == S_OK || (result == E_NOTIMPL && !raw)));
        REQUIRE((Surroundings(to, trial.toRect, unit) == surroundings));
        changed += !std::ranges::equal(before, to.Bytes());
    }
    CHECK(changed > kRounds / 3);
}
