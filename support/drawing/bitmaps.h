// Recolouring and masking of bitmaps, and resources written out as files.
#pragma once

#include "support/language/language.h"

// Loads a 16-colour bitmap for the screen, with six of its standard colours replaced. The caller deletes it.
VQAPI HBITMAP WINAPI VqLoadUIBitmapEx(HVQLANG lang, const wchar_t* name, COLORREF forBlack, COLORREF forDarkGray,
                                      COLORREF forLightGray, COLORREF forWhite, COLORREF forYellow, COLORREF forGreen);

// Gives `color` to every pixel of the DC's bitmap that has the colour of the top-left one.
VQAPI BOOL WINAPI VqBitmapColorTranslate(HDC dc, const BITMAP* bitmap, COLORREF color);

// Returns a mask, for the caller to delete, that is set where the bitmap has the transparent colour, and paints
// those pixels of the bitmap black. A null DC means the screen.
VQAPI HBITMAP WINAPI VqCreateBitmapMask(HDC dc, HBITMAP bitmap, COLORREF transparent);

VQAPI HRESULT WINAPI VqExtractResourceToFile(HVQLANG lang, const wchar_t* name, const wchar_t* type,
                                             const wchar_t* path);
