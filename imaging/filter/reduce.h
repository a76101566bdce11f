// Shrinking a raw buffer by averaging. See raw/frame.h for the frames.
#pragma once

#include "imaging/raw/frame_pair.h"

// Both clip each frame on its own; a source that is then smaller than the destination is E_INVALIDARG.
// VqPixelate averages blocks of whole pixels, and skips what lies between them. VqDownSample averages exact areas.
VQAPI HRESULT WINAPI VqPixelate(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize);
VQAPI HRESULT WINAPI VqDownSample(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                  const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize);

// Fills the destination with opaque black, and puts into one channel a channel of the source that has been shrunk by
// `amount` (0 to 1) and enlarged again. When the amount shrinks nothing, the destination stays black. The frames are
// clipped as a pair.
VQAPI HRESULT WINAPI VqDibChannelBlur(void* bits, const RECT* bounds, int stride, const RECT* rect, int channel,
                                      const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                      const RECT* sourceRect, int sourceChannel, int pixelSize, double amount);
