// Checking a stored DIB's size and layout, taking one out of a bitmap file, and loading a BMP or PNG resource.
#include "imaging/skin/stored_dib.h"

#include "imaging/png/png_dib.h"
#include "support/language/resources.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace imaging
{
namespace
{

// Works out from a DIB's header where its rows begin and how many bytes they take, and refuses the
// DIB when the numbers make no sense. LayoutOf is the one judge of a header: duplicating, reading
// a bitmap file and taking an RT_BITMAP resource in place all go through it. Headers are copied
// out before use, as the bytes may lie at any address. DibInBitmapFile also rewrites the header
// and may move the rows inside the caller's buffer.
constexpr WORD kBitmapFileType = 'B' | 'M' << 8;

struct Layout
{
    size_t rowsOffset;
    size_t rowsSize;

    size_t Size() const { return rowsOffset + rowsSize; }
};

// 0 for a compression whose size cannot be known.
LONGLONG SizeOfRows(const BITMAPINFOHEADER& header)
{
    // Run-length rows have no fixed stride, so only biSizeImage tells their size; a 0 there makes
    // LayoutOf refuse the header.
    if (IsRunLength(header))
        return header.biSizeImage;
    switch (header.biCompression)
    {
    case BI_RGB:
    case BI_BITFIELDS:
    case VQ_BI_GRAY:
    // A top-down DIB has a negative height. llabs makes the product a 64-bit one, so that LayoutOf
    // can see a size beyond INT_MAX.
    case VQ_BI_DEEP: return DibGetStride(&header) * std::llabs(header.biHeight);
    default: return 0;
    }
}

std::optional<Layout> LayoutOf(const BITMAPINFOHEADER& header)
{
    if (header.biSize < sizeof header || header.biSize > sizeof(BITMAPV5HEADER) || header.biWidth <= 0 ||
        header.biClrUsed > kMaxPaletteEntries)
        return {};
    const size_t offset = OffsetOfRows(header);
    const LONGLONG size = SizeOfRows(header);
    if (offset < header.biSize || size == 0 || size > INT_MAX)
        return {};
    return Layout{offset, static_cast<size_t>(size)};
}

bool HoldsDib(const void* data, size_t size)
{
    // The length test comes first because ReadDibHeader copies a whole BITMAPINFOHEADER.
    const auto layout = size >= sizeof(BITMAPINFOHEADER) ? LayoutOf(ReadDibHeader(data)) : std::nullopt;
    return layout && layout->Size() <= size;
}

}  // namespace

BITMAPINFOHEADER ReadDibHeader(const void* dib)
{
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib, sizeof header);
    return header;
}

UniqueDib DuplicateDib(const void* dib)
{
    // The byte count comes from the header alone, so `dib` must point to at least that many
    // readable bytes.
    const auto layout = LayoutOf(ReadDibHeader(dib));
    void* block = layout ? AllocateMovableBlock(layout->Size()) : nullptr;
    return UniqueDib(block ? static_cast<BITMAPINFOHEADER*>(std::memcpy(block, dib, layout->Size())) : nullptr);
}

BITMAPINFOHEADER* DibInBitmapFile(std::span<BYTE> file)
{
    BITMAPFILEHEADER fileHeader;
    if (file.size() <= sizeof fileHeader + sizeof(BITMAPINFOHEADER))
        return nullptr;
    std::memcpy(&fileHeader, file.data(), sizeof fileHeader);
    if (fileHeader.bfType != kBitmapFileType || fileHeader.bfSize > file.size())
        return nullptr;

    // The longer headers hold the colour masks just where the short one is followed by them.
    BYTE* dib = file.data() + sizeof fileHeader;
    BITMAPINFOHEADER header = ReadDibHeader(dib);
    if (header.biCompression == BI_BITFIELDS && header.biSize > sizeof header)
        header.biSize = sizeof header;

    // GDI takes a count of 0 for a full palette also before run-length data, where OffsetOfRows does not.
    if (IsRunLength(header) && header.biClrUsed == 0 && header.biBitCount <= 8)
        header.biClrUsed = 1u << header.biBitCount;
    // Written back so that the DIB handed out agrees with the layout computed next.
    std::memcpy(dib, &header, sizeof header);

    const auto layout = LayoutOf(header);
    if (!layout)
        return nullptr;
    const size_t packed = sizeof fileHeader + layout->rowsOffset;
    // An offset that is 0 or points into the headers counts as no gap. For a 24-bit image with a
    // short header and no palette, packed is 14 + 40 = 54; with bfOffBits at 70 the rows move 16
    // bytes towards the front.
    const size_t stored = std::max<size_t>(fileHeader.bfOffBits, packed);
    // The first test keeps the subtraction in the second from wrapping.
    if (stored > file.size() || layout->rowsSize > file.size() - stored)
        return nullptr;
    // Old and new place may overlap, hence memmove.
    if (stored != packed)
        std::memmove(&file[packed], &file[stored], layout->rowsSize);
    return reinterpret_cast<BITMAPINFOHEADER*>(dib);
}

ImageResource LoadImageResource(HVQLANG lang, const wchar_t* name, std::span<const wchar_t* const> types)
{
    int index = 0;
    const HRSRC resource = VqFindResourceMulti(lang, name, types.data(), static_cast<int>(types.size()), &index);
    void* data = resource ? LockResource(VqLoadResource(lang, resource)) : nullptr;
    if (!data)
        return {};

    const DWORD size = VqSizeofResource(lang, resource);
    ImageResource image;
    // RT_BITMAP is an integer in the form of a pointer, so comparing pointers compares the types.
    if (types[index] == RT_BITMAP)
        image.dib = HoldsDib(data, size) ? static_cast<BITMAPINFOHEADER*>(data) : nullptr;
    else if (SUCCEEDED(VqDibFromPng(image.decoded.Put(), data, size)))
        image.dib = image.decoded.Get();
    return image;
}

}  // namespace imaging
