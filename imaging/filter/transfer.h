// Taking DIBs to linear light and back. Alpha goes through the function like the colours.
//
// `gamma` is for VQTRANSFER_CUSTOM. An unknown function is E_INVALIDARG.
#pragma once

#include "imaging/color/transfer_curve.h"
#include "support/kit/api.h"

#include <windows.h>

// Decodes a 32-bit DIB into a rectangle of the same size in a float DIB; E_INVALIDARG for other types or sizes.
VQAPI HRESULT WINAPI VqDibLinearize_VQRGBAFLOAT_From_RGBA(const BITMAPINFOHEADER* header, void* bits, const RECT* rect,
                                                          int stride, const BITMAPINFOHEADER* sourceHeader,
                                                          const void* sourceBits, const RECT* sourceRect,
                                                          int sourceStride, VQTRANSFERFUNC function, double gamma);

// Encodes a float DIB in place; E_NOTIMPL for other types. `useTable` is faster, and first cuts the values to 8 bits.
VQAPI HRESULT WINAPI VqDibApplyTransferFunc_VQRGBAFLOAT(const BITMAPINFOHEADER* header, void* bits, const RECT* rect,
                                                        int stride, VQTRANSFERFUNC function, double gamma,
                                                        BOOL useTable);
