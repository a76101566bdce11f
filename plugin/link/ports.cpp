// Reloading the ports of a kind while keeping the selected one, finding ports, and sending an event to the host.
#include "plugin/link/ports.h"

#include "support/kit/result.h"

#include <algorithm>

namespace plugin
{
namespace
{

// Keeps the host's port records, looks them up by id or GUID, and frees them together with their
// names. A reload carries the selection over as a GUID, because the same port may come back under
// another id. Sending an event consults both lists to settle which port it goes to.
template <typename Field>
const RZLPortInfo* FindPort(std::span<const RZLPortInfo> ports, Field RZLPortInfo::*field, const Field& value)
{
    const auto found = std::ranges::find_if(ports, [&](const RZLPortInfo& port) { return port.*field == value; });
    return found != ports.end() ? &*found : nullptr;
}

}  // namespace

HRESULT PortList::Reload(IRZLPortEnum* host)
{
    if (!host)
        return S_FALSE;
    const GUID selected = SelectedGuid();
    // Reset before the host is asked, so that a failed call leaves an empty list and no selection
    // instead of an id from the old list.
    m_selectedId = kNoPort;
    Free();

    RZLPortList list{};
    RETURN_IF_FAILED(host->GetPorts(m_kind, &list));
    if (list.ports)
        m_list = list;
    if (!All().empty())
        m_selectedId = All().front().id;
    // Replaces the default if the old port is still there. With ids 3 and 5 listed and the old
    // GUID now under 5, the selection goes from 3 to 5.
    SelectByGuid(selected);
    return S_OK;
}

const RZLPortInfo* PortList::FindPortById(LONG id) const
{
    return FindPort(All(), &RZLPortInfo::id, id);
}

const RZLPortInfo* PortList::FindPortByGuid(REFGUID guid) const
{
    return FindPort(All(), &RZLPortInfo::guid, guid);
}

GUID PortList::SelectedGuid() const
{
    const RZLPortInfo* port = FindPortById(m_selectedId);
    return port ? port->guid : GUID{};
}

void PortList::SelectByGuid(REFGUID guid)
{
    // SelectedGuid gives a zero GUID for "no port", so zero must not match a record whose GUID
    // happens to be zero.
    if (const RZLPortInfo* port = FindPortByGuid(guid); port && guid != GUID{})
        m_selectedId = port->id;
}

void PortList::Free()
{
    // The names go first, as the array about to be freed holds their pointers.
    for (const RZLPortInfo& port : All())
        CoTaskMemFree(port.name);
    CoTaskMemFree(m_list.ports);
    m_list = {};
}

void MidiPorts::Reload()
{
    m_outputs.Reload(m_host.PortEnum());
    m_inputs.Reload(m_host.PortEnum());
}

HRESULT MidiPorts::SendMidiEvent(RZLMidiEvent& event, bool immediate) const
{
    if (!m_host.Output())
        return S_FALSE;
    // An id found in both lists counts as an output and is kept.
    const bool namesInput = m_inputs.FindPortById(event.port) && !m_outputs.FindPortById(event.port);
    if (event.port == 0 || namesInput)
        event.port = m_outputs.SelectedId();
    event.context = 0;
    return m_host.Output()->Send(&event, immediate);
}

}  // namespace plugin
