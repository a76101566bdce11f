// Colours as hue, saturation and lightness.
#pragma once

#include "imaging/pixel/pixel.h"
#include "support/kit/api.h"

using VQDIBPIXEL = VQRGBAFLOAT;

// All from 0 to 1. The hue is one turn from red through green and blue.
struct VQHSL
{
    double hue;
    double saturation;
    double lightness;
    double alpha;
};
static_assert(sizeof(VQHSL) == 32);

// Greys get hue 0 and saturation 0.
VQAPI void WINAPI VQRGBA_To_VQHSL(VQHSL* hsl, const VQRGBA* color);
VQAPI void WINAPI VQRGBAFLOAT_To_VQHSL(VQHSL* hsl, const VQRGBAFLOAT* color);
VQAPI void WINAPI VQDIBPIXEL_To_VQHSL(VQHSL* hsl, const VQDIBPIXEL* color);

// Bytes are truncated. With a hue that is a sixth of a turn or more out of range, only alpha is written.
VQAPI void WINAPI VQHSL_To_VQRGBA(VQRGBA* color, const VQHSL* hsl);
VQAPI void WINAPI VQHSL_To_VQRGBAFLOAT(VQRGBAFLOAT* color, const VQHSL* hsl);
VQAPI void WINAPI VQHSL_To_VQDIBPIXEL(VQDIBPIXEL* color, const VQHSL* hsl);

namespace imaging
{

// The same for code that serves both widths: T is BYTE or float.
template <class T>
VQHSL ToHsl(const Bgra<T>& pixel);
template <class T>
void StoreHsl(Bgra<T>& pixel, const VQHSL& hsl);

}  // namespace imaging
