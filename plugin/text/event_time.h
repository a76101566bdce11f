// Times and durations as text, through the host's time converter. A null converter gives E_POINTER.
#pragma once

#include "plugin/text/event_fields.h"
#include "plugin/wire/host.h"

#include <span>

enum class EventTimeFormat
{
    TimeCode = 1,  // Hours, minutes, seconds and frames, 30 to the second.
    Measures = 2,  // Measures, beats and ticks.
};

// Measures and beats count from 0 in a duration; the short form has no ticks. Returns the converter's result, or
// S_FALSE for an unknown unit or format; the buffer is empty then.
HRESULT MidiEventText_FormatTime(IRZLTimeConverter* converter, LONGLONG time, RZLTimeUnit unit, EventTimeFormat format,
                                 bool countFromZero, std::span<wchar_t> buffer, bool shortForm = false);

struct MeasureBeatTick
{
    LONG measure = 1;
    LONG beat = 1;
    LONG tick = 0;

    friend bool operator==(const MeasureBeatTick&, const MeasureBeatTick&) = default;
};

// Reads "2", "2.3" or "2.3.120", with any one character between the numbers and blanks around them; a last
// separator may end the text ("2.", "2.3."). S_FALSE for any other text; `position` then holds what was read so far,
// and the defaults for the rest.
HRESULT MidiEventText_ParseMBT(MeasureBeatTick& position, const wchar_t* text, bool zeroAllowed);

// Read measures, beats and ticks into a time (counted from 1) or a duration (from 0, in the host's unit). S_OK when
// the value changed, S_FALSE for the same value, kTextRefused for text that is no time. A time is typed as an
// absolute one and stored relative to `origin`, the start of the event's block; one before the origin is refused.
HRESULT MidiEventText_ParseTime(IRZLTimeConverter* converter, const wchar_t* text, RZLTimeUnit unit, LONGLONG origin,
                                LONGLONG& time);
HRESULT MidiEventText_ParseDuration(IRZLTimeConverter* converter, const wchar_t* text, LONG& duration);
