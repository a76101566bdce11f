// Premultiplying, limiting colours to alpha, taking out a matte, and preparing alpha by its mode.
#include "imaging/raw/alpha.h"

#include "imaging/raw/set.h"

using namespace imaging;

namespace
{

// The shift divides by 256, not 255: 200 at alpha 128 gives 100, and 255 at alpha 255 gives 254.
// The int result leaves RemoveMatte room for negative values.
int TimesAlpha(BYTE color, BYTE alpha)
{
    return color * alpha >> 8;
}

float TimesAlpha(float color, float alpha)
{
    return color * alpha;
}

// A composited colour is the premultiplied one plus matte * (1 - alpha), so the matte's share is
// subtracted again. For bytes, colour 150 over matte 200 at alpha 128 gives 150 - 200 + 100 = 50.
template <class T>
Bgra<T> RemoveMatte(const Bgra<T>& pixel, const Bgra<T>& matte)
{
    return LimitColorsToAlpha(
        MapColors([&](T color, T behind) { return Saturate<T>(color - behind + TimesAlpha(behind, pixel.alpha)); },
                  pixel, matte));
}

}  // namespace

HRESULT WINAPI VqDibPremultiply(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize)
{
    return TransformFrame({bits, bounds, stride, rect}, pixelSize, [](const auto& pixel) {
        return MapColors([&](auto color) { return TimesAlpha(color, pixel.alpha); }, pixel);
    });
}

HRESULT WINAPI VqDibPatchPreMultiplied(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize)
{
    return TransformFrame({bits, bounds, stride, rect}, pixelSize,
                          [](const auto& pixel) { return LimitColorsToAlpha(pixel); });
}

HRESULT WINAPI VqDibPrepAlphaImage(void* bits, const RECT* bounds, int stride, const RECT* rect, BOOL /*ignored*/,
                                   const VQMATTE* matte, int pixelSize)
{
    const VQRGBAFLOAT color = matte ? VQRGBAFLOAT{matte->blue, matte->green, matte->red, 0} : VQRGBAFLOAT{};
    // A black or absent matte adds nothing to a colour, so limiting is all that is left to do.
    // Written as a negation, the test also sends a NaN sum this way.
    if (!(SumOfColors(color) > 0))
        return VqDibPatchPreMultiplied(bits, bounds, stride, rect, pixelSize);

    return RunOnFrame({bits, bounds, stride, rect}, pixelSize, [&]<class Pixel>(const Plane<Pixel>& plane) {
        // The matte comes as floats and is converted once to the pixel's own scale, before the
        // loop.
        const auto behind = FromUnitColor<Pixel>(color);
        ForEachPixel(plane, [&](Pixel& pixel) { pixel = RemoveMatte(pixel, behind); });
    });
}

HRESULT WINAPI VqDibPrepAlpha(void* bits, int width, int height, int stride, const RECT* rect, VQALPHAMODE mode,
                              const VQMATTE* matte, int pixelSize)
{
    // The buffer's corner is pixel (0, 0) here, so rect counts from there.
    const RECT bounds{0, 0, width, height};
    switch (mode)
    {
    case VQALPHA_UNDEFINED:
    case VQALPHA_NONE: return VqDibChannelSet(bits, &bounds, stride, rect, pixelSize, kAlpha, 1.0);
    case VQALPHA_STRAIGHT: return VqDibPremultiply(bits, &bounds, stride, rect, pixelSize);
    case VQALPHA_PREMULTIPLIED:
    case VQALPHA_PREMULTIPLIED_DIRTY:
        // Both modes take the same path, since the flag that tells them apart is ignored by the
        // callee.
        return VqDibPrepAlphaImage(bits, &bounds, stride, rect, mode == VQALPHA_PREMULTIPLIED_DIRTY, matte, pixelSize);
    }
    // Reached only by a value outside the enumeration, with the pixels untouched.
    return E_NOTIMPL;
}
