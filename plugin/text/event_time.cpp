// Times shown in measures or as time code, and positions and durations parsed back into the host's unit.
#include "plugin/text/event_time.h"

#include "plugin/text/event_values.h"
#include "plugin/text/writer.h"
#include "support/kit/result.h"
#include "support/number/saturate.h"
#include "support/number/scan.h"
#include "support/time/position_text.h"

#include <climits>

using event_text::Writer;

namespace
{

// A host time is first converted to nanoseconds through the project's tempo map, because the
// position text is made from nanoseconds; a time already in that unit skips the converter. `time`
// is a copy, so one variable can serve as input and output.
HRESULT FormatTimeCode(IRZLTimeConverter& converter, LONGLONG time, RZLTimeUnit unit, std::span<wchar_t> buffer)
{
    HRESULT result = S_OK;
    if (unit == RZL_TIME_HOST)
        result = converter.ConvertTime(time, unit, RZL_PROJECT_TEMPO_MAP, &time, RZL_TIME_NANO, 0);
    RETURN_IF_FAILED(result);

    _vqposfmt format{};
    format.type = POSFMT_SMPTE_30;
    position::ToText(buffer, format, time);
    return result;
}

// Takes the digits at `text`, and fails when there are none or too many for a count.
bool ReadCount(const wchar_t*& text, LONG& count)
{
    if (!IsDigit(*text))
        return false;
    LONGLONG value = 0;
    for (; IsDigit(*text); ++text)
    {
        value = value * 10 + (*text - L'0');
        // Checked after each digit, so the 64-bit product cannot overflow however long the text
        // is. LONG_MAX itself is refused too: the largest count, 2147483646, still fits a LONG
        // after TextToTime adds 1.
        if (value >= LONG_MAX)
            return false;
    }
    count = static_cast<LONG>(value);
    return true;
}

HRESULT TextToTime(IRZLTimeConverter* converter, const wchar_t* text, bool countFromZero, RZLTimeUnit unit,
                   LONGLONG& time)
{
    MeasureBeatTick position;
    // The text is judged before the converter, so bad text is refused even when the converter is
    // null.
    if (MidiEventText_ParseMBT(position, text, countFromZero) != S_OK)
        return kTextRefused;
    if (!converter)
        return E_POINTER;
    // The converter counts measures and beats from 1, so the duration "0.1.0" is asked for as
    // measure 1, beat 2, tick 0.
    const LONG shift = countFromZero ? 1 : 0;
    RETURN_IF_FAILED(converter->MBTToTime(position.measure + shift, position.beat + shift, position.tick, &time, unit,
                                          RZL_PROJECT_TEMPO_MAP));
    // The callers go on only after S_OK, and S_FALSE would tell theirs that the value is
    // unchanged, so no other success code of the converter is passed on.
    return S_OK;
}

}  // namespace

HRESULT MidiEventText_FormatTime(IRZLTimeConverter* converter, LONGLONG time, RZLTimeUnit unit, EventTimeFormat format,
                                 bool countFromZero, std::span<wchar_t> buffer, bool shortForm)
{
    Writer out(buffer);
    if (!converter)
        return E_POINTER;
    if (unit != RZL_TIME_NANO && unit != RZL_TIME_HOST)
        return S_FALSE;
    if (format == EventTimeFormat::TimeCode)
        return FormatTimeCode(*converter, time, unit, buffer);
    if (format != EventTimeFormat::Measures)
        return S_FALSE;

    MeasureBeatTick at;
    const HRESULT result = converter->TimeToMBT(time, unit, RZL_PROJECT_TEMPO_MAP, &at.measure, &at.beat, &at.tick);
    RETURN_IF_FAILED(result);
    // Turns counts from 1 into a duration's counts from 0: measure 3, beat 1 shows as 2 and 0. A
    // count of 0 stays, so that it never shows as -1.
    const auto shown = [countFromZero](LONG count) { return countFromZero && count != 0 ? count - 1 : count; };
    out.Format(shortForm ? IDS_EVENT_TIME_SHORT : IDS_EVENT_TIME, shown(at.measure), shown(at.beat), at.tick);
    return result;
}

HRESULT MidiEventText_ParseMBT(MeasureBeatTick& position, const wchar_t* text, bool zeroAllowed)
{
    position = {};
    const std::wstring_view typed = event_text::TrimBlanks(text);
    const wchar_t* rest = typed.data();
    const wchar_t* const end = rest + typed.size();  // Digits stop there too, at a blank or the terminator.
    for (LONG* count : {&position.measure, &position.beat})
    {
        if (!ReadCount(rest, *count))
            return S_FALSE;
        if (*count == 0 && !zeroAllowed)
            *count = 1;
        // Any one character separates the numbers, and the time may end after it: "2." is measure 2.
        if (rest == end || ++rest == end)
            return S_OK;
    }
    // The rest must be digits up to the end before the tick is stored, so "2.3.12x" fails with the
    // tick still 0.
    return SkipDigits(rest) == end && ReadCount(rest, position.tick) ? S_OK : S_FALSE;
}

HRESULT MidiEventText_ParseTime(IRZLTimeConverter* converter, const wchar_t* text, RZLTimeUnit unit, LONGLONG origin,
                                LONGLONG& time)
{
    LONGLONG typed = 0;
    if (const HRESULT result = TextToTime(converter, text, false, unit, typed); result != S_OK)
        return result;
    // Both times are in `unit`. With the block at 960, a typed time of 2400 is stored as 1440, and
    // one of 900 is refused.
    const LONGLONG relative = number::Subtract(typed, origin);
    if (relative < 0)
        return kTextRefused;
    if (relative == time)
        return S_FALSE;
    time = relative;
    return S_OK;
}

HRESULT MidiEventText_ParseDuration(IRZLTimeConverter* converter, const wchar_t* text, LONG& duration)
{
    LONGLONG typed = 0;
    if (const HRESULT result = TextToTime(converter, text, true, RZL_TIME_HOST, typed); result != S_OK)
        return result;
    // The converter gives 64 bits and the event keeps a LONG, so the range is checked before the
    // cast.
    if (typed < 0 || typed > LONG_MAX)
        return kTextRefused;
    if (typed == duration)
        return S_FALSE;
    duration = static_cast<LONG>(typed);
    return S_OK;
}
