// Library colours: packed HSL, setting and following system colours, and cached brushes and pens.
#include "support/drawing/colors.h"
#include "support/drawing/hsl.h"
#include "support/kit/scope.h"
#include "support/startup/startup.h"
#include "tests/support/drawing/canvas.h"

namespace
{

COLORREF BrushColor(int id)
{
    LOGBRUSH brush{};
    GetObjectW(VqGetUIBrush(id), sizeof brush, &brush);
    return brush.lbColor;
}

void SystemColorsChanged()
{
    VqKernel_UserPrefChanges(nullptr, WM_SYSCOLORCHANGE, 0, 0);
}

}  // namespace

TEST_CASE("colours convert to and from packed HSL")
{
    const struct
    {
        COLORREF color;
        DWORD hsl;
        COLORREF back;
    } cases[] = {
        {kBlack, PackHsl(160, 0, 0), kBlack},
        {kWhite, PackHsl(160, 0, 239), RGB(253, 253, 253)},
        {RGB(255, 0, 0), PackHsl(0, 240, 120), RGB(255, 0, 0)},
        {RGB(0, 255, 0), PackHsl(80, 240, 120), RGB(0, 255, 0)},
        {RGB(0, 0, 255), PackHsl(160, 240, 120), RGB(0, 0, 255)},
        {RGB(255, 0, 255), PackHsl(200, 240, 120), RGB(255, 0, 255)},
        {RGB(100, 50, 0), PackHsl(20, 240, 47), RGB(100, 50, 0)},
        {RGB(150, 200, 250), PackHsl(140, 214, 188), RGB(151, 200, 249)},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.color);
        CHECK(VqRGBtoHSL(c.color) == c.hsl);
        CHECK(VqHSLtoRGB(c.hsl) == c.back);
    }
}

TEST_CASE("a library colour can be set, and comes back when the system colours change")
{
    const ScopeExit restore(SystemColorsChanged);
    CHECK(BrushColor(130) == 0x578EDB);
    CHECK(VqSetUIColor(130, 0x123456));
    CHECK(VqGetUIColor(130) == 0x123456);
    CHECK(VqGetUIColorAbsolute(-130) == 0x578EDB);
    CHECK(BrushColor(130) == 0x578EDB);
    VqResetUIObjects(FALSE);
    CHECK(BrushColor(130) == 0x123456);
    SystemColorsChanged();
    CHECK(BrushColor(130) == 0x578EDB);

    CHECK(VqGetUIColorAbsolute(161) == 0xE6E6E6);
    for (const int id : {162, -162, INT_MIN})
        CHECK(VqGetUIColor(id) == CLR_INVALID);
    for (const int id : {99, 162, -130})
        CHECK_FALSE(VqSetUIColor(id, 0));
}

TEST_CASE("a library colour follows a system colour, and on request keeps it off mid grey")
{
    const int index = COLOR_APPWORKSPACE;
    const COLORREF before = GetSysColor(index);
    const ScopeExit restore([&] {
        SetSysColors(1, &index, &before);
        SystemColorsChanged();
    });
    VqSetUIColor(140, VQCOLOR_SYSTEM + index);
    VqSetUIColor(141, VQCOLOR_SYSTEM_ADJUSTED + index);

    const std::pair<COLORREF, COLORREF> cases[] = {
        {0x808080, RGB(32, 32, 159)}, {0x909090, RGB(96, 96, 223)}, {0xC0C0C0, 0xC0C0C0}, {0x8080C0, 0x8080C0}};
    for (const auto& [system, adjusted] : cases)
    {
        SetSysColors(1, &index, &system);
        CHECK(VqGetUIColorAbsolute(140) == system);
        CHECK(VqGetUIColorAbsolute(141) == adjusted);
    }
}

TEST_CASE("brushes and pens are cached, and unknown ids give the black stock objects")
{
    CHECK(VqGetUIBrush(COLOR_INFOBK) == VqGetUIBrush(COLOR_INFOBK));
    CHECK(BrushColor(COLOR_INFOBK) == GetSysColor(COLOR_INFOBK));
    CHECK(VqGetUIBrush(VQBRUSH_TEXTURE) != GetStockObject(BLACK_BRUSH));
    for (const int id : {-1, 25, 99, 161, 9999, 10017})
    {
        CHECK(VqGetUIBrush(id) == GetStockObject(BLACK_BRUSH));
        CHECK(VqGetUIPenWithStyle(id, VQPEN_SOLID) == GetStockObject(BLACK_PEN));
    }
    CHECK(VqGetUIPenWithStyle(100, 3) == GetStockObject(BLACK_PEN));

    const struct
    {
        int id, style;
        UINT penStyle;
        COLORREF color;
    } pens[] = {{160, VQPEN_SOLID, PS_SOLID, 0xC00000},
                {160, VQPEN_DOTTED, PS_DOT, 0xC00000},
                {160, VQPEN_LIGHT, PS_SOLID, 0x955555},
                {105, VQPEN_LIGHT, PS_SOLID, 0x404040}};
    for (const auto& c : pens)
    {
        LOGPEN pen{};
        GetObjectW(VqGetUIPenWithStyle(c.id, c.style), sizeof pen, &pen);
        CHECK(pen.lopnStyle == c.penStyle);
        CHECK(pen.lopnColor == c.color);
    }
}

TEST_CASE("pattern brushes tile their bits")
{
    const std::pair<int, std::string> cases[] = {
        {VQBRUSH_DITHER, "\n.#.#.#.#.#\n#.#.#.#.#."},
        {VQBRUSH_LAST_PATTERN, "\n.....###..\n#.....###."},
    };
    for (const auto& [id, picture] : cases)
    {
        const Canvas canvas(10, 2);
        const RECT whole{0, 0, 10, 2};
        FillRect(canvas, &whole, VqGetUIBrush(id));
        CHECK(canvas.Picture({{kBlack, '#'}, {kWhite, '.'}}) == picture);
    }
}
