// The exchange's combine operations in both widths, their rounding, and the luma key.
#include "imaging/exchange/exchange.h"
#include "tests/imaging/test_image.h"

using imaging::As;
using imaging::Bgra;

namespace
{

constexpr VQRGBA kUnder8{200, 30, 90, 120};
constexpr VQRGBA kTop8{10, 250, 70, 180};
constexpr VQRGBA16 kUnder16{60000, 3000, 20000, 30000};
constexpr VQRGBA16 kTop16{1000, 65000, 18000, 50000};

// The top pixels above lie exactly at the tolerance, or one beyond it.
VQXCHGOP MakeOp(VQXCHGOPCODE code, bool onKey = false)
{
    // The wide parameters come first, then the narrow ones. Distance from the key is the sum over
    // the three colours: 3 x 1000 = 3000 wide and 3 x 10 = 30 narrow. Tolerances of 2999 and 29
    // therefore miss the key by one, and `onKey` raises them to an exact hit.
    return {code,
            {{2000, 64000, 17000}, 2999 + onKey, 40000, 26000},
            {{20, 240, 60}, static_cast<SHORT>(29 + onKey), 150, 100}};
}

template <class T>
VQXCHG Prepare(const VQXCHGOP& op, std::array<Bgra<T>, 4> pixels, DWORD flags = VQXCHG_BLEND_FINE)
{
    VQXCHG x;
    // RGB32 can work in either width, so the size of the channel type alone selects the wide
    // routines.
    REQUIRE(VqXCHGGetFunctionPointers(VQPIXEL_RGB32, VQPIXEL_RGB32, flags | (sizeof(T) == 2 ? VQXCHG_WIDE : 0), &x,
                                      &op) == S_OK);
    // Elements the caller leaves out are zero pixels. They are filled in after the call above,
    // which sets up the exchange.
    for (int i = 0; i < 4; ++i)
        As<T>(x.pixels[i]) = pixels[i];
    return x;
}

template <class T>
Bgra<T> One(const VQXCHGOP& op, Bgra<T> under, Bgra<T> top, DWORD flags = VQXCHG_BLEND_FINE)
{
    // The one-pixel form takes the pixel underneath from slot 0 and the top one from slot 1, and
    // writes its result over slot 0.
    VQXCHG x = Prepare<T>(op, {under, top}, flags);
    x.operateOne(&x);
    return As<T>(x.pixels[0]);
}

template <class T>
Bgra<T> LastOfFour(const VQXCHGOP& op, Bgra<T> under, Bgra<T> top, DWORD flags = VQXCHG_BLEND_FINE)
{
    // The first exchange gets the operation code with zero parameters and the second gets the full
    // ones, so the four-pixel form must read its parameters from the second. Only the last top
    // pixel differs, which shows that the routine reaches the fourth slot.
    VQXCHG first = Prepare<T>({op.operation}, {under, under, under, under}, flags);
    const VQXCHG second = Prepare<T>(op, {under, under, under, top}, flags);
    first.operateFour(&first, &second);
    return As<T>(first.pixels[3]);
}

}  // namespace

TEST_CASE("every combine operation, in both widths and both forms")
{
    // Each row holds the code, whether the top pixel is on the key, and the narrow and wide
    // results. Over in blue: 200 + (10 - 200) * 180 / 256 = 200 - 133 = 67. Add in blue: 200 + 10
    // * 150 / 256 = 205. A keyed blend off its key gives the same numbers as the plain blend.
    const std::tuple<VQXCHGOPCODE, bool, VQRGBA, VQRGBA16> cases[] = {
        {VQXCHGOP_COPY, false, {10, 250, 70, 180}, {1000, 65000, 18000, 50000}},
        {VQXCHGOP_OVER, false, {67, 184, 76, 162}, {14986, 50302, 18474, 45258}},
        {VQXCHGOP_FADE, false, {59, 9, 26, 36}, {14223, 712, 4741, 7112}},
        {VQXCHGOP_BLEND, false, {89, 158, 79, 155}, {23989, 40841, 18779, 42207}},
        {VQXCHGOP_KEY, false, {10, 250, 70, 180}, {1000, 65000, 18000, 50000}},
        {VQXCHGOP_KEY, true, {200, 30, 90, 120}, {60000, 3000, 20000, 30000}},
        {VQXCHGOP_KEY_BLEND, false, {89, 158, 79, 155}, {23989, 40841, 18779, 42207}},
        {VQXCHGOP_KEY_BLEND, true, {200, 30, 90, 120}, {60000, 3000, 20000, 30000}},
        {VQXCHGOP_KEY_SHADOW, false, {89, 158, 79, 155}, {23989, 40841, 18779, 42207}},
        {VQXCHGOP_KEY_SHADOW, true, {199, 30, 90, 120}, {59805, 2990, 19935, 30000}},
        {VQXCHGOP_KEY_BRIGHTNESS, false, {68, 162, 70, 120}, {22575, 40311, 18182, 30000}},
        {VQXCHGOP_KEY_BRIGHTNESS, true, {200, 30, 90, 120}, {60000, 3000, 20000, 30000}},
        {VQXCHGOP_DIFFERENCE, false, {190, 220, 20, 60}, {59000, 62000, 2000, 20000}},
        {VQXCHGOP_COPY_2, false, {10, 250, 70, 180}, {1000, 65000, 18000, 50000}},
        {VQXCHGOP_COPY_3, false, {10, 250, 70, 180}, {1000, 65000, 18000, 50000}},
        {VQXCHGOP_TINT, false, {15, 245, 65, 120}, {1610, 64389, 17389, 30000}},
        {VQXCHGOP_BLEND_INVERTED, false, {226, 16, 145, 94}, {62767, 1495, 36806, 21171}},
        {VQXCHGOP_BLEND_GRAY, false, {148, 76, 101, 155}, {40468, 18258, 24882, 42207}},
        {VQXCHGOP_RECOMPOSITE, false, {64, 187, 79, 120}, {14750, 50539, 18712, 30000}},
        {VQXCHGOP_DISTANCE, false, {160, 160, 160, 120}, {48627, 48627, 48627, 30000}},
        {VQXCHGOP_NONE, false, {200, 30, 90, 120}, {60000, 3000, 20000, 30000}},
        {VQXCHGOP_LUMA_KEY, false, {58, 58, 58, 120}, {36420, 36420, 36420, 30000}},
        {VQXCHGOP_NONE_2, false, {200, 30, 90, 120}, {60000, 3000, 20000, 30000}},
        {VQXCHGOP_ADD, false, {205, 176, 131, 225}, {60610, 42672, 30986, 60517}},
    };
    for (const auto& [code, onKey, narrow, wide] : cases)
    {
        const VQXCHGOP op = MakeOp(code, onKey);
        CAPTURE(op.operation);
        // From the distance operation on, only the add has a working four-pixel form; the others
        // leave the first exchange's pixels as they were. This depends on the order of the
        // enumerators.
        const bool hasFour = code < VQXCHGOP_DISTANCE || code == VQXCHGOP_ADD;
        CHECK(One(op, kUnder8, kTop8) == narrow);
        CHECK(One(op, kUnder16, kTop16) == wide);
        CHECK(LastOfFour(op, kUnder8, kTop8) == (hasFour ? narrow : kUnder8));
        CHECK(LastOfFour(op, kUnder16, kTop16) == (hasFour ? wide : kUnder16));
    }
}

TEST_CASE("the flags choose how the 8-bit blend rounds")
{
    // The exact step is (10 - 200) * 150 / 256 = -111.3: cut toward zero it gives 89, rounded down
    // 88. The coarse blend uses only high nibbles: the amount 150 is 9, so the pixel underneath
    // counts 15 - 9 = 6 times its nibble 12, and the top's nibble is 0.
    constexpr int kNibbles = 12 * 6, kTowardZero = 89, kFloor = 88;
    // With 0x80 the two forms disagree: one pixel is rounded down while four use the nibble blend.
    // Code that mixes the forms within a row can therefore show both results.
    const std::array<int, 3> cases[] = {
        {0, kNibbles, kNibbles}, {0x40, kTowardZero, kTowardZero}, {0x80, kFloor, kNibbles}, {0xC0, kFloor, kFloor}};
    for (const auto [flags, one, four] : cases)
    {
        CHECK(One(MakeOp(VQXCHGOP_BLEND), kUnder8, kTop8, flags).blue == one);
        CHECK(LastOfFour(MakeOp(VQXCHGOP_BLEND), kUnder8, kTop8, flags).blue == four);
    }
}

TEST_CASE("shadows and brightness transfer do not wrap around")
{
    constexpr VQRGBA16 kWhite{65535, 65535, 65535, 65535};
    // White is the key itself, so the shadow path runs at the full amount and must return exactly
    // white.
    CHECK(One({VQXCHGOP_KEY_SHADOW, {kWhite, 0, 0, 65535}}, kWhite, kWhite) == kWhite);
    // The brightness taken from the top pixel is added to one already at 255, and has to stop
    // there.
    CHECK(One(MakeOp(VQXCHGOP_KEY_BRIGHTNESS), GrayPixel(255), GrayPixel(9)) == GrayPixel(255));
}

TEST_CASE("the luma key's ramp and its table")
{
    // The ramp starts at 1000 and is `width` long: 2000 lies halfway, 1000 / 2000 * 65535 = 32767.
    // A width of 0 turns it into a hard step, 1000 giving black and 1001 white, with no division
    // by zero. The luma is that of the pixel underneath.
    const std::array<WORD, 3> cases[] = {
        {999, 2000, 0}, {2000, 2000, 32767}, {3000, 2000, 65535}, {1000, 0, 0}, {1001, 0, 65535}};
    for (const auto [luma, width, level] : cases)
        CHECK(One<WORD>({VQXCHGOP_LUMA_KEY, {{}, width, 0, 1000}}, {luma, luma, luma}, {}).red == level);

    BYTE table[256]{};
    // Level 250 lies past the end of the narrow ramp, 100 + 29, so it becomes 255, and the table
    // is indexed with that result, not with the luma. Alpha stays at 250.
    table[255] = 42;
    VQXCHG x = Prepare<BYTE>(MakeOp(VQXCHGOP_LUMA_KEY), {GrayPixel(250)});
    x.tables[1] = table;
    x.operateOne(&x);
    CHECK(x.pixels[0].narrow == VQRGBA{42, 42, 42, 250});
}

TEST_CASE("key mask and key edge")
{
    // A gray level n is 3n away from the black key, so a tolerance of 9 keys the levels up to 3.
    const VQXCHGOP op{VQXCHGOP_KEY, {}, {GrayPixel(0), 9}};
    // The edge takes the first of the four pixels that is on the key, even when a later one is
    // nearer to it: 3 wins over 1. When none is, it interpolates, here (40 + 80 + 80 + 80) / 4 =
    // 70.
    const std::array<int, 5> cases[] = {
        {1, 2, 80, 80, 1}, {80, 2, 3, 80, 2}, {80, 80, 3, 1, 3}, {80, 80, 80, 1, 1}, {40, 80, 80, 80, 70}};
    for (const auto [a, b, c, d, expected] : cases)
    {
        VQXCHG x = Prepare<BYTE>(op, {GrayPixel(a), GrayPixel(b), GrayPixel(c), GrayPixel(d)});
        x.xWeight = x.yWeight = kOnePixel / 2;
        x.keyEdge(&x);
        CHECK(x.pixels[0].narrow == GrayPixel(expected));
        x.keyMask(&x);
        // The mask runs on pixels whose slot 0 already holds the edge result. The expected value
        // follows the second pixel alone: zeros if it is on the key, otherwise 255 in blue and
        // green.
        CHECK(x.pixels[0].narrow == (b > 3 ? VQRGBA{255, 255, 0, 0} : VQRGBA{}));
    }
    // Operations without a mask routine leave the pointer null, so callers must test it first.
    CHECK(!Prepare<BYTE>(MakeOp(VQXCHGOP_KEY_SHADOW), {}).keyMask);
}

TEST_CASE("operations at the ends of their amounts and tolerances")
{
    // Over by a top alpha of nothing keeps the pixel underneath; by a full one it reaches the top colour within a step.
    const auto withAlpha = [](auto top, int alpha) {
        top.alpha = static_cast<decltype(top.alpha)>(alpha);
        return top;
    };
    const VQXCHGOP over{VQXCHGOP_OVER};
    CHECK(One(over, kUnder8, withAlpha(kTop8, 0)) == kUnder8);
    CHECK(One(over, kUnder16, withAlpha(kTop16, 0)) == kUnder16);
    const VQRGBA opaque8 = withAlpha(kTop8, 255);
    const VQRGBA16 opaque16 = withAlpha(kTop16, 65535);
    // Alpha 255 is divided by 256, so blue ends at 200 - 189 = 11 and not at 10.
    CHECK(IsNear(One(over, kUnder8, opaque8), opaque8, 1));
    CHECK(IsNear(One(over, kUnder16, opaque16), opaque16, 1));

    // A key of tolerance 0 keeps the pixel underneath only where the top one is the key itself.
    const VQXCHGOP key{VQXCHGOP_KEY, {{1000, 65000, 18000}, 0}, {{10, 250, 70}, 0}};
    CHECK(One(key, kUnder8, kTop8) == kUnder8);
    CHECK(One(key, kUnder16, kTop16) == kUnder16);
    CHECK(One(key, kUnder8, VQRGBA{10, 250, 71, 180}) == VQRGBA{10, 250, 71, 180});
    CHECK(One(key, kUnder16, VQRGBA16{1000, 64999, 18000, 50000}) == VQRGBA16{1000, 64999, 18000, 50000});

    // The nibble blend cannot reach white.
    VQXCHGOP full{VQXCHGOP_BLEND};
    full.narrow.amount = 255;
    // The largest product of two nibbles is 15 * 15 = 225.
    CHECK(One(full, GrayPixel(255), GrayPixel(255), 0) == GrayPixel(225));
    CHECK(LastOfFour(full, GrayPixel(0), GrayPixel(255), 0) == GrayPixel(225));

    // Adding does not clamp.
    VQXCHGOP add{VQXCHGOP_ADD};
    add.wide.amount = 65535;
    constexpr VQRGBA16 kBright{60000, 60000, 60000, 60000};
    // 60000 * 65535 / 65536 is cut to 59999, and 60000 + 59999 - 65536 = 54463.
    constexpr VQRGBA16 kWrapped{54463, 54463, 54463, 54463};
    CHECK(One(add, kBright, kBright) == kWrapped);
    CHECK(LastOfFour(add, kBright, kBright) == kWrapped);
}
