// Drawing a ruler's marker: its outline, the lit and shaded edges, and the hollow kind.
#include "support/drawing/marker.h"

#include "support/drawing/colors.h"
#include "support/kit/gdi.h"
#include "support/kit/geometry.h"

#include <algorithm>
#include <array>

namespace
{

constexpr int kRim = 2;  // What a hollow marker keeps of its fill.

// Clockwise from the foot of the left edge. The first three corners are the lit edges.
using Outline = std::array<POINT, 5>;

// `tip` is the height of the pointed part. A shape with four corners repeats its last.
Outline MarkerOutline(const RECT& rect, int corner, int tip)
{
    const int width = std::min(Width(rect), Height(rect) - 1);
    const int left = rect.left, top = rect.top, right = left + width - 1, bottom = rect.bottom - 1;
    const int shoulder = rect.bottom - tip;  // Where the body ends above a tip at the bottom.
    const int neck = top + tip - 1;          // Where it starts below a tip at the top.
    const bool narrowTip = tip > 0 && tip < width;

    switch (corner)
    {
    case VQMARKER_BOTTOM_LEFT:
        return {{{left, bottom},
                 {left, top},
                 {right, top},
                 {right, shoulder},
                 {narrowTip ? left + tip - 1 : right, shoulder}}};
    case VQMARKER_BOTTOM_RIGHT:
        return {{{left, shoulder},
                 {left, top},
                 {right, top},
                 {right, bottom},
                 narrowTip ? POINT{right + 1 - tip, shoulder} : POINT{right, bottom}}};
    case VQMARKER_TOP_LEFT: return {{{left, bottom}, {left, top}, {right, neck}, {right, bottom}, {right, bottom}}};
    default: return {{{left, bottom}, {left, neck}, {right, top}, {right, bottom}, {right, bottom}}};
    }
}

// Two thirds of the colour and one third of a grey.
UniquePen ShadePen(COLORREF color, int gray)
{
    const auto mix = [&](int channel) { return (2 * channel + gray) / 3; };
    return UniquePen(CreatePen(PS_SOLID, 1, RGB(mix(GetRValue(color)), mix(GetGValue(color)), mix(GetBValue(color)))));
}

void Hollow(HDC dc, const RECT& rect, int corner, int tip)
{
    RECT inner = Inflated(rect, -kRim, -kRim);
    if (corner == VQMARKER_BOTTOM_LEFT || corner == VQMARKER_BOTTOM_RIGHT)
        inner.bottom = rect.bottom - tip - 1;
    else
        inner.top = rect.top + tip + 1;
    SetBkColor(dc, VqGetUIColor(COLOR_BTNFACE));
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &inner, nullptr, 0, nullptr);
}

}  // namespace

int WINAPI VqMarker_Create(HDC dc, const RECT* rect, int type, COLORREF fill, int notch)
{
    if (type < 0 || type > VQMARKER_HOLLOW + VQMARKER_TOP_RIGHT)
        return 0;
    const int corner = type & ~VQMARKER_HOLLOW;
    const int tip = std::max(0, std::min(Height(*rect) - notch, Width(*rect)));
    const Outline outline = MarkerOutline(*rect, corner, tip);
    const POINT lit[] = {outline[2], outline[1], outline[0]};

    const UniqueBrush brush(CreateSolidBrush(fill));
    const UniquePen dark = ShadePen(fill, 0), light = ShadePen(fill, 255);
    const SavedDc saved(dc);
    SelectObject(dc, brush.Get());
    SelectObject(dc, dark.Get());
    Polygon(dc, outline.data(), outline.size());
    SelectObject(dc, light.Get());
    Polyline(dc, lit, std::size(lit));
    if (type & VQMARKER_HOLLOW)
        Hollow(dc, *rect, corner, tip);
    return 0;
}
