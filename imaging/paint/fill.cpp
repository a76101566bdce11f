// Setting a rectangle to a colour through the exchange, and fading one toward a colour, edge pixels by coverage.
#include "imaging/paint/fill.h"

#include "imaging/exchange/dib_exchange.h"
#include "imaging/pixel/fixed.h"
#include "support/kit/geometry.h"
#include "support/kit/result.h"

using namespace imaging;

namespace
{

class ByteFade
{
public:
    // Expects `amount` already limited to 0 to 1. It is kept in two scales, because coverage works
    // in steps of 1 / 16384 and the final move in steps of 1 / 255.
    ByteFade(const VQRGBAFLOAT& color, float amount)
        : m_color(MapChannels<Bgra<LONGLONG>>([](double c) { return TruncateToInt(c * kFullScale<BYTE>); }, color)),
          m_fixedAmount(static_cast<int>(amount * kFixedOne)), m_byteAmount(FromUnit<BYTE>(amount))
    {}

    VQRGBA operator()(const VQRGBA& pixel, int rowCoverage, int columnCoverage) const
    {
        // Dividing between the two products keeps them within an int: each is at most 16384 *
        // 16384, or 2^28.
        const int covered = m_fixedAmount * rowCoverage / kFixedOne * columnCoverage / kFixedOne;
        // Full coverage takes the amount scaled straight from the float, as going through 14 bits
        // can lose a step: 0.2 is 51 directly, but 3276 * 255 / 16384 = 50. Half coverage of an
        // amount of 1 gives 127.
        const int amount = covered == m_fixedAmount ? m_byteAmount : covered * kFullScale<BYTE> / kFixedOne;
        return MapChannels<VQRGBA>([&](BYTE from, LONGLONG to) { return MoveTowardRounded(from, to, amount); }, pixel,
                                   m_color);
    }

private:
    Bgra<LONGLONG> m_color;  // As given: a colour beyond white pulls harder, and only the result is clamped.
    int m_fixedAmount;
    int m_byteAmount;
};

struct FloatFade
{
    VQRGBAFLOAT color;
    float amount;

    VQRGBAFLOAT operator()(const VQRGBAFLOAT& pixel, int rowCoverage, int columnCoverage) const
    {
        const float covered = amount * FixedToFloat(rowCoverage) * FixedToFloat(columnCoverage);
        return MapChannels<VQRGBAFLOAT>([&](float from, float to) { return MoveToward(from, to, covered); }, pixel,
                                        color);
    }
};

template <class Pixel, class Fade>
void ApplyFade(const DibView& dib, const FixedRect& rect, bool colorOnly, const Fade& fade)
{
    // Clipping comes before the runs are made, so the indices stay inside the image, and a pixel
    // at the image's border is not counted as partly covered because the rectangle goes on beyond
    // it.
    const FixedRect whole = FixedRect::Whole(dib.Size());
    const Interval x = rect.x.Intersect(whole.x);
    const Interval y = rect.y.Intersect(whole.y);
    if (x.Length() <= 0 || y.Length() <= 0)
        return;

    const Plane<Pixel> plane{dib.Area(dib.Bounds())};
    // An x from 1.5 to 3.25 becomes pixels 1 to 3, with coverages of 8192, 16384 and 4096.
    const PixelRun columns(x);
    const PixelRun rows(y);
    for (int j = 0; j < rows.count; ++j)
        for (int i = 0; i < columns.count; ++i)
        {
            Pixel& pixel = plane.At(columns.first + i, rows.first + j);
            Pixel faded = fade(pixel, rows.Coverage(j), columns.Coverage(i));
            // `fade` moves alpha as well, so the old one is put back before the pixel is
            // overwritten.
            if (colorOnly)
                faded.alpha = pixel.alpha;
            pixel = faded;
        }
}

}  // namespace

HRESULT WINAPI VqDibSet(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride, float red,
                        float green, float blue, float alpha, DWORD flags)
try
{
    const DibView dib(header, bits, stride);
    RETURN_IF_FAILED(dib.Status());
    const RECT area = dib.Clip(PixelRect(rect, flags).Get());
    if (IsRectEmpty(&area))
        return S_OK;

    DibExchange exchange;
    // The DIB is both ends of the exchange. PixelRect has already been given VQDIB_FIXEDRECTS,
    // which is no exchange flag, so it is taken out.
    RETURN_IF_FAILED(exchange.Open(dib, dib, flags & ~VQDIB_FIXEDRECTS));
    // The colour is converted once, to the exchange's working type, and one row of it serves every
    // line. In bytes, 1.5 becomes 382 and wraps to 126.
    VQWORKPIXEL color{};
    exchange.WithFormat([&]<class T>(T) {
        As<T>(color) = MapChannels<Bgra<T>>(FromUnitUnclamped<T>, VQRGBAFLOAT{blue, green, red, alpha});
    });

    const WorkingRow row(Width(area), color);
    for (int y = area.top; y < area.bottom; ++y)
        exchange.Write(area.left, y, row);
    return S_OK;
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqDibFillRect(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride,
                             const VQRGBAFLOAT* color, DWORD flags)
{
    if (!color)
        return E_POINTER;
    return VqDibSet(header, bits, rect, stride, color->red, color->green, color->blue, color->alpha, flags);
}

HRESULT WINAPI VqDibFillRectChannel(int, int, int, int, int, int, int)
{
    return E_NOTIMPL;
}

HRESULT WINAPI VqDibFadeToColor(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride,
                                const VQRGBAFLOAT* color, float amount, BOOL colorOnly, DWORD flags)
{
    const DibView dib(header, bits, stride);
    RETURN_IF_FAILED(dib.Status());
    if (!color)
        return E_POINTER;

    // Whole pixels are scaled to the same 14-bit units, so their edges come out fully covered and
    // one loop serves both kinds of rectangle.
    const FixedRect area =
        FixedRect::From(rect, flags & VQDIB_FIXEDRECTS ? RectUnit::SubPixel : RectUnit::Pixel, dib.Size());
    // Out of range becomes 0 or 1, and NaN becomes 0, before ByteFade converts the amount to
    // integers.
    amount = Saturate<float>(amount);
    if (IsBgra32(dib.Type()))
        ApplyFade<VQRGBA>(dib, area, colorOnly, ByteFade(*color, amount));
    else if (dib.Type() == VQPIXEL_RGBAFLOAT)
        ApplyFade<VQRGBAFLOAT>(dib, area, colorOnly, FloatFade{*color, amount});
    else
        return E_NOTIMPL;
    return S_OK;
}
