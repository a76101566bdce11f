// A grid's selection and current cell, held by the events they stand on. Row numbers change whenever the host changes
// the song, a filter hides rows or a track's rows are read again; keys don't.
#pragma once

#include "controls/spread/selection.h"
#include "plugin/lists/event_list.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace editlist
{

// Where a grid stands: its ranges, where the open one began, and the current cell.
struct GridPlace
{
    std::vector<SpreadRange> ranges;
    spread::Cell anchor;
    spread::Cell current;

    bool operator==(const GridPlace&) const = default;
};

class KeptSelection
{
public:
    using KeyOfRow = std::function<std::optional<RZLItemKey>(UINT row)>;

    // Notes the events of a place in a grid of so many rows.
    void Keep(const GridPlace& place, int rowCount, const KeyOfRow& keyOf);

    // Whether the place is the one that was kept, so that its events are still those noted.
    bool IsOf(const GridPlace& place) const { return place == m_place; }

    // The place with each event in its row now. Events that are no longer listed drop out; a current cell whose
    // event is gone keeps its row number, within the rows. A selection of which nothing is left is the current cell.
    // Ranges over the same columns whose rows overlap or meet become one.
    GridPlace Restore(plugin::EventList& events, int rowCount) const;

    // The event that the current cell stood on, if any.
    const std::optional<RZLItemKey>& Current() const { return m_current; }

private:
    // A range of rows, whose events are a stretch of the kept keys.
    struct KeptRange
    {
        size_t firstKey;
        size_t keyCount;
        UINT firstColumn;
        UINT lastColumn;
        bool upward;  // It was extended from a lower row to a higher one.
    };

    GridPlace m_place;
    std::vector<SpreadRange> m_wholeRanges;  // Ranges over all the rows, which hold no events of their own.
    std::vector<KeptRange> m_ranges;
    std::vector<RZLItemKey> m_keys;  // Those of the ranges, then the anchor's and the current cell's.
    std::optional<RZLItemKey> m_anchor;
    std::optional<RZLItemKey> m_current;
};

}  // namespace editlist
