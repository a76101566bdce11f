// The readers and writers of every pixel type, generated from its description, and choosing them for an exchange.
#include "imaging/exchange/routines.h"

#include "imaging/exchange/codecs.h"
#include "imaging/pixel/interpolate.h"

#include <cstring>
#include <functional>
#include <utility>

namespace imaging
{
namespace
{

// The routines of one pixel type in the working format whose channels are T.
template <VQPIXELTYPE Type, class T>
class Routines
{
public:
    // The interpolation flag picks one of two sets, and each branch assigns all the remaining
    // pointers, so none keeps a value from an earlier choice.
    static void ChooseReaders(VQXCHG& exchange)
    {
        exchange.read2x2 = Read2x2;
        if (exchange.flags & VQXCHG_INTERPOLATE)
        {
            exchange.readOne = Read<1, kExactByteScale>;
            exchange.readFour = Read<4, kExactByteScale>;
            exchange.readVertical = ReadVertical;
            // The area reader starts out as the bilinear one. Only byte channels of a format that
            // asks for a box replace it below, because ReadBoxAverage adds up narrow values in
            // DWORDs.
            exchange.readInterpolated = exchange.readArea = ReadBilinear;
            if constexpr (kFormat.Has(kAreaIsBox) && kNarrow)
                exchange.readArea = ReadBoxAverage;
        }
        else
        {
            exchange.readOne = Read<1, kPlainByteScale>;
            exchange.readFour = Read<4, kPlainByteScale>;
            // Without interpolation these are the plain reader, which moves the source one pixel
            // on. The interpolating readers leave the source where it is.
            exchange.readVertical = exchange.readInterpolated = exchange.readArea = exchange.readOne;
        }
    }

    static void ChooseWriters(VQXCHG& exchange)
    {
        exchange.writeOne = Write<1>;
        exchange.writeFour = Write<4>;
    }

private:
    using Codec = CodecOf<Type>;
    using Stored = typename Codec::Stored;
    using Pixel = Bgra<T>;

    // Being a compile-time constant, the description lets each `if constexpr` below drop the
    // branches that do not apply to the pixel type.
    static constexpr PixelFormat kFormat = FormatOf(Type);
    static constexpr bool kNarrow = std::is_same_v<T, BYTE>;
    static constexpr int kBits = kFormat.bitsPerPixel;

    // Pixels narrower than a byte carry the position over: with 4 bits, bit 0 moves to bit 4 of
    // the same byte, and bit 4 moves to bit 0 of the next. Wider pixels leave the bit alone.
    static PixelCursor Next(PixelCursor cursor)
    {
        if constexpr (kBits < 8)
            return {cursor.byte + (cursor.bit + kBits) / 8, (cursor.bit + kBits) % 8};
        else
            return {cursor.byte + kBits / 8, cursor.bit};
    }

    // `nextRow` is a distance in bytes, so the bit position within the byte stays the same.
    static PixelCursor RowAway(const VQXCHG& exchange)
    {
        return {exchange.source.byte + exchange.nextRow, exchange.source.bit};
    }

    static Stored Load(PixelCursor cursor)
    {
        Stored stored;
        // Copying bytes works at any address, while a 24-bit or odd placed pixel need not be
        // aligned for its stored type.
        std::memcpy(&stored, cursor.byte, sizeof stored);
        // The cast back to a byte drops the pixels on the left, and the right shift drops those on
        // the right. With 4 bits at bit 4, 0xAB becomes 0xB0 and then 0x0B.
        if constexpr (kBits < 8)
            stored = static_cast<BYTE>(stored << cursor.bit) >> (8 - kBits);
        return stored;
    }

    // Narrow pixels are merged into the byte that is already there, so their neighbours survive.
    // Two threads must therefore not write pixels that share a byte.
    static void Store(PixelCursor cursor, const Stored& stored)
    {
        if constexpr (kBits < 8)
        {
            // Bit 0 is the leftmost pixel and so the highest bits. With 4 bits, bit 0 gives shift
            // 4 and mask 0xF0, and bit 4 gives shift 0 and mask 0x0F.
            const int shift = 8 - kBits - cursor.bit;
            const int mask = ((1 << kBits) - 1) << shift;
            *cursor.byte = static_cast<BYTE>((*cursor.byte & ~mask) | (stored << shift & mask));
        }
        else
        {
            std::memcpy(cursor.byte, &stored, sizeof stored);
        }
    }

    // The byte scale matters only to the wide decoder. Callers that pass none, the block and
    // interpolating readers, get the exact one.
    static Pixel Fetch(const VQXCHG& exchange, PixelCursor cursor, int byteScale = kExactByteScale)
    {
        if constexpr (kNarrow)
            return Codec::DecodeNarrow(Load(cursor), exchange);
        else
            return Codec::Decode(Load(cursor), exchange, byteScale);
    }

    // Leaves the source just after the last pixel read, so that repeated calls walk along the row.
    // The final step only computes a position and loads nothing from it.
    template <int Count, int ByteScale>
    static void CALLBACK Read(VQXCHG* exchange)
    {
        PixelCursor cursor = exchange->source;
        for (int i = 0; i < Count; ++i, cursor = Next(cursor))
            As<T>(exchange->pixels[i]) = Fetch(*exchange, cursor, ByteScale);
        exchange->source = cursor;
    }

    template <int Count>
    static void CALLBACK Write(VQXCHG* exchange)
    {
        PixelCursor cursor = exchange->destination;
        for (int i = 0; i < Count; ++i, cursor = Next(cursor))
        {
            const Pixel& pixel = As<T>(exchange->pixels[i]);
            // A 1-bit pixel written singly has its own encoder, which does not see the exchange
            // record. Any change to 1-bit output has to consider both encoders.
            if constexpr (Count == 1 && kBits == 1)
                Store(cursor, Codec::EncodeAlone(pixel));
            else
                Store(cursor, Codec::Encode(pixel, *exchange));
        }
        exchange->destination = cursor;
    }

    // The order is this pixel, its right neighbour, then the same two in the row `nextRow` away.
    // All four are read whatever the weights are, so all four must exist.
    static void CALLBACK Read2x2(VQXCHG* exchange)
    {
        const PixelCursor away = RowAway(*exchange);
        const PixelCursor block[] = {exchange->source, Next(exchange->source), away, Next(away)};
        for (int i = 0; i < 4; ++i)
            As<T>(exchange->pixels[i]) = Fetch(*exchange, block[i]);
        // Formats without this flag leave the source in place, and moving on is then up to the
        // caller.
        if constexpr (kFormat.Has(kBlockMovesDown))
            exchange->source = away;
    }

    // The interpolating readers leave a neighbour of weight 0 unread: at the image's edge it does not exist.
    static PixelCursor WeightedRow(const VQXCHG& exchange)
    {
        // At weight 0, or for a format that reads one row, the pixel's own row stands in for the
        // other, so the mix gets the same values twice.
        return !kFormat.Has(kReadsOneRow) && exchange.yWeight != 0 ? RowAway(exchange) : exchange.source;
    }

    static void CALLBACK ReadVertical(VQXCHG* exchange)
    {
        As<T>(exchange->pixels[0]) =
            MixLinear(Fetch(*exchange, exchange->source), Fetch(*exchange, WeightedRow(*exchange)), exchange->yWeight);
    }

    static void CALLBACK ReadBilinear(VQXCHG* exchange)
    {
        // The same substitution sideways: with no horizontal weight the pixel is its own right
        // neighbour.
        const auto right = [&](PixelCursor cursor) { return exchange->xWeight != 0 ? Next(cursor) : cursor; };
        const PixelCursor here = exchange->source;
        const PixelCursor away = WeightedRow(*exchange);

        Pixel mixed = MixBilinear(Fetch(*exchange, here), Fetch(*exchange, right(here)), Fetch(*exchange, away),
                                  Fetch(*exchange, right(away)), exchange->xWeight, exchange->yWeight);
        // Set after mixing, so that the mix has no influence on the alpha of a format that has
        // none.
        if constexpr (!kFormat.Has(kStoresAlpha))
            mixed.alpha = kFullScale<T>;
        As<T>(exchange->pixels[0]) = mixed;
    }

    // Averages the pixels that lie wholly inside the box.
    static void CALLBACK ReadBoxAverage(VQXCHG* exchange)
    {
        // Rounding the near edges up and the far edges down leaves out partly covered pixels. A
        // start of 0.25 and a width of 2.5 span 0.25 to 2.75, which gives left 1 and right 2, a
        // single column.
        const int left = FixedCeiling(exchange->xWeight);
        const int right = FixedFloor(Fixed{exchange->xWeight} + exchange->areaWidth);
        const int top = FixedCeiling(exchange->yWeight);
        const int bottom = FixedFloor(Fixed{exchange->yWeight} + exchange->areaHeight);

        // A DWORD holds the sum of 16843009 bytes of 255, which bounds the number of pixels in a
        // box.
        Bgra<DWORD> sum{};
        DWORD count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x, ++count)
            {
                const PixelCursor cursor = exchange->source.Advanced((LONGLONG{y} * exchange->nextRow + x) * kBits);
                sum = MapColors(std::plus{}, sum, Fetch(*exchange, cursor));
            }
        // A box from 0.5 to 1.5 contains no whole pixel, so the count can be 0. The result is then
        // 0 instead of a division by zero.
        As<T>(exchange->pixels[0]) = MapChannels<Pixel>([&](DWORD total) { return count ? total / count : 0; }, sum);
    }
};

// Both pointers are set or both are null; null means that the type has no routines for this
// working format.
struct Choosers
{
    void (*readers)(VQXCHG&) = nullptr;
    void (*writers)(VQXCHG&) = nullptr;
};

// WORD routines exist for every type, others only for formats flagged narrow. The discarded branch
// is not instantiated, so a codec without narrow support needs no DecodeNarrow. `kNarrow` is the
// format flag here, not the constant of the same name inside Routines.
template <VQPIXELTYPE Type, class T>
constexpr Choosers ChoosersOf()
{
    if constexpr (std::is_same_v<T, WORD> || FormatOf(Type).Has(kNarrow))
        return {Routines<Type, T>::ChooseReaders, Routines<Type, T>::ChooseWriters};
    else
        return {};
}

template <class T>
const Choosers& ChoosersFor(VQPIXELTYPE type)
{
    // Built at compile time, with one entry for each element of kPixelFormats in the same order.
    static constexpr auto kTable = []<int... Index>(std::integer_sequence<int, Index...>)
    {
        return std::array{ChoosersOf<kPixelFormats[Index].type, T>()...};
    }
    (std::make_integer_sequence<int, kPixelFormats.size()>{});
    // This relies on kPixelFormats listing the types consecutively from kFirstPixelType. The type
    // must be one of them, as the index is not checked.
    return kTable[type - kFirstPixelType];
}

}  // namespace

bool HasNarrowRoutines(VQPIXELTYPE type)
{
    // Testing one pointer is enough, since ChoosersOf sets both or neither.
    return ChoosersFor<BYTE>(type).writers != nullptr;
}

void ChooseReadersAndWriters(VQXCHG& exchange)
{
    // The argument of the lambda serves only to pass on the channel type. Readers and writers are
    // taken for the same T, because they share `pixels` and must agree on its layout. With bytes,
    // HasNarrowRoutines must hold for both types, or the pointers called here are null.
    WithWorkingFormat(exchange.flags, [&]<class T>(T) {
        ChoosersFor<T>(exchange.sourceType).readers(exchange);
        ChoosersFor<T>(exchange.destinationType).writers(exchange);
    });
}

}  // namespace imaging
