// Copying between packed DIBs of any two types, with scaling.
#pragma once

#include "imaging/exchange/exchange.h"

// Beside the exchange flags and VQDIB_FIXEDRECTS. The feathered edges fade into what the destination holds, over
// the width at VQXCHG_FEATHER_SHIFT. Their top is the first row in memory, which shows at the bottom of the image.
constexpr DWORD VQCOPY_FEATHER_BOTTOM = 0x1000;
constexpr DWORD VQCOPY_FEATHER_TOP = 0x2000;
constexpr DWORD VQCOPY_FEATHER_LEFT = 0x4000;
constexpr DWORD VQCOPY_FEATHER_RIGHT = 0x8000;
constexpr DWORD VQCOPY_FEATHER_EDGES = 0xF000;
constexpr DWORD VQCOPY_AVERAGE = 0x02000000;
constexpr DWORD VQCOPY_BICUBIC = 0x04000000;
constexpr DWORD VQCOPY_OVERWRITE_EDGES = 0x08000000;

// Null bits are a DIB's own rows, a null rect is the whole image, and a stride of 0 the DWORD-aligned one.
//
// Below VQXCHG_MODE_GOOD the copy works on whole pixels and steps by the ratio of the sizes. From there up it keeps
// the fractions of fixed-point rectangles, and hands pairs of 32-bit or of float DIBs to the scalers, which do not
// feather. Returns S_OK also when nothing is left after clipping, and E_NOTIMPL for an unsupported type.
VQAPI HRESULT WINAPI VqDibCopy(const BITMAPINFOHEADER* destination, void* destinationBits, const RECT* destinationRect,
                               int destinationStride, const BITMAPINFOHEADER* source, const void* sourceBits,
                               const RECT* sourceRect, int sourceStride, DWORD flags);

namespace imaging
{

constexpr bool KeepsFractions(DWORD flags)
{
    return (flags & VQXCHG_MODE_MASK) >= VQXCHG_MODE_GOOD;
}

}  // namespace imaging
