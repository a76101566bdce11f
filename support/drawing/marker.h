// The flag that marks a position on a ruler.
#pragma once

#include "support/kit/api.h"

// The corner that the marker points to.
constexpr int VQMARKER_BOTTOM_LEFT = 0;
constexpr int VQMARKER_BOTTOM_RIGHT = 1;
constexpr int VQMARKER_TOP_LEFT = 2;
constexpr int VQMARKER_TOP_RIGHT = 3;
constexpr int VQMARKER_HOLLOW = 4;  // Added to a corner: the body is filled with the button face colour.

// Draws a marker. `notch` is the height of its body; the rest of the rectangle's height goes to the point.
VQAPI int WINAPI VqMarker_Create(HDC dc, const RECT* rect, int type, COLORREF fill, int notch);
