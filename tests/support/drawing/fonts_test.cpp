// Library fonts: faces, sizes and weights, copies of stock fonts, measuring, and dialog fonts.
#include "support/drawing/colors.h"
#include "support/drawing/fonts.h"
#include "support/kit/gdi.h"
#include "tests/fixtures/import_hook.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

namespace
{

LOGFONTW Describe(HGDIOBJ font)
{
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return description;
}

}  // namespace

TEST_CASE("each font id has its face, size and weight")
{
    const LOGFONTW gui = Describe(GetStockObject(DEFAULT_GUI_FONT));
    REQUIRE(gui.lfHeight == -11);  // 8 points at 96 dots per inch.
    const struct
    {
        int id;
        std::wstring_view face;
        int height, weight;
        bool italic;
    } cases[] = {
        {VQFONT_NORMAL, L"MS Shell Dlg 2", -11, FW_NORMAL, false},
        {VQFONT_BOLD, L"MS Shell Dlg 2", -11, FW_BOLD, false},
        {VQFONT_BOLD_ITALIC, gui.lfFaceName, -11, FW_BOLD, true},
        {VQFONT_SMALL, L"MS Shell Dlg 2", -9, FW_NORMAL, false},
        {VQFONT_HUGE, L"MS Shell Dlg 2", -21, FW_MEDIUM, false},
        {VQFONT_LARGE_BOLD, L"MS Shell Dlg 2", -16, FW_BOLD, false},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.id);
        const LOGFONTW font = Describe(VqGetUIFont(c.id));
        CHECK(std::wstring_view(font.lfFaceName) == c.face);
        CHECK(font.lfHeight == c.height);
        CHECK(font.lfWeight == c.weight);
        CHECK(bool(font.lfItalic) == c.italic);
    }
    CHECK(Describe(VqGetUIFont(VQFONT_SMALL_FIXED)).lfHeight > Describe(VqGetUIFont(VQFONT_FIXED)).lfHeight);
    CHECK(Describe(VqGetUIFont(VQFONT_ICON_TITLE_BOLD)).lfWeight == FW_BOLD);
    CHECK(Describe(VqGetUIFont(VQFONT_MENU)).lfOutPrecision == OUT_TT_ONLY_PRECIS);
}

TEST_CASE("the library keeps its own fonts, and hands out copies of the stock ones")
{
    const UniqueFont first(VqGetUIFont(DEFAULT_GUI_FONT)), second(VqGetUIFont(DEFAULT_GUI_FONT));
    CHECK(first.Get() != second.Get());
    for (const int id : {-1, DEFAULT_PALETTE, 101, 147})
        CHECK(VqGetUIFont(id) == GetStockObject(DEFAULT_GUI_FONT));

    const HFONT cached = VqGetUIFont(VQFONT_NORMAL);
    const SIZE* digit = VqGetUIFontSize(VQFONT_NORMAL);
    CHECK(VqGetUIFont(VQFONT_NORMAL) == cached);
    VqFreeUIObjects();
    CHECK(GetObjectType(cached) == 0);
    CHECK(GetObjectType(first.Get()) == OBJ_FONT);
    CHECK(VqGetUIFontSize(VQFONT_NORMAL) == digit);
}

TEST_CASE("text is measured in the font asked for")
{
    const SIZE digit = *VqGetUIFontSize(VQFONT_FIXED);
    SIZE whole{}, part{};
    VqGetTextExtent(VqGetUIFont(VQFONT_FIXED), L"Will", 0, &whole);
    VqGetTextExtent(VqGetUIFont(VQFONT_FIXED), L"Will", 3, &part);
    CHECK(whole == SIZE{4 * digit.cx, digit.cy});
    CHECK(part.cx == 3 * digit.cx);
    CHECK(VqGetUIFontSize(VQFONT_HUGE)->cy > digit.cy);
    CHECK(VqGetUIFontSize(DEFAULT_GUI_FONT)->cx > 0);
    CHECK(VqGetUIFontSize(101) == nullptr);
}

TEST_CASE("a dialog's font is replaced only outside the Western code page")
{
    const TestWindow dialog;
    const HWND label = dialog.AddChild(L"Static", 0, {0, 0, 50, 20});
    static UINT codePage;
    const ImportHook hook(
        "GetACP", +[]() WINAPI { return codePage; });
    for (const bool replaces : {false, true})
    {
        codePage = replaces ? 932 : 1252;
        CHECK(VqDlgInitFont(dialog, nullptr) == replaces);
        CHECK((SendMessageW(label, WM_GETFONT, 0, 0) != 0) == replaces);
    }
}
