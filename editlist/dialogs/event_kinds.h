// What the event dialog knows of each kind of event: its fields, its sub-types and its first values. No window here.
#pragma once

#include "plugin/object/plugin.h"

#include <optional>
#include <vector>

namespace editlist
{

constexpr RZLEventKind kInsertableKinds[] = {
    RZL_KIND_NRPN,           RZL_KIND_RPN,        RZL_KIND_BANK_PROGRAM, RZL_KIND_NOTE_ON, RZL_KIND_POLY_PRESSURE,
    RZL_KIND_CONTROL_CHANGE, RZL_KIND_AFTERTOUCH, RZL_KIND_PITCH_BEND,
};

// Gives an event without long data a short kind, and the values that the kind starts with.
void SetKind(CVqRZLPlugin& plugin, RZLMidiEvent& event, RZLEventKind kind);

// A sub-type is a registered parameter, a controller or a meta type. The other kinds have none.
std::vector<BYTE> SubTypesOf(RZLEventKind kind);
std::optional<BYTE> SubTypeOf(const RZLMidiEvent& event);
void FormatSubType(RZLEventKind kind, BYTE subType, std::span<wchar_t> name);

// A meta event gets new data, with the values that its new type starts with.
void SetSubType(RZLMidiEvent& event, BYTE subType);

struct FieldLayout
{
    EventFieldFlags shown = 0;  // Data fields.
    EventFieldFlags readOnly = 0;
    bool hasText = false;
};

FieldLayout LayoutOf(const RZLMidiEvent& event);
void FormatLabel(const RZLMidiEvent& event, EventFieldFlags dataField, std::span<wchar_t> label);

}  // namespace editlist
