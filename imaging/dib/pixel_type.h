// The pixel types of the library, one row each: how a bitmap header names a type, and how its pixels lie in memory.
#pragma once

#include "support/kit/api.h"
#include "support/kit/enum_table.h"

#include <windows.h>

#include <array>
#include <cstddef>

enum VQPIXELTYPE : int
{
    VQPIXEL_UNSUPPORTED = 0,
    VQPIXEL_PALETTE1 = 16,  // Read and written as black and white; the palette is not consulted.
    VQPIXEL_GRAY1,
    VQPIXEL_GRAY2,
    VQPIXEL_GRAY4,
    VQPIXEL_GRAY8,
    VQPIXEL_GRAY16,
    VQPIXEL_GRAYFLOAT,
    VQPIXEL_PALETTE4,
    VQPIXEL_PALETTE8,
    VQPIXEL_RGB555,
    VQPIXEL_RGB565,
    VQPIXEL_RGB24,
    VQPIXEL_RGB32,   // Blue, green, red and alpha bytes under BI_RGB.
    VQPIXEL_RGBA32,  // The same bytes under VQ_BI_DEEP.
    VQPIXEL_RGB10A2,
    VQPIXEL_RGBA64,
    VQPIXEL_RGBAFLOAT,
};

// The library's own compression codes.
constexpr DWORD VQ_BI_GRAY = 'V' | 'Q' << 8 | 'G' << 16 | 'S' << 24;
constexpr DWORD VQ_BI_DEEP = 'V' | 'Q' << 8 | 'D' << 16 | 'B' << 24;

struct VQBITATTRIBS
{
    DWORD size;
    LONG channels;  // -1, or 4096 for the grey types.
    LONG flags;
    LONG encoding;
    double minimum;
    double maximum;
    double offset;
    BYTE reserved[24];
};
static_assert(sizeof(VQBITATTRIBS) == 64 && offsetof(VQBITATTRIBS, minimum) == 16);

VQAPI VQPIXELTYPE WINAPI VqGetPixelType(const BITMAPINFOHEADER* header);

// Writes the bit counts of blue, green, red and alpha (grey counts as alpha); returns the bits per pixel.
VQAPI int WINAPI VqGetPixelBitsPerChannel(VQPIXELTYPE type, BYTE channelBits[4]);

// The inverse of VqGetPixelType; every output is optional, and the masks are red, green, blue. Returns the bits
// per pixel, or 0 for an unknown type or a record that is too small.
VQAPI int WINAPI VqPixelTypeToBitAttribs(VQPIXELTYPE type, DWORD* compression, VQBITATTRIBS* attribs, DWORD attribsSize,
                                         DWORD masks[3]);

// Whether the image cannot be handled as plain pixels.
VQAPI BOOL WINAPI VqVideo_IsCompressed(const BITMAPINFOHEADER* header);

VQAPI int WINAPI VqCountBits(DWORD value);

// The low half is a mask of `count` bits from bit `first` up, the high half the bit above that mask.
VQAPI ULONGLONG WINAPI VqCreateBitMask(int first, int count);

namespace imaging
{

using ColorMasks = std::array<DWORD, 3>;  // Red, green, blue.

// How a pixel lies in memory. The exchange has one codec for each layout, which reads and writes it.
enum class PixelLayout
{
    Bilevel,    // One bit, set for white.
    Gray,       // A grey level in the type's bits.
    GrayFloat,  // A grey float, 0 black to 1 white.
    Palette,    // An index into the palette.
    Fields,     // Blue, green, red and perhaps alpha as fields of one word, from its low end up.
    Bgr24,      // Bytes blue, green, red.
    Bgra32,     // Bytes blue, green, red, alpha: VQRGBA.
    Bgra64,     // Words blue, green, red, alpha: VQRGBA16.
    BgraFloat,  // Floats blue, green, red, alpha: VQRGBAFLOAT.
};

// What sets a type apart from others of its layout.
enum PixelTraits : unsigned
{
    kNoTraits = 0,
    kStoresAlpha = 1 << 0,     // Without, the type reads as opaque.
    kNamedByMasks = 1 << 1,    // A BI_BITFIELDS header whose masks have the type's channel bits names the type.
    kNarrow = 1 << 2,          // It also has readers and writers in the 8-bit working format.
    kBlockMovesDown = 1 << 3,  // The 2x2 read leaves the source cursor on the pixel one row away.
    kReadsOneRow = 1 << 4,     // The vertical and bilinear reads take nothing from the row away.
    kAreaIsBox = 1 << 5,       // In 8 bits, the interpolating area read averages a box of whole pixels.
};

constexpr PixelTraits operator|(PixelTraits a, PixelTraits b)
{
    return static_cast<PixelTraits>(unsigned{a} | unsigned{b});
}

struct PixelFormat
{
    VQPIXELTYPE type = VQPIXEL_UNSUPPORTED;
    int bitsPerPixel = 0;
    DWORD compression = BI_RGB;
    std::array<BYTE, 4> channelBits{};  // Blue, green, red and alpha as reported; a grey type's bits stand as alpha.
    PixelLayout layout = PixelLayout::Bilevel;
    PixelTraits traits = kNoTraits;
    ColorMasks masks{};

    constexpr bool Has(PixelTraits trait) const { return (traits & trait) == trait; }
};

constexpr VQPIXELTYPE kFirstPixelType = VQPIXEL_PALETTE1;
constexpr VQPIXELTYPE kLastPixelType = VQPIXEL_RGBAFLOAT;

// Every fact of a type that the library goes by, which a new type gives in its row. Type 25 reports one bit of alpha
// that it neither reads nor writes.
// clang-format off
inline constexpr std::array<PixelFormat, kLastPixelType - kFirstPixelType + 1> kPixelFormats{{
    {VQPIXEL_PALETTE1,  1,   BI_RGB,       {0, 0, 0, 1},     PixelLayout::Bilevel,   kNoTraits},
    {VQPIXEL_GRAY1,     1,   VQ_BI_GRAY,   {0, 0, 0, 1},     PixelLayout::Bilevel,   kNoTraits},
    {VQPIXEL_GRAY2,     2,   VQ_BI_GRAY,   {0, 0, 0, 2},     PixelLayout::Gray,      kNoTraits},
    {VQPIXEL_GRAY4,     4,   VQ_BI_GRAY,   {0, 0, 0, 4},     PixelLayout::Gray,      kNoTraits},
    {VQPIXEL_GRAY8,     8,   VQ_BI_GRAY,   {0, 0, 0, 8},     PixelLayout::Gray,      kNoTraits},
    {VQPIXEL_GRAY16,    16,  VQ_BI_GRAY,   {0, 0, 0, 16},    PixelLayout::Gray,      kNoTraits},
    {VQPIXEL_GRAYFLOAT, 32,  VQ_BI_GRAY,   {0, 0, 0, 32},    PixelLayout::GrayFloat, kNoTraits},
    {VQPIXEL_PALETTE4,  4,   BI_RGB,       {8, 8, 8, 0},     PixelLayout::Palette,   kNoTraits},
    {VQPIXEL_PALETTE8,  8,   BI_RGB,       {8, 8, 8, 0},     PixelLayout::Palette,   kNarrow},
    {VQPIXEL_RGB555,    16,  BI_RGB,       {5, 5, 5, 1},     PixelLayout::Fields,    kNamedByMasks | kBlockMovesDown},
    {VQPIXEL_RGB565,    16,  BI_BITFIELDS, {5, 6, 5, 0},     PixelLayout::Fields,    kNamedByMasks | kBlockMovesDown,
                                                             {0xF800, 0x7E0, 0x1F}},
    {VQPIXEL_RGB24,     24,  BI_RGB,       {8, 8, 8, 0},     PixelLayout::Bgr24,
                                                             kNarrow | kBlockMovesDown | kAreaIsBox},
    {VQPIXEL_RGB32,     32,  BI_RGB,       {8, 8, 8, 8},     PixelLayout::Bgra32,
                                                             kStoresAlpha | kNamedByMasks | kNarrow | kBlockMovesDown},
    {VQPIXEL_RGBA32,    32,  VQ_BI_DEEP,   {8, 8, 8, 8},     PixelLayout::Bgra32,
                                                             kStoresAlpha | kNarrow | kBlockMovesDown},
    {VQPIXEL_RGB10A2,   32,  BI_BITFIELDS, {10, 10, 10, 2},  PixelLayout::Fields,
                                                             kStoresAlpha | kNamedByMasks | kBlockMovesDown,
                                                             {0x3FF00000, 0xFFC00, 0x3FF}},
    {VQPIXEL_RGBA64,    64,  VQ_BI_DEEP,   {16, 16, 16, 16}, PixelLayout::Bgra64,    kStoresAlpha | kReadsOneRow},
    {VQPIXEL_RGBAFLOAT, 128, VQ_BI_DEEP,   {32, 32, 32, 32}, PixelLayout::BgraFloat, kStoresAlpha | kBlockMovesDown},
}};
// clang-format on
static_assert(RunsThrough(kPixelFormats, kFirstPixelType, kLastPixelType, &PixelFormat::type));

constexpr bool IsSupported(VQPIXELTYPE type)
{
    return type >= kFirstPixelType && type <= kLastPixelType;
}

// All zero for an unsupported type.
constexpr PixelFormat FormatOf(VQPIXELTYPE type)
{
    return IsSupported(type) ? kPixelFormats[type - kFirstPixelType] : PixelFormat{};
}

// Whether the pixels are VQRGBA.
constexpr bool IsBgra32(VQPIXELTYPE type)
{
    return IsSupported(type) && FormatOf(type).layout == PixelLayout::Bgra32;
}

// Whether reading goes through the palette, and writing through an inverse colour map.
constexpr bool UsesPalette(VQPIXELTYPE type)
{
    return IsSupported(type) && FormatOf(type).layout == PixelLayout::Palette;
}

}  // namespace imaging
