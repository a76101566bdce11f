// The UI colour table and its defaults, system colours kept off mid-grey, and the brushes and pens made on demand.
#include "support/drawing/colors.h"

#include "resources/bitmap_ids.h"
#include "support/drawing/fonts.h"
#include "support/drawing/hsl.h"
#include "support/instance/instance.h"
#include "support/kit/gdi.h"

#include <algorithm>
#include <array>

namespace
{

using ColorTable = std::array<DWORD, VQCOLOR_LAST - VQCOLOR_FIRST + 1>;

// clang-format off
constexpr ColorTable kDefaultColors = {
    0x640000, 0xC80000, 0x640000, 0xC80000, 0xFFFFFF, 0x000000, 0xF00000, 0xC0C0C0, 0x008080, 0xFF00FF, // 100
    0x000064, 0x0000C8, 0x000064, 0x0000C8, 0xFFFFFF, 0x000000, 0xF00000, 0xC0C0C0, 0x008080, 0xFF00FF, // 110
    0x004800, 0x00C100, 0x004800, 0x00C100, 0xFFFFFF, 0x000000, 0xF00000, 0xC0C0C0, 0x008080, 0xFF00FF, // 120
    0x578EDB, 0x659E54, 0x808000, 0x008000, 0x008000, 0x808000, 0x0000FF, 0xFF0000, 0x808000, 0xFFFF00, // 130
    0x5C5C5C, 0x0000FF, 0xFF0000, 0xFF8000, 0xFFFFFF, 0xC0C0C0, 0x0000FF, 0x7D5F38, 0x7D5F38, 0xDB57BD, // 140
    0x5757DB, 0x800000, 0x00F4F9, 0xFF6121, 0xB5D2FD, 0x720092, 0xFFFFFF, 0xE6E6E6, 0xFF6121, 0x0000FF, // 150
    0xC00000, 0xE6E6E6,                                                                                 // 160
};
// clang-format on

constexpr int kPatternRows = 8;
constexpr BYTE kPatterns[VQBRUSH_LAST_PATTERN - VQBRUSH_DITHER + 1][kPatternRows] = {
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00},
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00},
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}, {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},
    {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}, {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},
    {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}, {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33},
    {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}, {0xF8, 0x7C, 0x3E, 0x1F, 0x8F, 0xC7, 0xE3, 0xF1},
};

struct ColorObjects
{
    UniqueBrush brush;
    std::array<UniquePen, VQPEN_LIGHT + 1> pens;
};

struct Cache
{
    std::array<ColorObjects, COLOR_INFOBK + 1> system;
    std::array<ColorObjects, VQCOLOR_LAST - VQCOLOR_FIRST> library;  // The last colour has no objects.
    std::array<UniqueBrush, VQBRUSH_LAST_PATTERN - VQBRUSH_TEXTURE + 1> patterns;
};

ColorTable g_colors = kDefaultColors;
Cache g_cache;

// The element that belongs to `id` in a table whose ids start at `first`; null for an id outside it.
template <typename Table>
auto* Slot(Table& table, int first, int id)
{
    return id >= first && id - first < std::ssize(table) ? &table[id - first] : nullptr;
}

ColorObjects* ObjectsOf(int colorId)
{
    return colorId < VQCOLOR_FIRST ? Slot(g_cache.system, 0, colorId) : Slot(g_cache.library, VQCOLOR_FIRST, colorId);
}

COLORREF AwayFromMidGray(COLORREF color)
{
    constexpr int kGrayishBelow = 20, kDark = 90, kMiddle = 120, kLight = 150;
    const auto [hue, saturation, lightness] = UnpackHsl(VqRGBtoHSL(color));
    if (saturation >= kGrayishBelow || lightness <= kDark || lightness >= kLight ||
        GetDeviceCaps(ClientDc(nullptr), BITSPIXEL) <= 8)
        return color;
    // The hue doubles as the saturation, which tints a pure grey blue.
    return VqHSLtoRGB(PackHsl(hue, hue, lightness > kMiddle ? kLight : kDark));
}

COLORREF Resolve(DWORD entry)
{
    constexpr DWORD kKindMask = 0xFF000000;
    switch (entry & kKindMask)
    {
    case VQCOLOR_SYSTEM: return GetSysColor(entry & ~kKindMask);
    case VQCOLOR_SYSTEM_ADJUSTED: return AwayFromMidGray(GetSysColor(entry & ~kKindMask));
    default: return entry;
    }
}

COLORREF Lighten(COLORREF color)
{
    constexpr int kLightGray = 192;
    const int average = (GetRValue(color) + GetGValue(color) + GetBValue(color)) / 3;
    const auto mix = [&](int channel) { return (average + kLightGray + channel) / 3; };
    return RGB(mix(GetRValue(color)), mix(GetGValue(color)), mix(GetBValue(color)));
}

UniqueBitmap PatternBitmap(int brushId)
{
    if (brushId == VQBRUSH_TEXTURE)
        return UniqueBitmap(LoadBitmapW(LibraryModule(), MAKEINTRESOURCEW(IDB_BRUSH_TEXTURE)));

    WORD rows[kPatternRows];
    std::ranges::transform(kPatterns[brushId - VQBRUSH_DITHER], rows, [](BYTE row) { return MAKEWORD(row, row); });
    return UniqueBitmap(CreateBitmap(16, kPatternRows, 1, 1, rows));
}

HBRUSH CachedBrush(int brushId)
{
    if (ColorObjects* objects = ObjectsOf(brushId))
    {
        if (!objects->brush)
            objects->brush.Reset(CreateSolidBrush(VqGetUIColor(brushId)));
        return objects->brush.Get();
    }
    if (UniqueBrush* brush = Slot(g_cache.patterns, VQBRUSH_TEXTURE, brushId))
    {
        if (!*brush)
            brush->Reset(CreatePatternBrush(PatternBitmap(brushId).Get()));
        return brush->Get();
    }
    return nullptr;
}

HPEN CachedPen(int colorId, int style)
{
    ColorObjects* objects = ObjectsOf(colorId);
    UniquePen* pen = objects ? Slot(objects->pens, VQPEN_SOLID, style) : nullptr;
    if (!pen)
        return nullptr;
    if (!*pen)
    {
        const COLORREF color = VqGetUIColor(colorId);
        pen->Reset(
            CreatePen(style == VQPEN_DOTTED ? PS_DOT : PS_SOLID, 1, style == VQPEN_LIGHT ? Lighten(color) : color));
    }
    return pen->Get();
}

}  // namespace

COLORREF WINAPI VqGetUIColorAbsolute(int colorId)
{
    if (colorId < -VQCOLOR_LAST || colorId > VQCOLOR_LAST)
        return CLR_INVALID;
    const int id = std::abs(colorId);
    if (id < VQCOLOR_FIRST)
        return GetSysColor(id);
    return Resolve((colorId < 0 ? kDefaultColors : g_colors)[id - VQCOLOR_FIRST]);
}

COLORREF WINAPI VqGetUIColor(int colorId)
{
    const COLORREF color = VqGetUIColorAbsolute(colorId);
    return color == CLR_INVALID ? color : GetNearestColor(ClientDc(nullptr), color);
}

BOOL WINAPI VqSetUIColor(int colorId, DWORD entry)
{
    DWORD* slot = Slot(g_colors, VQCOLOR_FIRST, colorId);
    if (slot)
        *slot = entry;
    return slot != nullptr;
}

BOOL WINAPI VqResetUIObjects(BOOL restoreColors)
{
    if (restoreColors)
        g_colors = kDefaultColors;
    else
        g_cache = {};
    return TRUE;
}

void WINAPI VqFreeUIObjects()
{
    VqResetUIObjects(FALSE);
    look::DeleteCachedFonts();
}

HBRUSH WINAPI VqGetUIBrush(int brushId)
{
    const HBRUSH brush = CachedBrush(brushId);
    return brush ? brush : static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

HPEN WINAPI VqGetUIPenWithStyle(int colorId, int style)
{
    const HPEN pen = CachedPen(colorId, style);
    return pen ? pen : static_cast<HPEN>(GetStockObject(BLACK_PEN));
}
