// Packed DIBs: one block that holds a header, then colour masks or a palette, then the rows from the bottom up.
#pragma once

#include "imaging/dib/pixel_type.h"
#include "imaging/pixel/pixel.h"
#include "support/memory/memory.h"

constexpr DWORD VQDIB_ZEROINIT = 0x1;   // VqDibAlloc: the pixels must be cleared.
constexpr int VQDIB_FREE_CHECKED = -1;  // VqDibFree: the pointer may be no global block at all.

// Fills `header` and the masks or palette behind it. Without a palette, `paletteCount` entries are reserved for the
// caller to fill; a count of 0 then reserves 2^bits - 1 for up to 8 bits per pixel. E_INVALIDARG for an unknown
// type, more than 256 entries, or a size that is negative or does not fit 31 bits.
VQAPI HRESULT WINAPI VqVideo_InitBitmapInfo(BITMAPINFOHEADER* header, VQPIXELTYPE type, int width, int height,
                                            const VQRGBA* palette, int paletteCount, DWORD* imageSize);

// Makes a DIB with such a header, to be released with VqDibFree.
VQAPI HRESULT WINAPI VqDibAlloc(BITMAPINFOHEADER** dib, VQPIXELTYPE type, int width, int height, const VQRGBA* palette,
                                int paletteCount, DWORD flags);
VQAPI HRESULT WINAPI VqDibFree(BITMAPINFOHEADER* dib, int mode);

VQAPI void WINAPI VqVideo_PaletteRGBAFromEntry(VQRGBA* colors, const PALETTEENTRY* entries, int count);
VQAPI void WINAPI VqVideo_PaletteEntryFromRGBA(PALETTEENTRY* entries, const VQRGBA* colors, int count);

// Gives a caller something to refer to that makes the linker keep the image library. Returns 0.
VQAPI int WINAPI VqVideoDSP_ForceExternRef();

namespace imaging
{

constexpr int kMaxPaletteEntries = 256;

// Such data has a pixel type, but is shorter than the rows that it stands for.
constexpr bool IsRunLength(const BITMAPINFOHEADER& header)
{
    return header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8;
}

// The size of the header with its masks or palette.
size_t OffsetOfRows(const BITMAPINFOHEADER& header);

// `stride`, or for 0 the DWORD-aligned stride of the header; that is 0 for a width that no DIB can have.
int DibGetStride(const BITMAPINFOHEADER* header, int stride = 0);

// `bits`, or for null the DIB's own rows.
BYTE* DibGetBits(const BITMAPINFOHEADER* header, const void* bits = nullptr);

// A cleared block of movable global memory that stays locked until VqMemFree, or null. DIBs and colour maps go to
// callers in this form.
void* AllocateMovableBlock(size_t size);

// Owns what VqDibAlloc made: `VqDibAlloc(dib.Put(), ...)`.
using UniqueDib = UniqueBlock<BITMAPINFOHEADER>;

}  // namespace imaging
