// The units of time, and the conversions that writing and reading positions share.
#pragma once

#include "support/number/saturate.h"
#include "support/time/smpte.h"

namespace position
{

constexpr DWORD kSecondsPerMinute = 60;
constexpr DWORD kMinutesPerHour = 60;
constexpr DWORD kSecondsPerHour = 3600;
constexpr DWORD kHoursPerDay = 24;
constexpr int kMillisecondsPerSecond = 1000;

constexpr int kNanosPerMicrosecond = 10;
constexpr int kNanosPerMillisecond = 10'000;
constexpr double kNanosPerSecond = 1e7;
constexpr double kNanosPerMinute = 6e8;

constexpr int kFramesPerFoot16mm = 40;
constexpr int kFramesPerFoot35mm = 16;
constexpr double kCdFrameRate = 75;

// `count` over a rate from a caller's record, where a rate of 0 means that the count takes no time.
template <std::floating_point Real>
constexpr Real AtRate(Real count, double rate)
{
    return rate == 0 ? 0 : count / rate;
}

constexpr double ToSeconds(int64_t nanoTime)
{
    return static_cast<double>(nanoTime) * 1e-7;
}

// The hours, minutes and seconds of a record, in seconds.
constexpr double WholeSeconds(const _smpteval& time)
{
    return 1.0 * time.hours * kSecondsPerHour + 1.0 * time.minutes * kSecondsPerMinute + time.seconds;
}

// The reverse, modulo a day.
constexpr void SetWholeSeconds(_smpteval& time, int64_t seconds)
{
    time.hours = static_cast<DWORD>(seconds / kSecondsPerHour % kHoursPerDay);
    time.minutes = static_cast<DWORD>(seconds / kSecondsPerMinute % kMinutesPerHour);
    time.seconds = static_cast<DWORD>(seconds % kSecondsPerMinute);
}

// A hair more than the exact count, so that a frame's start never truncates to the frame before.
constexpr double SecondsToFrames(double seconds, double frameRate)
{
    return seconds * frameRate + 0.00001;
}

// The nearest nano time of a count of frames or samples.
constexpr int64_t CountToNanoTime(double count, double rate)
{
    return number::Truncate(AtRate(count, rate) * kNanosPerSecond + 0.5);
}

constexpr int64_t VqNanoTimeToSamples(int64_t nanoTime, DWORD sampleRate)
{
    return number::Truncate(ToSeconds(nanoTime) * sampleRate + 0.5);
}

}  // namespace position
