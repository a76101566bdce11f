// A toolbar's image lists from a strip: a row of images for each list, in the order normal, hot, disabled.
#pragma once

#include "imaging/skin/skin.h"
#include "imaging/skin/tint.h"

#include <commctrl.h>

// In the flags word, beside VqSkinTint.
constexpr DWORD VQSKIN_KEEP_IMAGES = 0x10000;  // Adds to what the lists hold.
constexpr DWORD VQSKIN_MASKED = 0x20000;       // Masked 24-bit lists, also where Windows can blend.

// `size` gives the width of an image and gets its height: the strip is cut into the rows that come nearest to squares.
// A null list is created, and is the caller's to destroy. A 32-bit strip is tinted, and the rows that it lacks are
// derived from its first; in any other, magenta is clear. Returns the number of images in the first list.
VQEXPORT int WINAPI VqSkin_GetImageLists(const BITMAPINFOHEADER* strip, SIZE* size, HIMAGELIST* lists, int count,
                                         DWORD flags, int* previousImages);
VQEXPORT int WINAPI VqSkin_GetImageLists(const tVQSKINBMP* strip, SIZE* size, HIMAGELIST* lists, int count, DWORD flags,
                                         int* previousImages);

// Fills each list with the first row of a 32-bit strip, tinted with that list's colour.
VQAPI int WINAPI VqSkin_GetTrackIconImageLists(const tVQSKINBMP* strip, SIZE* size, const COLORREF* colors, int count,
                                               HIMAGELIST* lists, DWORD flags);

// Removes `number` images from each list; a negative number means all from `start` on.
VQAPI void WINAPI VqSkin_RemoveImageListsItems(const HIMAGELIST* lists, int count, int start, int number);
