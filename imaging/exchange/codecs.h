// How each layout of pixels is read and written. The exchange routines are generated from these descriptions, and
// each pixel type takes the codec of the layout that its row in the format table names.
//
// A codec has
//   Stored      one pixel as it lies in memory; for the types below a byte, the value of its bits
//   Decode      Stored to a 16-bit working pixel; a byte is widened by `byteScale`, 256 or 257
//   Encode      the way back
// and, where a type of the layout may have an 8-bit form, DecodeNarrow and an Encode for VQRGBA.
#pragma once

#include "imaging/exchange/exchange.h"
#include "imaging/exchange/inverse_map.h"

#include <type_traits>

namespace imaging
{

constexpr WORD kOpaque16 = kFullScale<WORD>;
constexpr int kPlainByteScale = 256;
constexpr int kExactByteScale = 257;  // Takes 255 to 65535.

inline float WordToFloat(int value)
{
    return static_cast<float>(value) * (1.0f / kFullScale<WORD>);
}

inline VQRGBA16 Widen(const VQRGBA& pixel, int byteScale)
{
    return MapChannels<VQRGBA16>([&](BYTE value) { return value * byteScale; }, pixel);
}

inline VQRGBA16 WidenOpaque(const VQRGBA& pixel, int byteScale)
{
    VQRGBA16 wide = Widen(pixel, byteScale);
    wide.alpha = kOpaque16;
    return wide;
}

inline VQRGBA HighBytes(const VQRGBA16& pixel)
{
    return MapChannels<VQRGBA>([](WORD value) { return value >> 8; }, pixel);
}

inline VQRGBA16 OpaqueGray(int level)
{
    const auto gray = static_cast<WORD>(level);
    return {gray, gray, gray, kOpaque16};
}

template <int Bits>
struct GrayCodec
{
    using Stored = std::conditional_t<(Bits > 8), WORD, BYTE>;

    static VQRGBA16 Decode(Stored level, const VQXCHG&, int byteScale)
    {
        return OpaqueGray(level * (Bits == 8 ? byteScale : kFullScale<WORD> / ((1 << Bits) - 1)));
    }

    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&)
    {
        return static_cast<Stored>(SumOfColors(pixel) / (3 << (16 - Bits)));
    }
};

// A pixel written alone turns white one step sooner than a pixel of a group of four.
struct BilevelCodec : GrayCodec<1>
{
    static Stored EncodeAlone(const VQRGBA16& pixel) { return SumOfColors(pixel) > 3 * kFullScale<WORD> / 2; }
};

struct GrayFloatCodec
{
    using Stored = float;

    static VQRGBA16 Decode(Stored level, const VQXCHG&, int) { return OpaqueGray(FromUnit<WORD>(level)); }
    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&) { return WordToFloat(SumOfColors(pixel) / 3); }
};

struct PaletteCodec
{
    using Stored = BYTE;

    static VQRGBA16 Decode(Stored index, const VQXCHG& exchange, int)
    {
        return WidenOpaque(exchange.sourcePalette[index], kPlainByteScale);
    }

    static Stored Encode(const VQRGBA16& pixel, const VQXCHG& exchange)
    {
        return exchange.inverseColorMap[ColorCellOf(pixel)];
    }

    static VQRGBA DecodeNarrow(Stored index, const VQXCHG& exchange)
    {
        const VQRGBA& entry = exchange.sourcePalette[index];
        return {entry.blue, entry.green, entry.red, kFullScale<BYTE>};
    }

    static Stored Encode(const VQRGBA& pixel, const VQXCHG& exchange)
    {
        return exchange.inverseColorMap[ColorCellOf(pixel)];
    }
};

// Blue, green and red as fields of one word, from its low end up; with alpha, that takes the bits that are left.
template <VQPIXELTYPE Type>
struct FieldCodec
{
    using Stored = std::conditional_t<FormatOf(Type).bitsPerPixel == 16, WORD, DWORD>;

    static constexpr bool kHasAlpha = FormatOf(Type).Has(kStoresAlpha);
    static constexpr auto kWidths = FormatOf(Type).channelBits;
    static constexpr int kShifts[] = {0, kWidths[kBlue], kWidths[kBlue] + kWidths[kGreen],
                                      kWidths[kBlue] + kWidths[kGreen] + kWidths[kRed]};

    static VQRGBA16 Decode(Stored word, const VQXCHG&, int)
    {
        const auto color = [&](Channel c) { return static_cast<WORD>(DWORD{word} >> kShifts[c] << (16 - kWidths[c])); };
        VQRGBA16 pixel{color(kBlue), color(kGreen), color(kRed), kOpaque16};
        if constexpr (kHasAlpha)
            pixel.alpha = static_cast<WORD>((word >> kShifts[kAlpha]) * (kOpaque16 / ((1 << kWidths[kAlpha]) - 1)));
        return pixel;
    }

    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&)
    {
        const auto field = [](WORD value, Channel c) { return DWORD{value} >> (16 - kWidths[c]) << kShifts[c]; };
        return static_cast<Stored>(field(pixel.blue, kBlue) | field(pixel.green, kGreen) | field(pixel.red, kRed) |
                                   (kHasAlpha ? field(pixel.alpha, kAlpha) : 0));
    }
};

struct Bgr24Codec
{
    using Stored = RGBTRIPLE;

    static VQRGBA DecodeNarrow(Stored color, const VQXCHG&)
    {
        return {color.rgbtBlue, color.rgbtGreen, color.rgbtRed, kFullScale<BYTE>};
    }

    static VQRGBA16 Decode(Stored color, const VQXCHG& exchange, int byteScale)
    {
        return WidenOpaque(DecodeNarrow(color, exchange), byteScale);
    }

    static Stored Encode(const VQRGBA& pixel, const VQXCHG&) { return {pixel.blue, pixel.green, pixel.red}; }
    static Stored Encode(const VQRGBA16& pixel, const VQXCHG& exchange) { return Encode(HighBytes(pixel), exchange); }
};

struct Bgra32Codec
{
    using Stored = VQRGBA;

    static VQRGBA DecodeNarrow(Stored pixel, const VQXCHG&) { return pixel; }
    static VQRGBA16 Decode(Stored pixel, const VQXCHG&, int byteScale) { return Widen(pixel, byteScale); }
    static Stored Encode(const VQRGBA& pixel, const VQXCHG&) { return pixel; }
    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&) { return HighBytes(pixel); }
};

struct Bgra64Codec
{
    using Stored = VQRGBA16;

    static VQRGBA16 Decode(Stored pixel, const VQXCHG&, int) { return pixel; }
    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&) { return pixel; }
};

struct BgraFloatCodec
{
    using Stored = VQRGBAFLOAT;

    static VQRGBA16 Decode(const Stored& pixel, const VQXCHG&, int) { return FromUnitColor<VQRGBA16>(pixel); }
    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&) { return MapChannels<Stored>(WordToFloat, pixel); }
};

// The codec of a type's layout.
template <VQPIXELTYPE Type>
constexpr auto CodecChoice()
{
    constexpr PixelFormat kFormat = FormatOf(Type);
    using enum PixelLayout;
    if constexpr (kFormat.layout == Bilevel)
        return std::type_identity<BilevelCodec>{};
    else if constexpr (kFormat.layout == Gray)
        return std::type_identity<GrayCodec<kFormat.bitsPerPixel>>{};
    else if constexpr (kFormat.layout == GrayFloat)
        return std::type_identity<GrayFloatCodec>{};
    else if constexpr (kFormat.layout == Palette)
        return std::type_identity<PaletteCodec>{};
    else if constexpr (kFormat.layout == Fields)
        return std::type_identity<FieldCodec<Type>>{};
    else if constexpr (kFormat.layout == Bgr24)
        return std::type_identity<Bgr24Codec>{};
    else if constexpr (kFormat.layout == Bgra32)
        return std::type_identity<Bgra32Codec>{};
    else if constexpr (kFormat.layout == Bgra64)
        return std::type_identity<Bgra64Codec>{};
    else
    {
        static_assert(kFormat.layout == BgraFloat, "a layout without a codec");
        return std::type_identity<BgraFloatCodec>{};
    }
}

template <VQPIXELTYPE Type>
using CodecOf = typename decltype(CodecChoice<Type>())::type;

}  // namespace imaging
