// Blending toward a colour, setting colours or one channel, and a channel's operation in place.
#include "imaging/raw/set.h"

using namespace imaging;

HRESULT WINAPI VqDibBlendWithColor(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                   const VQRGBADOUBLE* color)
{
    // Tested before the frame is looked at, so a null colour gives E_POINTER whatever the other
    // arguments are.
    if (!color)
        return E_POINTER;
    return RunOnFrame({bits, bounds, stride, rect}, pixelSize, [&]<class T>(const Plane<Bgra<T>>& plane) {
        if constexpr (std::is_floating_point_v<T>)
        {
            // Floats move toward the double colour itself, and are rounded once.
            const auto target = FromUnitColor<VQRGBADOUBLE>(*color);
            // The step is computed in double and narrowed to T only on assignment. From 0.2 toward
            // 0.6 with alpha 0.25 gives 0.3.
            ForEachPixel(plane, [&](Bgra<T>& pixel) {
                pixel = MapColors([&](T from, double to) { return from + (to - from) * target.alpha; }, pixel, target);
            });
        }
        else
        {
            // For integer channels the colour and its alpha are converted once to the pixel's own
            // type, so the loop moves between two T values by a T alpha.
            const auto target = FromUnitColor<Bgra<T>>(*color);
            ForEachPixel(plane, [&](Bgra<T>& pixel) {
                pixel = MapColors([&](T from, T to) { return MoveToward(from, to, target.alpha); }, pixel, target);
            });
        }
    });
}

HRESULT WINAPI VqDibSetUnscaled(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize, double red,
                                double green, double blue, double alpha)
{
    // The members lie in the order blue, green, red, alpha, while the arguments begin with red.
    const VQRGBADOUBLE color{blue, green, red, alpha};
    return RunOnFrame({bits, bounds, stride, rect}, pixelSize, [&]<class Pixel>(const Plane<Pixel>& plane) {
        // Converted before the loop, so the pixels all receive the identical value.
        const auto fill = PixelFromColor<Pixel>(color);
        ForEachPixel(plane, [&](Pixel& pixel) { pixel = fill; });
    });
}

HRESULT WINAPI VqDibChannelSet(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize, int channel,
                               double value)
{
    return RunOnFrame({bits, bounds, stride, rect}, pixelSize, [&]<class T>(const Plane<Bgra<T>>& plane) {
        // For bytes, 2.0 becomes 510 and is stored as 254, its low eight bits.
        const T stored = FromUnitUnclamped<T>(value);
        ForEachPixel(plane, [&](Bgra<T>& pixel) { ChannelOf(pixel, channel) = stored; });
    });
}

HRESULT WINAPI VqDibChannelInPlaceOp(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                     int channel, VQCHANNELPROC callback, void* context)
{
    // A null callback is refused before any pixel is visited.
    if (!callback)
        return E_POINTER;
    return RunOnFrame({bits, bounds, stride, rect}, pixelSize, [&](const auto& plane) {
        // The pointer leads straight into the buffer, so whatever the callback writes is the new
        // channel value. It points to a BYTE or a float depending on the pixel size, which the
        // callback is not told; `context` has to carry that if it matters.
        ForEachPixel(plane, [&](auto& pixel) { callback(&ChannelOf(pixel, channel), context); });
    });
}

HRESULT WINAPI VqDibLine(int, int, int, int, int, int, int, int, int, int, int, int, int, int)
{
    return E_NOTIMPL;
}

HRESULT WINAPI VqDibChannelLine(int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int)
{
    return E_NOTIMPL;
}
