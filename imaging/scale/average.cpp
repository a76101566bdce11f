// The kernels that average the source under each destination pixel. `Sum` is what they add up in: float for float
// pixels, and for bytes 32 bits where the footprint allows and 64 otherwise.
#include "imaging/scale/kernels.h"

#include <functional>

namespace imaging
{
namespace
{

// Names the axis whose footprint is averaged. The other axis is then filtered with linear or cubic
// taps.
enum class Axis
{
    X,
    Y
};

template <class Sum, class Pixel>
void Accumulate(Bgra<Sum>& sum, const Pixel& pixel, int weight)
{
    // Float pixels need a float factor to keep the product in float. For bytes the product stays
    // in int, at most 16384 * 255 = 4177920, and is widened to Sum only by the addition.
    const auto factor = static_cast<std::conditional_t<kIsFloat<Pixel>, float, int>>(weight);
    sum = MapChannels<Bgra<Sum>>([&](Sum total, auto value) { return total + factor * value; }, sum, pixel);
}

// The weighted sum of a run along one axis, at one position of the other.
template <Axis Averaged, class Sum, class Pixel>
Bgra<Sum> SumRun(const Plane<Pixel>& source, const PixelRun& run, int across)
{
    Bgra<Sum> sum{};
    for (int k = 0; k < run.count; ++k)
    {
        // `across` is fixed for the whole run: a row when X is averaged, a column when Y is.
        const int along = run.first + k;
        Accumulate(sum, Averaged == Axis::X ? source.At(along, across) : source.At(across, along), run.Coverage(k));
    }
    return sum;
}

// sumAt(position) filtered along the axis that is not averaged.
template <class Sum, class SumAt>
Bgra<Sum> FilterSums(const LinearTaps& taps, SumAt sumAt)
{
    // Interpolates two run sums as if they were pixels. For integers, 100 and 200 with a fraction
    // of 4096 (a quarter) give 100 + 25 = 125. Widening b to Fixed first keeps the difference and
    // the product in 64 bits.
    return MapChannels<Bgra<Sum>>(
        [&](Sum a, Sum b) {
            if constexpr (std::is_floating_point_v<Sum>)
                return a * FixedToFloat(kFixedOne - taps.fraction) + b * FixedToFloat(taps.fraction);
            else
                return a + FixedMultiply(Fixed{b} - a, taps.fraction);
        },
        sumAt(taps.first), sumAt(taps.second));
}

template <class Sum, class SumAt>
Bgra<Sum> FilterSums(const CubicTaps& taps, SumAt sumAt)
{
    // The integer sums are already scaled by 14-bit coverages, so FixedMultiply takes the scale of
    // the weight out again and the four terms stay in the unit of the sums.
    const auto weighted = [&](Sum sum, int k) {
        if constexpr (std::is_floating_point_v<Sum>)
            return sum * taps.floatWeights[k];
        else
            return FixedMultiply(sum, taps.fixedWeights[k]);
    };
    constexpr int kRounding = std::is_floating_point_v<Sum> ? 0 : kFixedOne / 2;
    return MapChannels<Bgra<Sum>>(
        [&](Sum a, Sum b, Sum c, Sum d) {
            return weighted(a, 0) + weighted(b, 1) + weighted(c, 2) + weighted(d, 3) + kRounding;
        },
        sumAt(taps.pixels[0]), sumAt(taps.pixels[1]), sumAt(taps.pixels[2]), sumAt(taps.pixels[3]));
}

// Bytes are always clamped, floats only when `clamp` says so.
template <class Pixel, class Sum>
Pixel ToPixel(const Bgra<Sum>& mean, bool clamp)
{
    // Values outside the normal range survive only here. AverageOneAxis asks for clamping on
    // blended edges and for the cubic, whose negative weights can overshoot.
    if (kIsFloat<Pixel> && !clamp)
        return MapChannels<Pixel>(std::identity{}, mean);
    return MapChannels<Pixel>([](Sum value) { return Saturate<typename Pixel::Value>(value); }, mean);
}

// Each tap of the filtered axis triggers a SumRun along the averaged one, so a pixel costs the
// run's length times two for linear taps and times four for cubic ones. `filtered` needs an entry
// for each canvas row when X is averaged, and for each column when Y is.
template <Axis Averaged, class Sum, class Pixel, class Taps>
void AverageOneAxis(const ScaleJob& job, const Canvas<Pixel>& canvas, const std::vector<Taps>& filtered)
{
    constexpr bool kCubic = std::is_same_v<Taps, CubicTaps>;
    const ScaleAxis& axis = Averaged == Axis::X ? job.x : job.y;
    const std::vector<Footprint> footprints = MakeFootprints(axis);
    const Plane<Pixel> source{job.source};

    for (int j = 0; j < canvas.Rows(); ++j)
        for (int i = 0; i < canvas.Columns(); ++i)
        {
            const Footprint& footprint = footprints[Averaged == Axis::X ? i : j];
            // An empty footprint leaves the destination pixel as it was. For blended pixels the
            // length is also the divisor below, so it must not be zero.
            if (footprint.length == 0)
                continue;
            const Bgra<Sum> sum = FilterSums<Sum>(filtered[Averaged == Axis::X ? j : i], [&](int across) {
                return SumRun<Averaged, Sum>(source, footprint.run, across);
            });

            // An edge pixel that is stored and not blended comes out weighted by its coverage, except in the
            // cubic kernel for floats.
            const bool blended = canvas.IsPartial(i, j) && !canvas.OverwritesEdges();
            const bool trueMean = blended || (kCubic && kIsFloat<Pixel>);
            // Dividing by the footprint's own length gives the true mean, which Put then blends by
            // coverage. Dividing by the full step builds the coverage into the value. With a step
            // of 32768, a footprint of 16384 and a source of 200, the first gives 200 and the
            // second 100.
            const auto divisor = static_cast<Sum>(trueMean ? footprint.length : axis.areaStep);
            const auto mean = MapChannels<Bgra<Sum>>([&](Sum total) { return total / divisor; }, sum);
            canvas.Put(i, j, ToPixel<Pixel>(mean, blended || kCubic));
        }
}

// Integers round to nearest, and a tie to even, whatever the caller's floating-point rounding mode is.
template <class Sum>
Sum DivideToNearest(Sum total, Sum divisor)
{
    const Sum quotient = total / divisor;
    // The added quotient % 2 decides ties only: 7 / 2 has quotient 3 and remainder 1, and 2 + 1 >
    // 2 rounds up to 4, while 5 / 2 has quotient 2, and 2 + 0 > 2 fails, so it stays 2. This holds
    // for totals that are not negative and a positive divisor.
    if constexpr (std::is_floating_point_v<Sum>)
        return quotient;
    else
        return quotient + (2 * (total - quotient * divisor) + quotient % 2 > divisor);
}

template <class Sum, class Pixel>
Bgra<Sum> SumBox(const Plane<Pixel>& source, const PixelRun& columns, const PixelRun& rows)
{
    Bgra<Sum> sum{};
    for (int y = 0; y < rows.count; ++y)
    {
        // Taken once for each row, so that the inner loop steps through neighbouring pixels
        // without recomputing the address.
        const Pixel* row = &source.At(columns.first, rows.first + y);
        for (int x = 0; x < columns.count; ++x)
            Accumulate(sum, row[x], rows.Coverage(y) * columns.Coverage(x) >> kFixedBits);
    }
    return sum;
}

// No taps are involved: each pixel is the mean of the source box under it. The divisor is the
// box's own area, so edge pixels come out as true means even when they are stored without
// blending.
template <class Sum, class Pixel>
void AverageBothAxes(const ScaleJob& job, const Canvas<Pixel>& canvas)
{
    const std::vector<Footprint> columns = MakeFootprints(job.x);
    const std::vector<Footprint> rows = MakeFootprints(job.y);
    const Plane<Pixel> source{job.source};

    for (int j = 0; j < canvas.Rows(); ++j)
        for (int i = 0; i < canvas.Columns(); ++i)
        {
            // Two tiny lengths can multiply to zero in fixed point, for example 10 by 10. The
            // pixel is then left alone, which also avoids a division by zero.
            const auto area = static_cast<Sum>(FixedMultiply(columns[i].length, rows[j].length));
            if (area == 0)
                continue;
            const Bgra<Sum> sum = SumBox<Sum>(source, columns[i].run, rows[j].run);
            const auto mean = MapChannels<Bgra<Sum>>([&](Sum total) { return DivideToNearest(total, area); }, sum);
            canvas.Put(i, j, ToPixel<Pixel>(mean, canvas.IsPartial(i, j)));
        }
}

template <Axis Averaged, class Sum, class Pixel>
void AverageAndFilter(const ScaleJob& job, const Canvas<Pixel>& canvas, ScaleFilter filter)
{
    // The taps come from the axis that is not averaged, the footprints from the one that is.
    const ScaleAxis& other = Averaged == Axis::X ? job.y : job.x;
    if (filter == ScaleFilter::Bicubic)
        AverageOneAxis<Averaged, Sum>(job, canvas, MakeCubicTaps(other));
    else
        AverageOneAxis<Averaged, Sum>(job, canvas, MakeLinearTaps(other));
}

template <class Sum, class Pixel>
void Average(const ScaleJob& job, const Canvas<Pixel>& canvas, ScaleFilter filter)
{
    // The last branch takes Y as reduced without asking, so the caller must have at least one
    // reduced axis.
    if (job.x.IsReduced() && job.y.IsReduced())
        AverageBothAxes<Sum>(job, canvas);
    else if (job.x.IsReduced())
        AverageAndFilter<Axis::X, Sum>(job, canvas, filter);
    else
        AverageAndFilter<Axis::Y, Sum>(job, canvas, filter);
}

// Whether the sums of bytes fit 32 bits, with room to spare for the cubic's overshoot.
bool SumsFitInt(const ScaleJob& job)
{
    // A step below one counts as one, since such an axis is filtered rather than averaged and does
    // not make the sums smaller.
    const auto averaged = [](const ScaleAxis& axis) { return std::max<Fixed>(axis.areaStep, kFixedOne); };
    // The limit is 2147483647 / 510 = 4210752, or 257 source pixels under a destination pixel.
    // Reducing 16 by 16 gives 4194304 and uses int; 17 by 17 gives 4734976 and uses 64 bits. The
    // factor 2 is the spare room.
    return FixedMultiply(averaged(job.x), averaged(job.y)) <= INT_MAX / (2 * kFullScale<BYTE>);
}

}  // namespace

template <class Pixel>
void ScaleByAveraging(const ScaleJob& job, const Canvas<Pixel>& canvas, ScaleFilter filter)
{
    if constexpr (kIsFloat<Pixel>)
        Average<float>(job, canvas, filter);
    else if (SumsFitInt(job))
        Average<int>(job, canvas, filter);
    else
        Average<LONGLONG>(job, canvas, filter);
}

// The template is defined in this source file only, so other files can link to just the pixel
// types instantiated here.
template void ScaleByAveraging(const ScaleJob&, const Canvas<VQRGBA>&, ScaleFilter);
template void ScaleByAveraging(const ScaleJob&, const Canvas<VQRGBAFLOAT>&, ScaleFilter);

}  // namespace imaging
