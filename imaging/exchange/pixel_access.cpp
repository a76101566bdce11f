// Reading and writing one pixel of a DIB through the exchange.
#include "imaging/exchange/pixel_access.h"

#include "imaging/exchange/dib_exchange.h"
#include "support/kit/result.h"

using namespace imaging;

namespace
{

// Moves one pixel through an exchange that is opened afresh for each call and dropped at its end.
// Both directions first validate the DIB, the position and the colour pointer together. The wide
// bit survives the expansion of the mode, so working pixels have the 16-bit form of the caller's
// colour and are copied without conversion.
constexpr DWORD kAccessFlags = VQXCHG_MODE_GOOD | VQXCHG_WIDE;

HRESULT CheckAccess(const DibView& dib, int x, int y, const VQRGBA16* color, HRESULT outside)
{
    RETURN_IF_FAILED(dib.Status());
    if (x < 0 || y < 0 || x >= dib.Width() || y >= dib.Height())
        return outside;
    // Tested last, so a position outside the image is reported even when the colour pointer is
    // null as well.
    return color ? S_OK : E_POINTER;
}

}  // namespace

HRESULT WINAPI VqDibGetPixel(const BITMAPINFOHEADER* header, const void* bits, int stride, int x, int y,
                             VQRGBA16* color)
{
    const DibView dib(header, bits, stride);
    RETURN_IF_FAILED(CheckAccess(dib, x, y, color, E_NOTIMPL));

    DibExchange exchange;
    RETURN_IF_FAILED(exchange.OpenForReading(dib, dib.Type(), kAccessFlags));
    VQWORKPIXEL pixel[1];
    exchange.Read(x, y, pixel);
    *color = pixel[0].wide;
    return S_OK;
}

HRESULT WINAPI VqDibSetPixel(const BITMAPINFOHEADER* header, void* bits, int stride, int x, int y,
                             const VQRGBA16* color)
{
    const DibView dib(header, bits, stride);
    RETURN_IF_FAILED(CheckAccess(dib, x, y, color, E_INVALIDARG));

    DibExchange exchange;
    RETURN_IF_FAILED(exchange.Open(dib, dib, kAccessFlags));
    // The inner braces initialise the first member of the union, which is the wide one.
    const VQWORKPIXEL pixel[] = {{*color}};
    exchange.Write(x, y, pixel);
    return S_OK;
}
