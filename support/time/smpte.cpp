// Counting frames with and without dropped labels, stepping a time code a frame, comparing, and reading one.
#include "support/time/smpte.h"

#include "support/time/fields.h"
#include "support/time/units.h"

#include <algorithm>
#include <tuple>

using namespace position;

namespace
{

constexpr DWORD kDroppedLabels = 2;  // In nine minutes of ten.
constexpr DWORD kLabelsPerDropMinute = 30 * kSecondsPerMinute;
constexpr DWORD kDropFramesPerTenMinutes = 10 * kLabelsPerDropMinute - 9 * kDroppedLabels;
constexpr DWORD kDropFramesPerDay = kDropFramesPerTenMinutes * kMinutesPerHour / 10 * kHoursPerDay;

DWORD LabelsPerSecond(SmpteKind kind)
{
    return kind == SMPTE_25 ? 25 : kind == SMPTE_24 || kind == SMPTE_23976 ? 24 : 30;
}

double FrameRate(SmpteKind kind)
{
    const bool pulledDown = kind == SMPTE_2997_DROP || kind == SMPTE_2997 || kind == SMPTE_23976;
    return pulledDown ? LabelsPerSecond(kind) * 1000.0 / 1001 : LabelsPerSecond(kind);
}

DWORD FramesPerDay(SmpteKind kind)
{
    return kind == SMPTE_2997_DROP ? kDropFramesPerDay : LabelsPerSecond(kind) * kSecondsPerHour * kHoursPerDay;
}

// The lowest frame label that exists in the record's second.
DWORD FirstLabel(const _smpteval& time)
{
    return time.kind == SMPTE_2997_DROP && time.seconds == 0 && time.minutes % 10 != 0 ? kDroppedLabels : 0;
}

// The position of a drop-frame frame among all labels, those left out included.
DWORD DropFrameToLabelCount(DWORD frameCount)
{
    frameCount %= kDropFramesPerDay;
    const DWORD rest = frameCount % kDropFramesPerTenMinutes;
    const DWORD shortMinutes =
        rest < kDroppedLabels ? 0 : (rest - kDroppedLabels) / (kLabelsPerDropMinute - kDroppedLabels);
    return frameCount + kDroppedLabels * (frameCount / kDropFramesPerTenMinutes * 9 + shortMinutes);
}

_smpteval* MoveByFrames(_smpteval* time, int64_t frames)
{
    const int64_t day = FramesPerDay(time->kind);
    const int64_t moved = IsTimeCode(time->kind) ? VQSMPTE_SMPTEToFrameCount(time) + frames : 0;
    return VQSMPTE_FrameCountToSMPTE(time, static_cast<DWORD>((moved % day + day) % day));
}

int64_t FrameStart(double frames, double frameRate)
{
    constexpr double kRoundUp = 0.999;  // Less than 1, so that an exact start stays where it is.
    return number::Truncate(AtRate(frames, frameRate) * kNanosPerSecond + kRoundUp);
}

// Step a field that counts up to `count`, and tell whether it came round.
bool StepUp(DWORD& field, DWORD count)
{
    field = field + 1 < count ? field + 1 : 0;
    return field == 0;
}

bool StepDown(DWORD& field, DWORD count, DWORD first = 0)
{
    const bool cameRound = field <= first;
    field = cameRound ? count - 1 : field - 1;
    return cameRound;
}

constexpr DWORD kHourMask = 0x1F;  // A time code has five bits for the hours.

}  // namespace

_smpteval* WINAPI VQSMPTE_FrameCountToSMPTE(_smpteval* time, DWORD frameCount)
{
    const bool dropsLabels = time->kind == SMPTE_2997_DROP || !IsTimeCode(time->kind);
    const DWORD labels = dropsLabels ? DropFrameToLabelCount(frameCount) : frameCount;
    SetWholeSeconds(*time, labels / LabelsPerSecond(time->kind));
    time->frames = labels % LabelsPerSecond(time->kind);
    return time;
}

DWORD WINAPI VQSMPTE_SMPTEToFrameCount(const _smpteval* time)
{
    if (!IsTimeCode(time->kind))
        return 0;
    const DWORD minutes = time->hours * kMinutesPerHour + time->minutes;
    const DWORD dropped = time->kind == SMPTE_2997_DROP ? kDroppedLabels * (minutes - minutes / 10) : 0;
    const DWORD seconds = minutes * kSecondsPerMinute + time->seconds;
    return seconds * LabelsPerSecond(time->kind) + std::max(time->frames, FirstLabel(*time)) - dropped;
}

_smpteval* WINAPI VQSMPTE_AddSMPTE(_smpteval* a, const _smpteval* b)
{
    return MoveByFrames(a, VQSMPTE_SMPTEToFrameCount(b));
}

_smpteval* WINAPI VQSMPTE_SubtractSMPTE(_smpteval* a, const _smpteval* b)
{
    return MoveByFrames(a, -int64_t{VQSMPTE_SMPTEToFrameCount(b)});
}

void WINAPI VQSMPTE_NanoToSMPTE(LONGLONG nanoTime, _smpteval* time)
{
    constexpr double kSlack = 0.000005;  // Keeps a time at the start of a frame from truncating to the one before.
    const int64_t frameCount = number::Truncate(FrameRate(time->kind) * ToSeconds(nanoTime) + kSlack);
    VQSMPTE_FrameCountToSMPTE(time, static_cast<DWORD>(frameCount));
}

LONGLONG WINAPI VQSMPTE_SMPTEToNanos(const _smpteval* time)
{
    return FrameStart(VQSMPTE_SMPTEToFrameCount(time), FrameRate(time->kind));
}

LONGLONG WINAPI VQSMPTE_SmpteLikeToNanos(double frameRate, const _smpteval* time)
{
    return FrameStart(WholeSeconds(*time) * frameRate + time->frames, frameRate);
}

int WINAPI VQSMPTE_SMPTECompare(const _smpteval* a, const _smpteval* b)
{
    const auto label = [](const _smpteval* time) {
        return std::tie(time->hours, time->minutes, time->seconds, time->frames);
    };
    return (label(a) > label(b)) - (label(a) < label(b));
}

_smpteval* WINAPI VQSMPTE_IncrementByFrame(_smpteval* time, DWORD)
{
    if (!StepUp(time->frames, LabelsPerSecond(time->kind)))
        return time;
    if (StepUp(time->seconds, kSecondsPerMinute) && StepUp(time->minutes, kMinutesPerHour))
        StepUp(time->hours &= kHourMask, kHoursPerDay);
    time->frames = FirstLabel(*time);
    return time;
}

void WINAPI VQSMPTE_DeccrementByFrame(_smpteval* time, DWORD)
{
    if (StepDown(time->frames, LabelsPerSecond(time->kind), FirstLabel(*time)) &&
        StepDown(time->seconds, kSecondsPerMinute) && StepDown(time->minutes, kMinutesPerHour))
        StepDown(time->hours &= kHourMask, kHoursPerDay);
}

void WINAPI VQSMPTE_TextToSMPTE(const wchar_t* text, _smpteval* time)
{
    const Fields fields(text, Fields::kCapacity, Fields::Runs::InPairs);
    DWORD frames = fields.FromRight(0);
    DWORD seconds =
        fields.FromRight(3) * kSecondsPerHour + fields.FromRight(2) * kSecondsPerMinute + fields.FromRight(1);
    if (IsTimeCode(time->kind))
    {
        seconds += frames / LabelsPerSecond(time->kind);
        frames %= LabelsPerSecond(time->kind);
    }
    SetWholeSeconds(*time, seconds);
    time->frames = frames;
    time->reserved = 0;
}
