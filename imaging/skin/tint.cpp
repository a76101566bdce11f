// Tinting an image with the caption's colour or another, after shifting its hue and saturation, and intensifying.
#include "imaging/skin/tint.h"

#include "imaging/color/hsl.h"
#include "imaging/dib/dib_view.h"
#include "imaging/overlay/overlay.h"

using namespace imaging;

namespace
{

// Recolours pixels by way of HSL and back, keeping the alpha of each. VqSkin_TintDib settles the
// tint once, then shifts each pixel of the clipped area before blending, so that the tint itself
// is never shifted. Intensify works on a single pixel and needs no tint.
VQHSL ToHsl(const VQRGBA& pixel)
{
    VQHSL hsl;
    VQRGBA_To_VQHSL(&hsl, &pixel);
    return hsl;
}

// Alpha may lose a step on its way through HSL, so it is kept apart.
void SetColor(VQRGBA& pixel, const VQHSL& hsl)
{
    const BYTE alpha = pixel.alpha;
    VQHSL_To_VQRGBA(&pixel, &hsl);
    pixel.alpha = alpha;
}

VQRGBA CaptionColor()
{
    constexpr double kLeastSaturation = 0.1;
    constexpr VQRGBA kLightBlue{255, 190, 140, 0};
    // The middle of the caption's gradient, channel by channel: 100 and 201 give 150.
    const VQRGBA mean = MapColors([](int left, int right) { return (left + right) / 2; },
                                  FromColorRef(GetSysColor(COLOR_ACTIVECAPTION)),
                                  FromColorRef(GetSysColor(COLOR_GRADIENTACTIVECAPTION)));
    return ToHsl(mean).saturation < kLeastSaturation ? kLightBlue : mean;
}

void ShiftColor(VQRGBA& pixel, BYTE saturationLoss, BYTE hueShift)
{
    VQHSL hsl = ToHsl(pixel);
    // A loss of 51 leaves 204/255, or four fifths, of the saturation; 255 leaves grey.
    hsl.saturation = hsl.saturation * (255 - saturationLoss) / 255;
    // Hue is a fraction of a turn: 0.9 shifted by 51 gives 1.1, which wraps to 0.1. The shift is
    // at most one turn, so one subtraction is enough.
    hsl.hue += hueShift / 255.0;
    if (hsl.hue > 1)
        hsl.hue -= 1;
    SetColor(pixel, hsl);
}

}  // namespace

BOOL WINAPI VqSkin_TintDib(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, DWORD flags, COLORREF color)
{
    const DibView dib(header, bits);
    if (FAILED(dib.Status()) || dib.BitsPerPixel() != 32)
        return FALSE;

    VQRGBA tint = color == VQSKIN_CAPTION_COLOR ? CaptionColor() : FromColorRef(color);
    tint.alpha = LOBYTE(flags);
    const BYTE saturationLoss = HIBYTE(LOWORD(flags));
    const BYTE hueShift = HIBYTE(HIWORD(flags));
    const tVQOVERLAY* overlay = VqOverlay_GetCompositor(VQOVERLAY_OVERLAY);

    ForEachPixel(Plane<VQRGBA>{dib.Area(dib.Clip(rect))}, [&](VQRGBA& pixel) {
        const BYTE alpha = pixel.alpha;
        // With both at 0 the pixel is spared the trip through HSL.
        if (saturationLoss || hueShift)
            ShiftColor(pixel, saturationLoss, hueShift);
        overlay->blendPixel(&pixel, &tint, tint.alpha);
        pixel.alpha = alpha;
    });
    return TRUE;
}

void imaging::Intensify(VQRGBA& pixel)
{
    constexpr double kNearlyGray = 0.05;
    constexpr double kSaturationGain = 0.25;
    constexpr double kLightnessLoss = 0.1;
    VQHSL hsl = ToHsl(pixel);
    // Below this the hue means little, and more saturation would bring out a colour nobody saw.
    if (hsl.saturation > kNearlyGray)
        hsl.saturation = std::min(hsl.saturation + kSaturationGain, 1.0);
    hsl.lightness = std::max(hsl.lightness - kLightnessLoss, 0.0);
    SetColor(pixel, hsl);
}
