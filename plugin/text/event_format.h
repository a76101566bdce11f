// The texts that the editor shows for a MIDI event, in the language of the user interface.
//
// Every formatter empties the buffer first and cuts its text to fit. S_FALSE says that the event has no such field;
// the NRPN, RPN, controller and program formatters answer S_OK with an empty text instead.
#pragma once

#include "plugin/text/event_fields.h"
#include "plugin/wire/host.h"

#include <span>

// The Message column: the kind's name for kFieldKindName, else what the kind's formatter gives.
HRESULT MidiEventText_FormatMessage(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);

// A data column. The converter serves a note's duration.
HRESULT MidiEventText_FormatField(IRZLTimeConverter* converter, const RZLMidiEvent& event, std::span<wchar_t> buffer,
                                  EventFieldFlags flags);

// The text colour of the event's row. Kinds without one leave `color` as it is.
void MidiEventText_GetKindColor(const RZLMidiEvent& event, COLORREF& color);

// A text as wide as the Message column needs to be.
void MidiEventText_GetLongestMessageName(std::span<wchar_t> buffer);

// The description, fields and labels of one kind.
HRESULT MidiEventText_FormatNrpn(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
HRESULT MidiEventText_FormatRpn(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
HRESULT MidiEventText_FormatProgram(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
HRESULT MidiEventText_FormatNote(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
HRESULT MidiEventText_FormatPolyPressure(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
HRESULT MidiEventText_FormatControlChange(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
HRESULT MidiEventText_FormatAftertouch(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
HRESULT MidiEventText_FormatPitchBend(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
HRESULT MidiEventText_FormatMeta(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
HRESULT MidiEventText_FormatSysex(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags);
