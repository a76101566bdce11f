// The built-in pattern of each kind of position, writing a time through a pattern, and a time split into its units.
#include "support/time/position_text.h"

#include "support/kit/text.h"
#include "support/locale/format.h"
#include "support/time/units.h"

#include <cmath>
#include <string_view>

using number::Truncate;

namespace position
{
namespace
{

// This pattern serves the sample, microsecond and nano time counts, and Writer::Real also uses it
// to print a truncated real number.
constexpr wchar_t kCount[] = L"$I64d";
constexpr wchar_t kWholeReal[] = L"$.0f";
// Three conversions, though Writer::Clock always passes four values: the frames come last, so a
// pattern that stops at the seconds leaves them unread.
constexpr wchar_t kWholeClock[] = L"%02u$:%02u$:%02u";
constexpr wchar_t kTimeCode[] = L"%02u:%02u:%02u:%02u";

// Must stay in step with Writer::Write, which picks the arguments for the same types: their
// number, order and width have to suit the pattern chosen here. `whole` makes no difference to
// feet, time codes and plain counts.
const wchar_t* BuiltInPattern(PositionType type, bool whole)
{
    switch (type)
    {
    case POSFMT_TIME: return whole ? kWholeClock : L"%02u$:%02u$:%02u$*%03u";
    case POSFMT_TIME_AND_FRAMES: return whole ? kWholeClock : L"%02u$:%02u$:%02u$*%02u";
    case POSFMT_CD: return whole ? kWholeClock : kTimeCode;
    // Needs a case of its own, since the default branch would give it the colon form shared by the
    // other time codes.
    case POSFMT_SMPTE_2997_DROP: return L"%02u:%02u:%02u;%02u";
    case POSFMT_SECONDS:
    case POSFMT_FRAMES:
    case POSFMT_BEATS: return whole ? kWholeReal : L"$.3f";
    case POSFMT_MEASURES:
    case POSFMT_MEASURES_FROM_ZERO: return whole ? L"$u$&:%u" : L"$u$&:%u$&.%03u";
    case POSFMT_FEET_16MM:
    case POSFMT_FEET_35MM: return L"$I64d+$I64d";
    default: return IsTimeCode(TimeCodeKind(type)) ? kTimeCode : kCount;
    }
}

// Writes a time that is not negative, handing the pattern the arguments of the record's type.
struct Writer
{
    std::span<wchar_t> buffer;
    const _vqposfmt& format;
    int64_t time;
    const wchar_t* pattern;

    // The flags matter here only for the base of measures. POSF_WHOLE has already done its work in
    // the choice of pattern.
    int Write(DWORD flags) const
    {
        switch (format.type)
        {
        case POSFMT_SAMPLES: return Count(VqNanoTimeToSamples(time, format.sampleRate));
        // Adding half a microsecond first rounds to the nearest: 15 units of 100 ns become (15 +
        // 5) / 10 = 2.
        case POSFMT_MICROSECONDS: return Count(number::Add(time, kNanosPerMicrosecond / 2) / kNanosPerMicrosecond);
        // With 1000 "frames" a second, the frame field holds the milliseconds.
        case POSFMT_TIME: return Clock(kMillisecondsPerSecond);
        case POSFMT_TIME_AND_FRAMES: return Clock(format.frameRate);
        case POSFMT_CD: return Clock(kCdFrameRate);
        case POSFMT_SECONDS: return Real(ToSeconds(time));
        case POSFMT_FRAMES: return Real(Frames());
        case POSFMT_BEATS: return Real(static_cast<double>(time) * format.tempo / kNanosPerMinute);
        case POSFMT_MEASURES:
        case POSFMT_MEASURES_FROM_ZERO: return Measures(CountsFromOne(format.type, flags) ? 1 : 0);
        case POSFMT_FEET_16MM: return Feet(kFramesPerFoot16mm);
        case POSFMT_FEET_35MM: return Feet(kFramesPerFoot35mm);
        // The rate of 0 is never used, because time codes take theirs from the kind.
        default: return IsTimeCode(TimeCodeKind(format.type)) ? Clock(0) : Count(time);
        }
    }

    double Frames() const { return SecondsToFrames(ToSeconds(time), format.frameRate); }

    int Count(int64_t count) const { return FormatText(buffer, pattern, count); }

    // The whole form truncates, where the pattern alone would round.
    int Real(double value) const
    {
        // Compares characters, not addresses, so a caller's own "$.0f" is truncated too: 2.7 gives
        // 2, not 3.
        if (std::wstring_view(pattern) == kWholeReal)
            return FormatText(buffer, kCount, Truncate(value));
        return FormatText(buffer, pattern, value);
    }

    int Clock(double frameRate) const
    {
        _smpteval clock{};
        // The kind has to be set before the call below, which branches on it.
        clock.kind = TimeCodeKind(format.type);
        VqNanoTimeToHMSF(time, &clock, frameRate);
        return FormatText(buffer, pattern, clock.hours, clock.minutes, clock.seconds, clock.frames);
    }

    int Measures(DWORD base) const
    {
        DWORD measure = 0, beat = 0, tick = 0;
        VqNanoTimeToMeasures(time, &format, &measure, &beat, &tick);
        // Only measure and beat are shifted to count from 1; ticks count from 0 in both forms.
        return FormatText(buffer, pattern, measure + base, beat + base, tick);
    }

    int Feet(int framesPerFoot) const
    {
        const int64_t frames = Truncate(Frames());
        // Both results are 64 bits wide, as the two $I64d need. At 40 frames to the foot, 100
        // frames give 2 and 20.
        return FormatText(buffer, pattern, frames / framesPerFoot, frames % framesPerFoot);
    }
};

int WriteWithPattern(std::span<wchar_t> buffer, const _vqposfmt& format, int64_t time, const wchar_t* pattern,
                     DWORD flags)
{
    if (!(flags & POSF_ABSOLUTE))
        time = number::Subtract(time, format.offset);
    // The sign is written apart and the rest works on the magnitude, so truncation goes toward
    // zero and the unsigned fields never see a negative time.
    const int signLength = time < 0 ? CopyText(buffer, L"-") : 0;
    return signLength +
           Writer{buffer.subspan(signLength), format, time < 0 ? number::Negate(time) : time, pattern}.Write(flags);
}

}  // namespace

int ToText(std::span<wchar_t> buffer, const _vqposfmt& format, LONGLONG nanoTime, DWORD flags)
{
    return WriteWithPattern(buffer, format, nanoTime, BuiltInPattern(format.type, flags & POSF_WHOLE), flags);
}

}  // namespace position

using namespace position;

int WINAPI VqNanoTimeToText(wchar_t* buffer, const _vqposfmt* format, LONGLONG nanoTime, BOOL whole)
{
    return VqNanoTimeToTextEx(buffer, format, nanoTime, whole ? POSF_WHOLE : 0);
}

int WINAPI VqNanoTimeToTextEx(wchar_t* buffer, const _vqposfmt* format, LONGLONG nanoTime, DWORD flags)
{
    // The size is assumed, not passed in: the caller's buffer must have room for kFormatBufferSize
    // characters.
    return ToText({buffer, kFormatBufferSize}, *format, nanoTime, flags);
}

int WINAPI VqNanoTimeToTextFormat(wchar_t* buffer, const _vqposfmt* format, LONGLONG nanoTime, const wchar_t* pattern,
                                  DWORD flags)
{
    return WriteWithPattern({buffer, kFormatBufferSize}, *format, nanoTime, pattern, flags);
}

DWORD WINAPI VqNanoTimeToMeasures(LONGLONG nanoTime, const _vqposfmt* format, DWORD* measure, DWORD* beat, DWORD* tick)
{
    // Counted in measures, so it stays under one tick while a measure has fewer than 20,000 ticks.
    constexpr long double kSlack = 0.00005;  // Keeps a time at the start of a tick from truncating to the one before.
    const long double quarters = static_cast<long double>(nanoTime) * format->tempo / kNanosPerMinute;
    const long double measures = AtRate(quarters, format->beatsPerMeasure) + kSlack;
    // The fraction left over from each unit is scaled to the next smaller one, and carries the
    // slack along. At tempo 120 with 4 beats and 480 ticks, 0.5 s is 1 quarter, or 0.25005
    // measures; that gives 1.0002 beats, hence beat 1 and tick 0.
    const long double beats = (measures - std::trunc(measures)) * format->beatsPerMeasure;
    *measure = static_cast<DWORD>(Truncate(measures));
    *beat = static_cast<DWORD>(Truncate(beats));
    *tick = static_cast<DWORD>(Truncate((beats - std::trunc(beats)) * format->ticksPerQuarter));
    return *tick;
}

void WINAPI VqNanoTimeToHMSF(LONGLONG nanoTime, _smpteval* time, double frameRate)
{
    // The caller must set `kind` beforehand. For time codes `frameRate` is ignored.
    if (IsTimeCode(time->kind))
        return VQSMPTE_NanoToSMPTE(nanoTime, time);

    constexpr double kLowestRoundedRate = 0.01;
    // Half a frame is added before the split, so that rounding up carries into the seconds: at 25
    // frames, 0.99 s becomes 1.01 s, which is second 1, frame 0. Near a rate of 0 half a frame
    // would be a huge or infinite time, so nothing is added there.
    const double seconds = ToSeconds(nanoTime) + (frameRate > kLowestRoundedRate ? 0.5 / frameRate : 0);
    SetWholeSeconds(*time, Truncate(seconds));
    time->frames = static_cast<DWORD>(Truncate(std::floor((seconds - std::trunc(seconds)) * frameRate)));
}
