// Connecting to the host's interfaces, closing the brackets left open on leaving, and reading items by key.
#include "plugin/link/host_link.h"

#include "plugin/link/brackets.h"
#include "support/kit/result.h"

namespace plugin
{
namespace
{

// Holds the host's interfaces and counts the brackets opened through them. Beginning and ending an
// edit keep that count, and disconnecting uses it to roll back what is still open before the
// interfaces are released. Reading an item opens a bracket of its own, narrows the key to the
// level wanted, and hands back either a filled record or an empty one.
DWORD InfoFlags(WithName withName)
{
    return RZL_ITEM_MIDI | (withName == WithName::Yes ? RZL_ITEM_WITH_NAME : 0);
}

}  // namespace

HRESULT HostLink::Connect(IUnknown* host, IRZLMidiOutput* output)
{
    // When a later query fails, the interfaces gained so far stay set until Disconnect releases
    // them.
    m_host = host;
    m_output = output;
    RETURN_IF_FAILED(host->QueryInterface(IID_PPV_ARGS(m_data.GetAddressOf())));
    RETURN_IF_FAILED(host->QueryInterface(IID_PPV_ARGS(m_properties.GetAddressOf())));
    RETURN_IF_FAILED(host->QueryInterface(IID_PPV_ARGS(m_timeConverter.GetAddressOf())));
    return host->QueryInterface(IID_PPV_ARGS(m_portEnum.GetAddressOf()));
}

void HostLink::Disconnect()
{
    // Must run while m_data is still set, since EndHostEdit calls through it.
    while (m_openBrackets > 0)
        EndHostEdit(false);
    m_data.Reset();
    m_properties.Reset();
    m_portEnum.Reset();
    m_timeConverter.Reset();
    m_output.Reset();
    m_host.Reset();
}

HRESULT HostLink::BeginHostEdit(bool undoable, const wchar_t* label)
{
    if (!m_data)
        return E_UNEXPECTED;
    const HRESULT result = m_data->BeginEdit(undoable, label);
    if (SUCCEEDED(result))
        ++m_openBrackets;
    return result;
}

HRESULT HostLink::EndHostEdit(bool commit)
{
    if (m_openBrackets == 0)
        return S_FALSE;
    // Lowered before the host is asked, so that the loop in Disconnect ends even if the host
    // refuses.
    --m_openBrackets;
    RETURN_IF_FAILED(m_data->EndEdit(commit));
    // Adds 1 for a commit and 0 for a rollback. Read brackets close with false and so are not
    // counted.
    m_committedEdits += commit;
    return S_OK;
}

template <typename Owner>
HRESULT HostLink::ReadItem(const RZLItemKey& key, RZLItemLevel level, Owner& record, DWORD flags)
{
    // Emptied before the bracket is opened, so that a refusal there leaves no old contents either.
    auto* empty = record.Put();
    const ReadBracket bracket(*this);
    RETURN_IF_FAILED(bracket.Status());
    const HRESULT result = bracket->GetItem(&key, level, empty, flags);
    // Frees whatever the host may have written before it answered something other than S_OK.
    if (result != S_OK)
        record.Put();
    return result;
}

HRESULT HostLink::ReadEvent(const RZLItemKey& key, OwnedEvent& event)
{
    return ReadItem(key, RZLItemLevel::Event, event, 0);
}

HRESULT HostLink::GetTrackInfo(const RZLItemKey& key, TrackInfo& info, WithName withName)
{
    return ReadItem(TrackOf(key), RZLItemLevel::Track, info, InfoFlags(withName));
}

HRESULT HostLink::GetBlockInfo(const RZLItemKey& key, BlockInfo& info, WithName withName)
{
    return ReadItem(BlockOf(key), RZLItemLevel::Block, info, InfoFlags(withName));
}

}  // namespace plugin
