// Tick counts as "measures.beats.ticks" text, and back.
//
// With a `base` of 1 measures and beats count from 1, and the measure before 1 is -1. Ticks are shown divided by
// `divisor`, and read multiplied by `multiplier`.
#pragma once

#include "support/time/position_format.h"

// Both return the text's length. The first takes the ticks within the measure.
VQAPI int WINAPI VqMeasuresAndTicksToText(wchar_t* buffer, const _vqposfmt* format, LONGLONG measure, LONGLONG ticks,
                                          int base, BOOL beatsOnly, int divisor);
VQAPI int WINAPI VqTicksToText(wchar_t* buffer, const _vqposfmt* format, LONGLONG ticks, int base, BOOL beatsOnly,
                               int divisor);

// All return the tick count. Fields are taken from the left; the outputs are optional and count from 0.
VQAPI LONGLONG WINAPI VqTextToMeasuresBeatsTicks(const wchar_t* text, const _vqposfmt* format, int base, int multiplier,
                                                 LONGLONG* measure, LONGLONG* beat, LONGLONG* ticks);
VQAPI LONGLONG WINAPI VqTextToBeatsTicks(const wchar_t* text, const _vqposfmt* format, int multiplier, LONGLONG* beats,
                                         LONGLONG* ticks);
VQAPI LONGLONG WINAPI VqTextToTicks(const wchar_t* text, const _vqposfmt* format, int base, int multiplier);
