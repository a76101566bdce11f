// The host's interfaces, the brackets opened on them, and reading items by key.
#pragma once

#include "plugin/event/event.h"
#include "plugin/event/items.h"
#include "plugin/wire/host.h"
#include "support/kit/com.h"

namespace plugin
{

enum class WithName : bool
{
    No,
    Yes,
};

class HostLink
{
public:
    // Asks the host for its four interfaces, and stops at the first that it lacks. Only while disconnected.
    HRESULT Connect(IUnknown* host, IRZLMidiOutput* output);
    // Rolls back what is still open and lets go of the host. Harmless when repeated.
    void Disconnect();

    // Each is null while detached.
    IRZLHostData* Data() const { return m_data.Get(); }
    IRZLHostProperties* Properties() const { return m_properties.Get(); }
    IRZLTimeConverter* TimeConverter() const { return m_timeConverter.Get(); }
    IRZLPortEnum* PortEnum() const { return m_portEnum.Get(); }
    IRZLMidiOutput* Output() const { return m_output.Get(); }

    // What HostEdit and ReadBracket are made of. EndHostEdit answers S_FALSE when no bracket is open.
    HRESULT BeginHostEdit(bool undoable, const wchar_t* label);
    HRESULT EndHostEdit(bool commit);
    // How many edits were committed through this link, so that a view can tell the song's changes that it made.
    ULONG CommittedEdits() const { return m_committedEdits; }

    // Anything but S_OK means that the item was not read, as when it is gone; the output is then empty.
    // A key may name an item below the one asked for: an event's key serves for its block and its track.
    HRESULT ReadEvent(const RZLItemKey& key, OwnedEvent& event);
    HRESULT GetTrackInfo(const RZLItemKey& key, TrackInfo& info, WithName withName = WithName::No);
    HRESULT GetBlockInfo(const RZLItemKey& key, BlockInfo& info, WithName withName = WithName::No);

private:
    template <typename Owner>
    HRESULT ReadItem(const RZLItemKey& key, RZLItemLevel level, Owner& record, DWORD flags);

    ComPtr<IUnknown> m_host;
    ComPtr<IRZLMidiOutput> m_output;
    ComPtr<IRZLHostData> m_data;
    ComPtr<IRZLHostProperties> m_properties;
    ComPtr<IRZLTimeConverter> m_timeConverter;
    ComPtr<IRZLPortEnum> m_portEnum;
    int m_openBrackets = 0;
    ULONG m_committedEdits = 0;
};

}  // namespace plugin
