// Scaling raw buffers of VQRGBA or, with a pixel size of 16, VQRGBAFLOAT.
//
// Each buffer is the address of pixel (0, 0), its size, its stride and a rectangle; null is the whole buffer. The
// SubPixel forms take the rectangles in 14-bit fixed point, and blend the pixels that the destination rectangle
// covers in part unless `overwriteEdges` is set. With `average`, an axis that is reduced averages the source in
// place of sampling it. The result is S_OK, also when there is nothing to draw, or E_OUTOFMEMORY.
#pragma once

#include "imaging/scale/job.h"

using VQSCALEPROC = HRESULT WINAPI(void* destinationBits, const SIZE* destinationSize, int destinationStride,
                                   const RECT* destinationRect, const void* sourceBits, const SIZE* sourceSize,
                                   int sourceStride, const RECT* sourceRect, int pixelSize, BOOL average,
                                   BOOL overwriteEdges);

// Sample edge to edge: the first and last pixels of the two rectangles coincide.
VQAPI VQSCALEPROC VqDibScale_Bilinear;
VQAPI VQSCALEPROC VqDibScale_BilinearSubPixel;

// Sample at the centre of each destination pixel.
VQAPI VQSCALEPROC VqDibScale_BiCubic;
VQAPI VQSCALEPROC VqDibScale_BiCubicSubPixel;

// Scales between two frames (see imaging/raw/frame.h), sampling half a pixel before each pixel's corner; so even
// between equal sizes it does not reproduce the source.
VQAPI HRESULT WINAPI VqDibCopyBiCubic(void* destinationBits, const RECT* destinationBounds, int destinationStride,
                                      const RECT* destinationRect, const void* sourceBits, const RECT* sourceBounds,
                                      int sourceStride, const RECT* sourceRect, int pixelSize);
