// MIDI event records and the ownership of their long data.
#pragma once

#include "plugin/wire/records.h"

#include <span>

// Frees the event's long data, if its kind has any, and leaves an empty record. Returns S_OK.
HRESULT RZLMidiEvent_Clear(RZLMidiEvent* event);

namespace plugin
{

// The event's long data; empty for the kinds that have none.
std::span<const BYTE> LongData(const RZLMidiEvent& event);

// Replaces the long data of an event of a kind that has some with a copy of `bytes`, which may lie in the old data.
// E_OUTOFMEMORY keeps the old data.
HRESULT SetLongData(RZLMidiEvent& event, std::span<const BYTE> bytes);

// An event that owns its long data. It is passed wherever an RZLMidiEvent is; a plain copy of it only borrows.
class OwnedEvent : public RZLMidiEvent
{
public:
    OwnedEvent() : RZLMidiEvent{} { kind = RZL_KIND_NONE; }
    OwnedEvent(OwnedEvent&& other) noexcept;
    OwnedEvent& operator=(OwnedEvent&& other) noexcept;
    ~OwnedEvent() { RZLMidiEvent_Clear(this); }

    // Becomes a copy of `event` with long data of its own. E_OUTOFMEMORY changes nothing.
    HRESULT CopyFrom(const RZLMidiEvent& event);

    // Empties the record for someone else to fill.
    RZLMidiEvent* Put();
};

}  // namespace plugin
