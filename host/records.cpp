// Copying items into the records that the plug-in reads, and taking the fields that it changed back.
#include "host/records.h"

#include "plugin/wire/host.h"

#include <objbase.h>

#include <algorithm>
#include <new>

namespace host
{
namespace
{

// Copies items field by field into the flat records and back, with one overload for each item
// type. ToRecord starts from a zeroed record and allocates only for an event's long data. Assign
// goes the other way, and its field mask decides how much of the item is overwritten. Buffers for
// the plug-in go through CopyToTaskMemory, which throws when the allocation fails.
template <class T>
T* CopyToTaskMemory(const T* items, std::size_t count)
{
    auto* copy = static_cast<T*>(CoTaskMemAlloc(count * sizeof(T)));
    if (!copy)
        throw std::bad_alloc();
    std::copy_n(items, count, copy);
    return copy;
}

}  // namespace

wchar_t* CopyForPlugin(const std::wstring& text)
{
    // The extra element is the terminating null, so "abc" takes four wide characters.
    return CopyToTaskMemory(text.c_str(), text.size() + 1);
}

RZLTrackInfo ToRecord(const Track& track)
{
    RZLTrackInfo record{};
    record.flags = track.flags;
    record.port = track.port;
    record.channel = track.channel;
    record.data1Offset = track.data1Offset;
    record.data2Offset = track.data2Offset;
    record.number = track.number;
    return record;
}

RZLBlockInfo ToRecord(const Block& block)
{
    RZLBlockInfo record{};
    record.type = RZL_BLOCK_MIDI;
    record.start = block.start;
    record.timeUnit = RZL_TIME_HOST;
    return record;
}

RZLMidiEvent ToRecord(const Event& event)
{
    RZLMidiEvent record{};
    record.kind = event.kind;
    record.flags = event.flags;
    record.port = event.port;
    record.channel = event.channel;
    record.start = event.start;
    record.timeUnit = RZL_TIME_HOST;
    // The kind decides which half of the record is filled: duration and short data, or length and
    // long data. Empty bytes leave a null pointer and a length of 0.
    if (!(event.kind & RZL_KINDS_WITH_DATA))
    {
        record.duration = event.duration;
        std::ranges::copy(event.data, record.data);
    }
    else if (!event.bytes.empty())
    {
        record.length = event.bytes.size();
        record.longData = CopyToTaskMemory(event.bytes.data(), event.bytes.size());
    }
    return record;
}

void Assign(Track& track, const RZLTrackInfo& record, DWORD fields)
{
    if (fields & RZL_FIELD_TRACK_FLAGS)
        track.flags = record.flags;
    // This compares the whole mask, not single bits: any narrower mask changes at most the flags.
    if (fields != RZL_FIELD_ALL)
        return;
    track.port = record.port;
    track.channel = record.channel;
    track.data1Offset = record.data1Offset;
    track.data2Offset = record.data2Offset;
    track.number = record.number;
    if (record.name)
        track.name = record.name;
}

void Assign(Block& block, const RZLBlockInfo& record, DWORD fields)
{
    if (fields & RZL_FIELD_START)
        block.start = record.start;
    if (fields == RZL_FIELD_ALL && record.name)
        block.name = record.name;
}

void Assign(Event& event, const RZLMidiEvent& record, DWORD fields)
{
    if (fields & RZL_FIELD_START)
        event.start = record.start;
    if (fields != RZL_FIELD_ALL)
        return;
    // Replaces the whole event, so members not named here, such as order and spelling, fall back
    // to their defaults. Song::Modify carries those two over from the stored event.
    event = {.kind = record.kind,
             .start = record.start,
             .channel = record.channel,
             .flags = record.flags,
             .port = record.port};
    if (!(record.kind & RZL_KINDS_WITH_DATA))
    {
        event.duration = record.duration;
        std::ranges::copy(record.data, event.data.begin());
    }
    else if (record.longData)
    {
        // Copies the bytes, so the event does not hold on to the record's buffer.
        event.bytes.assign(record.longData, record.longData + record.length);
    }
}

}  // namespace host
