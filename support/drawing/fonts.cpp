// How each UI font is made from the stock, shell and non-client fonts, the cache of them, and measuring text.
#include "support/drawing/fonts.h"

#include "support/kit/gdi.h"
#include "support/kit/text.h"
#include "support/platform/platform.h"

#include <algorithm>
#include <array>
#include <optional>

namespace
{

constexpr int kPointsPerInch = 72;
constexpr UINT kWesternCodePage = 1252;

HFONT StockFont(int index)
{
    return static_cast<HFONT>(GetStockObject(index));
}

bool IsStockFontIndex(int fontId)
{
    return fontId >= OEM_FIXED_FONT && fontId <= DEFAULT_GUI_FONT && fontId != DEFAULT_PALETTE;
}

bool IsXpOrLater()
{
    return VqOSVersionOK(VQOS_WINXP, 0);
}

bool UsesClearType()
{
    BOOL smoothing = FALSE;
    UINT type = 0;
    return IsXpOrLater() && SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0) && smoothing &&
           SystemParametersInfoW(SPI_GETFONTSMOOTHINGTYPE, 0, &type, 0) && type == FE_FONTSMOOTHINGCLEARTYPE;
}

int ScreenDpi()
{
    return GetDeviceCaps(ClientDc(nullptr), LOGPIXELSY);
}

int CharacterHeight(int stockIndex)
{
    const ClientDc screen(nullptr);
    const SelectedObject font(screen, StockFont(stockIndex));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    return metrics.tmHeight - metrics.tmInternalLeading;
}

int PointsToPixels(int points)
{
    return MulDiv(points, ScreenDpi(), kPointsPerInch);
}

// The character height of a font that is some points smaller than a stock font.
int SmallerThan(int stockIndex, int points)
{
    return PointsToPixels(MulDiv(CharacterHeight(stockIndex), kPointsPerInch, ScreenDpi()) - points);
}

LOGFONTW WithBestRendering(LOGFONTW font)
{
    font.lfOutPrecision = IsXpOrLater() ? OUT_TT_ONLY_PRECIS : OUT_TT_PRECIS;
    font.lfQuality = UsesClearType() ? CLEARTYPE_QUALITY : PROOF_QUALITY;
    return font;
}

LOGFONTW Described(const wchar_t* face, int characterHeight, int weight, BYTE pitchAndFamily)
{
    LOGFONTW font{};
    font.lfHeight = -characterHeight;
    font.lfWeight = weight;
    font.lfCharSet = static_cast<BYTE>(VqGetUIFontCharset());
    font.lfPitchAndFamily = pitchAndFamily;
    CopyText(font.lfFaceName, face);
    return WithBestRendering(font);
}

LOGFONTW Stock(int index)
{
    LOGFONTW font{};
    GetObjectW(StockFont(index), sizeof font, &font);
    return WithBestRendering(font);
}

LOGFONTW Shell(int characterHeight, int weight, BYTE family = FF_SWISS)
{
    const wchar_t* face = IsXpOrLater() ? L"MS Shell Dlg 2" : L"MS Shell Dlg";
    return Described(face, characterHeight, weight, VARIABLE_PITCH | family);
}

LOGFONTW Fixed(int pointsSmaller)
{
    return Described(L"Courier New", SmallerThan(ANSI_FIXED_FONT, pointsSmaller), FW_NORMAL, FIXED_PITCH | FF_MODERN);
}

LOGFONTW Italic(int weight)
{
    LOGFONTW font = Described(Stock(DEFAULT_GUI_FONT).lfFaceName, CharacterHeight(DEFAULT_GUI_FONT), weight,
                              VARIABLE_PITCH | FF_SWISS);
    font.lfItalic = TRUE;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfQuality = PROOF_QUALITY;
    return font;
}

LOGFONTW NonClient(LOGFONTW NONCLIENTMETRICSW::*which)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = RTL_SIZEOF_THROUGH_FIELD(NONCLIENTMETRICSW, lfMessageFont);  // Every Windows knows this size.
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return Stock(DEFAULT_GUI_FONT);
    return WithBestRendering(metrics.*which);
}

LOGFONTW IconTitle()
{
    LOGFONTW font = Stock(DEFAULT_GUI_FONT);
    SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0);
    return WithBestRendering(font);
}

LOGFONTW Bolder(LOGFONTW font)
{
    font.lfWidth = 0;
    font.lfWeight = font.lfWeight < FW_BOLD ? FW_BOLD : FW_EXTRABOLD;
    return font;
}

struct Recipe
{
    int id;
    LOGFONTW (*describe)();
};

constexpr Recipe kRecipes[] = {
    {VQFONT_NORMAL, [] { return Shell(CharacterHeight(DEFAULT_GUI_FONT), FW_NORMAL); }},
    {VQFONT_FIXED, [] { return Fixed(1); }},
    {VQFONT_BOLD, [] { return Shell(CharacterHeight(DEFAULT_GUI_FONT), FW_BOLD); }},
    {VQFONT_ITALIC, [] { return Italic(FW_NORMAL); }},
    {VQFONT_BOLD_ITALIC, [] { return Italic(FW_BOLD); }},
    {VQFONT_SMALL, [] { return Shell(SmallerThan(DEFAULT_GUI_FONT, 1), FW_NORMAL); }},
    {VQFONT_SMALL_BOLD, [] { return Shell(SmallerThan(DEFAULT_GUI_FONT, 1), FW_BOLD); }},
    {VQFONT_SMALL_FIXED, [] { return Fixed(2); }},
    {VQFONT_HUGE, [] { return Shell(PointsToPixels(16), FW_MEDIUM, FF_DONTCARE); }},
    {VQFONT_LARGE, [] { return Shell(PointsToPixels(12), FW_MEDIUM); }},
    {VQFONT_LARGE_BOLD, [] { return Shell(PointsToPixels(12), FW_BOLD, FF_DONTCARE); }},
    {VQFONT_CAPTION, [] { return NonClient(&NONCLIENTMETRICSW::lfCaptionFont); }},
    {VQFONT_SMALL_CAPTION, [] { return NonClient(&NONCLIENTMETRICSW::lfSmCaptionFont); }},
    {VQFONT_MENU, [] { return NonClient(&NONCLIENTMETRICSW::lfMenuFont); }},
    {VQFONT_STATUS, [] { return NonClient(&NONCLIENTMETRICSW::lfStatusFont); }},
    {VQFONT_MESSAGE, [] { return NonClient(&NONCLIENTMETRICSW::lfMessageFont); }},
    {VQFONT_ICON_TITLE, IconTitle},
    {VQFONT_ICON_TITLE_BOLD, [] { return Bolder(IconTitle()); }},
};

// Both are indexed by font id.
constexpr int kIdLimit = VQFONT_ICON_TITLE_BOLD + 1;
std::array<UniqueFont, kIdLimit> g_fonts;
std::array<std::optional<SIZE>, kIdLimit> g_digitSizes;

const Recipe* FindRecipe(int fontId)
{
    const Recipe* recipe = std::ranges::find(kRecipes, fontId, &Recipe::id);
    return recipe == std::end(kRecipes) ? nullptr : recipe;
}

HFONT Create(const LOGFONTW& font)
{
    return CreateFontIndirectW(&font);
}

// Like VqGetUIFont, except that the library also owns the copies of the stock fonts.
HFONT CachedFont(int fontId)
{
    const Recipe* recipe = FindRecipe(fontId);
    if (recipe || IsStockFontIndex(fontId))
    {
        UniqueFont& font = g_fonts[fontId];
        if (!font)
            font.Reset(Create(recipe ? recipe->describe() : Stock(fontId)));
        if (font)
            return font.Get();
    }
    return StockFont(fontId == VQFONT_FIXED ? ANSI_FIXED_FONT : DEFAULT_GUI_FONT);
}

BOOL CALLBACK SetChildFont(HWND child, LPARAM font)
{
    SendMessageW(child, WM_SETFONT, font, TRUE);
    return TRUE;
}

}  // namespace

void look::DeleteCachedFonts()
{
    g_fonts = {};
}

HFONT WINAPI VqGetUIFont(int fontId)
{
    return IsStockFontIndex(fontId) ? Create(Stock(fontId)) : CachedFont(fontId);
}

const SIZE* WINAPI VqGetUIFontSize(int fontId)
{
    if (fontId < 0 || (fontId > DEFAULT_GUI_FONT && !FindRecipe(fontId)))
        return nullptr;
    std::optional<SIZE>& size = g_digitSizes[fontId];
    if (!size)
        VqGetFontSize(CachedFont(fontId), &size.emplace());
    return &*size;
}

BOOL WINAPI VqGetFontSize(HFONT font, SIZE* size)
{
    return VqGetTextExtent(font, L"0", 1, size);
}

BOOL WINAPI VqGetTextExtent(HFONT font, const wchar_t* text, int length, SIZE* size)
{
    const ClientDc screen(nullptr);
    const SelectedObject selected(screen, font);
    return GetTextExtentPoint32W(screen, text, length > 0 ? length : lstrlenW(text), size);
}

int WINAPI VqGetUIFontCharset()
{
    return GetTextCharset(ClientDc(nullptr));
}

BOOL WINAPI VqDlgInitFont(HWND dialog, HFONT font)
{
    if (GetACP() == kWesternCodePage)
        return FALSE;
    EnumChildWindows(dialog, SetChildFont, reinterpret_cast<LPARAM>(font ? font : CachedFont(DEFAULT_GUI_FONT)));
    return TRUE;
}
