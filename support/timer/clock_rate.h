// The rate of whichever clock the timer reads, and its counts turned into milliseconds and microseconds.
#pragma once

#include <windows.h>

namespace timer
{

// Turns the counts of a clock into time.
class ClockRate
{
public:
    // The tick count's.
    constexpr ClockRate() = default;

    // The performance counter's, unless that is too coarse for microseconds: then the tick count's.
    constexpr explicit ClockRate(ULONGLONG counterFrequency)
        : m_perSecond(counterFrequency >= kMillion ? counterFrequency : kTicksPerSecond)
    {}

    constexpr bool IsTickCount() const { return m_perSecond == kTicksPerSecond; }

    constexpr DWORD Milliseconds(ULONGLONG counts) const { return static_cast<DWORD>(counts / (m_perSecond / 1000)); }

    constexpr DWORD Microseconds(ULONGLONG counts) const
    {
        if (IsTickCount())
            return static_cast<DWORD>(counts * 1000);

        // Dividing by whole counts per microsecond overshoots; the second step takes that back, rounding.
        const ULONGLONG perMicrosecond = m_perSecond / kMillion;
        const ULONGLONG correction = m_perSecond / perMicrosecond;
        const ULONGLONG rough = counts / perMicrosecond;
        return static_cast<DWORD>(rough / correction * kMillion +
                                  (rough % correction * kMillion + correction / 2) / correction);
    }

private:
    static constexpr ULONGLONG kTicksPerSecond = 1000;
    static constexpr ULONGLONG kMillion = 1'000'000;

    ULONGLONG m_perSecond = kTicksPerSecond;
};

}  // namespace timer
