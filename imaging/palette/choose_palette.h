// Choosing a palette for the colours that occur in a picture.
#pragma once

#include "imaging/dib/dib.h"

// Writes up to biClrUsed entries into the palette of a 4-bit or 8-bit palette DIB, from the first entry on, and
// leaves the rest and the pixels as they are. `flags` are the exchange flags for reading the source.
VQAPI HRESULT WINAPI VqDibQuantizePalette(BITMAPINFOHEADER* destination, const BITMAPINFOHEADER* source,
                                          const void* sourceBits, const RECT* sourceRect, int sourceStride,
                                          DWORD flags);
