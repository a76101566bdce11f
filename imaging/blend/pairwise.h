// Copying pixels or one channel between raw buffers, and blends of the caller's own. See raw/frame_pair.h for the
// frames.
#pragma once

#include "imaging/raw/frame_pair.h"

// Gets the addresses of a destination and a source pixel, or of a channel in each.
using VQBLENDPROC = void(CALLBACK*)(void* destination, const void* source, void* context);

// The two may overlap.
VQAPI HRESULT WINAPI VqDibCopyUnscaled(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                       const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                       const RECT* sourceRect, int pixelSize);

VQAPI HRESULT WINAPI VqDibChannelCopyUnscaled(void* bits, const RECT* bounds, int stride, const RECT* rect, int channel,
                                              const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                              const RECT* sourceRect, int sourceChannel, int pixelSize);

// Calls back for every pair of pixels, row by row.
VQAPI HRESULT WINAPI VqDibCustomBlend(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                      const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                      const RECT* sourceRect, int pixelSize, VQBLENDPROC callback, void* context);

// The same with the address of one channel in each.
VQAPI HRESULT WINAPI VqDibChannelOp(void* bits, const RECT* bounds, int stride, const RECT* rect, int channel,
                                    const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                    const RECT* sourceRect, int sourceChannel, int pixelSize, VQBLENDPROC callback,
                                    void* context);
