// The formula of each combine operation in each working format, and choosing them for an exchange by opcode.
#include "imaging/exchange/operations.h"

#include "imaging/pixel/interpolate.h"
#include "support/kit/enum_table.h"

#include <cmath>

namespace imaging
{
namespace
{

// The formulas in the working format whose channels are T. In each, `a` lies underneath and `b` on top.
template <class T>
struct Formulas
{
    using Pixel = Bgra<T>;

    static constexpr int kBits = 8 * sizeof(T);
    static constexpr int kFull = kFullScale<T>;

    // T picks the wide or the narrow half of the operation's values. The caller must have filled
    // in the half that matches the effective flags, where the wide bit may have been forced.
    static const auto& Values(const VQXCHG& exchange) { return As<T>(exchange.op); }

    static Pixel Toward(const Pixel& from, const Pixel& to, int amount)
    {
        return MapChannels<Pixel>([&](T x, T y) { return MoveToward(x, y, amount); }, from, to);
    }

    // Moves colours by `amount` toward targets that may lie beyond full scale, and gives the result `alpha`.
    template <class Target>
    static Pixel ColorsToward(const Pixel& from, const Bgra<Target>& to, int amount, T alpha)
    {
        // The distance is taken in 64 bits and the result is clamped only at the end, so a target
        // above full scale still pulls with its whole distance.
        const auto move = [&](T x, LONGLONG y) { return Saturate<T>(x + PartOfDistance<T>(y - x, amount)); };
        Pixel moved = MapColors(move, from, to);
        moved.alpha = alpha;
        return moved;
    }

    static Bgra<LONGLONG> Scaled(const Pixel& pixel, LONGLONG numerator, LONGLONG denominator)
    {
        // Multiplies before dividing to keep precision. The 64-bit type is needed because a wide
        // channel times 65536 overflows a signed int. The denominator must not be 0.
        return MapChannels<Bgra<LONGLONG>>([&](T value) { return value * numerator / denominator; }, pixel);
    }

    static int Brightest(const Pixel& pixel) { return std::max({pixel.blue, pixel.green, pixel.red}); }

    static bool IsOffKey(const Pixel& pixel, const VQXCHG& exchange)
    {
        // The differences of the three colours are added up, and a sum equal to the tolerance is
        // still on key. Differences of 2, 0 and 5 make 7, which is on key at tolerance 7 and off
        // key at 6.
        return SumOfColors(Difference(pixel, Values(exchange).key, exchange)) > Values(exchange).tolerance;
    }

    static Pixel MappedGray(T level, T alpha, const VQXCHG& exchange)
    {
        // The table is optional, and without one the level is used directly. It is indexed by the
        // level, so it needs an entry of type T for every level: 256 for bytes, 65536 for words.
        if (const auto* table = static_cast<const T*>(exchange.tables[1]))
            level = table[level];
        return {level, level, level, alpha};
    }

    // Also serves as the group form of Distance and LumaKey, so operateFour leaves pixels
    // unchanged for those two and only operateOne computes their grey.
    static Pixel Keep(const Pixel& a, const Pixel&, const VQXCHG&) { return a; }
    static Pixel Copy(const Pixel&, const Pixel& b, const VQXCHG&) { return b; }
    static Pixel Over(const Pixel& a, const Pixel& b, const VQXCHG&) { return Toward(a, b, b.alpha); }

    static Pixel Fade(const Pixel& a, const Pixel& b, const VQXCHG&)
    {
        // Alpha 0 gives the weight kFull + 1, which leaves `a` unchanged after the shift. The
        // weight is a DWORD because a wide product can reach 65535 * 65536, too large for a signed
        // int but within 32 unsigned bits even with another 65535 added.
        const DWORD kept = kFull + 1 - b.alpha;
        return MapChannels<Pixel>([&](T x, T y) { return (y + x * kept) >> kBits; }, a, b);
    }

    static Pixel Blend(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        return Toward(a, b, Values(exchange).amount);
    }

    static Pixel BlendFloor(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        // The shift rounds down, also for negative distances. At amount 128, going from 10 to 9
        // gives 9, and going from 9 to 10 gives 9 as well. The fixed shift of 8 suits byte
        // channels, the only ones this formula is chosen for.
        return MapChannels<Pixel>([&](T x, T y) { return x + ((y - x) * Values(exchange).amount >> 8); }, a, b);
    }

    static Pixel BlendNibbles(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        // Only the high four bits of the channels and the amount count. For 200 and 100 at amount
        // 128 this is 12 * 7 + 6 * 8 = 132. The two weights add up to 15, so no result exceeds 15
        // * 15 = 225.
        const int amount = Values(exchange).amount >> 4;
        return MapChannels<Pixel>([&](T x, T y) { return (x >> 4) * (15 - amount) + (y >> 4) * amount; }, a, b);
    }

    static Pixel Key(const Pixel& a, const Pixel& b, const VQXCHG& exchange) { return IsOffKey(b, exchange) ? b : a; }

    static Pixel KeyBlend(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        return IsOffKey(b, exchange) ? Blend(a, b, exchange) : a;
    }

    static Pixel KeyShadow(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        if (IsOffKey(b, exchange))
            return Blend(a, b, exchange);
        // On key, the brightest channel of the top sets how dark the target is, and amount2 how
        // far to go there. With 200 underneath and a brightest channel of 127, the byte target is
        // 200 * 128 / 255 = 100.
        return ColorsToward(a, Scaled(a, Brightest(b) + 1, kFull), Values(exchange).amount2, a.alpha);
    }

    static Pixel KeyBrightness(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        if (!IsOffKey(b, exchange))
            return a;
        return ColorsToward(b, Scaled(a, Brightest(a) + 1, Brightest(b) + 1), Values(exchange).amount2, a.alpha);
    }

    static Pixel Difference(const Pixel& a, const Pixel& b, const VQXCHG&)
    {
        // Both channels are promoted to int before the subtraction, so a negative difference does
        // not wrap.
        return MapChannels<Pixel>([](T x, T y) { return std::abs(x - y); }, a, b);
    }

    static Pixel Tint(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        return ColorsToward(b, Values(exchange).key, Values(exchange).amount, a.alpha);
    }

    static Pixel BlendInverted(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        return Blend(a, MapChannels<Pixel>([](T y) { return kFull - y; }, b), exchange);
    }

    static Pixel BlendGray(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        const auto gray = static_cast<T>(SumOfColors(b) / 3);
        return Blend(a, {gray, gray, gray, b.alpha}, exchange);
    }

    static Pixel Recomposite(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        const auto replace = [&](T x, T y, T key) {
            // Exchanges the part of the key colour that shows through for the same part of `a`. In
            // bytes, with x 200, y 150, key 100 and alpha 128, this is 150 + 100 - 50 = 200. The
            // product needs 64 bits for wide channels, and the sum can leave the channel's range,
            // hence the clamp.
            return Saturate<T>(y + (x - key) + LONGLONG{b.alpha} * (key - x) / (kFull + 1));
        };
        return MapColors(replace, a, b, Values(exchange).key);
    }

    static Pixel Distance(const Pixel& a, const Pixel&, const VQXCHG& exchange)
    {
        // The level is the root mean square of the three colour differences, cut to a whole
        // number: 30, 40 and 50 give 40.
        const auto squares =
            MapChannels<VQRGBADOUBLE>([](double d) { return d * d; }, Difference(a, Values(exchange).key, exchange));
        return MappedGray(static_cast<T>(std::sqrt(SumOfColors(squares) / 3)), a.alpha, exchange);
    }

    static Pixel LumaKey(const Pixel& a, const Pixel&, const VQXCHG& exchange)
    {
        const double above = SumOfColors(a) / 3.0 - Values(exchange).amount2;
        const double width = Values(exchange).tolerance;
        double level = 0;
        // Past this test a positive `above` is at most `width`, so the division below never meets
        // a zero or negative width. With amount2 100 and tolerance 50, an average of 120 gives 20
        // * 255 / 50 = 102 in bytes. A tolerance of 0 makes a hard step just above amount2.
        if (above >= 0 && above > width)
            level = kFull;
        else if (above > 0)
            level = above * kFull / width;
        return MappedGray(static_cast<T>(level), a.alpha, exchange);
    }

    static Pixel Add(const Pixel& a, const Pixel& b, const VQXCHG& exchange)
    {
        // Unsigned, because the product of two wide values can exceed a signed int. In bytes,
        // amount 128 adds 50 for a top channel of 100, so 230 underneath becomes 280 and wraps to
        // 24.
        const DWORD amount = Values(exchange).amount;
        return MapChannels<Pixel>([&](T x, T y) { return x + (y * amount >> kBits); }, a, b);
    }

    static Pixel KeyMask(const Pixel&, const Pixel& b, const VQXCHG& exchange)
    {
        // Off key fills the first two channels and leaves the others 0; on key gives all zeros.
        return IsOffKey(b, exchange) ? Pixel{kFull, kFull, 0, 0} : Pixel{};
    }
};

template <class T, auto Formula>
void CALLBACK OperateOne(VQXCHG* exchange)
{
    Bgra<T>& underneath = As<T>(exchange->pixels[0]);
    // Formulas return by value, so the old pixel is read completely before it is replaced.
    underneath = Formula(underneath, As<T>(exchange->pixels[1]), *exchange);
}

template <class T, auto Formula>
void CALLBACK OperateFour(VQXCHG* underneath, const VQXCHG* top)
{
    for (int i = 0; i < 4; ++i)
    {
        Bgra<T>& pixel = As<T>(underneath->pixels[i]);
        // The operation's values and tables come from `top`, so that record must carry them; the
        // one underneath supplies only its pixels.
        pixel = Formula(pixel, As<T>(top->pixels[i]), *top);
    }
}

// On a 2x2 block: the first pixel that is on key wins, and a block without one is smoothed.
template <class T>
void CALLBACK KeyEdge(VQXCHG* exchange)
{
    const auto pixel = [&](int i) -> Bgra<T>& { return As<T>(exchange->pixels[i]); };
    for (int i = 0; i < 4; ++i)
        if (!Formulas<T>::IsOffKey(pixel(i), *exchange))
        {
            pixel(0) = pixel(i);
            return;
        }
    // The weights matter only here, when all four pixels are off key. Either way the result goes
    // to pixel 0 and the other three keep their values.
    pixel(0) = MixBilinear(pixel(0), pixel(1), pixel(2), pixel(3), exchange->xWeight, exchange->yWeight);
}

struct Operation
{
    VQXCHGPROC one;
    VQXCHGPAIRPROC four;
};

template <class T, auto One, auto Four = One>
constexpr Operation kOperation{OperateOne<T, One>, OperateFour<T, Four>};

struct OperationRow
{
    // Kept in the row so that the assertion on the table can prove that an opcode is also its
    // row's index.
    VQXCHGOPCODE code;
    Operation operation;
};

Operation NarrowBlend(DWORD flags)
{
    using F = Formulas<BYTE>;
    switch (flags & (VQXCHG_BLEND_FINE | VQXCHG_BLEND_FLOOR))
    {
    case 0: return kOperation<BYTE, F::BlendNibbles>;
    case VQXCHG_BLEND_FINE: return kOperation<BYTE, F::Blend>;
    // One pixel and a group of four use different formulas here, so a result depends on how a run
    // is divided. For 200 and 100 at amount 128, a single pixel becomes 150 and a pixel in a group
    // 132.
    case VQXCHG_BLEND_FLOOR: return kOperation<BYTE, F::BlendFloor, F::BlendNibbles>;
    default: return kOperation<BYTE, F::BlendFloor>;
    }
}

template <class T>
HRESULT Choose(VQXCHG& exchange)
{
    using F = Formulas<T>;

    // Row i is opcode i: its formula for one pixel and, where that differs, for a group of four.
    static constexpr OperationRow kOperations[] = {
        {VQXCHGOP_COPY, kOperation<T, F::Copy>},
        {VQXCHGOP_OVER, kOperation<T, F::Over>},
        {VQXCHGOP_FADE, kOperation<T, F::Fade>},
        {VQXCHGOP_BLEND, kOperation<T, F::Blend>},
        {VQXCHGOP_KEY, kOperation<T, F::Key>},
        {VQXCHGOP_KEY_BLEND, kOperation<T, F::KeyBlend>},
        {VQXCHGOP_KEY_SHADOW, kOperation<T, F::KeyShadow>},
        {VQXCHGOP_KEY_BRIGHTNESS, kOperation<T, F::KeyBrightness>},
        {VQXCHGOP_DIFFERENCE, kOperation<T, F::Difference>},
        {VQXCHGOP_COPY_2, kOperation<T, F::Copy>},
        {VQXCHGOP_COPY_3, kOperation<T, F::Copy>},
        {VQXCHGOP_TINT, kOperation<T, F::Tint>},
        {VQXCHGOP_BLEND_INVERTED, kOperation<T, F::BlendInverted>},
        {VQXCHGOP_BLEND_GRAY, kOperation<T, F::BlendGray>},
        {VQXCHGOP_RECOMPOSITE, kOperation<T, F::Recomposite>},
        {VQXCHGOP_DISTANCE, kOperation<T, F::Distance, F::Keep>},
        {VQXCHGOP_NONE, kOperation<T, F::Keep>},
        {VQXCHGOP_LUMA_KEY, kOperation<T, F::LumaKey, F::Keep>},
        {VQXCHGOP_NONE_2, kOperation<T, F::Keep>},
        {VQXCHGOP_ADD, kOperation<T, F::Add>},
    };
    static_assert(RunsThrough(kOperations, VQXCHGOP_COPY, VQXCHGOP_ADD, &OperationRow::code));

    const VQXCHGOPCODE code = exchange.op.operation;
    // Guards the table look-up below. A rejected opcode leaves the operation pointers as they
    // were.
    if (code < VQXCHGOP_COPY || code > VQXCHGOP_ADD)
        return E_NOTIMPL;

    // Byte blending is the one case where the flags, and not the table row, decide the formula.
    const bool narrowBlend = code == VQXCHGOP_BLEND && std::is_same_v<T, BYTE>;
    const Operation operation = narrowBlend ? NarrowBlend(exchange.flags) : kOperations[code - VQXCHGOP_COPY].operation;
    exchange.operateOne = operation.one;
    exchange.operateFour = operation.four;
    if (code == VQXCHGOP_KEY || code == VQXCHGOP_KEY_BLEND)
    {
        exchange.keyMask = OperateOne<T, F::KeyMask>;
        exchange.keyEdge = KeyEdge<T>;
    }
    return S_OK;
}

}  // namespace

HRESULT ChooseOperations(VQXCHG& exchange)
{
    // The argument is only a tag whose type becomes T, so the wide bit must be final before this
    // call.
    return WithWorkingFormat(exchange.flags, [&]<class T>(T) { return Choose<T>(exchange); });
}

}  // namespace imaging
