// Converting between RGB and packed HSL, with the rounding that stored colours rely on.
#include "support/drawing/hsl.h"

#include <algorithm>

namespace
{

constexpr int kScale = 240;
constexpr int kHalf = kScale / 2;
constexpr int kThird = kScale / 3;
constexpr int kSixth = kScale / 6;
constexpr int kHueOfGray = 2 * kThird;
// Two more than the largest sum of two channels, so white has lightness 239. Stored colours rely on it.
constexpr int kChannelSumLimit = 512;

int DivideRounded(int dividend, int divisor)
{
    return (dividend + divisor / 2) / divisor;
}

// One channel, which moves between `low` and `high` around the hue circle.
int ChannelAt(int hue, int low, int high)
{
    if (hue >= kScale)
        hue -= kScale;

    int level = low;
    if (hue >= 0 && hue < kSixth)
        level += DivideRounded((high - low) * hue, kSixth);
    else if (hue >= kSixth && hue < kHalf)
        level = high;
    else if (hue >= kHalf && hue < 2 * kThird)
        level += DivideRounded((high - low) * (2 * kThird - hue), kSixth);
    return DivideRounded(level * 255, kScale);
}

}  // namespace

DWORD WINAPI VqRGBtoHSL(COLORREF color)
{
    const int red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
    const auto [low, high] = std::minmax({red, green, blue});
    const int sum = high + low, spread = high - low;

    const int lightness = DivideRounded(sum * kScale, kChannelSumLimit);
    if (spread == 0)
        return PackHsl(kHueOfGray, 0, lightness);
    const int saturation = DivideRounded(spread * kScale, lightness > kHalf ? kChannelSumLimit - sum : sum);

    const auto delta = [&](int channel) { return DivideRounded((high - channel) * kSixth, spread); };
    const int hue = red == high     ? delta(blue) - delta(green)
                    : green == high ? kThird + delta(red) - delta(blue)
                                    : 2 * kThird + delta(green) - delta(red);
    return PackHsl(hue < 0 ? hue + kScale : hue, saturation, lightness);
}

COLORREF WINAPI VqHSLtoRGB(DWORD hsl)
{
    const auto [hue, saturation, lightness] = UnpackHsl(hsl);
    if (saturation == 0)
    {
        const int gray = lightness * 255 / kScale;
        return RGB(gray, gray, gray);
    }

    const int high = lightness <= kHalf ? DivideRounded(lightness * (kScale + saturation), kScale)
                                        : lightness + saturation - DivideRounded(lightness * saturation, kScale);
    const int low = 2 * lightness - high;
    return RGB(ChannelAt(hue + kThird, low, high), ChannelAt(hue, low, high), ChannelAt(hue - kThird, low, high));
}
