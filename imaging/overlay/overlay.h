// The named blend modes, which combine a source pixel into a destination pixel with an opacity.
#pragma once

#include "imaging/pixel/pixel.h"
#include "support/kit/api.h"

// The indices of the table.
enum VQOVERLAYMODE : int
{
    VQOVERLAY_CUT,
    VQOVERLAY_SCREEN,
    VQOVERLAY_OVERLAY,
    VQOVERLAY_HARD_LIGHT,
    VQOVERLAY_DODGE,
    VQOVERLAY_BURN,
    VQOVERLAY_DARKEN,
    VQOVERLAY_LIGHTEN,
    VQOVERLAY_DIFFERENCE,
    VQOVERLAY_DIFFERENCE_SQUARED,
};

// Only the low byte of an opacity counts.
struct tVQOVERLAY
{
    void(CALLBACK* blendPixel)(VQRGBA* destination, const VQRGBA* source, int opacity);
    void(CALLBACK* blendRun)(VQRGBA* destination, const VQRGBA* source, int opacity, int count);
    HRESULT(CALLBACK* getInfo)(wchar_t* name, int nameSize, GUID* id);  // Both outputs are optional.
};
static_assert(sizeof(tVQOVERLAY) == 12);

VQAPI int WINAPI VqOverlay_GetCompositorCount();

// Null when there is no such mode.
VQEXPORT const tVQOVERLAY* WINAPI VqOverlay_GetCompositor(int index);
VQEXPORT const tVQOVERLAY* WINAPI VqOverlay_GetCompositor(const GUID* id);

VQAPI BOOL WINAPI VqOverlay_GetCompositorGUID(int index, GUID* id);

// -1 when there is no such mode.
VQAPI int WINAPI VqOverlay_GetCompositorIndex(const GUID* id);
