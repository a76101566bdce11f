// Moves starts to the nearest point of a grid and trims durations to whole steps of it.
#pragma once

#include "plugin/edit/note_values.h"
#include "plugin/edit/pending_edits.h"
#include "plugin/link/transport.h"
#include "plugin/lists/event_list.h"

namespace plugin
{

using RZLQuantizeFlags = DWORD;
constexpr RZLQuantizeFlags kQuantizeGridCode = 0xFFFF;  // NoteValue::gridCode
constexpr RZLQuantizeFlags kQuantizeTriplet = 0x20000;
constexpr RZLQuantizeFlags kQuantizeStarts = 0x20000000;
constexpr RZLQuantizeFlags kQuantizeDurations = 0x40000000;
constexpr RZLQuantizeFlags kQuantizeOn = 0x80000000;

class Quantizer
{
public:
    Quantizer(HostLink& host, HostTransport& transport, EventList& events, PendingEdits& pending)
        : m_host(host), m_transport(transport), m_events(events), m_pending(pending)
    {}

    // Asks the host for the resolution that note lengths are measured in.
    void ReadResolution();

    // In the host's unit; 0 for an index outside kNoteValues, or when the host does not tell its timing.
    LONGLONG GetNoteValueLength(DWORD index) const;

    RZLQuantizeFlags GetQuantizeFlags() const { return m_flags; }
    void SetQuantizeFlags(RZLQuantizeFlags flags) { m_flags = flags; }

    // Changes the record only. S_FALSE when its kind is not among `kinds`, quantizing is off or the grid is 0.
    HRESULT QuantizeEvent(RZLMidiEvent& event, RZLEventKind kinds) const;

    // Each is one edit that stops at a failure and keeps what was done; going through to the end answers S_FALSE.
    // The first takes the queued modifications, which are always dropped; the second takes every row.
    HRESULT QuantizeQueuedEvents(RZLEventKind kinds, bool discard = false);
    HRESULT QuantizeEvents(RZLEventKind kinds);

private:
    template <typename Items, typename Fetch>
    HRESULT QuantizeAll(Items& items, RZLEventKind kinds, Fetch fetch);
    HRESULT ReadWholeNote(LONGLONG& length) const;
    HRESULT ReadGrid(LONGLONG& grid) const;
    bool Snap(RZLMidiEvent& event, RZLEventKind kinds, LONGLONG grid) const;

    HostLink& m_host;
    HostTransport& m_transport;
    EventList& m_events;
    PendingEdits& m_pending;
    DWORD m_resolution = 0;
    RZLQuantizeFlags m_flags = 0;
};

}  // namespace plugin
