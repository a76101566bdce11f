#include "plugin/link/timeline.h"

#include <climits>

namespace plugin
{
namespace
{

constexpr DWORD kProjectTempoMap = 0;

}  // namespace

LONGLONG AddTimes(LONGLONG a, LONGLONG b)
{
    LONGLONG sum;
    return __builtin_add_overflow(a, b, &sum) ? (a < 0 ? LLONG_MIN : LLONG_MAX) : sum;
}

LONGLONG SubtractTimes(LONGLONG a, LONGLONG b)
{
    LONGLONG difference;
    return __builtin_sub_overflow(a, b, &difference) ? (a < 0 ? LLONG_MIN : LLONG_MAX) : difference;
}

std::optional<LONGLONG> Timeline::ToAbsolute(const RZLItemKey& key, LONGLONG start) const
{
    BlockInfo block;
    if (m_host.GetBlockInfo(key, block) != S_OK)
        return std::nullopt;
    return AddTimes(block.start, start);
}

std::optional<LONGLONG> Timeline::ToBlockRelative(const RZLItemKey& key, LONGLONG absolute) const
{
    const std::optional<LONGLONG> blockStart = ToAbsolute(key, 0);
    if (!blockStart || absolute < *blockStart)
        return std::nullopt;
    return SubtractTimes(absolute, *blockStart);
}

std::optional<LONGLONG> Timeline::TimeAt(LONG measure, LONG beat, LONG tick) const
{
    IRZLTimeConverter* converter = m_host.TimeConverter();
    LONGLONG time = 0;
    if (!converter || FAILED(converter->MBTToTime(measure, beat, tick, &time, RZL_TIME_HOST, kProjectTempoMap)))
        return std::nullopt;
    return time;
}

std::optional<LONG> Timeline::MeasureAt(LONGLONG absolute, RZLTimeUnit unit) const
{
    IRZLTimeConverter* converter = m_host.TimeConverter();
    LONG measure = 0, beat = 0, tick = 0;
    if (!converter || FAILED(converter->TimeToMBT(absolute, unit, kProjectTempoMap, &measure, &beat, &tick)))
        return std::nullopt;
    return measure;
}

}  // namespace plugin
