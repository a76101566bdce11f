// Musical time, and the map of tempos and time signatures that converts it.
#pragma once

#include "host/items.h"

#include <optional>

namespace host
{

struct MusicalTime
{
    LONG measure;  // From 1.
    LONG beat;     // From 1, in the unit of the time signature.
    LONG tick;

    bool operator==(const MusicalTime&) const = default;
};

// Converts between ticks, clock time and measures; 120 quarters a minute in 4/4 until an event says otherwise.
// A time before the start, or months after it, has no answer.
class TempoMap
{
public:
    explicit TempoMap(WORD resolution);

    static bool Heeds(const Event& event);

    // Takes an event that the map heeds, in order of time. A time signature always starts a measure.
    void Append(Ticks time, const Event& event);

    std::optional<Nanos> ToNanos(Ticks time) const;
    std::optional<Ticks> FromNanos(Nanos time) const;
    std::optional<MusicalTime> ToMusical(Ticks time) const;
    std::optional<Ticks> FromMusical(MusicalTime time) const;

private:
    struct Tempo
    {
        Ticks start;
        std::int64_t elapsed;  // Microseconds times the resolution, so that no rounding adds up.
        std::int64_t microsecondsPerQuarter;

        std::int64_t ElapsedAt(Ticks time) const { return elapsed + (time - start) * microsecondsPerQuarter; }
    };

    struct Meter
    {
        Ticks start;
        std::int64_t firstMeasure;
        Ticks beatLength;
        Ticks measureLength;
    };

    WORD m_resolution;
    std::vector<Tempo> m_tempos;
    std::vector<Meter> m_meters;
};

}  // namespace host
