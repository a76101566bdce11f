// The byte scalers between fractional rectangles, against a model that works out each pixel on its own.
#include "imaging/scale/scale.h"
#include "tests/fixtures/seeded.h"
#include "tests/imaging/scale/cubic_model.h"

#include <optional>

namespace
{

// One axis of the two rectangles, in fixed point. `i` counts the destination pixels that are touched.
struct AxisModel
{
    LONGLONG begin, end;  // In the destination, clipped.
    // The source length per destination pixel, then the part of the source under the clipped
    // destination.
    LONGLONG areaStep, sourceBegin, sourceEnd;

    AxisModel(LONGLONG to, LONGLONG toEnd, int toSize, LONGLONG from, LONGLONG fromEnd, int fromSize)
        : begin(std::max(to, 0LL)), end(std::min<LONGLONG>(toEnd, toSize * kOnePixel))
    {
        from = std::max(from, 0LL);
        // The divisor is the destination before clipping, so cutting it at the image keeps the
        // scale, whereas a clipped source is spread over the whole destination. Source pixels 0 to
        // 8 on destination -1 to 3 give a step of 2 pixels; in an image 3 wide, sourceBegin is
        // then 2 pixels and sourceEnd 8.
        areaStep = (std::min<LONGLONG>(fromEnd, fromSize * kOnePixel) - from) * kOnePixel / (toEnd - to);
        sourceBegin = from + (begin - to) * areaStep / kOnePixel;
        sourceEnd = from + (end - to) * areaStep / kOnePixel;
    }

    static LONGLONG Overlap(LONGLONG pixel, LONGLONG begin, LONGLONG end)
    {
        // The difference is negative when the spans do not meet. The 0 is what gives columns
        // beside the rectangle no coverage.
        return std::max(std::min(end, (pixel + 1) * kOnePixel) - std::max(begin, pixel * kOnePixel), 0LL);
    }

    bool IsReduced() const { return areaStep > kOnePixel; }
    int First() const { return static_cast<int>(begin / kOnePixel); }
    LONGLONG Coverage(int i) const { return Overlap(First() + i, begin, end); }
    LONGLONG Footprint(int i) const { return Coverage(i) * areaStep / kOnePixel; }

    int InSource(LONGLONG pixel) const
    {
        // sourceEnd is exclusive: an end of exactly 32768 makes pixel 1 the last one. Taps beyond
        // the part in use repeat its border pixel and do not read the neighbours that the image
        // has there.
        return static_cast<int>(std::clamp(pixel, sourceBegin / kOnePixel, (sourceEnd - 1) / kOnePixel));
    }

    LONGLONG Position(int i, LONGLONG step) const
    {
        // Recursive because each step is rounded down on its own, and a single multiplication
        // could end in other bits. A step counts the coverage of the pixel it arrives at, except
        // the first, which counts that of pixel 0: coverages of 1/2, 1 and 1/4 with a step of 2
        // pixels start at 0, 1 and 1.5 pixels past sourceBegin.
        return i == 0 ? sourceBegin : Position(i - 1, step) + Coverage(i == 1 ? 0 : i) * step / kOnePixel;
    }

    // The sum of weighted(source pixel, how much of it lies under the destination pixel).
    LONGLONG Area(int i, auto weighted) const
    {
        const LONGLONG from = Position(i, areaStep), to = from + Footprint(i);
        LONGLONG sum = 0;
        for (int pixel = static_cast<int>(from / kOnePixel); pixel * kOnePixel < to; ++pixel)
            sum += weighted(pixel, Overlap(pixel, from, to));
        return sum;
    }

    LONGLONG Linear(int i, auto valueAt) const
    {
        // The end pixels of both spans fall onto each other: 2 source pixels over 4 give 16384 *
        // 16384 / 49152 = 5461. Below two destination pixels the step is 0, which also keeps the
        // divisor away from 0.
        const LONGLONG spare = std::max(sourceEnd - sourceBegin - kOnePixel, 0LL);
        const LONGLONG step = end - begin >= 2 * kOnePixel ? spare * kOnePixel / (end - begin - kOnePixel) : 0;
        const auto [pixel, fraction] = std::lldiv(Position(i, step), kOnePixel);
        return (valueAt(InSource(pixel)) * (kOnePixel - fraction) + valueAt(InSource(pixel + 1)) * fraction) >> 14;
    }

    // The four products, each shifted right by `shift`, plus a half for rounding.
    LONGLONG Cubic(int i, int shift, auto valueAt) const
    {
        // With a shift of 0 the result still carries 14 fraction bits for the caller to divide
        // away; with 14 it stays in the units of valueAt, as OneAxis needs for its area sums.
        const auto [pixel, fraction] = std::lldiv(Position(i, areaStep) + areaStep / 2 + kOnePixel / 2, kOnePixel);
        LONGLONG sum = kOnePixel / 2;
        for (int k = 0; k < 4; ++k)
            sum += CubicWeight(static_cast<int>(fraction) & ~3, k) * valueAt(InSource(pixel - 2 + k)) >> shift;
        return sum;
    }
};

struct ScalerModel
{
    const TestImage& from;
    AxisModel x, y;
    bool bicubic, average, overwriteEdges;

    LONGLONG At(int column, int row) const { return from.At(column, row).blue; }

    std::optional<LONGLONG> Box(int i, int j) const
    {
        // The area and each weight lose their low bits separately. Footprints of 127 by 128 units
        // shift down to 0; such a pixel has no mean and keeps its old level.
        const LONGLONG area = x.Footprint(i) * y.Footprint(j) >> 14;
        const LONGLONG sum = y.Area(j, [&](int row, LONGLONG height) {
            return x.Area(i, [&](int column, LONGLONG width) { return (width * height >> 14) * At(column, row); });
        });
        return area ? std::optional(std::llrint(static_cast<double>(sum) / area)) : std::nullopt;
    }

    LONGLONG OneAxis(const AxisModel& averaged, int i, const AxisModel& filtered, int j, auto at) const
    {
        const auto sumAt = [&](int across) {
            return averaged.Area(i, [&](int along, LONGLONG weight) { return weight * at(along, across); });
        };
        // The averaged axis is a reduced one, with a step above one pixel, so a covered pixel has
        // a footprint of at least 1 and the divisor is not 0.
        return (bicubic ? filtered.Cubic(j, 14, sumAt) : filtered.Linear(j, sumAt)) /
               (overwriteEdges ? averaged.areaStep : averaged.Footprint(i));
    }

    std::optional<LONGLONG> Sample(int i, int j) const
    {
        if (average && x.IsReduced() && y.IsReduced())
            return Box(i, j);
        if (average && x.IsReduced())
            return OneAxis(x, i, y, j, [&](int column, int row) { return At(column, row); });
        // Area hands over the averaged coordinate first, here the row, hence the swapped
        // parameters.
        if (average && y.IsReduced())
            return OneAxis(y, j, x, i, [&](int row, int column) { return At(column, row); });
        // Reached with the bicubic kernel only: the test turns averaging off just for seeds
        // divisible by four, which are bicubic, and picks the bilinear kernel just where an axis
        // is reduced.
        const auto columnAt = [&](int column) {
            return y.Cubic(j, 0, [&](int row) { return At(column, row); }) / kOnePixel;
        };
        return x.Cubic(i, 0, columnAt) / kOnePixel;
    }

    int Result(int column, int row, int old) const
    {
        // Left of or above the rectangle the index is negative; Coverage is then 0 and the old
        // level stays.
        const int i = column - x.First(), j = row - y.First();
        const auto sample = x.Coverage(i) && y.Coverage(j) ? Sample(i, j) : std::nullopt;
        if (!sample)
            return old;
        // A quarter of a pixel is 4096 units, and 4096 * 255 / 16384 gives an alpha of 63.
        const LONGLONG alpha = overwriteEdges ? 255 : (x.Coverage(i) * y.Coverage(j) >> 14) * 255 / kOnePixel;
        // The 128 and the shifts divide by 255 with rounding. From 0 to 200 at alpha 63, change is
        // 12728, and (12728 + 49) >> 8 = 49.
        const LONGLONG change = alpha * (std::clamp(*sample, 0LL, 255LL) - old) + 128;
        return static_cast<int>(alpha == 255 ? std::clamp(*sample, 0LL, 255LL) : old + ((change + (change >> 8)) >> 8));
    }
};

// Leaves at least a pixel inside an image of three or more, and now and then hangs over its edges.
RECT FractionalRect(std::mt19937& random, SIZE size)
{
    const auto around = [&](int edge) { return edge * kOnePixel + RandomIn(random, -kOnePixel, kOnePixel); };
    return {around(0), around(0), around(size.cx), around(size.cy)};
}

}  // namespace

TEST_CASE("the cubic and the averaging kernels agree with the model to the bit")
{
    const int end = FirstSeed() + SeededCount(600);
    for (int seed = FirstSeed(); seed < end; ++seed)
    {
        CAPTURE(seed);
        std::mt19937 random(seed);
        const TestImage from(VQPIXEL_RGB32, RandomIn(random, 3, 14), RandomIn(random, 3, 14));
        const TestImage to(VQPIXEL_RGB32, RandomIn(random, 3, 9), RandomIn(random, 3, 9));
        from.Randomize(random);
        // Random old levels reveal a wrong blend, or a write to a pixel that should stay.
        to.Randomize(random);
        const RECT d = FractionalRect(random, to.size), s = FractionalRect(random, from.size);
        const AxisModel x(d.left, d.right, to.size.cx, s.left, s.right, from.size.cx);
        const AxisModel y(d.top, d.bottom, to.size.cy, s.top, s.bottom, from.size.cy);

        // The plain bilinear kernel depends on the processor, and has a test of its own.
        const bool average = seed % 4 != 0;
        const bool bicubic = seed % 2 == 0 || !(x.IsReduced() || y.IsReduced());
        const ScalerModel model{from, x, y, bicubic, average, seed % 5 == 0};

        // Read before the scaler runs, which overwrites the image; Result needs the old level of
        // its pixel.
        Levels expected = to.GetLevels();
        for (int i = 0; i < std::ssize(expected); ++i)
            expected[i] = model.Result(i % to.size.cx, i / to.size.cx, expected[i]);
        VQSCALEPROC* scaler = bicubic ? VqDibScale_BiCubicSubPixel : VqDibScale_BilinearSubPixel;
        REQUIRE(scaler(to.Top(), &to.size, to.Pitch(), &d, from.Top(), &from.size, from.Pitch(), &s, to.PixelSize(),
                       average, model.overwriteEdges) == S_OK);
        REQUIRE(to.GetLevels() == expected);
    }
}
