// Compositing one raw buffer with another. See raw/frame_pair.h for the frames.
//
// Bytes move by alpha / 256, so an opaque pixel stops one step short, and they saturate. Floats are limited only
// where a function says so. Alpha is blended like the colours.
#pragma once

#include "imaging/raw/frame_pair.h"

enum VQACCUMULATEMODE : int
{
    VQACCUMULATE_RESERVED = 2,  // Checks the frames, and then is E_NOTIMPL like any unknown mode.
    VQACCUMULATE_ADD,
};

// Moves the destination toward the source by the source's alpha. With a tint, whose alpha is not read, the source is
// taken as premultiplied over that colour; the colours are then clamped and the destination keeps its alpha.
VQAPI HRESULT WINAPI VqDibOver(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                               const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize,
                               const VQRGBADOUBLE* tint);

// The destination over the source, stored in the destination.
VQAPI HRESULT WINAPI VqDibUnder(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize);

// Moves the destination toward the source by `alpha`.
VQAPI HRESULT WINAPI VqDibAbsoluteAlphaValueBlend(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                                  const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                                  const RECT* sourceRect, int pixelSize, double alpha);

// Moves the destination toward the source by `alpha` times the source's alpha.
VQAPI HRESULT WINAPI VqDibRelativeAlphaValueBlend(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                                  const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                                  const RECT* sourceRect, int pixelSize, double alpha);

// The weighted sum of the two, up to full scale.
VQAPI HRESULT WINAPI VqDibWeightedCrossFade(void* bits, const RECT* bounds, int stride, const RECT* rect, double weight,
                                            const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                            const RECT* sourceRect, double sourceWeight, int pixelSize);

// Adds the source, sampled `xOffset` and `yOffset` pixels further on, with a weight of 0 to 1. The sum is clamped.
VQAPI HRESULT WINAPI VqDibAccumulate(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                     const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                     const RECT* sourceRect, VQACCUMULATEMODE mode, double weight, double xOffset,
                                     double yOffset, int pixelSize);
