// UI fonts by id, and text measuring on the screen. User-interface thread only.
#pragma once

#include "support/kit/api.h"

constexpr int VQFONT_NORMAL = 100;
constexpr int VQFONT_FIXED = 102;
constexpr int VQFONT_BOLD = 104;
constexpr int VQFONT_ITALIC = 106;
constexpr int VQFONT_BOLD_ITALIC = 108;
constexpr int VQFONT_SMALL = 110;
constexpr int VQFONT_SMALL_BOLD = 112;
constexpr int VQFONT_SMALL_FIXED = 120;
constexpr int VQFONT_HUGE = 129;
constexpr int VQFONT_LARGE = 130;
constexpr int VQFONT_LARGE_BOLD = 134;
constexpr int VQFONT_CAPTION = 140;
constexpr int VQFONT_SMALL_CAPTION = 141;
constexpr int VQFONT_MENU = 142;
constexpr int VQFONT_STATUS = 143;
constexpr int VQFONT_MESSAGE = 144;
constexpr int VQFONT_ICON_TITLE = 145;
constexpr int VQFONT_ICON_TITLE_BOLD = 146;

// The library owns the VQFONT_ fonts. The index of a stock font (DEFAULT_GUI_FONT, ...) gives a new copy of it,
// which the caller deletes; any other id gives the stock GUI font itself.
VQAPI HFONT WINAPI VqGetUIFont(int fontId);
// The size of the digit 0, valid for the life of the process; null for an unknown id above DEFAULT_GUI_FONT.
VQAPI const SIZE* WINAPI VqGetUIFontSize(int fontId);
// The size of the digit 0.
VQAPI BOOL WINAPI VqGetFontSize(HFONT font, SIZE* size);
// A length of 0 or less measures the whole text.
VQAPI BOOL WINAPI VqGetTextExtent(HFONT font, const wchar_t* text, int length, SIZE* size);
VQAPI int WINAPI VqGetUIFontCharset();

// Outside the Western code page, gives every child the font (null: the GUI font) and returns TRUE.
VQAPI BOOL WINAPI VqDlgInitFont(HWND dialog, HFONT font);

namespace look
{
void DeleteCachedFonts();
}
