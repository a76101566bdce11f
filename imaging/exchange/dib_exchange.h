// An exchange record bound to two DIBs, which moves runs of pixels and owns the tables that the routines need.
#pragma once

#include "imaging/exchange/exchange.h"
#include "imaging/exchange/inverse_map.h"

#include <vector>

namespace imaging
{

using WorkingRow = std::vector<VQWORKPIXEL>;

// Where and how to read between source pixels.
struct SamplePoint
{
    int x;
    int y;
    int xWeight;    // Toward x + 1, which must exist unless this is 0.
    int yWeight;    // Toward otherY.
    int otherY;     // The adjacent row, or y again.
    bool vertical;  // Ignore the right neighbour.
};

class DibExchange
{
public:
    DibExchange() = default;
    DibExchange(const DibExchange&) = delete;  // The record points into the object.
    DibExchange& operator=(const DibExchange&) = delete;

    // Prepares for reading `source` in the working format that it shares with `partner`.
    HRESULT OpenForReading(const DibView& source, VQPIXELTYPE partner, DWORD flags, const VQXCHGOP* op = nullptr);

    // Prepares for writing as well, which for a palette destination means building its inverse colour map.
    HRESULT Open(const DibView& destination, const DibView& source, DWORD flags);

    VQXCHG& Record() { return m_record; }

    // Calls action(WORD{}) or action(BYTE{}), by the working format.
    template <class Action>
    void WithFormat(Action action) const
    {
        WithWorkingFormat(m_record.flags, action);
    }

    void Read(int x, int y, std::span<VQWORKPIXEL> pixels);
    VQWORKPIXEL Sample(const SamplePoint& point);

    // The last `singles` pixels at least are written one by one, and those before them in groups of four.
    void Write(int x, int y, std::span<const VQWORKPIXEL> pixels, size_t singles = 0);

private:
    VQXCHG m_record{};
    DibView m_source;
    DibView m_destination;
    std::array<VQRGBA, kMaxPaletteEntries> m_palette{};  // An index beyond the stored entries reads black.
    UniqueBlock<VQCOLORQUANTIZER> m_inverseMap;
};

}  // namespace imaging
