// The records in which host and plug-in exchange tracks, blocks, events, ports and times.
// A pointer inside a record is a CoTaskMem block. What a call gives out, the caller frees; what it takes in, it copies.
#pragma once

#include <windows.h>

#include <cstddef>

enum RZLTimeUnit : LONG
{
    RZL_TIME_NANO = 1,  // 100-nanosecond units.
    RZL_TIME_HOST = 2,  // The host's own unit, which only IRZLTimeConverter understands.
};

enum class RZLItemLevel : DWORD
{
    Track = 1,
    Block = 2,
    Event = 3,
};

// An opaque word chosen by the host; 0 is no item.
using RZLHandle = DWORD;

// Addresses a track, a block or an event; the handles below the item's level are 0.
struct RZLItemKey
{
    RZLHandle track;
    RZLHandle block;
    RZLHandle event;

    friend bool operator==(const RZLItemKey&, const RZLItemKey&) = default;
};
static_assert(sizeof(RZLItemKey) == 12);

// One of the bits below, or as a mask several of them. The comments give the data bytes.
using RZLEventKind = DWORD;
constexpr RZLEventKind RZL_KIND_NONE = 0x1;          // An empty record.
constexpr RZLEventKind RZL_KIND_NRPN = 0x2;          // Parameter MSB, LSB, value MSB, LSB.
constexpr RZLEventKind RZL_KIND_RPN = 0x4;           // Parameter MSB, LSB, value MSB, LSB.
constexpr RZLEventKind RZL_KIND_BANK_PROGRAM = 0x8;  // Bank MSB, LSB, program.
constexpr RZLEventKind RZL_KIND_SHORT_MESSAGE = 0x10;
constexpr RZLEventKind RZL_KIND_NOTE_OFF = 0x20;         // Note, on velocity, off velocity.
constexpr RZLEventKind RZL_KIND_NOTE_ON = 0x40;          // The same, with a duration.
constexpr RZLEventKind RZL_KIND_POLY_PRESSURE = 0x80;    // Note, pressure.
constexpr RZLEventKind RZL_KIND_CONTROL_CHANGE = 0x100;  // Controller, value.
constexpr RZLEventKind RZL_KIND_PROGRAM_CHANGE = 0x200;  // Program.
constexpr RZLEventKind RZL_KIND_AFTERTOUCH = 0x400;      // Pressure.
constexpr RZLEventKind RZL_KIND_PITCH_BEND = 0x800;      // Low 7 bits, high 7 bits.
constexpr RZLEventKind RZL_KIND_SYSEX = 0x10000;         // Long data, without the leading F0.
constexpr RZLEventKind RZL_KIND_SYSEX_CONTINUE = 0x20000;
constexpr RZLEventKind RZL_KIND_MCI = 0x40000;
constexpr RZLEventKind RZL_KIND_LONG_MESSAGE = 0x80000;
constexpr RZLEventKind RZL_KIND_META = 0x100000;  // Long data: the meta type, then the meta event's bytes.
constexpr RZLEventKind RZL_KIND_WAVE_DATA = 0x200000;

constexpr RZLEventKind RZL_KINDS_SHORT = 0xFFF;
constexpr RZLEventKind RZL_KINDS_LONG = 0x3F0000;
constexpr RZLEventKind RZL_KINDS_WITH_DATA = RZL_KINDS_LONG & ~RZL_KIND_WAVE_DATA;  // These own `longData`.
constexpr RZLEventKind RZL_KINDS_ALL = RZL_KINDS_SHORT | RZL_KINDS_LONG;

constexpr DWORD RZL_EVENT_TIME_LOCKED = 0x8;  // In RZLMidiEvent::flags: the start time is not to be edited.

constexpr LONG RZL_NO_CHANNEL = -1;
constexpr LONG RZL_CHANNEL_COUNT = 16;

// The first byte of a meta event's long data, as in a Standard MIDI File.
enum RZLMetaType : BYTE
{
    RZL_META_SEQUENCE_NUMBER = 0x00,
    RZL_META_TEXT = 0x01,
    RZL_META_COPYRIGHT = 0x02,
    RZL_META_TRACK_NAME = 0x03,
    RZL_META_INSTRUMENT_NAME = 0x04,
    RZL_META_LYRIC = 0x05,
    RZL_META_MARKER = 0x06,
    RZL_META_CUE_POINT = 0x07,
    RZL_META_CHANNEL_PREFIX = 0x20,
    RZL_META_END_OF_TRACK = 0x2F,
    RZL_META_TEMPO = 0x51,
    RZL_META_SMPTE_OFFSET = 0x54,
    RZL_META_TIME_SIGNATURE = 0x58,
    RZL_META_KEY_SIGNATURE = 0x59,
    RZL_META_SEQUENCER_SPECIFIC = 0x7F,
};

struct RZLMidiEvent
{
    RZLEventKind kind;
    DWORD flags;
    DWORD reserved1;
    LONG port;       // 0 = the selected output port, when sent.
    LONG channel;    // 0-15 or RZL_NO_CHANNEL.
    DWORD context;   // The handle of the event's track; cleared before the event is sent.
    LONGLONG start;  // From the start of the event's block.
    RZLTimeUnit timeUnit;
    DWORD reserved2;
    union
    {
        LONG duration;  // Note On.
        DWORD length;   // Bytes of long data.
    };
    union
    {
        BYTE data[4];
        BYTE* longData;
    };
    DWORD reserved3[4];
};
static_assert(sizeof(RZLMidiEvent) == 64);
static_assert(offsetof(RZLMidiEvent, port) == 12 && offsetof(RZLMidiEvent, channel) == 16);
static_assert(offsetof(RZLMidiEvent, context) == 20 && offsetof(RZLMidiEvent, start) == 24);
static_assert(offsetof(RZLMidiEvent, timeUnit) == 32 && offsetof(RZLMidiEvent, duration) == 40);
static_assert(offsetof(RZLMidiEvent, data) == 44);

constexpr DWORD RZL_TRACK_SOLO = 0x1;
constexpr DWORD RZL_TRACK_MIDI = 0x2;

struct RZLTrackInfo
{
    DWORD flags;
    DWORD reserved[2];
    LONG port;
    LONG channel;      // 0-15, or RZL_NO_CHANNEL when each event keeps its own.
    LONG data2Offset;  // The low bytes of these two are added to the data bytes of an auditioned event.
    LONG data1Offset;
    DWORD number;   // The order in which tracks are listed.
    wchar_t* name;  // Present when asked for.
};
static_assert(sizeof(RZLTrackInfo) == 36);
static_assert(offsetof(RZLTrackInfo, port) == 12 && offsetof(RZLTrackInfo, channel) == 16);
static_assert(offsetof(RZLTrackInfo, data2Offset) == 20 && offsetof(RZLTrackInfo, data1Offset) == 24);
static_assert(offsetof(RZLTrackInfo, number) == 28 && offsetof(RZLTrackInfo, name) == 32);

constexpr DWORD RZL_BLOCK_MIDI = 2;

struct RZLBlockInfo
{
    DWORD type;
    DWORD reserved1[3];
    LONGLONG start;
    DWORD reserved2[2];
    RZLTimeUnit timeUnit;
    DWORD reserved3[2];
    wchar_t* name;  // Present when asked for.
};
static_assert(sizeof(RZLBlockInfo) == 48);
static_assert(offsetof(RZLBlockInfo, start) == 16 && offsetof(RZLBlockInfo, timeUnit) == 32);
static_assert(offsetof(RZLBlockInfo, name) == 44);

struct RZLPortInfo
{
    LONG id;
    GUID guid;
    wchar_t* name;
};
static_assert(sizeof(RZLPortInfo) == 24 && offsetof(RZLPortInfo, guid) == 4 && offsetof(RZLPortInfo, name) == 20);

struct RZLPortList
{
    DWORD count;
    RZLPortInfo* ports;
};
static_assert(sizeof(RZLPortList) == 8);

struct RZLTimePosition
{
    LONGLONG time;
    RZLTimeUnit timeUnit;
    DWORD reserved;
};
static_assert(sizeof(RZLTimePosition) == 16 && offsetof(RZLTimePosition, timeUnit) == 8);

struct RZLLoopRegion
{
    LONGLONG start;
    LONGLONG end;
    RZLTimeUnit timeUnit;
    DWORD reserved;
};
static_assert(sizeof(RZLLoopRegion) == 24 && offsetof(RZLLoopRegion, timeUnit) == 16);

constexpr DWORD RZL_BEAT_UNIT_QUARTER = 2;  // The resolution counts the units of a quarter note.

struct RZLTimingRecord
{
    DWORD reserved[2];
    DWORD beatUnit;
};
static_assert(sizeof(RZLTimingRecord) == 12 && offsetof(RZLTimingRecord, beatUnit) == 8);
