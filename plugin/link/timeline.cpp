// Sums of times that stop at the ends of the range, and the host's converter between blocks, the song and measures.
#include "plugin/link/timeline.h"

#include "support/number/saturate.h"

namespace plugin
{

// Adds and subtracts times without wrapping round, and converts between a block's scale, the
// song's scale and measures. The block's start is read from the host for each conversion, and
// measures go through the host's time converter. A failed call gives an empty result, so that it
// cannot be mistaken for time 0.
LONGLONG AddTimes(LONGLONG a, LONGLONG b)
{
    return number::Add(a, b);
}

LONGLONG SubtractTimes(LONGLONG a, LONGLONG b)
{
    return number::Subtract(a, b);
}

std::optional<LONGLONG> Timeline::ToAbsolute(const RZLItemKey& key, LONGLONG start) const
{
    BlockInfo block;
    // S_FALSE counts as a failure too, since the record is then empty and its start would read as
    // 0.
    if (m_host.GetBlockInfo(key, block) != S_OK)
        return std::nullopt;
    // An event 240 into a block that starts at 960 lies at 1200.
    return AddTimes(block.start, start);
}

std::optional<LONGLONG> Timeline::TimeAt(LONG measure, LONG beat, LONG tick) const
{
    IRZLTimeConverter* converter = m_host.TimeConverter();
    LONGLONG time = 0;
    if (!converter || FAILED(converter->MBTToTime(measure, beat, tick, &time, RZL_TIME_HOST, RZL_PROJECT_TEMPO_MAP)))
        return std::nullopt;
    return time;
}

std::optional<LONG> Timeline::MeasureAt(LONGLONG absolute, RZLTimeUnit unit) const
{
    IRZLTimeConverter* converter = m_host.TimeConverter();
    LONG measure = 0, beat = 0, tick = 0;
    if (!converter || FAILED(converter->TimeToMBT(absolute, unit, RZL_PROJECT_TEMPO_MAP, &measure, &beat, &tick)))
        return std::nullopt;
    return measure;
}

}  // namespace plugin
