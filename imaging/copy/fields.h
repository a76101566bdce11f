// The two fields of an interlaced frame.
#pragma once

#include "imaging/dib/dib.h"

// By the number of the row in the image, counted from the top.
constexpr int VQFIELD_ODD = 0;
constexpr int VQFIELD_EVEN = 1;

// Copies one field of the source rectangle, converting as VqDibCopy does, and fills the rows between with the mean
// of their neighbours. E_NOTIMPL for rectangles of different sizes. `flags` are exchange flags and VQDIB_FIXEDRECTS.
VQAPI HRESULT WINAPI VqDibCopyInterlace(const BITMAPINFOHEADER* destination, void* destinationBits,
                                        const RECT* destinationRect, int destinationStride,
                                        const BITMAPINFOHEADER* source, const void* sourceBits, const RECT* sourceRect,
                                        int sourceStride, int field, DWORD flags);

// Copies the bytes of one field and leaves the other. E_NOTIMPL unless size and bits per pixel agree.
VQAPI HRESULT WINAPI VqDibMergeFields(const BITMAPINFOHEADER* destination, void* destinationBits, int destinationStride,
                                      const BITMAPINFOHEADER* source, const void* sourceBits, int sourceStride,
                                      int field, int ignored);
