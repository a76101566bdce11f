// Growing each palette entry's region over the colour grid, and the quantizer made for a DIB's palette.
#include "imaging/exchange/inverse_map.h"

#include "imaging/dib/dib_view.h"
#include "support/kit/result.h"

#include <vector>

using namespace imaging;

namespace
{

// Every entry claims its own cell, and then all regions grow by one step a round. Where regions meet in the same
// round, the cell goes to the claimant with the lowest cell number.
void GrowRegions(VQCOLORQUANTIZER& map, std::span<const VQRGBA> palette)
{
    std::vector<BYTE> claimed(kColorGridCells);
    std::vector<int> queue;  // The cells in the order of their rounds.
    queue.reserve(kColorGridCells);
    const auto claim = [&](int cell, BYTE index) {
        if (std::exchange(claimed[cell], true))
            return;
        map.indices[cell] = index;
        queue.push_back(cell);
    };

    for (size_t i = 0; i < palette.size(); ++i)
        claim(ColorCellOf(palette[i]), static_cast<BYTE>(i));

    for (size_t next = 0, endOfRound = 0; next < queue.size(); ++next)
    {
        if (next == endOfRound)
        {
            std::sort(queue.begin() + next, queue.end());
            endOfRound = queue.size();
        }
        const int cell = queue[next];
        for (const int shift : {2 * kColorGridBits, kColorGridBits, 0})
        {
            const int coordinate = (cell >> shift) % kColorGridSide;
            if (coordinate > 0)
                claim(cell - (1 << shift), map.indices[cell]);
            if (coordinate < kColorGridSide - 1)
                claim(cell + (1 << shift), map.indices[cell]);
        }
    }
}

}  // namespace

HRESULT WINAPI VqDibCreateColorQuantizer(VQCOLORQUANTIZER** map, const BITMAPINFOHEADER* header)
try
{
    if (!map)
        return E_POINTER;
    *map = nullptr;
    if (!header)
        return E_POINTER;
    if (header->biClrUsed == 0)
        return E_INVALIDARG;

    UniqueBlock<VQCOLORQUANTIZER> built(static_cast<VQCOLORQUANTIZER*>(AllocateMovableBlock(sizeof(VQCOLORQUANTIZER))));
    if (!built)
        return E_OUTOFMEMORY;
    GrowRegions(*built.Get(), DibView(header).Palette());
    *map = built.Release();
    return S_OK;
}
CATCH_RETURN_HRESULT()
