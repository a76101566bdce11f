// Tempo and time-signature segments, and converting through them between ticks, clock time and measures.
#include "host/tempo_map.h"

#include <algorithm>
#include <climits>

namespace host
{
namespace
{

// Keeps two lists of segments, one for tempos and one for meters, and converts a time by finding
// its segment and working on from that segment's start. Both lists begin with a default at tick 0,
// so a lookup in range finds one. Append extends them in time order, each new segment building on
// the last. Elapsed time is held as microseconds times the resolution and divided only on the way
// out, at ten Nanos to the microsecond.
constexpr std::int64_t kDefaultMicrosecondsPerQuarter = 500'000;
constexpr std::int64_t kNanosPerMicrosecond = 10;
constexpr Ticks kQuartersPerWhole = 4;
constexpr BYTE kLargestExponent = 15;

// Up to here no product of a time with a tempo or the resolution overflows.
constexpr Ticks kLatestTicks = Ticks{1} << 35;
// A resolution is below 2 to the 16th, so the product stays below 2 to the 63rd.
constexpr Nanos kLatestNanos = Nanos{1} << 47;

// Reads three bytes, high byte first: 07 A1 20 gives 500,000. A result of 0 means no tempo, which
// also keeps zero out of the division in FromNanos.
std::int64_t TempoOf(const Event& event)
{
    const Bytes& bytes = event.bytes;
    return event.IsMeta(RZL_META_TEMPO) && bytes.size() >= 4 ? bytes[1] << 16 | bytes[2] << 8 | bytes[3] : 0;
}

bool IsTimeSignature(const Event& event)
{
    const Bytes& bytes = event.bytes;
    // A beat count of 0 would make a measure of length 0, by which later code divides.
    return event.IsMeta(RZL_META_TIME_SIGNATURE) && bytes.size() >= 3 && bytes[1] != 0 && bytes[2] <= kLargestExponent;
}

bool InRange(Ticks time)
{
    return time >= 0 && time <= kLatestTicks;
}

// The last of the segments whose `field` is not above the value, which must not lie before the first.
template <class Segment>
const Segment& SegmentAt(const std::vector<Segment>& segments, std::int64_t value, std::int64_t Segment::*field)
{
    // Where several segments share a start, the last one added wins.
    return *std::prev(std::ranges::upper_bound(segments, value, {}, field));
}

}  // namespace

TempoMap::TempoMap(WORD resolution)
    : m_resolution(resolution), m_tempos{{0, 0, kDefaultMicrosecondsPerQuarter}}, m_meters{
                                                                                      {0, 1, resolution,
                                                                                       resolution * kQuartersPerWhole}}
{}

bool TempoMap::Heeds(const Event& event)
{
    return TempoOf(event) != 0 || IsTimeSignature(event);
}

void TempoMap::Append(Ticks time, const Event& event)
{
    time = std::clamp<Ticks>(time, 0, kLatestTicks);
    if (const std::int64_t tempo = TempoOf(event))
    {
        m_tempos.push_back({time, m_tempos.back().ElapsedAt(time), tempo});
        return;
    }
    const Meter last = m_meters.back();
    // Rounds up, so a measure cut short counts as a whole one. In 4/4 at 480 ticks a quarter, a
    // signature at 2400 gives (2400 + 1919) / 1920 = 2, and its first measure is 3.
    const std::int64_t measuresBegun = (time - last.start + last.measureLength - 1) / last.measureLength;
    // For 6/8 at resolution 480, 1920 shifted by 3 is 240, and the measure is 1440. The floor of 1
    // keeps a fine beat at a low resolution from becoming 0.
    const Ticks beatLength = std::max<Ticks>(m_resolution * kQuartersPerWhole >> event.bytes[2], 1);
    m_meters.push_back({time, last.firstMeasure + measuresBegun, beatLength, beatLength * event.bytes[1]});
}

std::optional<Nanos> TempoMap::ToNanos(Ticks time) const
{
    if (!InRange(time))
        return std::nullopt;
    // Rounded up, so that the way back, which rounds down, ends at the same tick.
    const std::int64_t elapsed = SegmentAt(m_tempos, time, &Tempo::start).ElapsedAt(time);
    // At resolution 480 and the default tempo, tick 1 becomes 10417 and converts back to 1;
    // rounded down to 10416, it would come back as 0.
    return (elapsed * kNanosPerMicrosecond + m_resolution - 1) / m_resolution;
}

std::optional<Ticks> TempoMap::FromNanos(Nanos time) const
{
    if (time < 0 || time > kLatestNanos)
        return std::nullopt;
    const std::int64_t elapsed = time * m_resolution / kNanosPerMicrosecond;
    const Tempo& tempo = SegmentAt(m_tempos, elapsed, &Tempo::elapsed);
    return tempo.start + (elapsed - tempo.elapsed) / tempo.microsecondsPerQuarter;
}

std::optional<MusicalTime> TempoMap::ToMusical(Ticks time) const
{
    if (!InRange(time))
        return std::nullopt;
    const Meter& meter = SegmentAt(m_meters, time, &Meter::start);
    const std::int64_t measure = meter.firstMeasure + (time - meter.start) / meter.measureLength;
    // In 4/4 at 480, tick 2500 lies in measure 2 with 580 left over, which is beat 2, tick 100.
    const Ticks rest = (time - meter.start) % meter.measureLength;
    if (measure > LONG_MAX)
        return std::nullopt;
    return MusicalTime{static_cast<LONG>(measure), static_cast<LONG>(rest / meter.beatLength + 1),
                       static_cast<LONG>(rest % meter.beatLength)};
}

std::optional<Ticks> TempoMap::FromMusical(MusicalTime time) const
{
    if (time.measure < 1)
        return std::nullopt;
    const Meter& meter = SegmentAt(m_meters, time.measure, &Meter::firstMeasure);
    // Beat and tick may exceed the meter and simply carry on: beat 5 in 4/4 is the start of the
    // next measure. Only the resulting tick is checked.
    const Ticks ticks = meter.start + (time.measure - meter.firstMeasure) * meter.measureLength +
                        (Ticks{time.beat} - 1) * meter.beatLength + time.tick;
    return InRange(ticks) ? std::optional(ticks) : std::nullopt;
}

}  // namespace host
