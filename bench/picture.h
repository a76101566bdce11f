// A 32-bit picture of noise that both the image library and GDI can draw from and into.
#pragma once

#include "imaging/dib/dib.h"
#include "support/kit/gdi.h"

#include <random>

namespace bench
{

constexpr SIZE kFullFrame{1920, 1080};

struct Picture
{
    BITMAPINFOHEADER header;
    void* bits;
    UniqueBitmap bitmap;
    MemoryDc dc;

    explicit Picture(SIZE size) : bitmap(CreateSection(size)), dc(nullptr, bitmap.Get())
    {
        std::generate_n(static_cast<DWORD*>(bits), size.cx * size.cy, std::mt19937(size.cx));
    }

private:
    HBITMAP CreateSection(SIZE size)
    {
        VqVideo_InitBitmapInfo(&header, VQPIXEL_RGB32, size.cx, size.cy, nullptr, 0, nullptr);
        return CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    }
};

}  // namespace bench
