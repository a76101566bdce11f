// How a position in time is shown and typed.
#pragma once

#include "support/time/smpte.h"

enum PositionType : DWORD
{
    POSFMT_SAMPLES = 0,
    POSFMT_TIME = 1,  // Clock time with milliseconds.
    POSFMT_SECONDS = 2,
    POSFMT_TIME_AND_FRAMES = 3,
    POSFMT_FRAMES = 4,
    POSFMT_MEASURES = 5,  // Measures, beats and ticks, counted from 1.
    POSFMT_SMPTE_2997 = 6,
    POSFMT_SMPTE_30 = 7,
    POSFMT_SMPTE_2997_DROP = 8,
    POSFMT_SMPTE_25 = 9,
    POSFMT_SMPTE_24 = 10,
    POSFMT_NANOS = 11,
    POSFMT_MICROSECONDS = 12,
    POSFMT_MEASURES_FROM_ZERO = 13,
    POSFMT_BEATS = 14,      // Shown only: it reads as 0.
    POSFMT_FEET_16MM = 15,  // Feet and frames, 40 to the foot.
    POSFMT_FEET_35MM = 16,  // 16 to the foot.
    POSFMT_CD = 17,
    POSFMT_SMPTE_23976 = 18,
};

struct _vqposfmt
{
    PositionType type;
    DWORD sampleRate;
    double frameRate;
    double tempo;     // Quarter notes per minute.
    LONGLONG offset;  // Nano time of the origin.
    WORD beatUnit;    // 4 is a quarter note.
    WORD beatsPerMeasure;
    DWORD ticksPerQuarter;
};
static_assert(sizeof(_vqposfmt) == 40 && offsetof(_vqposfmt, offset) == 24 &&
              offsetof(_vqposfmt, ticksPerQuarter) == 36);

constexpr DWORD POSF_WHOLE = 0x1;     // Without the smallest unit.
constexpr DWORD POSF_ABSOLUTE = 0x2;  // Without the offset; measures and beats count from 0.
constexpr DWORD POSF_CLAMP = 0x4;     // When reading: apply the fallback and the range.

namespace position
{

// The kind of time code that a type shows; SMPTE_CLOCK for all other types.
constexpr SmpteKind TimeCodeKind(PositionType type)
{
    switch (type)
    {
    case POSFMT_SMPTE_2997: return SMPTE_2997;
    case POSFMT_SMPTE_30: return SMPTE_30;
    case POSFMT_SMPTE_2997_DROP: return SMPTE_2997_DROP;
    case POSFMT_SMPTE_25: return SMPTE_25;
    case POSFMT_SMPTE_24: return SMPTE_24;
    case POSFMT_SMPTE_23976: return SMPTE_23976;
    default: return SMPTE_CLOCK;
    }
}

constexpr bool CountsFromOne(PositionType type, DWORD flags)
{
    return type == POSFMT_MEASURES && !(flags & POSF_ABSOLUTE);
}

}  // namespace position
