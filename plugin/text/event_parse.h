// Storing typed text in one field of a MIDI event.
//
// Every parser returns S_OK when it changed the event. S_FALSE, for the value that the field already shows or a field
// that the kind does not have, kTextRefused and failures leave the event as it was. A text is taken only when all of
// it reads as a value of the field, blanks of any kind around it aside: a number in digits, with a "-" only where the
// range has negatives and a "+" where the field reads its number from the first digit (velocities, banks, programs
// and meta numbers), or the text that the field's cell shows, such as "On Velocity (100)". Numbers are then clamped
// to their range, and an octave beyond 0 to 10 to the nearest; a note beyond 127 is refused.
#pragma once

#include "plugin/text/event_fields.h"
#include "plugin/wire/host.h"

#include <span>

// Any field of any kind. kFieldStart is typed as an absolute time, and stored relative to `blockStart`.
HRESULT MidiEventText_SetField(IRZLTimeConverter* converter, RZLMidiEvent& event, EventFieldFlags flags,
                               const wchar_t* text, LONGLONG blockStart = 0);

// How a field is edited.
constexpr HRESULT kEditInPlace = S_OK;
constexpr HRESULT kEditNotInPlace = S_FALSE;
constexpr HRESULT kEditElsewhere = 0x0004E001;  // The field is not one that the grid handles.

// One of the three answers above. For kEditInPlace the buffer, which may be empty, gets the text to start from.
HRESULT MidiEventText_GetEditText(IRZLTimeConverter* converter, const RZLMidiEvent& event, EventFieldFlags field,
                                  std::span<wchar_t> buffer);

// The data bytes of one kind.
HRESULT MidiEventText_ParseNrpn(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text);
HRESULT MidiEventText_ParseRpn(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text);
HRESULT MidiEventText_ParseProgram(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text);
HRESULT MidiEventText_ParseNote(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text);
HRESULT MidiEventText_ParsePolyPressure(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text);
HRESULT MidiEventText_ParseControlChange(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text);
HRESULT MidiEventText_ParseAftertouch(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text);
HRESULT MidiEventText_ParsePitchBend(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text);

// A note's number, or its name and octave: "60", "C5", "c#4", "Bb3".
HRESULT MidiEventText_ParseNoteName(BYTE& note, const wchar_t* text);

// Give an event of the meta kind new long data of `type`, and free the old. The first reads a sequence number, a
// channel prefix, a tempo in BPM or a time signature; the second stores up to 255 bytes in the ANSI code page, and
// refuses a text with a character that the code page cannot hold exactly.
HRESULT MidiEventText_ParseMetaData(RZLMidiEvent& event, BYTE type, const wchar_t* text);
HRESULT MidiEventText_SetMetaText(RZLMidiEvent& event, BYTE type, const wchar_t* text);
