// Painting a rectangle of one DIB with a colour. Null bits are the DIB's own rows, a null rect is the whole image,
// and a stride of 0 the DWORD-aligned one.
#pragma once

#include "imaging/dib/dib_view.h"

// Fills a DIB of any type. The components are not clamped: beyond 0 to 1 they wrap around. `flags` are exchange
// flags and VQDIB_FIXEDRECTS.
VQAPI HRESULT WINAPI VqDibSet(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride, float red,
                              float green, float blue, float alpha, DWORD flags);
VQAPI HRESULT WINAPI VqDibFillRect(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride,
                                   const VQRGBAFLOAT* color, DWORD flags);

// Ignores its arguments and returns E_NOTIMPL.
VQAPI HRESULT WINAPI VqDibFillRectChannel(int, int, int, int, int, int, int);

// Moves 32-bit or float pixels toward the colour by `amount`, 0 to 1; alpha too unless `colorOnly`. With
// VQDIB_FIXEDRECTS, pixels that are partly covered move by that part.
VQAPI HRESULT WINAPI VqDibFadeToColor(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, int stride,
                                      const VQRGBAFLOAT* color, float amount, BOOL colorOnly, DWORD flags);
