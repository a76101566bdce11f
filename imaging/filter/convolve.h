// Filters over the nearest neighbours of a pixel. See raw/frame_pair.h for the frames.
//
// A neighbour outside the clipped rectangle is replaced by the nearest pixel inside it.
#pragma once

#include "imaging/raw/frame_pair.h"

// Two names for the blur [1 2 1] x [1 2 1] / 16.
VQAPI HRESULT WINAPI VqDibBlur(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                               const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize);
VQAPI HRESULT WINAPI VqDibFieldBlend(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                     const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                     const RECT* sourceRect, int pixelSize);

// The weights run row by row from the top left, and the result is clamped. A divisor of 0 is E_INVALIDARG.
VQAPI HRESULT WINAPI VqDib3x3Convolution(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                         const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                         const RECT* sourceRect, int pixelSize, const int weights[9], int divisor);

// The vertical blur [1 2 1] / 4, in place. E_NOTIMPL for float pixels.
VQAPI HRESULT WINAPI VqDibInterlaceFilter(void* bits, int width, int height, int stride, const RECT* rect, int ignored,
                                          int pixelSize);
