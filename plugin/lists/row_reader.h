// Reads rows from the host, at one call for each event.
#pragma once

#include "plugin/link/brackets.h"
#include "plugin/lists/row_table.h"

#include <functional>

namespace plugin
{

constexpr DWORD kAllChannels = ~0u;

struct EventFilter
{
    RZLEventKind kinds = RZL_KINDS_ALL;
    DWORD channels = kAllChannels;  // Bit n for channel n. An event without a channel always passes.

    friend bool operator==(const EventFilter&, const EventFilter&) = default;
};

// Holds a read bracket for as long as it lives, so that all it reads belongs to one state of the song.
class RowReader
{
public:
    using KeyTest = std::function<bool(const RZLItemKey&)>;

    RowReader(HostLink& host, RowTable& table, const EventFilter& filter)
        : m_bracket(host), m_table(table), m_filter(filter)
    {}

    // Makes the key's block a source of the table, unless it is one.
    HRESULT AddSource(const RZLItemKey& key, DWORD& source);

    // Appends the rows of a source that pass the filter, and those on other channels for which `exempt` holds.
    HRESULT ReadBlock(DWORD source, std::vector<Row>& rows, const KeyTest& exempt = {}) const;

    // Reads one event of a source, whatever the filter.
    HRESULT ReadRow(DWORD source, RZLHandle handle, Row& row, RZLEventKind& kind) const;

    // Whether a look of bounded length finds rows that tie in another order than the host's, or fails.
    bool DisputesOrder(std::span<const Row> equals) const;

private:
    bool FindsOutOfOrder(const RZLItemKey& block, RZLEventKind kinds, std::span<const RZLHandle> expected) const;

    ReadBracket m_bracket;
    RowTable& m_table;
    EventFilter m_filter;
};

}  // namespace plugin
