#include "plugin/lists/row_reader.h"

#include "support/kit/result.h"

#include <limits>

namespace plugin
{
namespace
{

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

}  // namespace plugin
