// How each pixel type lies in memory. The exchange routines are generated from these descriptions.
//
// A codec has
//   kHasAlpha   whether alpha is stored
//   Stored      one pixel as it lies in memory; for the types below a byte, the value of its bits
//   Decode      Stored to a 16-bit working pixel; a byte is widened by `byteScale`, 256 or 257
//   Encode      the way back
// and, where the type has an 8-bit form, DecodeNarrow and an Encode for VQRGBA.
#pragma once

#include "imaging/exchange/exchange.h"
#include "imaging/exchange/inverse_map.h"
#include "support/kit/enum_table.h"

#include <array>
#include <tuple>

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
    static constexpr bool kHasAlpha = false;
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
    static constexpr bool kHasAlpha = false;
    using Stored = float;

    static VQRGBA16 Decode(Stored level, const VQXCHG&, int) { return OpaqueGray(FromUnit<WORD>(level)); }
    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&) { return WordToFloat(SumOfColors(pixel) / 3); }
};

struct PaletteCodec
{
    static constexpr bool kHasAlpha = false;
    using Stored = BYTE;

    static VQRGBA16 Decode(Stored index, const VQXCHG& exchange, int)
    {
        return WidenOpaque(exchange.sourcePalette[index], kPlainByteScale);
    }

    static Stored Encode(const VQRGBA16& pixel, const VQXCHG& exchange)
    {
        return exchange.inverseColorMap[ColorCellOf(pixel)];
    }
};

struct Palette8Codec : PaletteCodec
{
    using PaletteCodec::Encode;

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
template <VQPIXELTYPE Type, class Word, bool HasAlpha>
struct FieldCodec
{
    static constexpr bool kHasAlpha = HasAlpha;
    using Stored = Word;

    static constexpr auto kWidths = FormatOf(Type).channelBits;
    static constexpr int kShifts[] = {0, kWidths[kBlue], kWidths[kBlue] + kWidths[kGreen],
                                      kWidths[kBlue] + kWidths[kGreen] + kWidths[kRed]};

    static VQRGBA16 Decode(Stored word, const VQXCHG&, int)
    {
        const auto color = [&](Channel c) { return static_cast<WORD>(DWORD{word} >> kShifts[c] << (16 - kWidths[c])); };
        VQRGBA16 pixel{color(kBlue), color(kGreen), color(kRed), kOpaque16};
        if constexpr (HasAlpha)
            pixel.alpha = static_cast<WORD>((word >> kShifts[kAlpha]) * (kOpaque16 / ((1 << kWidths[kAlpha]) - 1)));
        return pixel;
    }

    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&)
    {
        const auto field = [](WORD value, Channel c) { return DWORD{value} >> (16 - kWidths[c]) << kShifts[c]; };
        return static_cast<Stored>(field(pixel.blue, kBlue) | field(pixel.green, kGreen) | field(pixel.red, kRed) |
                                   (HasAlpha ? field(pixel.alpha, kAlpha) : 0));
    }
};

struct Bgr24Codec
{
    static constexpr bool kHasAlpha = false;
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
    static constexpr bool kHasAlpha = true;
    using Stored = VQRGBA;

    static VQRGBA DecodeNarrow(Stored pixel, const VQXCHG&) { return pixel; }
    static VQRGBA16 Decode(Stored pixel, const VQXCHG&, int byteScale) { return Widen(pixel, byteScale); }
    static Stored Encode(const VQRGBA& pixel, const VQXCHG&) { return pixel; }
    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&) { return HighBytes(pixel); }
};

struct Bgra64Codec
{
    static constexpr bool kHasAlpha = true;
    using Stored = VQRGBA16;

    static VQRGBA16 Decode(Stored pixel, const VQXCHG&, int) { return pixel; }
    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&) { return pixel; }
};

struct BgraFloatCodec
{
    static constexpr bool kHasAlpha = true;
    using Stored = VQRGBAFLOAT;

    static VQRGBA16 Decode(const Stored& pixel, const VQXCHG&, int) { return FromUnitColor<VQRGBA16>(pixel); }
    static Stored Encode(const VQRGBA16& pixel, const VQXCHG&) { return MapChannels<Stored>(WordToFloat, pixel); }
};

// One row of the codec table: the pixel type, and the codec that reads and writes it.
template <VQPIXELTYPE Type, class TypeCodec>
struct CodecRow
{
    static constexpr VQPIXELTYPE kType = Type;
    using Codec = TypeCodec;
};

template <class... Rows>
struct CodecTable
{
    static constexpr std::array kTypes{Rows::kType...};
    using Codecs = std::tuple<typename Rows::Codec...>;
};

// clang-format off
using PixelCodecs = CodecTable<CodecRow<VQPIXEL_PALETTE1, BilevelCodec>,
                               CodecRow<VQPIXEL_GRAY1, BilevelCodec>,
                               CodecRow<VQPIXEL_GRAY2, GrayCodec<2>>,
                               CodecRow<VQPIXEL_GRAY4, GrayCodec<4>>,
                               CodecRow<VQPIXEL_GRAY8, GrayCodec<8>>,
                               CodecRow<VQPIXEL_GRAY16, GrayCodec<16>>,
                               CodecRow<VQPIXEL_GRAYFLOAT, GrayFloatCodec>,
                               CodecRow<VQPIXEL_PALETTE4, PaletteCodec>,
                               CodecRow<VQPIXEL_PALETTE8, Palette8Codec>,
                               CodecRow<VQPIXEL_RGB555, FieldCodec<VQPIXEL_RGB555, WORD, false>>,
                               CodecRow<VQPIXEL_RGB565, FieldCodec<VQPIXEL_RGB565, WORD, false>>,
                               CodecRow<VQPIXEL_RGB24, Bgr24Codec>,
                               CodecRow<VQPIXEL_RGB32, Bgra32Codec>,
                               CodecRow<VQPIXEL_RGBA32, Bgra32Codec>,
                               CodecRow<VQPIXEL_RGB10A2, FieldCodec<VQPIXEL_RGB10A2, DWORD, true>>,
                               CodecRow<VQPIXEL_RGBA64, Bgra64Codec>,
                               CodecRow<VQPIXEL_RGBAFLOAT, BgraFloatCodec>>;
// clang-format on
static_assert(RunsThrough(PixelCodecs::kTypes, kFirstPixelType, kLastPixelType));

template <VQPIXELTYPE Type>
using CodecOf = std::tuple_element_t<Type - kFirstPixelType, PixelCodecs::Codecs>;

}  // namespace imaging
