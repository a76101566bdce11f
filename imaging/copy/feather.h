// Fading the edges of a copy into what the destination already holds.
#pragma once

#include "imaging/copy/copy_param.h"
#include "imaging/exchange/dib_exchange.h"
#include "imaging/pixel/fixed.h"

namespace imaging
{

// Columns and rows are those of the source rectangle, and rows count from its first row in memory.
class Feather
{
public:
    // The steps are the source distances from one destination pixel to the next.
    HRESULT Open(const DibCopyParam& param, Fixed xStep, Fixed yStep);

    // Blends a row that is about to be written at (x, y) of the destination; columns[i] is where pixels[i] came from.
    void Blend(int x, int y, std::span<VQWORKPIXEL> pixels, std::span<const int> columns, int row);

private:
    // One edge and its opposite. What clipping cut off the source counts as part of the feather.
    struct EdgePair
    {
        bool startFeathered;
        bool endFeathered;
        LONGLONG startCut;
        LONGLONG endCut;
        int length;
    };

    LONGLONG Depth(const EdgePair& edges, int position) const;

    DibExchange m_existing;
    WorkingRow m_row;
    LONGLONG m_width = 0;
    EdgePair m_columns{};
    EdgePair m_rows{};
};

}  // namespace imaging
