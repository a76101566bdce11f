// What the host offers the plug-in. The host object answers the first four interfaces and IConnectionPointContainer.
#pragma once

#include "plugin/wire/interface_id.h"
#include "plugin/wire/records.h"

// The mask of a search for tracks or blocks, and the flags that read one.
constexpr DWORD RZL_ITEM_MIDI = 0x2;
constexpr DWORD RZL_ITEM_WITH_NAME = 0x10000000;  // GetItem: the name too, which the caller frees.

// The fields that ModifyItem takes from its record.
constexpr DWORD RZL_FIELD_START = 0x10;
constexpr DWORD RZL_FIELD_TRACK_FLAGS = 0x1000;
constexpr DWORD RZL_FIELD_ALL = 0xFFFF;

// Tracks, blocks and events. `record` is an RZLTrackInfo, an RZLBlockInfo or an RZLMidiEvent, by level.
struct IRZLHostData : IUnknown
{
    // The key comes in with the parent's handles only, and goes out with the handle of the item found, or 0.
    // `more` is non-zero while items follow, and is passed back to go on. Events are searched by a mask of kinds.
    STDMETHOD(FindFirst)(RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask) = 0;
    STDMETHOD(FindNext)(RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask) = 0;
    STDMETHOD(FindPrevious)(RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask) = 0;
    STDMETHOD(GetItem)(const RZLItemKey* key, RZLItemLevel level, void* record, DWORD flags) = 0;
    STDMETHOD(ModifyItem)(const RZLItemKey* key, RZLItemLevel level, const void* record, DWORD fields) = 0;
    // The key comes in naming the parent and goes out naming the new item.
    STDMETHOD(InsertItem)(RZLItemKey* key, RZLItemLevel level, const void* record) = 0;
    STDMETHOD(Reserved7)() = 0;
    STDMETHOD(Reserved8)() = 0;
    STDMETHOD(DeleteItem)(RZLItemLevel level, const RZLItemKey* key) = 0;
    // (TRUE, label) opens an undoable edit, (FALSE, nullptr) a read bracket. Brackets nest.
    STDMETHOD(BeginEdit)(BOOL undoable, const wchar_t* label) = 0;
    // Closes the innermost bracket; an edit that is not committed is rolled back.
    STDMETHOD(EndEdit)(BOOL commit) = 0;
};
RZL_FAMILY_INTERFACE_ID(IRZLHostData, 0x0958ECA8)

using RZLTransportFlags = DWORD;
constexpr RZLTransportFlags RZL_TRANSPORT_PLAYING = 0x1;
constexpr RZLTransportFlags RZL_TRANSPORT_LOOP = 0x10;

inline constexpr GUID RZL_PROPERTY_TIMING = RZLTopicId(0x9DD48DD1);     // RZLTimingRecord
inline constexpr GUID RZL_PROPERTY_LOOP = RZLTopicId(0x9DD48DD5);       // RZLLoopRegion
inline constexpr GUID RZL_PROPERTY_CURSOR = RZLTopicId(0x9DD48DD6);     // RZLTimePosition
inline constexpr GUID RZL_PROPERTY_TRANSPORT = RZLTopicId(0x9DD48DD7);  // RZLTransportFlags
inline constexpr GUID RZL_PROPERTY_NOTE_OFFSET{                         // DWORD
                                               0x8965887B,
                                               0xF47B,
                                               0x4FDD,
                                               {0x96, 0x76, 0xCF, 0xB1, 0x27, 0x40, 0x47, 0x52}};

// The unnamed arguments are 0.
struct IRZLHostProperties : IUnknown
{
    STDMETHOD(Reserved1)() = 0;
    STDMETHOD(Reserved2)() = 0;
    STDMETHOD(Reserved3)() = 0;
    STDMETHOD(Reserved4)() = 0;
    STDMETHOD(GetProperty)(REFGUID id, DWORD, DWORD, DWORD, DWORD size, void* value) = 0;
    STDMETHOD(SetProperty)(REFGUID id, DWORD, DWORD, DWORD size, const void* value) = 0;
};
RZL_FAMILY_INTERFACE_ID(IRZLHostProperties, 0x0958ECAA)

constexpr DWORD RZL_PROJECT_TEMPO_MAP = 0;

// Measures and beats count from 1, ticks from 0.
struct IRZLTimeConverter : IUnknown
{
    STDMETHOD(ConvertTime)
    (LONGLONG time, RZLTimeUnit from, DWORD tempoMap, LONGLONG* result, RZLTimeUnit to, DWORD) = 0;
    STDMETHOD(TimeToMBT)(LONGLONG time, RZLTimeUnit unit, DWORD tempoMap, LONG* measure, LONG* beat, LONG* tick) = 0;
    STDMETHOD(MBTToTime)(LONG measure, LONG beat, LONG tick, LONGLONG* time, RZLTimeUnit unit, DWORD tempoMap) = 0;
    STDMETHOD(GetResolution)(RZLTimeUnit unit, DWORD* resolution) = 0;
};
RZL_FAMILY_INTERFACE_ID(IRZLTimeConverter, 0x0958ECA2)

enum class RZLPortKind : DWORD
{
    Input = 0,
    Output = 1,
};

struct IRZLPortEnum : IUnknown
{
    // The caller frees the array and each name.
    STDMETHOD(GetPorts)(RZLPortKind kind, RZLPortList* list) = 0;
};
RZL_FAMILY_INTERFACE_ID(IRZLPortEnum, 0x0958ECA9)

struct IRZLMidiOutput : IUnknown
{
    // Plays one event, a note for its duration.
    STDMETHOD(Send)(const RZLMidiEvent* event, BOOL immediate) = 0;
};

struct RZLInputFilter
{
    DWORD portCount;
    const LONG* ports;
};
static_assert(sizeof(RZLInputFilter) == 8);

// The events that have just come in, lent to IRZLInputSink::OnMidiInput for the length of the call.
struct IRZLMidiInputSource : IUnknown
{
    // Limits the events to those of some ports; null clears the filter. The unnamed argument is 0.
    STDMETHOD(SetFilter)(const RZLInputFilter* filter, DWORD) = 0;
    STDMETHOD(GetFirst)(BOOL* found, RZLMidiEvent* event, DWORD* more, RZLEventKind kinds) = 0;
    STDMETHOD(GetNext)(BOOL* found, RZLMidiEvent* event, DWORD* more, RZLEventKind kinds) = 0;
};
