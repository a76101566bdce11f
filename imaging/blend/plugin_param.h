// What a plug-in that combines two DIBs is told about them.
#pragma once

#include "support/kit/api.h"

#include <windows.h>

#include <cstddef>

struct DibPluginImage
{
    const BITMAPINFOHEADER* header;
    void* bits;
    void* firstRow;    // The rectangle's bottom-left pixel, which comes first in memory.
    int bitOffset;     // Always 0: the pixels are whole bytes.
    const RECT* rect;  // Clipped. The library owns it; it holds until a record at this address is filled again.
    int width;
    int height;
    int stride;
};

struct DibPluginParam
{
    DibPluginImage destination;
    DibPluginImage source;
    RECT cuts;  // How much the source rectangle lost on each side.
    LPARAM extra;
    DWORD reserved;
};
static_assert(sizeof(DibPluginParam) == 88 && offsetof(DibPluginParam, source) == 32 &&
              offsetof(DibPluginParam, cuts) == 64);

// Both DIBs must be of one type, 32-bit or float, and their clipped rectangles of one size; else E_INVALIDARG.
// The two flags are optional. When a rectangle is empty, `nothingToDo` is set and the record is left cleared.
VQAPI HRESULT WINAPI DibPreparePluginParam(DibPluginParam* param, const BITMAPINFOHEADER* header, void* bits,
                                           const RECT* rect, int stride, const BITMAPINFOHEADER* sourceHeader,
                                           const void* sourceBits, const RECT* sourceRect, int sourceStride,
                                           LPARAM extra, BOOL* isFloat, BOOL* nothingToDo);
