// Flipping the rows of a rectangle, 4-bit pixels at its edges included, and swapping red with blue.
#include "imaging/paint/rearrange.h"

#include "imaging/dib/dib_view.h"
#include "support/kit/result.h"

using namespace imaging;

namespace
{

// The type is judged before the status, so a known type that the caller does not handle gives
// E_NOTIMPL whatever the status is.
HRESULT CheckDib(const DibView& dib, bool handled)
{
    if (!IsSupported(dib.Type()))
        return E_INVALIDARG;
    return handled ? dib.Status() : E_NOTIMPL;
}

void SwapBits(BYTE& a, BYTE& b, int mask)
{
    // Only the bits that differ under the mask are flipped in both: 0x12 and 0x34 with 0x0F become
    // 0x14 and 0x32.
    const auto difference = static_cast<BYTE>((a ^ b) & mask);
    a ^= difference;
    b ^= difference;
}

// With 4-bit pixels, the first and the last byte may be shared with pixels outside the rectangle.
void SwapRows(PixelCursor begin, PixelCursor end, BYTE* other)
{
    // A start at bit 4 swaps the low half of the byte alone, and both pointers step past it to
    // reach whole bytes.
    if (begin.bit != 0)
        SwapBits(*begin.byte++, *other++, 0xFF >> begin.bit);
    other = std::swap_ranges(begin.byte, end.byte, other);
    if (end.bit != 0)
        SwapBits(*end.byte, *other, ~(0xFF >> end.bit));
}

}  // namespace

HRESULT WINAPI VqDibFlip(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride, BOOL /*horizontal*/,
                         BOOL vertical)
{
    const DibView dib(header, bits, stride);
    const VQPIXELTYPE type = dib.Type();
    // The range test relies on the order of the type enumerators.
    RETURN_IF_FAILED(CheckDib(dib, (type >= VQPIXEL_PALETTE4 && type <= VQPIXEL_RGBA32) || type == VQPIXEL_RGBA64));
    if (!vertical)
        return S_OK;

    const RECT area = dib.Clip(rect);
    // The ends move inward until they meet: of 5 rows, 0 and 4 swap, then 1 and 3, and row 2
    // stays.
    for (int top = area.top, bottom = area.bottom - 1; top < bottom; ++top, --bottom)
        SwapRows(dib.At(area.left, top), dib.At(area.right, top), dib.At(area.left, bottom).byte);
    return S_OK;
}

HRESULT WINAPI VqDibSwapRB(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride)
{
    const DibView dib(header, bits, stride);
    RETURN_IF_FAILED(CheckDib(dib, dib.Type() == VQPIXEL_RGB24 || IsBgra32(dib.Type())));

    const RECT area = dib.Clip(rect);
    // Blue and red sit at the same offsets in 3-byte and 4-byte pixels, so only the step differs.
    const int pixelSize = dib.BitsPerPixel() / 8;
    for (int y = area.top; y < area.bottom; ++y)
    {
        BYTE* pixel = dib.At(area.left, y).byte;
        for (int x = area.left; x < area.right; ++x, pixel += pixelSize)
            std::swap(pixel[kBlue], pixel[kRed]);
    }
    return S_OK;
}
