// The shapes that the value controls are drawn from. An `int` colour is a system colour index.
// They change the back colour of the DC.
#pragma once

#include "controls/painting.h"
#include "controls/value/axis.h"
#include "support/kit/gdi.h"

namespace value
{

// Confines drawing to a rectangle, and undoes every change to the DC at its end.
class PaintScope
{
public:
    PaintScope(HDC dc, const RECT& clip);

private:
    SavedDc m_saved;
};

constexpr RECT Inset(const RECT& rect, int amount)
{
    return Inflated(rect, -amount, -amount);
}

void FillSystem(HDC dc, const RECT& rect, int color);
// With the colour halfway between two.
void FillBlend(HDC dc, const RECT& rect, int first, int second);
// From one colour to another along the axis.
void FillGradient(HDC dc, const RECT& rect, Axis axis, int first, int last);
// One-pixel edges just inside the rectangle.
void DrawBevel(HDC dc, RECT rect, int topLeft, int bottomRight);
void DrawButtonFace(HDC dc, RECT rect, bool outlined, bool pressed);
// A triangle that fills the box and points along the axis: up or left, or with `forward` down or right.
void DrawArrow(HDC dc, const RECT& box, Axis axis, bool forward, bool enabled);

}  // namespace value
