// Single pixels of a DIB of any type, as 16-bit colours. `y` counts from the top row.
#pragma once

#include "imaging/dib/dib.h"

// E_NOTIMPL for an unsupported type, and also for a pixel outside the image.
VQAPI HRESULT WINAPI VqDibGetPixel(const BITMAPINFOHEADER* header, const void* bits, int stride, int x, int y,
                                   VQRGBA16* color);

// E_NOTIMPL for an unsupported type, E_INVALIDARG for a pixel outside the image. Slow on a palette DIB, whose
// inverse colour map is built for every call.
VQAPI HRESULT WINAPI VqDibSetPixel(const BITMAPINFOHEADER* header, void* bits, int stride, int x, int y,
                                   const VQRGBA16* color);
