// Fills, bevels, arrows and button faces in system colours, for the value controls.
#include "controls/value/shapes.h"

#include "controls/painting.h"
#include "support/drawing/colors.h"

#include <algorithm>
#include <iterator>

namespace value
{
namespace
{

// Fills with the colour that lies `part` of `whole` of the way from one system colour to another.
void FillMix(HDC dc, const RECT& rect, int first, int last, int part, int whole)
{
    // System colours are looked up at each call, so a change of colour scheme shows at the next
    // drawing.
    const COLORREF from = GetSysColor(first);
    const COLORREF to = GetSysColor(last);
    // Mixes one 8-bit channel and puts it back in its place; the final shift binds last. Halfway
    // from 200 to 100 gives 150.
    const auto mix = [&](int shift) {
        return ((from >> shift & 0xFF) * (whole - part) + (to >> shift & 0xFF) * part) / whole << shift;
    };
    Fill(dc, rect, mix(0) | mix(8) | mix(16));
}

// The strips share the corner pixel, which does no harm as they have one colour.
void DrawTopLeft(HDC dc, const RECT& rect, int color)
{
    FillSystem(dc, {rect.left, rect.top, rect.right, rect.top + 1}, color);
    FillSystem(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, color);
}

// Span ends are exclusive, hence the subtracted pixel at the far end.
void DrawTriangle(HDC dc, const RECT& box, Axis axis, bool forward, HGDIOBJ pen, int stockBrush)
{
    const Span along = axis.Along(box);
    const Span across = axis.Across(box);
    const int base = forward ? along.start : along.end - 1;
    const int apex = forward ? along.end - 1 : along.start;
    // Rounding down puts the tip on a whole pixel midway between the base corners. A breadth of 11
    // gives 5 and a base from 0 to 10; a breadth of 10 gives 4 and a base from 0 to 8, leaving the
    // last row free.
    const int half = (across.Length() - 1) / 2;
    const POINT corners[] = {axis.Point(base, across.start), axis.Point(apex, across.start + half),
                             axis.Point(base, across.start + 2 * half)};
    const SelectedObject outline(dc, pen);
    const SelectedObject interior(dc, GetStockObject(stockBrush));
    Polygon(dc, corners, std::size(corners));
}

}  // namespace

PaintScope::PaintScope(HDC dc, const RECT& clip) : m_saved(dc)
{
    // The DC is saved before this by m_saved, so the clipping is undone with the rest. A reversed
    // rectangle becomes an empty one, so that nothing is drawn instead of an area with its sides
    // swapped.
    IntersectClipRect(dc, clip.left, clip.top, std::max(clip.left, clip.right), std::max(clip.top, clip.bottom));
}

void FillSystem(HDC dc, const RECT& rect, int color)
{
    Fill(dc, rect, GetSysColor(color));
}

void FillBlend(HDC dc, const RECT& rect, int first, int second)
{
    FillMix(dc, rect, first, second, 1, 2);
}

// Both end colours stay just outside the rectangle: three lines are mixed at 1/4, 2/4 and 3/4.
void FillGradient(HDC dc, const RECT& rect, Axis axis, int first, int last)
{
    const Span along = axis.Along(rect);
    for (int line = 0; line < along.Length(); ++line)
        FillMix(dc, axis.Rect(Span::From(along.start + line, 1), axis.Across(rect)), first, last, line + 1,
                along.Length() + 1);
}

void DrawBevel(HDC dc, RECT rect, int topLeft, int bottomRight)
{
    // DrawBorder is handed the bottom-right colour first, the reverse of this function's own
    // order.
    DrawBorder(dc, rect, GetSysColor(bottomRight), GetSysColor(topLeft));
}

void DrawButtonFace(HDC dc, RECT rect, bool outlined, bool pressed)
{
    if (outlined)
    {
        // The outline is a full fill whose middle the face then covers, one pixel further in.
        FillSystem(dc, rect, COLOR_WINDOWFRAME);
        rect = Inset(rect, 1);
    }
    FillSystem(dc, rect, COLOR_BTNFACE);
    // A pressed face has a shadow along the top and left and no edge on the other sides.
    if (pressed)
        DrawTopLeft(dc, rect, COLOR_BTNSHADOW);
    else
        DrawBevel(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
}

void DrawArrow(HDC dc, const RECT& box, Axis axis, bool forward, bool enabled)
{
    // An empty box has no room for the corners, which would fall outside it.
    if (IsRectEmpty(&box))
        return;
    if (enabled)
        return DrawTriangle(dc, box, axis, forward, GetStockObject(BLACK_PEN), BLACK_BRUSH);
    // A disabled arrow looks engraved: the light outline, one pixel down and right, is drawn first
    // so that the dark one lies over it. The null brush leaves the inside open, where an enabled
    // arrow is solid black.
    DrawTriangle(dc, Offset(box, 1, 1), axis, forward, VqGetUIPenWithStyle(COLOR_BTNHIGHLIGHT, VQPEN_SOLID),
                 NULL_BRUSH);
    DrawTriangle(dc, box, axis, forward, VqGetUIPenWithStyle(COLOR_BTNSHADOW, VQPEN_SOLID), NULL_BRUSH);
}

}  // namespace value
