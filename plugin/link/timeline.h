// Times on the song's own scale. An event's start counts from the start of its block; everything that the user sees
// or types, the cursor and the loop count from the start of the song.
#pragma once

#include "plugin/link/host_link.h"

#include <optional>

namespace plugin
{

// These stop at the ends of the range.
LONGLONG AddTimes(LONGLONG a, LONGLONG b);
LONGLONG SubtractTimes(LONGLONG a, LONGLONG b);

// Each conversion gives nothing when the host cannot make it, or no longer has the block.
class Timeline
{
public:
    explicit Timeline(HostLink& host) : m_host(host) {}

    // `key` names a block or one of its events.
    std::optional<LONGLONG> ToAbsolute(const RZLItemKey& key, LONGLONG start) const;

    // Measures and beats count from 1. The result is in the host's unit.
    std::optional<LONGLONG> TimeAt(LONG measure, LONG beat, LONG tick) const;
    // The lengths of the song's first beat and first measure: where the second of each begins.
    std::optional<LONGLONG> FirstBeatLength() const { return TimeAt(1, 2, 0); }
    std::optional<LONGLONG> FirstMeasureLength() const { return TimeAt(2, 1, 0); }
    std::optional<LONG> MeasureAt(LONGLONG absolute, RZLTimeUnit unit = RZL_TIME_HOST) const;

private:
    HostLink& m_host;
};

}  // namespace plugin
