// Reading blocks and single rows from the host, and checking the host's order of events that tie.
#include "plugin/lists/row_reader.h"

#include "support/kit/result.h"

#include <algorithm>
#include <limits>

namespace plugin
{
namespace
{

// How far into a block the order of equal rows is looked for.
constexpr int kMostEventsToCheck = 56;

bool IsInMask(LONG channel, DWORD mask)
{
    // A channel that has no bit cannot be hidden.
    return static_cast<DWORD>(channel) >= std::numeric_limits<DWORD>::digits || (mask >> channel & 1);
}

}  // namespace

HRESULT RowReader::AddSource(const RZLItemKey& key, DWORD& source)
{
    RETURN_IF_FAILED(m_bracket.Status());
    if (const std::optional<DWORD> known = m_table.FindSource(key))
    {
        source = *known;
        return S_OK;
    }
    const RZLItemKey trackKey = TrackOf(key);
    const RZLItemKey blockKey = BlockOf(key);
    TrackInfo track;
    BlockInfo block;
    RETURN_IF_FAILED(m_bracket->GetItem(&trackKey, RZLItemLevel::Track, track.Put(), RZL_ITEM_MIDI));
    RETURN_IF_FAILED(m_bracket->GetItem(&blockKey, RZLItemLevel::Block, block.Put(), RZL_ITEM_MIDI));
    source = m_table.AddSource({blockKey, block.start, track.number, track.channel});
    return S_OK;
}

HRESULT RowReader::ReadBlock(DWORD source, std::vector<Row>& rows, const KeyTest& exempt) const
{
    const auto append = [&](const RZLItemKey& key, const RZLMidiEvent& event) {
        const Row row = m_table.MakeRow(source, key.event, event);
        if (event.channel == RZL_NO_CHANNEL || IsInMask(row.channel, m_filter.channels) || (exempt && exempt(key)))
            rows.push_back(row);
        return true;
    };
    return m_bracket.ForEach<OwnedEvent>(m_table.Source(source).key, RZLItemLevel::Event, m_filter.kinds, append);
}

HRESULT RowReader::ReadRow(DWORD source, RZLHandle handle, Row& row, RZLEventKind& kind) const
{
    RETURN_IF_FAILED(m_bracket.Status());
    RZLItemKey key = m_table.Source(source).key;
    key.event = handle;
    OwnedEvent event;
    RETURN_UNLESS_OK(m_bracket->GetItem(&key, RZLItemLevel::Event, event.Put(), 0));
    row = m_table.MakeRow(source, handle, event);
    kind = event.kind;
    return S_OK;
}

// The host tells its order only by going through a block from the start, but it can leave out kinds. Notes are what
// fills a block, so a second look without them still finds a bank select and its program change late in a song.
bool RowReader::DisputesOrder(std::span<const Row> equals) const
{
    std::vector<RZLHandle> all, others;
    RZLEventKind kinds = 0;
    for (const Row& listed : equals)
    {
        Row row;
        RZLEventKind kind;
        if (ReadRow(listed.source, listed.event, row, kind) != S_OK)
            return true;
        kinds |= kind;
        all.push_back(row.event);
        if (kind != RZL_KIND_NOTE_ON)
            others.push_back(row.event);
    }
    const RZLItemKey block = m_table.Source(equals.front().source).key;
    return FindsOutOfOrder(block, kinds, all) ||
           (others != all && FindsOutOfOrder(block, kinds & ~RZL_KIND_NOTE_ON, others));
}

bool RowReader::FindsOutOfOrder(const RZLItemKey& block, RZLEventKind kinds, std::span<const RZLHandle> expected) const
{
    if (expected.size() < 2)
        return false;
    bool outOfOrder = false;
    int checked = 0;
    const auto check = [&](const RZLItemKey& key, const RZLMidiEvent&) {
        if (key.event == expected.front())
            expected = expected.subspan(1);
        else
            outOfOrder = std::ranges::count(expected, key.event) != 0;
        return !outOfOrder && expected.size() > 1 && ++checked < kMostEventsToCheck;
    };
    return FAILED(m_bracket.ForEach<OwnedEvent>(block, RZLItemLevel::Event, kinds, check)) || outOfOrder;
}

}  // namespace plugin
