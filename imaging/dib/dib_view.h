// The header, bits and stride that a caller passes for one DIB, with the defaults filled in.
#pragma once

#include "imaging/dib/dib.h"
#include "imaging/raw/plane.h"

#include <optional>
#include <span>

// In the flags of the DIB operations: the rectangles are in 14-bit fixed point.
constexpr DWORD VQDIB_FIXEDRECTS = 0x01000000;

namespace imaging
{

// Where a pixel starts: its byte, and for the narrow types its first bit, counted from the most significant.
struct PixelCursor
{
    BYTE* byte;
    int bit;

    PixelCursor Advanced(LONGLONG bits) const
    {
        const LONGLONG total = bit + bits;
        return {byte + (total >> 3), static_cast<int>(total & 7)};
    }
};

// Owns nothing. Coordinates count from the top row, although the rows are stored from the bottom up.
class DibView
{
public:
    DibView() = default;
    explicit DibView(const BITMAPINFOHEADER* header, const void* bits = nullptr, int stride = 0);

    // E_POINTER without a header, E_NOTIMPL for an unsupported type, E_INVALIDARG for a negative or impossible size.
    HRESULT Status() const;

    const BITMAPINFOHEADER* Header() const { return m_header; }
    VQPIXELTYPE Type() const { return m_type; }
    int BitsPerPixel() const { return m_header->biBitCount; }
    int Width() const { return m_header->biWidth; }
    int Height() const { return m_header->biHeight; }
    SIZE Size() const { return {Width(), Height()}; }
    RECT Bounds() const { return {0, 0, Width(), Height()}; }

    BYTE* Bits() const { return m_bits; }    // The bottom row.
    int Stride() const { return m_stride; }  // From a row to the one above it.
    BYTE* Row(int y) const { return OffsetAddress(m_bits, Height() - 1 - y, m_stride); }
    PixelCursor At(int x, int y) const { return PixelCursor{Row(y), 0}.Advanced(LONGLONG{x} * BitsPerPixel()); }

    // The part of `rect` that lies in the image; null is the whole image.
    RECT Clip(const RECT* rect) const;

    // A rectangle inside the image as top-down memory, for the types of whole bytes.
    RawArea Area(const RECT& rect) const;

    // The entries behind the header, as far as a pixel can name them.
    std::span<VQRGBA> Palette() const;

private:
    const BITMAPINFOHEADER* m_header = nullptr;
    VQPIXELTYPE m_type = VQPIXEL_UNSUPPORTED;
    BYTE* m_bits = nullptr;
    int m_stride = 0;
};

// A caller's optional rectangle in whole pixels, whichever unit VQDIB_FIXEDRECTS says it came in.
class PixelRect
{
public:
    PixelRect(const RECT* rect, DWORD flags);

    const RECT* Get() const { return m_rect ? &*m_rect : nullptr; }
    RECT Or(const RECT& whole) const { return m_rect.value_or(whole); }

private:
    std::optional<RECT> m_rect;
};

}  // namespace imaging
