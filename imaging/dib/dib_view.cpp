// Taking a caller's DIB with its defaults, checking that it can be worked on, and its rectangles, areas and palette.
#include "imaging/dib/dib_view.h"

#include "imaging/pixel/fixed.h"

namespace imaging
{

// Resolves a caller's header, bits and stride once, in the constructor, which accepts a null
// header; Status must succeed before the geometry or palette is used, since those read the header
// unchecked.
DibView::DibView(const BITMAPINFOHEADER* header, const void* bits, int stride)
    : m_header(header), m_type(VqGetPixelType(header)), m_bits(header ? DibGetBits(header, bits) : nullptr),
      m_stride(header ? DibGetStride(header, stride) : 0)
{}

HRESULT DibView::Status() const
{
    if (!m_header)
        return E_POINTER;
    // Run-length data needs its own test, since VqGetPixelType gives it the type of plain RGB of
    // the same depth.
    if (!IsSupported(m_type) || IsRunLength(*m_header))
        return E_NOTIMPL;
    // INT_MIN is refused because Area negates the stride.
    if (Width() < 0 || Height() < 0 || (Width() > 0 && m_stride == 0) || m_stride == INT_MIN)
        return E_INVALIDARG;
    return S_OK;
}

RECT DibView::Clip(const RECT* rect) const
{
    return ClipRect(rect, Bounds());
}

RawArea DibView::Area(const RECT& rect) const
{
    return {At(rect.left, rect.top).byte, rect.right - rect.left, rect.bottom - rect.top, -m_stride};
}

std::span<VQRGBA> DibView::Palette() const
{
    const DWORD addressable = 1u << std::min(BitsPerPixel(), 8);
    // For a 4-bit palette type under BI_RGB, a count of 0 means 16 entries, and a count of 200 is
    // cut to 16.
    const bool implied = UsesPalette(m_type) && m_header->biClrUsed == 0 && m_header->biCompression == BI_RGB;
    const BYTE* entries = reinterpret_cast<const BYTE*>(m_header) + m_header->biSize;
    return {reinterpret_cast<VQRGBA*>(const_cast<BYTE*>(entries)),
            implied ? addressable : std::min(m_header->biClrUsed, addressable)};
}

PixelRect::PixelRect(const RECT* rect, DWORD flags)
{
    if (rect)
        m_rect = flags & VQDIB_FIXEDRECTS ? TruncateRect(*rect) : *rect;
}

}  // namespace imaging
