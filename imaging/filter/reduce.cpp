// Pixelating and down-sampling by the covered sum of each footprint, and blurring one channel by shrinking it.
#include "imaging/filter/reduce.h"

#include "imaging/pixel/interpolate.h"

#include <ranges>
#include <vector>

using namespace imaging;

namespace
{

// Wide enough to add up many weighted pixels: 64-bit integers for bytes, doubles for floats.
template <class T>
using Sum = std::conditional_t<std::is_floating_point_v<T>, double, LONGLONG>;

enum class Averaging
{
    // Start and length of a footprint are both rounded down to whole pixels.
    WholePixels,
    Exact
};

// Where the destination's pixels lie along one axis of the source.
class Footprints
{
public:
    // The step is the number of source pixels per destination pixel. Reduce rejects a smaller
    // source, so it is at least 1 and the length does not round down to 0.
    Footprints(Averaging kind, int sourceSize, int destinationSize)
        : m_kind(kind), m_step(FixedDivide(sourceSize, destinationSize))
    {}

    Fixed Length() const { return Snap(m_step); }

    // Shrinking 10 pixels to 4 gives a step of 2.5. Exact footprints are 0 to 2.5, 2.5 to 5 and so
    // on. Whole ones are 0 to 2, 2 to 4, 5 to 7 and 7 to 9, so pixels 4 and 9 are not used.
    PixelRun At(int index) const
    {
        const Fixed begin = Snap(index * m_step);
        return PixelRun({begin, begin + Length()});
    }

private:
    Fixed Snap(Fixed value) const { return m_kind == Averaging::Exact ? value : ToFixed(FixedFloor(value)); }

    Averaging m_kind;
    Fixed m_step;
};

// The sum of the pixels, each weighted by how much of it is covered. Bytes truncate the weights and the sum.
template <class T>
Bgra<Sum<T>> CoveredSum(const Plane<Bgra<T>>& source, const PixelRun& columns, const PixelRun& rows)
{
    using Total = Bgra<Sum<T>>;
    Total total{};
    for (int y = 0; y < rows.count; ++y)
        for (int x = 0; x < columns.count; ++x)
        {
            // The product of two fixed-point coverages is divided once, which leaves a fixed-point
            // weight. A pixel half covered both ways weighs a quarter of kFixedOne, and a value of
            // 100 then adds 25 once the total is scaled down below.
            const Sum<T> weight = static_cast<Sum<T>>(rows.Coverage(y) * columns.Coverage(x)) / kFixedOne;
            total = MapChannels<Total>([&](Sum<T> sum, T value) { return sum + weight * value; }, total,
                                       source.At(columns.first + x, rows.first + y));
        }
    return MapChannels<Total>([](Sum<T> sum) { return sum / kFixedOne; }, total);
}

template <class Pixel>
void Average(const Plane<Pixel>& destination, const Plane<Pixel>& source, Averaging kind)
{
    const Footprints columns(kind, source.width, destination.width);
    const Footprints rows(kind, source.height, destination.height);
    // All footprints of one call have the same size, so one factor serves them all. With 2.5 by
    // 2.5 pixels it is 1 / 6.25 = 0.16. The lengths are multiplied as doubles, and the two
    // divisions remove their fixed-point scale.
    const double perPixel = 1 / (static_cast<double>(columns.Length()) * rows.Length() / kFixedOne / kFixedOne);
    for (int y = 0; y < destination.height; ++y)
        for (int x = 0; x < destination.width; ++x)
            destination.At(x, y) = MapChannels<Pixel>([&](auto sum) { return sum * perPixel; },
                                                      CoveredSum(source, columns.At(x), rows.At(y)));
}

HRESULT Reduce(const FramePair& frames, Averaging kind)
{
    RawArea destination;
    RawArea source;
    RETURN_IF_FAILED(frames.source.Clip(frames.pixelSize, source));
    RETURN_IF_FAILED(frames.destination.Clip(frames.pixelSize, destination));
    // An empty source with a destination that is not empty also ends here.
    if (source.width < destination.width || source.height < destination.height)
        return E_INVALIDARG;
    // An empty destination succeeds without work. It must not reach Average, where the steps are
    // divided by its size.
    if (!destination.IsEmpty())
        WithPlanes(
            frames.pixelSize, [&](const auto& to, const auto& from) { Average(to, from, kind); }, destination, source);
    return S_OK;
}

// One axis of the channel blur, which samples each footprint at even distances.
struct BlurAxis
{
    // The constructor computes each member from earlier ones, so the order of declaration matters.
    // A size of 100 and an amount of 0.75 give a small size of 25, a shrink step of 4, 4 samples
    // and an enlarge step of 0.24. A size of 1 gives a small size of 2, a shrink step of 0.5 and 1
    // sample.
    int smallSize;
    Fixed shrinkStep;
    int samples;
    Fixed enlargeStep;

    // Interpolation needs two values, even where the picture has only one pixel.
    BlurAxis(int size, double amount)
        : smallSize(std::max(TruncateToInt((1 - amount) * size), 2)), shrinkStep(FixedDivide(size, smallSize)),
          samples(std::max(FixedFloor(shrinkStep), 1)), enlargeStep(FixedDivide(smallSize - 1, size))
    {}

    // The source pixels whose mean is the small picture's value at `index`.
    auto Samples(int index) const
    {
        // With 5 pixels shrunk to 2 the step is 2.5 and the distance 1.25, so index 1 samples 2.5
        // and 3.75, which are pixels 2 and 3. The lambda holds copies of its values, so the
        // returned view does not depend on the BlurAxis.
        const auto position = [first = index * shrinkStep, distance = shrinkStep / samples](int sample) {
            return FixedFloor(first + sample * distance);
        };
        return std::views::iota(0, samples) | std::views::transform(position);
    }
};

template <class T>
std::vector<T> ShrinkChannel(const Plane<Bgra<T>>& source, int channel, const BlurAxis& columns, const BlurAxis& rows)
{
    // Every small value is the mean of equally many samples, so the factor is computed once.
    const double perSample = 1 / (static_cast<double>(columns.samples) * rows.samples);
    std::vector<T> values;
    // Widening before the multiplication keeps the product from overflowing an int.
    values.reserve(static_cast<size_t>(columns.smallSize) * rows.smallSize);
    for (int row = 0; row < rows.smallSize; ++row)
        for (int column = 0; column < columns.smallSize; ++column)
        {
            Sum<T> sum = 0;
            for (const int y : rows.Samples(row))
                for (const int x : columns.Samples(column))
                    sum += ChannelOf(source.At(x, y), channel);
            // Values are appended row by row, the layout that EnlargeChannel indexes. For bytes
            // the mean is truncated.
            values.push_back(static_cast<T>(sum * perSample));
        }
    return values;
}

// The steps stop short of the last small row and column, so every value read has both neighbours.
template <class T>
void EnlargeChannel(const Plane<Bgra<T>>& destination, int channel, const std::vector<T>& values,
                    const BlurAxis& columns, const BlurAxis& rows)
{
    for (int y = 0; y < destination.height; ++y)
        for (int x = 0; x < destination.width; ++x)
        {
            // With an enlarge step of 0.24, x = 99 lands on 23.76: it mixes small columns 23 and
            // 24, and 24 is the last of 25.
            const Fixed smallX = x * columns.enlargeStep;
            const Fixed smallY = y * rows.enlargeStep;
            // The whole parts of the position choose the upper left value of four; the fractions
            // become the mixing weights.
            const T* upper = &values[FixedFloor(smallY) * columns.smallSize + FixedFloor(smallX)];
            const T* lower = upper + columns.smallSize;
            const auto mix = BilinearMixer<T>(FixedFraction(smallX), FixedFraction(smallY));
            ChannelOf(destination.At(x, y), channel) = mix(upper[0], upper[1], lower[0], lower[1]);
        }
}

}  // namespace

HRESULT WINAPI VqPixelate(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                          const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize)
{
    return Reduce({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                  Averaging::WholePixels);
}

HRESULT WINAPI VqDownSample(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                            const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize)
{
    return Reduce({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                  Averaging::Exact);
}

HRESULT WINAPI VqDibChannelBlur(void* bits, const RECT* bounds, int stride, const RECT* rect, int channel,
                                const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                const RECT* sourceRect, int sourceChannel, int pixelSize, double amount)
try
{
    const FramePair frames{
        {bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize};
    return RunOnFrames(frames, [&]<class Pixel>(const Plane<Pixel>& to, const Plane<Pixel>& from) {
        // This runs before the source is read, so the frames must not share pixels. It also sets
        // the channels that EnlargeChannel leaves untouched.
        ForEachPixel(to, [](Pixel& pixel) { pixel = PixelFromColor<Pixel>({0, 0, 0, 1}); });
        // Clamping the amount to 0 to 1 keeps the small size from growing past the picture, apart
        // from the minimum of 2.
        const BlurAxis columns(to.width, Saturate<double>(amount));
        const BlurAxis rows(to.height, Saturate<double>(amount));
        // A change along one axis is enough to run the blur. The axes are measured on the
        // destination but also index the source, which works because the two are clipped as a
        // pair.
        if (columns.smallSize != to.width || rows.smallSize != to.height)
            EnlargeChannel(to, channel, ShrinkChannel(from, sourceChannel, columns, rows), columns, rows);
    });
}
// Covers the buffer of small values, whose allocation can throw.
CATCH_RETURN_HRESULT()
