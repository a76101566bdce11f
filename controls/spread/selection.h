// Cells, ranges and the grid's selection. No window is involved.
#pragma once

#include "controls/spread/spread.h"

#include <optional>
#include <span>
#include <vector>

namespace spread
{

constexpr bool IsWhole(UINT index)
{
    return index >= SPREAD_MAX_ROWS;
}

struct Cell
{
    UINT row = 0;
    UINT column = 0;

    bool operator==(const Cell&) const = default;
};

constexpr DWORD Packed(Cell cell)
{
    return MAKELONG(cell.row, cell.column);
}

constexpr Cell First(const SpreadRange& range)
{
    return {range.firstRow, range.firstColumn};
}
constexpr Cell Last(const SpreadRange& range)
{
    return {range.lastRow, range.lastColumn};
}
constexpr SpreadRange RangeOf(Cell first, Cell last)
{
    return {first.row, first.column, last.row, last.column};
}
constexpr SpreadRange RangeOf(Cell cell)
{
    return RangeOf(cell, cell);
}

// The rows or the columns of a range, in order and inclusive.
struct Span
{
    UINT low;
    UINT high;

    bool IsWhole() const { return spread::IsWhole(high); }
    // A whole index lies in a whole span only.
    bool Contains(UINT index) const { return IsWhole() || (low <= index && index <= high); }
};

Span Rows(const SpreadRange& range);
Span Columns(const SpreadRange& range);
bool Covers(const SpreadRange& range, Cell cell);

// The current cell, and the ranges. One range at most is "open": the one that the keyboard and the pointer extend.
class Selection
{
public:
    Cell current;
    Cell anchor;  // Where the open range began, and where one begins if there is none.

    std::span<const SpreadRange> Ranges() const { return m_ranges; }
    // The open range, or the one that extending would open.
    SpreadRange OpenRange() const;
    // The range around the current cell, or else that cell alone.
    SpreadRange CurrentRange() const;

    bool IsOnly(Cell cell) const;
    bool Contains(Cell cell) const;
    bool TouchesRow(UINT row) const;
    bool TouchesColumn(UINT column) const;

    void SelectOnly(Cell cell);
    // Opens the first of the ranges that begins at the anchor, if any does.
    void Assign(std::span<const SpreadRange> ranges, Cell newAnchor);
    // Opens a further range on the cell.
    void Add(Cell cell);
    // Cuts the cell out of every range, and leaves none open. Of whole rows the row goes, of whole columns the column.
    // The whole grid, which ends at `last`, counts as whole rows unless the cell is a column.
    void Remove(Cell cell, Cell last);
    void KeepOnlyOpenRange();
    void ExtendTo(Cell end);

private:
    std::vector<SpreadRange> m_ranges{SpreadRange{}};
    std::optional<size_t> m_open = 0;
};

}  // namespace spread
