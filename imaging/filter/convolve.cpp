// The binomial blur, convolution with the caller's nine weights, and the vertical blur that softens interlacing.
#include "imaging/filter/convolve.h"

#include <array>
#include <numeric>
#include <utility>

using namespace imaging;

namespace
{

constexpr int kTaps = 9;

// Stores filter(std::array of nine values) for every channel of every pixel.
template <class T, class Filter>
void FilterNeighborhoods(const Plane<Bgra<T>>& destination, const Plane<Bgra<T>>& source, Filter filter)
{
    // MapChannels calls this once per channel with that channel's nine values, so alpha is
    // filtered like the colours.
    const auto gather = [&](auto... values) { return filter(std::array<T, kTaps>{values...}); };
    for (int y = 0; y < source.height; ++y)
    {
        // In the top row this is the row itself, and likewise for `below` in the bottom row. Rows
        // above are read after their results were stored, so the two planes must not share pixels.
        const auto above = source.Row(std::max(y - 1, 0));
        const auto row = source.Row(y);
        const auto below = source.Row(std::min(y + 1, source.height - 1));
        for (int x = 0; x < source.width; ++x)
        {
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, source.width - 1);
            // The order, row by row from the top left, fixes which index of the array each
            // neighbour has. The blur and the caller's weights both depend on it.
            destination.At(x, y) = MapChannels<Bgra<T>>(gather, above[left], above[x], above[right], row[left], row[x],
                                                        row[right], below[left], below[x], below[right]);
        }
    }
}

// Four times the blurred value of `middle`.
template <class T>
auto BinomialSum(T before, T middle, T after)
{
    // Bytes are promoted to int, so nothing overflows: one sum reaches at most 1020, and a sum of
    // three such sums 4080.
    return before + 2 * middle + after;
}

template <class T>
void Convolve(const Plane<Bgra<T>>& destination, const Plane<Bgra<T>>& source, const int* weights, int divisor)
{
    // Floats divide the weights. Bytes divide the sum, which a double holds exactly whatever the weights.
    constexpr bool kFloat = std::is_floating_point_v<T>;
    // For floats these are the finished factors, rounded to float; for bytes they are the plain
    // weights.
    std::array<double, kTaps> factors;
    for (int i = 0; i < kTaps; ++i)
        factors[i] =
            kFloat ? static_cast<float>(static_cast<double>(weights[i]) / divisor) : static_cast<double>(weights[i]);

    FilterNeighborhoods(destination, source, [&](const std::array<T, kTaps>& values) {
        // The initial value has to be a double, because inner_product accumulates in its type.
        const double sum = std::inner_product(factors.begin(), factors.end(), values.begin(), 0.0);
        // With nine weights of 1, a divisor of 9 and bytes of 100, the sum 900 is divided once and
        // gives exactly 100. Negative weights or a small divisor can leave the channel's range,
        // hence the clamping.
        return Saturate<T>(kFloat ? sum : sum / divisor);
    });
}

// Works in strips, so that the unfiltered row above always fits on the stack.
void BlurVertically(const Plane<VQRGBA>& plane)
{
    // One strip of 32-bit pixels takes 4096 bytes, however wide the plane is.
    constexpr int kStripWidth = 1024;
    const auto blur = [](auto... values) { return BinomialSum(values...) / 4; };
    std::array<VQRGBA, kStripWidth> above;
    for (int left = 0; left < plane.width; left += kStripWidth)
    {
        const int width = std::min(kStripWidth, plane.width - left);
        // Starting with a copy of the first row makes that row its own upper neighbour, the same
        // edge rule as at the bottom.
        std::copy_n(&plane.At(left, 0), width, above.begin());
        for (int y = 0; y < plane.height; ++y)
        {
            VQRGBA* row = &plane.At(left, y);
            const VQRGBA* below = &plane.At(left, std::min(y + 1, plane.height - 1));
            // The new value is computed before `exchange` stores it and hands the old one to
            // `above` for the next row. The row below is still unfiltered at this point. A column
            // of 0, 8, 0 becomes 2, 4, 2; without the saved 8 the last value would come out wrong.
            for (int x = 0; x < width; ++x)
                above[x] = std::exchange(row[x], MapChannels<VQRGBA>(blur, above[x], row[x], below[x]));
        }
    }
}

}  // namespace

HRESULT WINAPI VqDibBlur(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                         const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize)
{
    // Blurs each of the three rows, then blurs those sums vertically. Dividing only once, at the
    // end, means bytes are truncated only once: a lone 160 among zeros gives 640 / 16 = 40.
    const auto blur = [](const auto& v) {
        return BinomialSum(BinomialSum(v[0], v[1], v[2]), BinomialSum(v[3], v[4], v[5]),
                           BinomialSum(v[6], v[7], v[8])) /
               16;
    };
    return RunOnFrames({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                       [&](const auto& to, const auto& from) { FilterNeighborhoods(to, from, blur); });
}

HRESULT WINAPI VqDibFieldBlend(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                               const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize)
{
    return VqDibBlur(bits, bounds, stride, rect, sourceBits, sourceBounds, sourceStride, sourceRect, pixelSize);
}

HRESULT WINAPI VqDib3x3Convolution(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                   const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize,
                                   const int weights[9], int divisor)
{
    // The weights and the divisor are checked before the frames, so their errors take precedence.
    if (!weights)
        return E_POINTER;
    if (divisor == 0)
        return E_INVALIDARG;
    return RunOnFrames({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                       [&](const auto& to, const auto& from) { Convolve(to, from, weights, divisor); });
}

HRESULT WINAPI VqDibInterlaceFilter(void* bits, int width, int height, int stride, const RECT* rect, int /*ignored*/,
                                    int pixelSize)
{
    // The pixel size alone tells the two formats apart. BlurVertically keeps its saved row in
    // bytes, so it cannot take floats.
    if (pixelSize != sizeof(VQRGBA))
        return E_NOTIMPL;
    const RECT bounds{0, 0, width, height};
    // Only the clipped area is passed on, so pixels outside the rectangle do not bleed into its
    // edges.
    BlurVertically({RawFrame{bits, &bounds, stride, rect}.Area(ClipRect(rect, bounds), pixelSize)});
    return S_OK;
}
