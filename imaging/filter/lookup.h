// Look-up tables on a raw buffer. See raw/frame.h for the first four arguments.
//
// A table is 256 bytes. For float pixels it is 65536 words instead, unless `eightBit` is set; floats outside 0 to 1
// take its first or last entry.
#pragma once

#include "imaging/raw/frame.h"

// Maps blue, green and red, and alpha if asked. `premultiplied` then limits the colours to the resulting alpha.
VQAPI HRESULT WINAPI VqDibSingleLUT(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                    const void* table, BOOL eightBit, BOOL includeAlpha, BOOL premultiplied);

// A null table leaves its channel alone.
VQAPI HRESULT WINAPI VqDibPerChannelLUT(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                        const void* redTable, const void* greenTable, const void* blueTable,
                                        const void* alphaTable, BOOL eightBit);
