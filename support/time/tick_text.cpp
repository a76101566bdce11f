// Splitting a tick count into measures, beats and ticks and writing them, and reading such a text back.
#include "support/time/tick_text.h"

#include "support/locale/format.h"
#include "support/locale/number_text.h"
#include "support/number/saturate.h"
#include "support/number/scan.h"
#include "support/time/fields.h"

#include <algorithm>
#include <cstdlib>

using position::Fields;

namespace
{

// A unit of size 0 never fills, so everything is left over.
lldiv_t Split(int64_t count, int64_t unit)
{
    return unit == 0 ? lldiv_t{.quot = 0, .rem = count} : std::lldiv(count, unit);
}

// `value`, also handed out through an optional pointer.
int64_t Report(int64_t value, LONGLONG* out)
{
    if (out)
        *out = value;
    return value;
}

int64_t TotalTicks(const _vqposfmt& format, int64_t beats, int64_t ticks)
{
    return number::Add(number::Multiply(beats, format.ticksPerQuarter), ticks);
}

}  // namespace

int WINAPI VqMeasuresAndTicksToText(wchar_t* buffer, const _vqposfmt* format, LONGLONG measure, LONGLONG ticks,
                                    int base, BOOL beatsOnly, int divisor)
{
    const int64_t ticksPerWholeNote = int64_t{format->ticksPerQuarter} * 4;
    const lldiv_t beats = Split(ticks, Split(ticksPerWholeNote, format->beatUnit).quot);
    const DWORD first = base == 1 ? 1 : 0;
    return FormatText({buffer, kNumberTextSize}, beatsOnly ? L"%d$&:%1u" : L"%d$&:%u$&.%03u",
                      static_cast<DWORD>(measure) + (measure >= 0 ? first : 0),
                      static_cast<DWORD>(Split(beats.quot, format->beatsPerMeasure).rem) + first,
                      static_cast<DWORD>(beats.rem / std::max(divisor, 1)));
}

int WINAPI VqTicksToText(wchar_t* buffer, const _vqposfmt* format, LONGLONG ticks, int base, BOOL beatsOnly,
                         int divisor)
{
    const int64_t ticksPerMeasure = int64_t{format->beatsPerMeasure} * format->ticksPerQuarter;
    lldiv_t measures = Split(ticks, ticksPerMeasure);
    if (measures.rem < 0)
    {
        measures.rem += ticksPerMeasure;
        --measures.quot;
    }
    return VqMeasuresAndTicksToText(buffer, format, measures.quot, measures.rem, base, beatsOnly, divisor);
}

LONGLONG WINAPI VqTextToMeasuresBeatsTicks(const wchar_t* text, const _vqposfmt* format, int base, int multiplier,
                                           LONGLONG* measure, LONGLONG* beat, LONGLONG* ticks)
{
    const auto fromZero = [base](int64_t count) { return base == 1 && count > 0 ? count - 1 : count; };
    const Fields fields(text, 3);
    const int sign = *VqSkipWhiteSpace(text) == L'-' ? -1 : 1;
    const int64_t measures = Report(fromZero(sign * fields.FromLeft(0)), measure);
    const int64_t beats = measures * format->beatsPerMeasure + Report(fromZero(fields.FromLeft(1)), beat);
    return TotalTicks(*format, beats, Report(int64_t{multiplier} * fields.FromLeft(2), ticks));
}

LONGLONG WINAPI VqTextToBeatsTicks(const wchar_t* text, const _vqposfmt* format, int multiplier, LONGLONG* beats,
                                   LONGLONG* ticks)
{
    const Fields fields(text, 2);
    return TotalTicks(*format, Report(fields.FromLeft(0), beats),
                      Report(int64_t{multiplier} * fields.FromLeft(1), ticks));
}

LONGLONG WINAPI VqTextToTicks(const wchar_t* text, const _vqposfmt* format, int base, int multiplier)
{
    return VqTextToMeasuresBeatsTicks(text, format, base, multiplier, nullptr, nullptr, nullptr);
}
