// Clearing, copying and moving events together with their long data, which lives in COM task memory.
#include "plugin/event/event.h"

#include <objbase.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace
{

// Treats an event's long data as a block of COM task memory that belongs to one record. A single
// test on kind, length and pointer decides whether a record has such data, and clearing, reading
// and replacing all go through it, so a record that fails the test has nothing freed. The owning
// class moves by swapping whole records and copies by duplicating the bytes.
bool OwnsData(const RZLMidiEvent& event)
{
    return std::has_single_bit(event.kind) && (event.kind & RZL_KINDS_WITH_DATA) && event.length != 0 && event.longData;
}

}  // namespace

HRESULT RZLMidiEvent_Clear(RZLMidiEvent* event)
{
    if (OwnsData(*event))
        CoTaskMemFree(event->longData);
    *event = {};
    event->kind = RZL_KIND_NONE;
    return S_OK;
}

namespace plugin
{

std::span<const BYTE> LongData(const RZLMidiEvent& event)
{
    if (!OwnsData(event))
        return {};
    return {event.longData, event.length};
}

HRESULT SetLongData(RZLMidiEvent& event, std::span<const BYTE> bytes)
{
    BYTE* copy = nullptr;
    if (!bytes.empty())
    {
        copy = static_cast<BYTE*>(CoTaskMemAlloc(bytes.size()));
        if (!copy)
            return E_OUTOFMEMORY;
        std::ranges::copy(bytes, copy);
    }
    // Freed only after the copy is made, because `bytes` may point into this very buffer.
    if (OwnsData(event))
        CoTaskMemFree(event.longData);
    event.longData = copy;
    event.length = bytes.size();
    return S_OK;
}

OwnedEvent::OwnedEvent(OwnedEvent&& other) noexcept : OwnedEvent()
{
    *this = std::move(other);
}

OwnedEvent& OwnedEvent::operator=(OwnedEvent&& other) noexcept
{
    // The explicit type swaps the plain records. Swapping as OwnedEvent would call this operator
    // again without end.
    std::swap<RZLMidiEvent>(*this, other);
    return *this;
}

HRESULT OwnedEvent::CopyFrom(const RZLMidiEvent& event)
{
    // Built aside, so that a failed allocation leaves this event as it was.
    RZLMidiEvent copy = event;
    if (OwnsData(event))
    {
        // The plain copy still points at the source's bytes. With a length of 0 it does not own
        // them, so SetLongData will not free them.
        copy.length = 0;
        if (const HRESULT result = SetLongData(copy, LongData(event)); FAILED(result))
            return result;
    }
    *Put() = copy;
    return S_OK;
}

RZLMidiEvent* OwnedEvent::Put()
{
    RZLMidiEvent_Clear(this);
    return this;
}

}  // namespace plugin
