// Exchanging rows or channels inside a rectangle of one DIB. Both return E_INVALIDARG for a header of no known type,
// and E_NOTIMPL for a type that they do not handle.
#pragma once

#include "imaging/dib/dib.h"

// Turns the rectangle upside down when `vertical` is set; `horizontal` is not acted on. Handles the colour types
// but for the 10-bit and the float one.
VQAPI HRESULT WINAPI VqDibFlip(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride,
                               BOOL horizontal, BOOL vertical);

// Handles the 24-bit and 32-bit types with a byte for each channel.
VQAPI HRESULT WINAPI VqDibSwapRB(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride);
