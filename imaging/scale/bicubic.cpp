// The bicubic kernel: a vertical pass over the columns that the taps read, then a horizontal one into the canvas.
#include "imaging/scale/kernels.h"

#include <functional>

namespace imaging
{
namespace
{

// What the vertical pass leaves: not clamped, since the cubic overshoots.
template <class Pixel>
using Intermediate = Bgra<std::conditional_t<kIsFloat<Pixel>, float, int>>;

// finish(the weighted sum of the four), for each channel.
template <class Result, class Weights, class Input, class Finish>
Result Convolve(const Weights& w, const Input& p0, const Input& p1, const Input& p2, const Input& p3, Finish finish)
{
    return MapChannels<Result>(
        [&](auto a, auto b, auto c, auto d) {
            const auto sum = w[0] * a + w[1] * b + w[2] * c + w[3] * d;
            if constexpr (kIsFloat<Input>)
                return finish(sum);
            else
                return finish((sum + kFixedOne / 2) / kFixedOne);
        },
        p0, p1, p2, p3);
}

// The source columns that any tap reads, in order. The taps are changed to index this list.
std::vector<int> CollectColumns(std::vector<CubicTaps>& columns)
{
    std::vector<int> used;
    for (CubicTaps& taps : columns)
        for (int& pixel : taps.pixels)
        {
            if (used.empty() || pixel > used.back())
                used.push_back(pixel);
            pixel = static_cast<int>(std::ranges::lower_bound(used, pixel) - used.begin());
        }
    return used;
}

}  // namespace

template <class Pixel>
void ScaleBicubic(const Plane<Pixel>& source, std::vector<CubicTaps> columns, const std::vector<CubicTaps>& rows,
                  const Canvas<Pixel>& canvas)
{
    const std::vector<int> used = CollectColumns(columns);
    std::vector<Intermediate<Pixel>> line(used.size());

    for (int j = 0; j < canvas.Rows(); ++j)
    {
        const auto weights = rows[j].Weights<Pixel>();
        const auto row = [&](int k) { return &source.At(0, rows[j].pixels[k]); };
        const Pixel* const window[] = {row(0), row(1), row(2), row(3)};
        std::ranges::transform(used, line.begin(), [&](int x) {
            return Convolve<Intermediate<Pixel>>(weights, window[0][x], window[1][x], window[2][x], window[3][x],
                                                 std::identity{});
        });

        canvas.PutRow(j, [taps = columns.data(), line = line.data()](int i) {
            const auto& [a, b, c, d] = taps[i].pixels;
            return Convolve<Pixel>(taps[i].template Weights<Pixel>(), line[a], line[b], line[c], line[d],
                                   [](auto value) { return Saturate<typename Pixel::Value>(value); });
        });
    }
}

template void ScaleBicubic(const Plane<VQRGBA>&, std::vector<CubicTaps>, const std::vector<CubicTaps>&,
                           const Canvas<VQRGBA>&);
template void ScaleBicubic(const Plane<VQRGBAFLOAT>&, std::vector<CubicTaps>, const std::vector<CubicTaps>&,
                           const Canvas<VQRGBAFLOAT>&);

}  // namespace imaging
