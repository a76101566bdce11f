// The host's MIDI ports, the selected one of each kind, and playing single events.
#pragma once

#include "plugin/link/host_link.h"

#include <span>

namespace plugin
{

class PortList
{
public:
    explicit PortList(RZLPortKind kind) : m_kind(kind) {}
    PortList(const PortList&) = delete;
    PortList& operator=(const PortList&) = delete;
    ~PortList() { Free(); }

    // Keeps the selected port if its GUID is still listed, under whatever id, and otherwise selects the first.
    HRESULT Reload(IRZLPortEnum* host);

    // The records and their names, which may be null, last until the next reload.
    std::span<const RZLPortInfo> All() const { return {m_list.ports, m_list.count}; }
    const RZLPortInfo* FindPortById(LONG id) const;
    const RZLPortInfo* FindPortByGuid(REFGUID guid) const;

    // -1 before the first reload, 0 after one that found no port; either may also be selected, for none.
    LONG SelectedId() const { return m_selectedId; }
    bool HasSelection() const { return m_selectedId != kNeverLoaded && m_selectedId != kNoPort; }
    // Zero when the selected port is not listed.
    GUID SelectedGuid() const;
    void Select(LONG id) { m_selectedId = id; }
    // Keeps the present selection when the GUID is zero or not listed.
    void SelectByGuid(REFGUID guid);

private:
    static constexpr LONG kNeverLoaded = -1;
    static constexpr LONG kNoPort = 0;

    void Free();

    RZLPortKind m_kind;
    RZLPortList m_list{};
    LONG m_selectedId = kNeverLoaded;
};

class MidiPorts
{
public:
    explicit MidiPorts(HostLink& host) : m_host(host) {}

    PortList& Outputs() { return m_outputs; }
    PortList& Inputs() { return m_inputs; }
    PortList& OfKind(RZLPortKind kind) { return kind == RZLPortKind::Input ? m_inputs : m_outputs; }

    void Reload();

    // True unless the host gave an output object and lists an output port.
    bool HasNoMidiOutput() const { return !m_host.Output() || m_outputs.All().empty(); }

    // Clears an event's context word and plays it. One without a port, or with the input that it was recorded from,
    // is given the selected output. S_FALSE without an output object.
    HRESULT SendMidiEvent(RZLMidiEvent& event, bool immediate) const;

private:
    HostLink& m_host;
    PortList m_outputs{RZLPortKind::Output};
    PortList m_inputs{RZLPortKind::Input};
};

}  // namespace plugin
