// Telling a header's pixel type from its compression and masks, and each type's channel bits and attributes.
#include "imaging/dib/pixel_type.h"

#include <algorithm>
#include <bit>
#include <cstring>

using namespace imaging;

namespace
{

// Translates between bitmap headers and pixel types through the rows of kPixelFormats.
// VqGetPixelType searches them, by mask widths for BI_BITFIELDS and otherwise by compression and
// depth; the channel and attribute queries go the other way through FormatOf, whose zeros for an
// unsupported type become a result of 0.
constexpr LONG kGrayChannels = 4096;

// Only the number of bits in each mask counts, not their place.
VQPIXELTYPE ClassifyBitFields(const BITMAPINFOHEADER& header)
{
    ColorMasks masks;
    // The masks are read straight behind the 40-byte header, so 12 more bytes must be readable
    // there.
    std::memcpy(masks.data(), &header + 1, sizeof masks);

    const auto found = std::ranges::find_if(kPixelFormats, [&](const PixelFormat& format) {
        // The masks run from red to blue, but channelBits starts with blue. 0xF800, 0x7E0 and 0x1F
        // have 5, 6 and 5 bits, which at 16 bits per pixel finds VQPIXEL_RGB565.
        const auto [blue, green, red, alpha] = format.channelBits;
        return format.Has(kNamedByMasks) && format.bitsPerPixel == header.biBitCount &&
               std::popcount(masks[0]) == red && std::popcount(masks[1]) == green && std::popcount(masks[2]) == blue;
    });
    return found == kPixelFormats.end() ? VQPIXEL_UNSUPPORTED : found->type;
}

bool IsOwnCompression(DWORD compression)
{
    return compression == VQ_BI_GRAY || compression == VQ_BI_DEEP;
}

}  // namespace

VQPIXELTYPE WINAPI VqGetPixelType(const BITMAPINFOHEADER* header)
{
    if (!header)
        return VQPIXEL_UNSUPPORTED;
    if (header->biCompression == BI_BITFIELDS)
        return ClassifyBitFields(*header);

    // A foreign code counts as BI_RGB here, so 8-bit BI_RLE8 comes out as VQPIXEL_PALETTE8;
    // VqVideo_IsCompressed tells the two apart.
    const DWORD compression = IsOwnCompression(header->biCompression) ? header->biCompression : BI_RGB;
    const auto found = std::ranges::find_if(kPixelFormats, [&](const PixelFormat& format) {
        return format.compression == compression && format.bitsPerPixel == header->biBitCount;
    });
    return found == kPixelFormats.end() ? VQPIXEL_UNSUPPORTED : found->type;
}

int WINAPI VqGetPixelBitsPerChannel(VQPIXELTYPE type, BYTE channelBits[4])
{
    const PixelFormat format = FormatOf(type);
    if (channelBits)
        std::ranges::copy(format.channelBits, channelBits);
    return format.bitsPerPixel;
}

int WINAPI VqPixelTypeToBitAttribs(VQPIXELTYPE type, DWORD* compression, VQBITATTRIBS* attribs, DWORD attribsSize,
                                   DWORD masks[3])
{
    const PixelFormat format = FormatOf(type);
    if (compression)
        *compression = format.compression;
    if (masks)
        std::ranges::copy(format.masks, masks);
    if (attribs)
    {
        // The compression and masks have already been written when this returns 0.
        if (attribsSize < sizeof *attribs || !IsSupported(type))
            return 0;
        *attribs = {sizeof *attribs, format.compression == VQ_BI_GRAY ? kGrayChannels : -1, 0, -1, 0.0, 1.0, 0.0, {}};
    }
    return format.bitsPerPixel;
}

BOOL WINAPI VqVideo_IsCompressed(const BITMAPINFOHEADER* header)
{
    // This also catches a null header, before the dereference below.
    if (VqGetPixelType(header) == VQPIXEL_UNSUPPORTED)
        return TRUE;
    const DWORD compression = header->biCompression;
    return compression != BI_RGB && compression != BI_BITFIELDS && !IsOwnCompression(compression);
}

int WINAPI VqCountBits(DWORD value)
{
    return std::popcount(value);
}

ULONGLONG WINAPI VqCreateBitMask(int first, int count)
{
    DWORD mask = 0;
    // A start outside 0 to 31 makes the whole result 0. From bit 4, a count of 3 gives mask 0x70
    // and next bit 0x80; from bit 28, a count of 4 shifts the bit out, so the high half is 0.
    DWORD bit = first >= 0 && first < 32 ? DWORD{1} << first : 0;
    for (; count > 0 && bit != 0; --count, bit <<= 1)
        mask |= bit;
    return ULONGLONG{bit} << 32 | mask;
}
