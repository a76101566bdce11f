// Bringing a raw buffer into premultiplied form. See frame.h for the first four arguments.
#pragma once

#include "imaging/raw/frame.h"

struct VQMATTE
{
    float blue;
    float green;
    float red;
};
static_assert(sizeof(VQMATTE) == 12);

enum VQALPHAMODE : int
{
    VQALPHA_UNDEFINED = -1,       // Made opaque.
    VQALPHA_NONE,                 // Made opaque.
    VQALPHA_STRAIGHT,             // VqDibPremultiply.
    VQALPHA_PREMULTIPLIED,        // VqDibPrepAlphaImage.
    VQALPHA_PREMULTIPLIED_DIRTY,  // VqDibPrepAlphaImage.
};

// Multiplies blue, green and red by alpha; for bytes by alpha / 256.
VQAPI HRESULT WINAPI VqDibPremultiply(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize);

// Limits blue, green and red to alpha.
VQAPI HRESULT WINAPI VqDibPatchPreMultiplied(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                             int pixelSize);

// Takes out the optional matte colour that the picture was composited over, and limits the colours to alpha.
VQAPI HRESULT WINAPI VqDibPrepAlphaImage(void* bits, const RECT* bounds, int stride, const RECT* rect, BOOL ignored,
                                         const VQMATTE* matte, int pixelSize);

// Does what the mode calls for; E_NOTIMPL for an unknown one.
VQAPI HRESULT WINAPI VqDibPrepAlpha(void* bits, int width, int height, int stride, const RECT* rect, VQALPHAMODE mode,
                                    const VQMATTE* matte, int pixelSize);
