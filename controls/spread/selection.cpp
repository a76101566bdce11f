// The selection's ranges: testing, extending, adding and cutting out cells.
#include "controls/spread/selection.h"

#include <algorithm>

namespace spread
{
namespace
{

Span SpanOf(UINT first, UINT last)
{
    // One whole end makes the entire span whole. The high end SPREAD_MAX_ROWS is what
    // Span::IsWhole recognises.
    if (IsWhole(first) || IsWhole(last))
        return {0, SPREAD_MAX_ROWS};
    return {std::min(first, last), std::max(first, last)};
}

// The whole grid as rows, or as columns, from which one can be cut. Any other range as it is.
SpreadRange Divisible(const SpreadRange& range, Cell cut, Cell last)
{
    if (!Rows(range).IsWhole() || !Columns(range).IsWhole())
        return range;
    // A grid that is whole both ways has no finite span to cut, so it is rewritten as rows 0 to
    // last.row, each still whole. For a column it becomes columns 0 to last.column. If the cell is
    // whole both ways too, the range stays as it is and AppendRemainder leaves nothing of it.
    if (!IsWhole(cut.row))
        return {0, SPREAD_WHOLE, last.row, SPREAD_WHOLE};
    return IsWhole(cut.column) ? range : SpreadRange{SPREAD_WHOLE, 0, SPREAD_WHOLE, last.column};
}

// Appends what is left of the range without the cell: the parts above, left of, right of and below it.
void AppendRemainder(const SpreadRange& range, Cell cell, std::vector<SpreadRange>& out)
{
    const Span rows = Rows(range);
    const Span columns = Columns(range);
    // In whole columns the parts left and right must remain whole columns, so they take
    // SPREAD_WHOLE as their row.
    const UINT cutRow = rows.IsWhole() ? SPREAD_WHOLE : cell.row;
    // Cutting (4, 2) from rows 2 to 6, columns 1 to 4 leaves rows 2 to 3 above, (4, 1) left, (4,
    // 3) to (4, 4) right and rows 5 to 6 below. The strict comparison also keeps cell.row - 1 from
    // wrapping at row 0.
    if (!rows.IsWhole() && rows.low < cell.row)
        out.push_back({rows.low, range.firstColumn, cell.row - 1, range.lastColumn});
    if (!columns.IsWhole() && columns.low < cell.column)
        out.push_back({cutRow, columns.low, cutRow, cell.column - 1});
    if (!columns.IsWhole() && cell.column < columns.high)
        out.push_back({cutRow, cell.column + 1, cutRow, columns.high});
    if (!rows.IsWhole() && cell.row < rows.high)
        out.push_back({cell.row + 1, range.firstColumn, rows.high, range.lastColumn});
}

}  // namespace

Span Rows(const SpreadRange& range)
{
    return SpanOf(range.firstRow, range.lastRow);
}

Span Columns(const SpreadRange& range)
{
    return SpanOf(range.firstColumn, range.lastColumn);
}

bool Covers(const SpreadRange& range, Cell cell)
{
    return Rows(range).Contains(cell.row) && Columns(range).Contains(cell.column);
}

SpreadRange Selection::OpenRange() const
{
    return m_open ? m_ranges[*m_open] : RangeOf(anchor);
}

SpreadRange Selection::CurrentRange() const
{
    const auto holdsCurrent = [this](const SpreadRange& range) { return Covers(range, current); };
    // Ranges may overlap. The open one wins if it holds the current cell, otherwise the earliest
    // in the list.
    if (m_open && holdsCurrent(m_ranges[*m_open]))
        return m_ranges[*m_open];
    const auto found = std::ranges::find_if(m_ranges, holdsCurrent);
    return found != m_ranges.end() ? *found : RangeOf(current);
}

bool Selection::IsOnly(Cell cell) const
{
    return m_ranges.size() == 1 && m_ranges[0] == RangeOf(cell);
}

bool Selection::Contains(Cell cell) const
{
    return std::ranges::any_of(m_ranges, [cell](const SpreadRange& range) { return Covers(range, cell); });
}

bool Selection::TouchesRow(UINT row) const
{
    return std::ranges::any_of(m_ranges, [row](const SpreadRange& range) { return Rows(range).Contains(row); });
}

bool Selection::TouchesColumn(UINT column) const
{
    return std::ranges::any_of(m_ranges,
                               [column](const SpreadRange& range) { return Columns(range).Contains(column); });
}

void Selection::SelectOnly(Cell cell)
{
    // m_open is stale until Add points it at the new range, so nothing may read it in between.
    m_ranges.clear();
    Add(cell);
}

void Selection::Assign(std::span<const SpreadRange> ranges, Cell newAnchor)
{
    // The ranges must not point into m_ranges, as a vector cannot be assigned from its own
    // elements.
    m_ranges.assign(ranges.begin(), ranges.end());
    anchor = newAnchor;
    // Compares the corner where a range began, not its lowest cell, so a range extended upwards
    // from the anchor is still found.
    const auto open = std::ranges::find(m_ranges, anchor, First);
    m_open = open != m_ranges.end() ? std::optional<size_t>(open - m_ranges.begin()) : std::nullopt;
}

void Selection::Add(Cell cell)
{
    m_ranges.push_back(RangeOf(cell));
    m_open = m_ranges.size() - 1;
    anchor = cell;
}

void Selection::Remove(Cell cell, Cell last)
{
    std::vector<SpreadRange> kept;
    for (const SpreadRange& range : m_ranges)
    {
        // Overlapping ranges are each cut, so that none still covers the cell. A range of just
        // that cell leaves nothing, and the list may end up empty.
        if (Covers(range, cell))
            AppendRemainder(Divisible(range, cell, last), cell, kept);
        else
            kept.push_back(range);
    }
    m_ranges = std::move(kept);
    // The cuts shift the indices, so the old one could name another range.
    m_open.reset();
    anchor = cell;
}

void Selection::KeepOnlyOpenRange()
{
    // A copy, because Assign overwrites the list that the range came from.
    const SpreadRange open = OpenRange();
    Assign({&open, 1}, First(open));
}

void Selection::ExtendTo(Cell end)
{
    if (!m_open)
        Add(anchor);
    // Only the far end moves, and the ends stay unsorted: from (5, 2) to (3, 4) is stored as such,
    // so that extending next to (8, 2) still starts at (5, 2).
    m_ranges[*m_open] = RangeOf(First(m_ranges[*m_open]), end);
}

}  // namespace spread
