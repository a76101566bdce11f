// The spinner's button pictures, drawn from rows of text.
#include "controls/spinner/glyphs.h"

#include "controls/value/shapes.h"
#include "support/kit/enum_table.h"

#include <span>
#include <string_view>

namespace spinner
{
namespace
{

constexpr int kGlyphWidth = 11;
constexpr int kButtonMargin = 2;

// Each row holds the enabled picture, a space and the disabled one: # ink, s shadow, o highlight.
// clang-format off
constexpr std::string_view kPlus[] = {
    "........... ...........",
    "........... ...........",
    "........... ...........",
    ".....##.... .....ss....",
    ".....##.... .....ss....",
    "...######.. ...ssssss..",
    "...######.. ...ssssss..",
    ".....##.... .....ss....",
    ".....##.... .....ss....",
    "........... ...........",
    "........... ...........",
};
constexpr std::string_view kMinus[] = {
    "........... ...........",
    "........... ...........",
    "........... ...........",
    "........... ...........",
    "........... ...........",
    "...######.. ...ssssss..",
    "...######.. ...ssssss..",
    "........... ...........",
    "........... ...........",
    "........... ...........",
    "........... ...........",
};
constexpr std::string_view kSmallMagnifier[] = {
    "........... ...........",
    "...###..... ...sss.....",
    "..#...#.... ..s...o....",
    ".#.....#... .s.....o...",
    ".#.....#... .s.....o...",
    ".#.....#... .s.....o...",
    "..#...##... ..s...oo...",
    "...######.. ...ooosso..",
    ".......##.. .......so..",
    "........... ...........",
};
constexpr std::string_view kLargeMagnifier[] = {
    "..#####.... ..sssss....",
    ".#s...s#... .ss....s...",
    "#s.oo..s#.. ss......s..",
    "#.oo....#.. s.......o..",
    "#.o.....#.. s.......o..",
    "#......o#.. s.......o..",
    "#s....os#.. s.......o..",
    ".#s...s###. .s....oooo.",
    "..######..# ..soooos..o",
    "........#.. ........s..",
};
// clang-format on

struct Picture
{
    Glyph glyph;
    std::span<const std::string_view> rows;
};

constexpr Picture kPictures[] = {
    {Glyph::Plus, kPlus},
    {Glyph::Minus, kMinus},
    {Glyph::SmallMagnifier, kSmallMagnifier},
    {Glyph::LargeMagnifier, kLargeMagnifier},
};
static_assert(RunsThrough(kPictures, Glyph::Plus, Glyph::LargeMagnifier, &Picture::glyph));

}  // namespace

void DrawGlyph(HDC dc, const RECT& button, Glyph glyph, bool enabled, int ink)
{
    const auto rows = kPictures[static_cast<int>(glyph)].rows;
    const value::PaintScope scope(dc, value::Inset(button, kButtonMargin));
    int y = button.top + (Height(button) - static_cast<int>(rows.size())) / 2;
    for (const std::string_view row : rows)
    {
        int x = button.left + (Width(button) - kGlyphWidth) / 2;
        for (const char dot : row.substr(enabled ? 0 : kGlyphWidth + 1, kGlyphWidth))
        {
            if (dot != '.')
                SetPixelV(dc, x, y, GetSysColor(dot == '#' ? ink : dot == 's' ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT));
            ++x;
        }
        ++y;
    }
}

}  // namespace spinner
