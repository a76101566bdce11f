// What a song is made of: tracks hold blocks, and blocks hold events.
#pragma once

#include "plugin/wire/records.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace host
{

using Ticks = std::int64_t;
using Nanos = std::int64_t;  // 100-nanosecond units.
using Bytes = std::vector<BYTE>;

struct Track
{
    std::wstring name;  // Stands in where the track has no name event.
    DWORD number = 0;
    DWORD flags = RZL_TRACK_MIDI;
    LONG port = 0;
    LONG channel = RZL_NO_CHANNEL;
    LONG data1Offset = 0;
    LONG data2Offset = 0;
    Ticks end = 0;  // Where its file ended it, which may be after its last event.

    bool operator==(const Track&) const = default;
};

struct Block
{
    Ticks start = 0;
    std::wstring name;

    bool operator==(const Block&) const = default;
};

// How a file spelled an event, kept so that what is not edited is saved as it was read.
struct Spelling
{
    std::uint32_t offOrder = 0;  // The `order` of a note's off; 0 puts it first at its tick.
    bool offIsNoteOn = false;    // The off is a Note On of velocity 0.
    bool offIsMissing = false;
    bool exactBytes = false;  // A zero at the end of a text is part of it, and no terminator.

    bool operator==(const Spelling&) const = default;
};

struct Event
{
    RZLEventKind kind = RZL_KIND_NONE;
    Ticks start = 0;  // From the start of its block.
    LONG channel = RZL_NO_CHANNEL;
    std::array<BYTE, 4> data{};
    LONG duration = 0;
    Bytes bytes;  // Long data.
    DWORD flags = 0;
    LONG port = 0;
    std::uint32_t order = 0;  // Settles which of two events at one tick comes first; 0 lets the song put it last.
    Spelling spelling;

    bool IsMeta(RZLMetaType type) const { return kind == RZL_KIND_META && !bytes.empty() && bytes[0] == type; }
    bool operator==(const Event&) const = default;
};

using Item = std::variant<Track, Block, Event>;

inline Event MetaEvent(Ticks start, BYTE type, Bytes data)
{
    data.insert(data.begin(), type);
    return {.kind = RZL_KIND_META, .start = start, .bytes = std::move(data)};
}

inline Event TextEvent(Ticks start, RZLMetaType type, std::string_view text)
{
    return MetaEvent(start, type, {text.begin(), text.end()});
}

inline Event TempoEvent(Ticks start, DWORD microsecondsPerQuarter)
{
    const DWORD tempo = microsecondsPerQuarter;
    return MetaEvent(start, RZL_META_TEMPO, {LOBYTE(tempo >> 16), LOBYTE(tempo >> 8), LOBYTE(tempo)});
}

// The denominator is given as its power of two.
inline Event TimeSignatureEvent(Ticks start, BYTE numerator, BYTE exponent)
{
    constexpr BYTE kClocksPerClick = 24;
    constexpr BYTE kThirtySecondsPerQuarter = 8;
    return MetaEvent(start, RZL_META_TIME_SIGNATURE, {numerator, exponent, kClocksPerClick, kThirtySecondsPerQuarter});
}

inline Event SysexEvent(Ticks start, Bytes afterF0)
{
    return {.kind = RZL_KIND_SYSEX, .start = start, .bytes = std::move(afterF0)};
}

inline Event ShortEvent(Ticks start, RZLEventKind kind, std::array<BYTE, 4> data, LONG channel = 0)
{
    return {.kind = kind, .start = start, .channel = channel, .data = data};
}

inline Event ControlEvent(Ticks start, BYTE controller, BYTE value, LONG channel = 0)
{
    return ShortEvent(start, RZL_KIND_CONTROL_CHANGE, {controller, value}, channel);
}

inline Event NoteEvent(Ticks start, BYTE note, LONG duration, BYTE velocity = 100, LONG channel = 0)
{
    return {.kind = RZL_KIND_NOTE_ON, .start = start, .channel = channel, .data{note, velocity}, .duration = duration};
}

}  // namespace host
