// A white bitmap like the screen, to draw on and read back.
#pragma once

#include "support/kit/gdi.h"
#include "tests/fixtures/test.h"

#include <map>

constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF;

// A white bitmap like the screen, to draw on and read back.
class Canvas
{
public:
    Canvas(int width, int height)
        : m_size{width, height}, m_bitmap(CreateCompatibleBitmap(ClientDc(nullptr), width, height)),
          m_dc(nullptr, m_bitmap.Get())
    {
        PatBlt(m_dc, 0, 0, width, height, WHITENESS);
    }

    operator HDC() const { return m_dc; }

    // A line per row and a character per pixel; '?' for a colour that the legend lacks.
    std::string Picture(const std::map<COLORREF, char>& legend) const
    {
        std::string picture;
        for (int y = 0; y < m_size.cy; ++y)
        {
            picture += '\n';
            for (int x = 0; x < m_size.cx; ++x)
            {
                const auto entry = legend.find(GetPixel(m_dc, x, y));
                picture += entry == legend.end() ? '?' : entry->second;
            }
        }
        return picture;
    }

private:
    SIZE m_size;
    UniqueBitmap m_bitmap;
    MemoryDc m_dc;
};
