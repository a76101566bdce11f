// Shortening a text, in place, to a width in pixels. False, with the text unchanged, when no length fits.
#pragma once

#include "support/kit/api.h"

// Keeps the start: "Long te...".
VQAPI BOOL WINAPI VqCalcStringEllipsis(HDC dc, wchar_t* text, int size, int width);

// Keeps the end: "...ng text".
VQAPI BOOL WINAPI VqCalcStringEllipsisFromEnd(HDC dc, wchar_t* text, int size, int width);
