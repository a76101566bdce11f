// UI colours, and the brushes and pens cached for them. User-interface thread only.
#pragma once

#include "support/kit/api.h"

// A colour id below VQCOLOR_FIRST is a system colour (COLOR_BTNFACE, ...); the others are the library's own.
// The negative of a library id reads its default.
constexpr int VQCOLOR_FIRST = 100;
constexpr int VQCOLOR_LAST = 161;

// A library colour is a plain COLORREF, or one of these plus the index of the system colour that it follows.
constexpr DWORD VQCOLOR_SYSTEM = 0x04000000;
constexpr DWORD VQCOLOR_SYSTEM_ADJUSTED = 0x05000000;  // Moved away from mid grey, which inverts to itself.

// Brush ids besides the colour ids. The monochrome ones paint in the text and background colours of the DC.
constexpr int VQBRUSH_TEXTURE = 10000;
constexpr int VQBRUSH_DITHER = 10001;  // A one-pixel checkerboard, first of the monochrome patterns.
constexpr int VQBRUSH_LAST_PATTERN = 10016;

constexpr int VQPEN_SOLID = 0;
constexpr int VQPEN_DOTTED = 1;
constexpr int VQPEN_LIGHT = 2;  // Solid, in a lightened colour.

// CLR_INVALID for an unknown id.
VQAPI COLORREF WINAPI VqGetUIColorAbsolute(int colorId);
// The nearest colour that the screen can show.
VQAPI COLORREF WINAPI VqGetUIColor(int colorId);
// Brushes and pens already made keep their colour until VqResetUIObjects(FALSE).
VQAPI BOOL WINAPI VqSetUIColor(int colorId, DWORD entry);

// TRUE restores the default colours; FALSE deletes the cached brushes and pens.
VQAPI BOOL WINAPI VqResetUIObjects(BOOL restoreColors);
// Deletes the cached brushes, pens and fonts.
VQAPI void WINAPI VqFreeUIObjects();

// The library owns these, and deletes them when the system colours change: ask again for each paint.
// An unknown id gives the black stock object.
VQAPI HBRUSH WINAPI VqGetUIBrush(int brushId);
VQAPI HPEN WINAPI VqGetUIPenWithStyle(int colorId, int style);
