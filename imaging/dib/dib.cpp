// Where a DIB's rows begin and how far apart they lie, headers for each pixel type, DIB blocks, and palette entries.
#include "imaging/dib/dib.h"

#include "support/kit/result.h"

#include <cstring>

using namespace imaging;

namespace
{

// Builds and measures packed DIBs. VqDibAlloc has VqVideo_InitBitmapInfo fill a header with its
// masks or palette on the stack, then copies everything before the rows into one cleared global
// block. DibGetBits and VqDibAlloc both ask OffsetOfRows where the pixels begin, so the two agree.
// Sizes are worked out in 64 bits and checked before they are narrowed.
struct HeaderWithPalette
{
    BITMAPINFOHEADER header;
    VQRGBA palette[kMaxPaletteEntries];
};

// Leaves room for the largest header and palette, so that an accepted image size plus the offset
// of its rows still fits an int.
constexpr LONGLONG kMaxImageSize = INT_MAX - sizeof(HeaderWithPalette);

// Rounds a row up to whole DWORDs: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 DWORDs,
// so 16 bytes.
LONGLONG AlignedStride(int bitsPerPixel, int width)
{
    return (LONGLONG{bitsPerPixel} * width + 31) / 32 * 4;
}

int CountPaletteEntries(const PixelFormat& format, const VQRGBA* palette, int requested)
{
    if (format.compression == BI_BITFIELDS)
        return 0;
    if (!palette && requested <= 0 && format.bitsPerPixel <= 8)
        return (1 << format.bitsPerPixel) - 1;
    return std::max(requested, 0);
}

}  // namespace

size_t imaging::OffsetOfRows(const BITMAPINFOHEADER& header)
{
    if (header.biCompression == BI_BITFIELDS)
        return sizeof header + sizeof(ColorMasks);
    // A zero biClrUsed means a full table only for plain RGB of up to 8 bits: 4 bits give 16
    // entries, so rows behind a 40-byte header begin at 40 + 64 = 104.
    const bool fullPalette =
        header.biCompression == BI_RGB && header.biClrUsed == 0 && header.biBitCount >= 1 && header.biBitCount <= 8;
    return header.biSize + sizeof(VQRGBA) * (fullPalette ? 1u << header.biBitCount : header.biClrUsed);
}

int imaging::DibGetStride(const BITMAPINFOHEADER* header, int stride)
{
    if (stride != 0)
        return stride;
    const LONGLONG aligned = AlignedStride(header->biBitCount, header->biWidth);
    return aligned > 0 && aligned <= kMaxImageSize ? static_cast<int>(aligned) : 0;
}

BYTE* imaging::DibGetBits(const BITMAPINFOHEADER* header, const void* bits)
{
    if (!bits)
        bits = reinterpret_cast<const BYTE*>(header) + OffsetOfRows(*header);
    return static_cast<BYTE*>(const_cast<void*>(bits));
}

void* imaging::AllocateMovableBlock(size_t size)
{
    UniqueGlobal block(GlobalAlloc(GHND, size));
    void* memory = block ? GlobalLock(block.Get()) : nullptr;
    if (memory)
        block.Release();
    return memory;
}

HRESULT WINAPI VqVideo_InitBitmapInfo(BITMAPINFOHEADER* header, VQPIXELTYPE type, int width, int height,
                                      const VQRGBA* palette, int paletteCount, DWORD* imageSize)
{
    if (!header || !IsSupported(type) || width < 0 || height < 0)
        return E_INVALIDARG;
    const PixelFormat format = FormatOf(type);
    const LONGLONG stride = AlignedStride(format.bitsPerPixel, width);
    const int entries = CountPaletteEntries(format, palette, paletteCount);
    // Once the stride has passed, neither factor exceeds 31 bits, so the 64-bit product cannot
    // overflow.
    if (stride > kMaxImageSize || stride * height > kMaxImageSize || entries > kMaxPaletteEntries)
        return E_INVALIDARG;

    *header = {};
    header->biSize = sizeof *header;
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = static_cast<WORD>(format.bitsPerPixel);
    header->biCompression = format.compression;
    header->biSizeImage = static_cast<DWORD>(stride * height);
    header->biClrUsed = entries;
    if (imageSize)
        *imageSize = header->biSizeImage;

    // The caller must provide the room behind the header. memmove allows for a palette that
    // already overlaps that place; without a palette, the counted entries are left as they were.
    if (format.compression == BI_BITFIELDS)
        std::memcpy(header + 1, format.masks.data(), sizeof format.masks);
    else if (palette)
        std::memmove(header + 1, palette, entries * sizeof *palette);
    return S_OK;
}

// The block is cleared whatever the flags say, so that no picture shows what the memory held before.
HRESULT WINAPI VqDibAlloc(BITMAPINFOHEADER** dib, VQPIXELTYPE type, int width, int height, const VQRGBA* palette,
                          int paletteCount, DWORD /*flags*/)
{
    if (!dib)
        return E_POINTER;
    *dib = nullptr;

    // Zeroed, so that entries which are reserved or implied but not supplied are copied as zeros.
    // Its 256 slots cover the largest offset that the rows can have here.
    HeaderWithPalette info{};
    RETURN_IF_FAILED(VqVideo_InitBitmapInfo(&info.header, type, width, height, palette, paletteCount, nullptr));

    // The rows begin where every reader will look for them: behind a full palette when the header counts none.
    const size_t rows = OffsetOfRows(info.header);
    void* memory = AllocateMovableBlock(rows + info.header.biSizeImage);
    if (!memory)
        return E_OUTOFMEMORY;
    *dib = static_cast<BITMAPINFOHEADER*>(std::memcpy(memory, &info, rows));
    return S_OK;
}

// The check that a negative mode asks for does no harm in the other modes.
HRESULT WINAPI VqDibFree(BITMAPINFOHEADER* dib, int /*mode*/)
{
    if (dib && GlobalHandle(dib))
        VqMemFree(dib);
    return S_OK;
}

void WINAPI VqVideo_PaletteRGBAFromEntry(VQRGBA* colors, const PALETTEENTRY* entries, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // The copy lets both arrays be the same memory. Red 200, green 10, blue 30 is stored as
        // 30, 10, 200, and the flags give way to 0.
        const PALETTEENTRY entry = entries[i];
        colors[i] = {entry.peBlue, entry.peGreen, entry.peRed, 0};
    }
}

void WINAPI VqVideo_PaletteEntryFromRGBA(PALETTEENTRY* entries, const VQRGBA* colors, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const VQRGBA color = colors[i];
        entries[i] = {color.red, color.green, color.blue, 0};
    }
}

int WINAPI VqVideoDSP_ForceExternRef()
{
    return 0;
}
