// Bringing an image nearer to the colours of the user's desktop.
#pragma once

#include "imaging/dib/dib.h"

// In place of a colour: that of the active caption, or a light blue where captions are grey.
constexpr COLORREF VQSKIN_CAPTION_COLOR = 0xFFFFFFFF;

// The tint's part of a flags word. All in 255ths: of full opacity, of the saturation, and of a turn.
constexpr DWORD VqSkinTint(BYTE opacity, BYTE saturationLoss = 0, BYTE hueShift = 0)
{
    return opacity | DWORD{saturationLoss} << 8 | DWORD{hueShift} << 24;
}

// Changes saturation and hue, and then lays the colour over the pixels in the Overlay mode; alpha stays. Null bits are
// the DIB's own rows, and a null rect is the whole image. False unless the DIB has 32 bits per pixel.
VQAPI BOOL WINAPI VqSkin_TintDib(const BITMAPINFOHEADER* header, void* bits, const RECT* rect, DWORD flags,
                                 COLORREF color);

namespace imaging
{

// The look of a button under the pointer: a little darker, and more saturated unless it is grey.
void Intensify(VQRGBA& pixel);

}  // namespace imaging
