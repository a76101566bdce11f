// Geometry along and across a control, so that one layout serves both orientations.
#pragma once

#include "support/kit/geometry.h"

namespace value
{

// Takes a rectangle apart into two half-open spans, one along and one across the control, and
// joins such spans into a rectangle again. The vertical flag only swaps which coordinate counts as
// along. Nothing here puts the ends in order: insetting {0, 10} by 6 gives {6, 4}, whose length is
// negative.
struct Span
{
    int start = 0;
    int end = 0;  // Exclusive.

    int Length() const { return end - start; }
    int Middle() const { return (start + end) / 2; }
    Span Inset(int amount) const { return {start + amount, end - amount}; }
    // {10, 20} centred to 5 starts at (30 - 5) / 2 = 12 and ends at 17.
    Span Centered(int length) const { return From((start + end - length) / 2, length); }
    Span AtMost(int length) const { return Length() > length ? Centered(length) : *this; }
    static Span From(int start, int length) { return {start, start + length}; }
};

struct Axis
{
    bool vertical = false;

    int Along(POINT point) const { return vertical ? point.y : point.x; }
    int Across(POINT point) const { return vertical ? point.x : point.y; }
    Span Along(const RECT& rect) const { return vertical ? Span{rect.top, rect.bottom} : Span{rect.left, rect.right}; }
    Span Across(const RECT& rect) const { return Axis{!vertical}.Along(rect); }

    POINT Point(int along, int across) const { return vertical ? POINT{across, along} : POINT{along, across}; }
    RECT Rect(Span along, Span across) const
    {
        const POINT first = Point(along.start, across.start);
        const POINT last = Point(along.end, across.end);
        return {first.x, first.y, last.x, last.y};
    }
};

}  // namespace value
