// Reading each kind of position, from samples and seconds to time codes and music time, and held within range.
#include "support/time/position_parse.h"

#include "support/locale/number_parse.h"
#include "support/time/fields.h"
#include "support/time/units.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

using namespace position;
using number::Truncate;

namespace
{

using Time = number::Token<LONGLONG>;

// Typed counts are held to these times, which leaves room to add an offset.
constexpr int64_t kEarliest = -(int64_t{1} << 62);
constexpr int64_t kLatest = int64_t{1} << 61;

// Unlike std::clamp it takes limits in the wrong order, as a negative frame rate gives.
double Hold(double value, int64_t lowest, int64_t highest)
{
    return std::min(std::max(value, static_cast<double>(lowest)), static_cast<double>(highest));
}

// Hours, minutes and seconds from the fields that stand before the last `skipped` ones.
_smpteval ClockOf(const Fields& fields, size_t skipped)
{
    _smpteval clock{};
    clock.hours = fields.FromRight(skipped + 2);
    clock.minutes = fields.FromRight(skipped + 1);
    clock.seconds = fields.FromRight(skipped);
    return clock;
}

int FractionToMilliseconds(std::wstring_view digits)
{
    int milliseconds = 0;
    for (size_t place = 0; place < 3; ++place)
        milliseconds = milliseconds * 10 + (place < digits.size() ? digits[place] - L'0' : 0);
    return milliseconds;
}

int64_t ReadSamples(const wchar_t* text, DWORD rate, const wchar_t** stop)
{
    const auto samples = static_cast<double>(VqTextToLongLongToken(text, stop));
    return CountToNanoTime(Hold(samples, VqNanoTimeToSamples(kEarliest, rate), VqNanoTimeToSamples(kLatest, rate)),
                           rate);
}

// Rounded, not truncated: the double nearest a shown "335.989" lies a hair below it, and a time shown in whole
// milliseconds must read back to itself. The product is taken in extended precision, which keeps that true for
// times of years.
int64_t ReadSeconds(const wchar_t* text, const wchar_t** stop)
{
    const double seconds = VqTextToDoubleToken(text, stop, TRUE);
    const long double held = Hold(seconds, Truncate(ToSeconds(kEarliest)), Truncate(ToSeconds(kLatest)));
    return Truncate(std::round(held * kNanosPerSecond));
}

int64_t ReadFrames(const wchar_t* text, double rate, const wchar_t** stop)
{
    const auto framesAt = [rate](int64_t time) { return Truncate(SecondsToFrames(ToSeconds(time), rate)); };
    return CountToNanoTime(Hold(VqTextToDoubleToken(text, stop, TRUE), framesAt(kEarliest), framesAt(kLatest)), rate);
}

// CD time is typed like a time code, and has the kind SMPTE_CLOCK.
int64_t ReadTimeCode(const wchar_t* text, SmpteKind kind)
{
    _smpteval time{};
    time.kind = kind;
    VQSMPTE_TextToSMPTE(text, &time);
    return VqHMSFToNanoTime(&time, kCdFrameRate);
}

// The whole form of CD time shows no frames, so its last field is the seconds, as in "01:02:03".
int64_t ReadWholeCdTime(const wchar_t* text)
{
    const Fields fields(text, Fields::kCapacity - 1, Fields::Runs::InPairs);
    _smpteval time{};
    SetWholeSeconds(time, static_cast<DWORD>(fields.FromRight(2) * kSecondsPerHour +
                                             fields.FromRight(1) * kSecondsPerMinute + fields.FromRight(0)));
    return VqHMSFToNanoTime(&time, kCdFrameRate);
}

// Not every reader moves `stop`.
int64_t ReadByType(const wchar_t* text, const _vqposfmt& format, DWORD flags, const wchar_t** stop)
{
    const bool whole = flags & POSF_WHOLE;
    switch (format.type)
    {
    case POSFMT_SAMPLES: return ReadSamples(text, format.sampleRate, stop);
    case POSFMT_TIME: return number::Multiply(VqTextToTimeToken(text, &format, whole, stop), kNanosPerMillisecond);
    case POSFMT_SECONDS: return ReadSeconds(text, stop);
    case POSFMT_TIME_AND_FRAMES: return VqTextToHMSFToken(text, &format, whole, stop);
    case POSFMT_FRAMES: return ReadFrames(text, format.frameRate, stop);
    case POSFMT_MEASURES:
    case POSFMT_MEASURES_FROM_ZERO: return VqTextToMusicTimeToken(text, &format, flags, stop);
    case POSFMT_NANOS: return VqTextToLongLongToken(text, stop);
    case POSFMT_MICROSECONDS: return number::Multiply(VqTextToLongLongToken(text, stop), kNanosPerMicrosecond);
    case POSFMT_FEET_16MM:
    case POSFMT_FEET_35MM: return VqTextToFeetAndFramesToken(text, &format, format.type == POSFMT_FEET_16MM);
    case POSFMT_CD: return whole ? ReadWholeCdTime(text) : ReadTimeCode(text, SMPTE_CLOCK);
    default: return IsTimeCode(TimeCodeKind(format.type)) ? ReadTimeCode(text, TimeCodeKind(format.type)) : 0;
    }
}

}  // namespace

LONGLONG WINAPI VqTextToNanoTimeToken(const wchar_t* text, const _vqposfmt* format, BOOL whole, const wchar_t** stop)
{
    return VqTextToNanoTimeToken2(text, format, 0, 0, 0, whole ? POSF_WHOLE : 0, stop);
}

LONGLONG WINAPI VqTextToNanoTimeTokenEx(const wchar_t* text, const _vqposfmt* format, BOOL whole, LONGLONG fallback,
                                        LONGLONG minimum, LONGLONG maximum, const wchar_t** stop)
{
    return VqTextToNanoTimeToken2(text, format, fallback, minimum, maximum, POSF_CLAMP | (whole ? POSF_WHOLE : 0),
                                  stop);
}

LONGLONG WINAPI VqTextToNanoTimeToken2(const wchar_t* text, const _vqposfmt* format, LONGLONG fallback,
                                       LONGLONG minimum, LONGLONG maximum, DWORD flags, const wchar_t** stop)
{
    const wchar_t* first = VqSkipWhiteSpace(text);
    const bool negative = *first == L'-';

    Time time{fallback, text + std::wcslen(text)};
    if (*first != 0)
    {
        const int64_t magnitude = ReadByType(negative ? first + 1 : text, *format, flags, &time.end);
        time.value = negative ? number::Negate(magnitude) : magnitude;
    }
    if (!(flags & POSF_ABSOLUTE))
        time.value = number::Add(time.value, format->offset);
    return (flags & POSF_CLAMP ? time.Limited(fallback, minimum, maximum) : time).Deliver(stop);
}

LONGLONG WINAPI VqTextToTimeToken(const wchar_t* text, const _vqposfmt*, BOOL whole, const wchar_t** stop)
{
    const Fields fields(text, whole ? 3 : 4);
    const bool hasFraction = !whole && !(fields.Count() == 1 && IsDigit(*text));
    const int64_t seconds = Truncate(WholeSeconds(ClockOf(fields, hasFraction ? 1 : 0)));
    const int fraction = hasFraction ? FractionToMilliseconds(fields.LastDigits()) : 0;
    return Time{seconds * kMillisecondsPerSecond + fraction, fields.End()}.Deliver(stop);
}

LONGLONG WINAPI VqTextToHMSFToken(const wchar_t* text, const _vqposfmt* format, BOOL whole, const wchar_t** stop)
{
    const Fields fields(text, whole ? 3 : 4);
    _smpteval clock = ClockOf(fields, whole ? 0 : 1);
    clock.frames = whole ? 0 : fields.FromRight(0);
    return Time{VqHMSFToNanoTime(&clock, format->frameRate), fields.End()}.Deliver(stop);
}

LONGLONG WINAPI VqTextToMusicTimeToken(const wchar_t* text, const _vqposfmt* format, DWORD flags, const wchar_t**)
{
    const size_t tickFields = flags & POSF_WHOLE ? 0 : 1;
    const Fields fields = Fields::WithGroupedFirst(text, 2 + tickFields);
    const int base = CountsFromOne(format->type, flags) ? 1 : 0;
    const double measures = std::max(fields.FromRight(tickFields + 1) - base, 0);
    const double beats = std::max(fields.FromRight(tickFields) - base, 0);
    const double ticks = tickFields ? fields.FromRight(0) : 0;
    const double quarters = measures * format->beatsPerMeasure + beats + AtRate(ticks, format->ticksPerQuarter);
    // Dividing last keeps a time that is a whole number of units from truncating to one less.
    return Truncate(AtRate(quarters * kNanosPerMinute, format->tempo));
}

LONGLONG WINAPI VqTextToFeetAndFramesToken(const wchar_t* text, const _vqposfmt* format, BOOL fortyPerFoot)
{
    const Fields fields = Fields::WithGroupedFirst(text, 2);
    const double feet = fields.FromRight(1);
    return CountToNanoTime(feet * (fortyPerFoot ? kFramesPerFoot16mm : kFramesPerFoot35mm) + fields.FromRight(0),
                           format->frameRate);
}

LONGLONG WINAPI VqHMSFToNanoTime(const _smpteval* time, double frameRate)
{
    if (IsTimeCode(time->kind))
        return VQSMPTE_SMPTEToNanos(time);
    const int64_t nanoTime = CountToNanoTime(WholeSeconds(*time) + AtRate<double>(time->frames, frameRate), 1);
    return nanoTime == number::kHighest ? number::kLowest : nanoTime;
}
