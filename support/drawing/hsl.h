// Packed HSL: hue in bits 0-7, saturation in bits 8-15, lightness in bits 16-23, each from 0 to 240.
#pragma once

#include "support/kit/api.h"

constexpr DWORD PackHsl(int hue, int saturation, int lightness)
{
    return RGB(hue, saturation, lightness);
}

struct HslParts
{
    int hue, saturation, lightness;
};

constexpr HslParts UnpackHsl(DWORD hsl)
{
    return {GetRValue(hsl), GetGValue(hsl), GetBValue(hsl)};
}

VQAPI DWORD WINAPI VqRGBtoHSL(COLORREF color);
VQAPI COLORREF WINAPI VqHSLtoRGB(DWORD hsl);
