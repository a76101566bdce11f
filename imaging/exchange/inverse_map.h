// From a colour to the nearest palette index in one look-up, over a grid of five bits for each of red, green and blue.
#pragma once

#include "imaging/dib/dib.h"

namespace imaging
{

constexpr int kColorGridBits = 5;
constexpr int kColorGridSide = 1 << kColorGridBits;
constexpr int kColorGridCells = kColorGridSide * kColorGridSide * kColorGridSide;

constexpr int ColorCell(int red, int green, int blue)
{
    return (red * kColorGridSide + green) * kColorGridSide + blue;
}

template <class T>
constexpr int ColorCellOf(const Bgra<T>& pixel)
{
    constexpr int kDropped = 8 * sizeof(T) - kColorGridBits;
    return ColorCell(pixel.red >> kDropped, pixel.green >> kDropped, pixel.blue >> kDropped);
}

}  // namespace imaging

struct VQCOLORQUANTIZER
{
    BYTE indices[imaging::kColorGridCells];
};

// Builds the map for the palette behind `header`; E_INVALIDARG when biClrUsed is 0. The map is a locked global
// block, which the caller unlocks and frees.
VQAPI HRESULT WINAPI VqDibCreateColorQuantizer(VQCOLORQUANTIZER** map, const BITMAPINFOHEADER* header);
