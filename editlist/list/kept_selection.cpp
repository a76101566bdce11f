// Keeping ranges, anchor and current cell as keys, and finding their rows again in a list that has changed.
#include "editlist/list/kept_selection.h"

#include <algorithm>
#include <utility>

namespace editlist
{
namespace
{

// The keys of the anchor and of the current cell follow those of the ranges.
constexpr size_t kAnchorFromEnd = 2;
constexpr size_t kCurrentFromEnd = 1;

// The rows that a grid of so many rows can show.
int ShowableRows(int rowCount)
{
    return std::min<int>(rowCount, SPREAD_MAX_ROWS);
}

// Rows that follow each other make one range, in the direction that the kept one had.
void AddRanges(std::span<const int> found, UINT firstColumn, UINT lastColumn, bool upward,
               std::vector<SpreadRange>& ranges)
{
    std::vector<UINT> rows;
    rows.reserve(found.size());
    for (const int row : found)
    {
        if (row >= 0 && row < static_cast<int>(SPREAD_MAX_ROWS))
            rows.push_back(row);
    }
    std::ranges::sort(rows);
    for (size_t begin = 0, end = 0; begin < rows.size(); begin = end)
    {
        for (end = begin + 1; end < rows.size() && rows[end] == rows[end - 1] + 1;)
            ++end;
        const UINT low = rows[begin];
        const UINT high = rows[end - 1];
        ranges.push_back(upward ? SpreadRange{low, firstColumn, high, lastColumn}
                                : SpreadRange{high, firstColumn, low, lastColumn});
    }
}

// Ranges over the same columns whose rows overlap or meet become one, in the direction and the column order of the
// first of them. The ranges before `from` are left as they are.
void JoinTouching(std::vector<SpreadRange>& ranges, size_t from)
{
    const auto columns = [](const SpreadRange& range) {
        const spread::Span span = spread::Columns(range);
        return std::pair(span.low, span.high);
    };
    std::vector<SpreadRange> sorted(ranges.begin() + from, ranges.end());
    std::ranges::stable_sort(sorted, [&](const SpreadRange& a, const SpreadRange& b) {
        return std::pair(columns(a), spread::Rows(a).low) < std::pair(columns(b), spread::Rows(b).low);
    });
    ranges.resize(from);
    for (const SpreadRange& range : sorted)
    {
        SpreadRange* const last = ranges.size() > from ? &ranges.back() : nullptr;
        const spread::Span rows = spread::Rows(range);
        if (!last || columns(*last) != columns(range) || rows.low > spread::Rows(*last).high + 1)
        {
            ranges.push_back(range);
            continue;
        }
        UINT& end = last->firstRow <= last->lastRow ? last->lastRow : last->firstRow;
        end = std::max(end, rows.high);
    }
}

// A cell on a whole column stays where it is; one on an event goes with it, and one whose event is gone goes where
// it is told.
spread::Cell Moved(spread::Cell cell, const std::optional<RZLItemKey>& key, int row, spread::Cell otherwise)
{
    if (spread::IsWhole(cell.row))
        return cell;
    if (key && row >= 0 && row < static_cast<int>(SPREAD_MAX_ROWS))
        return {static_cast<UINT>(row), cell.column};
    return otherwise;
}

}  // namespace

void KeptSelection::Keep(const GridPlace& place, int rowCount, const KeyOfRow& keyOf)
{
    m_place = place;
    m_wholeRanges.clear();
    m_ranges.clear();
    m_keys.clear();

    const UINT rows = ShowableRows(rowCount);
    for (const SpreadRange& range : place.ranges)
    {
        const spread::Span span = spread::Rows(range);
        if (span.IsWhole())
        {
            m_wholeRanges.push_back(range);
            continue;
        }
        KeptRange kept{m_keys.size(), 0, range.firstColumn, range.lastColumn, range.firstRow <= range.lastRow};
        for (UINT row = span.low; row <= span.high && row < rows; ++row)
        {
            if (const auto key = keyOf(row))
                m_keys.push_back(*key);
        }
        kept.keyCount = m_keys.size() - kept.firstKey;
        m_ranges.push_back(kept);
    }

    // A null key names no event, and so is found in no row.
    const auto keyOfCell = [&](spread::Cell cell) {
        return spread::IsWhole(cell.row) ? std::nullopt : keyOf(cell.row);
    };
    m_anchor = keyOfCell(place.anchor);
    m_current = keyOfCell(place.current);
    m_keys.push_back(m_anchor.value_or(RZLItemKey{}));
    m_keys.push_back(m_current.value_or(RZLItemKey{}));
}

GridPlace KeptSelection::Restore(plugin::EventList& events, int rowCount) const
{
    const std::vector<int> rows = events.FindRows(m_keys);
    GridPlace place{.ranges = m_wholeRanges};
    for (const KeptRange& kept : m_ranges)
        AddRanges(std::span(rows).subspan(kept.firstKey, kept.keyCount), kept.firstColumn, kept.lastColumn, kept.upward,
                  place.ranges);

    const spread::Cell clamped{std::min<UINT>(m_place.current.row, std::max(ShowableRows(rowCount) - 1, 0)),
                               m_place.current.column};
    place.current = Moved(m_place.current, m_current, rows[rows.size() - kCurrentFromEnd], clamped);
    place.anchor = Moved(m_place.anchor, m_anchor, rows[rows.size() - kAnchorFromEnd], place.current);
    JoinTouching(place.ranges, m_wholeRanges.size());
    if (place.ranges.empty())
    {
        place.ranges.push_back(spread::RangeOf(place.current));
        place.anchor = place.current;
    }
    return place;
}

}  // namespace editlist
