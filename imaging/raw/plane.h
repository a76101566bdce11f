// Rectangles of pixel memory that have been clipped already.
#pragma once

#include "imaging/pixel/pixel.h"

#include <span>

namespace imaging
{

// address + count * step. The address of pixel (0, 0) may lie far outside the memory, so this wraps around.
inline BYTE* OffsetAddress(const void* address, int count, int step)
{
    return reinterpret_cast<BYTE*>(reinterpret_cast<UINT_PTR>(address) +
                                   static_cast<UINT_PTR>(count) * static_cast<UINT_PTR>(step));
}

// The part of `rect` inside `bounds`, all zero when there is none; null stands for the bounds.
inline RECT ClipRect(const RECT* rect, const RECT& bounds)
{
    RECT clipped{};
    IntersectRect(&clipped, rect ? rect : &bounds, &bounds);
    return clipped;
}

// Safe for any two rectangles, also those too large for Width and Height.
constexpr bool HaveSameSize(const RECT& a, const RECT& b)
{
    return LONGLONG{a.right} - a.left == LONGLONG{b.right} - b.left &&
           LONGLONG{a.bottom} - a.top == LONGLONG{b.bottom} - b.top;
}

struct RawArea
{
    BYTE* first = nullptr;  // The top-left pixel.
    int width = 0;
    int height = 0;
    int stride = 0;  // From a row to the next; may be negative.

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    BYTE* RowBytes(int y) const { return OffsetAddress(first, y, stride); }
};

// A RawArea whose pixels are known: VQRGBA or VQRGBAFLOAT.
template <class P>
struct Plane : RawArea
{
    using Pixel = P;

    std::span<Pixel> Row(int y) const { return {reinterpret_cast<Pixel*>(RowBytes(y)), static_cast<size_t>(width)}; }
    Pixel& At(int x, int y) const { return reinterpret_cast<Pixel*>(RowBytes(y))[x]; }
};

// Calls kernel(Plane...) with each area as a plane of bytes when the pixel size is 4, and of floats otherwise.
template <class Kernel, class... Areas>
auto WithPlanes(int pixelSize, Kernel kernel, const Areas&... areas)
{
    return pixelSize == sizeof(VQRGBA) ? kernel(Plane<VQRGBA>{areas}...) : kernel(Plane<VQRGBAFLOAT>{areas}...);
}

// Calls visit(pixel&) for every pixel, row by row.
template <class Pixel, class Visit>
void ForEachPixel(const Plane<Pixel>& plane, Visit visit)
{
    for (int y = 0; y < plane.height; ++y)
        for (Pixel& pixel : plane.Row(y))
            visit(pixel);
}

// Copies the rows of `source` to `destination`, which may overlap it.
void MoveRows(const RawArea& destination, const RawArea& source, int pixelSize);

}  // namespace imaging
