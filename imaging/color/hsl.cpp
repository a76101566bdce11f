// Converting pixels of each width to hue, saturation and lightness and back.
#include "imaging/color/hsl.h"

#include <optional>

using namespace imaging;

namespace
{

// Converts pixels to hue, saturation and lightness and back in double precision, so that both
// widths share one calculation. ToHsl scales the channels and asks HueOf for the position in
// sextants. StoreHsl has ToColor rebuild the channels and then converts them to the pixel's width.
// The exported functions only pick the template instance.
constexpr int kSextants = 6;

// In sextants from 0 to 6. Where two channels tie, red goes before green and green before blue.
double HueOf(const VQRGBADOUBLE& color, double least, double most)
{
    // 0 for the strongest channel and 1 for the weakest. The caller must have ruled out greys,
    // where most - least is 0.
    const auto lack = MapColors([&](double channel) { return (most - channel) / (most - least); }, color);
    if (color.red == most)
        return color.green == least ? 5 + lack.blue : 1 - lack.green;
    if (color.green == most)
        return color.blue == least ? 1 + lack.red : 3 - lack.blue;
    return color.red == least ? 3 + lack.green : 5 - lack.red;
}

// Nothing for a hue off the circle.
std::optional<VQRGBADOUBLE> ToColor(const VQHSL& hsl)
{
    const auto [hue, saturation, lightness, alpha] = hsl;
    const double most =
        lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    // Keeps the division by most below from meeting 0. It comes before the sextant is chosen, so
    // black is stored whatever the hue.
    if (most <= 0)
        return VQRGBADOUBLE{0, 0, 0, alpha};

    const double least = 2 * lightness - most;
    const int sextant = TruncateToInt(hue * kSextants);
    // Hue 0.25 at saturation 1 and lightness 0.5 gives most 1 and least 0. Its 1.5 sextants leave
    // a fraction of 0.5, so falling is 0.5 and case 1 yields red 0.5, green 1 and blue 0.
    const double swing = most * ((most - least) / most) * (hue * kSextants - sextant);
    const double rising = least + swing;
    const double falling = most - swing;
    switch (sextant)
    {
    case 0:
    case kSextants: return VQRGBADOUBLE{least, rising, most, alpha};
    case 1: return VQRGBADOUBLE{least, most, falling, alpha};
    case 2: return VQRGBADOUBLE{rising, most, least, alpha};
    case 3: return VQRGBADOUBLE{most, falling, least, alpha};
    case 4: return VQRGBADOUBLE{most, least, rising, alpha};
    case 5: return VQRGBADOUBLE{falling, least, most, alpha};
    default: return std::nullopt;
    }
}

}  // namespace

template <class T>
VQHSL imaging::ToHsl(const Bgra<T>& pixel)
{
    const auto color = MapChannels<VQRGBADOUBLE>([](double channel) { return channel / kFullScale<T>; }, pixel);
    // The list form of minmax returns copies that still equal a channel exactly, as the
    // comparisons in HueOf need.
    const auto [least, most] = std::minmax({color.red, color.green, color.blue});
    const double lightness = (most + least) / 2;
    if (lightness <= 0 || most == least)
        return {0, 0, lightness, color.alpha};

    const double saturation = (most - least) / (lightness <= 0.5 ? most + least : 2 - most - least);
    const double hue = HueOf(color, least, most) / kSextants;
    // Pure red leaves HueOf as 5 + 1 = 6 sextants, a full turn, which is stored as 0.
    return {hue < 1 ? hue : 0, saturation, lightness, color.alpha};
}

template <class T>
void imaging::StoreHsl(Bgra<T>& pixel, const VQHSL& hsl)
{
    if (const auto color = ToColor(hsl))
        pixel = PixelFromColor<Bgra<T>>(*color);
    else
        pixel.alpha = PixelFromColor<Bgra<T>>({0, 0, 0, hsl.alpha}).alpha;
}

// The template bodies are defined in this source file, so another width needs its own instances
// here.
template VQHSL imaging::ToHsl(const VQRGBA&);
template VQHSL imaging::ToHsl(const VQRGBAFLOAT&);
template void imaging::StoreHsl(VQRGBA&, const VQHSL&);
template void imaging::StoreHsl(VQRGBAFLOAT&, const VQHSL&);

void WINAPI VQRGBA_To_VQHSL(VQHSL* hsl, const VQRGBA* color)
{
    *hsl = ToHsl(*color);
}

void WINAPI VQRGBAFLOAT_To_VQHSL(VQHSL* hsl, const VQRGBAFLOAT* color)
{
    *hsl = ToHsl(*color);
}

void WINAPI VQDIBPIXEL_To_VQHSL(VQHSL* hsl, const VQDIBPIXEL* color)
{
    VQRGBAFLOAT_To_VQHSL(hsl, color);
}

void WINAPI VQHSL_To_VQRGBA(VQRGBA* color, const VQHSL* hsl)
{
    StoreHsl(*color, *hsl);
}

void WINAPI VQHSL_To_VQRGBAFLOAT(VQRGBAFLOAT* color, const VQHSL* hsl)
{
    StoreHsl(*color, *hsl);
}

void WINAPI VQHSL_To_VQDIBPIXEL(VQDIBPIXEL* color, const VQHSL* hsl)
{
    VQHSL_To_VQRGBAFLOAT(color, hsl);
}
