// The formula, name and id of each blend mode, and the table of compositors that callers look them up in.
#include "imaging/overlay/overlay.h"

#include "resources/strings/blend_modes.h"
#include "support/kit/enum_table.h"
#include "support/kit/text.h"
#include "support/language/language.h"

#include <array>
#include <cstdlib>
#include <utility>

using namespace imaging;

namespace
{

// In every mode `d` is the destination, `s` the source and `a` the opacity.
constexpr int kFull = kFullScale<BYTE>;

// Callers pass a raw sum or difference of alphas, and the clamp brings it back into a byte: 200 +
// 100 becomes 255, and 55 - 200 becomes 0.
VQRGBA WithAlpha(VQRGBA pixel, int alpha)
{
    pixel.alpha = Saturate<BYTE>(alpha);
    return pixel;
}

// Mixes value(d, s) into each colour by the opacity, and adds the alphas.
template <class Value>
VQRGBA Mix(VQRGBA destination, VQRGBA source, int a, Value value)
{
    // A weighted average that is exact at both ends: `a` of 0 gives d, and 255 gives value(d, s).
    // With d = 100, a value of 200 and a = 128 it is (25600 + 12700) / 255 = 150. The alpha sum
    // below does not depend on `a`.
    const auto mix = [&](int d, int s) { return (value(d, s) * a + d * (kFull - a)) / kFull; };
    return WithAlpha(MapColors(mix, destination, source), destination.alpha + source.alpha);
}

// Multiplies where `selector` is dark, and screens where it is light.
int MultiplyOrScreen(int selector, int other)
{
    // The two branches meet at mid-scale: against 200, a selector of 127 multiplies to 199 and one
    // of 128 screens to 201.
    if (selector <= kFull / 2)
        return 2 * selector * other / kFull;
    return kFull - 2 * (kFull - selector) * (kFull - other) / kFull;
}

// Replaces the alpha sum from Mix with a difference, and only then limits the colours, so that the
// limit is the new alpha. Alphas of 255 and 55 leave 200, and no colour stays above that.
VQRGBA Cut(VQRGBA destination, VQRGBA source, int a)
{
    const VQRGBA mixed = Mix(destination, source, a, [](int d, int s) { return std::max(0, d - s); });
    return LimitColorsToAlpha(WithAlpha(mixed, destination.alpha - source.alpha));
}

VQRGBA Screen(VQRGBA destination, VQRGBA source, int a)
{
    return Mix(destination, source, a, [](int d, int s) { return s + (kFull - s) * d / kFull; });
}

// Mix passes d first, so the destination is the selector; HardLight swaps the two and lets the
// source choose.
VQRGBA Overlay(VQRGBA destination, VQRGBA source, int a)
{
    return Mix(destination, source, a, MultiplyOrScreen);
}

VQRGBA HardLight(VQRGBA destination, VQRGBA source, int a)
{
    return Mix(destination, source, a, [](int d, int s) { return MultiplyOrScreen(s, d); });
}

VQRGBA Dodge(VQRGBA destination, VQRGBA source, int a)
{
    // Opacity is part of the divisor here instead of going through Mix. With s and `a` at most
    // 255, the divisor is at least 1. For d = 100, s = 128 and a = 255 it is 128, and d rises by
    // 25500 / 256 = 99 to 199.
    const auto dodge = [&](int d, int s) { return Saturate<BYTE>(d + s * d * a / (kFull - s + 256 - a) / 256); };
    return WithAlpha(MapColors(dodge, destination, source), destination.alpha + source.alpha);
}

VQRGBA Burn(VQRGBA destination, VQRGBA source, int a)
{
    // The mirror of Dodge, measured from white: d = 200, s = 128 and a = 255 take away 13807 / 256
    // = 53, which leaves 147.
    const auto burn = [&](int d, int s) {
        return Saturate<BYTE>(d - (kFull - s) * (kFull - d) * a / (s + 256 - a) / 256);
    };
    // MapColors hands on the destination's alpha, so this mode, unlike the others, ignores the
    // source's.
    return MapColors(burn, destination, source);
}

VQRGBA Darken(VQRGBA destination, VQRGBA source, int a)
{
    return WithAlpha(Mix(destination, source, a, std::ranges::min), std::min(destination.alpha, source.alpha));
}

VQRGBA Lighten(VQRGBA destination, VQRGBA source, int a)
{
    return WithAlpha(Mix(destination, source, a, std::ranges::max), std::max(destination.alpha, source.alpha));
}

VQRGBA Difference(VQRGBA destination, VQRGBA source, int a)
{
    return Mix(destination, source, a, [](int d, int s) { return std::abs(d - s); });
}

VQRGBA DifferenceSquared(VQRGBA destination, VQRGBA source, int a)
{
    return Mix(destination, source, a, [](int d, int s) { return (d - s) * (d - s) / kFull; });
}

// Compositor and the lookups reach a row by its index, so a new mode needs its row at the same
// place as its enumerator.
struct Mode
{
    VQOVERLAYMODE mode;
    VQRGBA (*blend)(VQRGBA destination, VQRGBA source, int opacity);
    UINT name;
    GUID id;
};

// A compositor's index is its mode.
// clang-format off
constexpr Mode kModes[] = {
    {VQOVERLAY_CUT,                Cut,               IDS_BLEND_CUT,
     {0x41BBF5A0, 0x1A37, 0x41D9, {0xBA, 0x9E, 0xE9, 0xDD, 0x0B, 0x01, 0xDE, 0xC9}}},
    {VQOVERLAY_SCREEN,             Screen,            IDS_BLEND_SCREEN,
     {0xFF881323, 0x40AF, 0x4AB7, {0xB6, 0x79, 0x3B, 0xAB, 0x8E, 0x8F, 0x33, 0xFB}}},
    {VQOVERLAY_OVERLAY,            Overlay,           IDS_BLEND_OVERLAY,
     {0x4D6F7103, 0x7B51, 0x427E, {0x89, 0x4A, 0xD1, 0x96, 0x81, 0x73, 0x4F, 0x4D}}},
    {VQOVERLAY_HARD_LIGHT,         HardLight,         IDS_BLEND_HARD_LIGHT,
     {0x7D97A03F, 0xD482, 0x432E, {0x96, 0x7C, 0x58, 0xA6, 0x81, 0x5B, 0x68, 0x53}}},
    {VQOVERLAY_DODGE,              Dodge,             IDS_BLEND_DODGE,
     {0xC7DCB7E6, 0x0C7B, 0x4E33, {0xBB, 0x7D, 0x7B, 0x09, 0xF9, 0x52, 0xB5, 0x9B}}},
    {VQOVERLAY_BURN,               Burn,              IDS_BLEND_BURN,
     {0xF7382D2C, 0xFDC9, 0x4E71, {0x8A, 0xB2, 0x91, 0x4D, 0x41, 0x5A, 0x84, 0x54}}},
    {VQOVERLAY_DARKEN,             Darken,            IDS_BLEND_DARKEN,
     {0x12189503, 0x4141, 0x474D, {0x91, 0xB9, 0x3D, 0x89, 0xF3, 0x2C, 0x49, 0x23}}},
    {VQOVERLAY_LIGHTEN,            Lighten,           IDS_BLEND_LIGHTEN,
     {0x3E85B55C, 0xE5ED, 0x4CF0, {0xBE, 0xFA, 0xCE, 0x65, 0x39, 0x15, 0x14, 0x85}}},
    {VQOVERLAY_DIFFERENCE,         Difference,        IDS_BLEND_DIFFERENCE,
     {0xC8C5F00A, 0xEA00, 0x429D, {0x86, 0x11, 0x9B, 0x07, 0xE9, 0x06, 0x92, 0xD1}}},
    {VQOVERLAY_DIFFERENCE_SQUARED, DifferenceSquared, IDS_BLEND_DIFFERENCE_SQUARED,
     {0x7826F660, 0x88F0, 0x4E70, {0x8D, 0x41, 0x08, 0xBF, 0x0E, 0xE7, 0x99, 0x92}}},
};
// clang-format on
static_assert(RunsThrough(kModes, VQOVERLAY_CUT, VQOVERLAY_DIFFERENCE_SQUARED, &Mode::mode));
constexpr int kModeCount = std::size(kModes);

// A table entry's functions are not told which entry they belong to, so each mode has its own.
template <int Index>
struct Compositor
{
    // The cast keeps the opacity in 0 to 255, which the divisors in Dodge and Burn depend on: 256
    // acts as 0, and -1 as 255.
    static void CALLBACK BlendPixel(VQRGBA* destination, const VQRGBA* source, int opacity)
    {
        *destination = kModes[Index].blend(*destination, *source, static_cast<BYTE>(opacity));
    }

    static void CALLBACK BlendRun(VQRGBA* destination, const VQRGBA* source, int opacity, int count)
    {
        for (int i = 0; i < count; ++i)
            BlendPixel(destination + i, source + i, opacity);
    }

    static HRESULT CALLBACK GetInfo(wchar_t* name, int nameSize, GUID* id)
    {
        if (name)
            CopyText(TextSpan(name, nameSize), LibraryString(kModes[Index].name));
        if (id)
            *id = kModes[Index].id;
        return S_OK;
    }

    static constexpr tVQOVERLAY kEntry{BlendPixel, BlendRun, GetInfo};
};

// Expands 0 to kModeCount - 1 into one entry each, so a row added to kModes gets its compositor
// without an edit here.
constexpr auto kCompositors = []<int... Index>(std::integer_sequence<int, Index...>)
{
    return std::array{Compositor<Index>::kEntry...};
}
(std::make_integer_sequence<int, kModeCount>{});

}  // namespace

int WINAPI VqOverlay_GetCompositorCount()
{
    return kModeCount;
}

const tVQOVERLAY* WINAPI VqOverlay_GetCompositor(int index)
{
    return index >= 0 && index < kModeCount ? &kCompositors[index] : nullptr;
}

const tVQOVERLAY* WINAPI VqOverlay_GetCompositor(const GUID* id)
{
    // An unknown or null id becomes -1, which the overload by index turns into null.
    return VqOverlay_GetCompositor(VqOverlay_GetCompositorIndex(id));
}

BOOL WINAPI VqOverlay_GetCompositorGUID(int index, GUID* id)
{
    const tVQOVERLAY* compositor = VqOverlay_GetCompositor(index);
    // A null `id` still gives TRUE for a valid index, since GetInfo skips outputs that are null.
    return compositor && SUCCEEDED(compositor->getInfo(nullptr, 0, id));
}

int WINAPI VqOverlay_GetCompositorIndex(const GUID* id)
{
    // Testing `id` in the condition lets a null one skip the loop and end at -1.
    for (int index = 0; id && index < kModeCount; ++index)
        if (kModes[index].id == *id)
            return index;
    return -1;
}
