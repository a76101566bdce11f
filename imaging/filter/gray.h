// Taking the colour out of a raw buffer. See raw/frame.h and raw/frame_pair.h for the frames.
#pragma once

#include "imaging/raw/frame_pair.h"

// Blue, green and red become their mean, or with `useHsl` their lightness; either is limited to alpha.
VQAPI HRESULT WINAPI VqDibDesaturate(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                     BOOL useHsl);

// Floyd-Steinberg dither to opaque white and transparent black. The first and last column and the last row only
// take up errors, and are not written.
VQAPI HRESULT WINAPI VqDibBiLevelDither(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                        const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                        const RECT* sourceRect, int pixelSize);
