// Desaturating by the mean of the colours or by lightness, and dithering to black and white by diffusing the error.
#include "imaging/filter/gray.h"

#include "imaging/color/hsl.h"

#include <vector>

using namespace imaging;

namespace
{

// The division truncates: 10, 20 and 31 add up to 61 and give 20.
BYTE GrayOf(const VQRGBA& pixel)
{
    return static_cast<BYTE>(SumOfColors(pixel) / 3);
}

float GrayOf(const VQRGBAFLOAT& pixel)
{
    return SumOfColors(pixel) * (1.0f / 3);
}

template <class Pixel>
Pixel WithoutSaturation(Pixel pixel)
{
    VQHSL hsl = ToHsl(pixel);
    hsl.saturation = 0;
    StoreHsl(pixel, hsl);
    return pixel;
}

// Overwrites whatever the buffer held, which must have room for the whole row. Float grays are
// brought to the byte scale, so that Dither needs one threshold only.
template <class Pixel>
void ReadGrays(std::span<Pixel> row, std::vector<int>& grays)
{
    std::ranges::transform(row, grays.begin(), [](const Pixel& pixel) {
        return kIsFloat<Pixel> ? FromUnit<BYTE>(GrayOf(pixel)) : static_cast<int>(GrayOf(pixel));
    });
}

template <class Pixel>
void Dither(const Plane<Pixel>& destination, const Plane<Pixel>& source)
{
    constexpr int kLightestBlack = 126;
    constexpr auto kWhite = PixelFromColor<Pixel>({1, 1, 1, 1});

    // The grays are ints because diffused errors can push them below 0 or above 255.
    std::vector<int> current(source.width);
    std::vector<int> next(source.width);
    ReadGrays(source.Row(0), current);
    // Each row passes errors to the one below, so the loop ends before the last row. Leaving out
    // the outer columns keeps `x - 1` and `x + 1` inside the buffers.
    for (int y = 0; y + 1 < source.height; ++y)
    {
        ReadGrays(source.Row(y + 1), next);
        for (int x = 1; x + 1 < source.width; ++x)
        {
            const bool white = current[x] > kLightestBlack;
            destination.At(x, y) = white ? kWhite : Pixel{};

            // A gray of 200 turns white with an error of -55. Right, below left and below get -24,
            // -10 and -17, and below right takes the remaining -4, so truncation loses nothing.
            const int error = white ? current[x] - kFullScale<BYTE> : current[x];
            const int right = error * 7 / 16;
            const int belowLeft = error * 3 / 16;
            const int below = error * 5 / 16;
            current[x + 1] += right;
            next[x - 1] += belowLeft;
            next[x] += below;
            next[x + 1] += error - right - belowLeft - below;
        }
        // The row below, with its errors already added, becomes the current one. The old buffer
        // needs no clearing, as ReadGrays refills it.
        current.swap(next);
    }
}

}  // namespace

HRESULT WINAPI VqDibDesaturate(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize, BOOL useHsl)
{
    return TransformFrame({bits, bounds, stride, rect}, pixelSize, [&]<class Pixel>(const Pixel& pixel) {
        const auto gray = GrayOf(pixel);
        // Alpha is kept, and a mean or lightness above it is cut down to it.
        return LimitColorsToAlpha(useHsl ? WithoutSaturation(pixel) : Pixel{gray, gray, gray, pixel.alpha});
    });
}

HRESULT WINAPI VqDibBiLevelDither(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                  const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize)
try
{
    return RunOnFrames({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                       [](const auto& to, const auto& from) { Dither(to, from); });
}
// The row buffers of Dither can fail to allocate; this turns the exception into an HRESULT at the
// API boundary.
CATCH_RETURN_HRESULT()
