// Reading nano time (100 ns units) from text.
//
// In a time of several fields anything but a digit separates them, the last one is the smallest unit, and missing
// ones are 0. The whole forms leave the smallest unit out. `stop` is optional and receives where reading ended.
#pragma once

#include "support/time/position_format.h"

// Read a position of the record's type, with an optional "-" in front, and add the offset. An empty text gives the
// fallback. With POSF_CLAMP, which the Ex form implies, so does a 0 followed by stray text, and the range applies.
VQAPI LONGLONG WINAPI VqTextToNanoTimeToken(const wchar_t* text, const _vqposfmt* format, BOOL whole,
                                            const wchar_t** stop);
VQAPI LONGLONG WINAPI VqTextToNanoTimeTokenEx(const wchar_t* text, const _vqposfmt* format, BOOL whole,
                                              LONGLONG fallback, LONGLONG minimum, LONGLONG maximum,
                                              const wchar_t** stop);
VQAPI LONGLONG WINAPI VqTextToNanoTimeToken2(const wchar_t* text, const _vqposfmt* format, LONGLONG fallback,
                                             LONGLONG minimum, LONGLONG maximum, DWORD flags, const wchar_t** stop);

// Hours, minutes, seconds and a decimal fraction, in milliseconds. A number that stands alone is seconds.
VQAPI LONGLONG WINAPI VqTextToTimeToken(const wchar_t* text, const _vqposfmt* format, BOOL whole, const wchar_t** stop);

// Hours, minutes, seconds and frames at the record's frame rate.
VQAPI LONGLONG WINAPI VqTextToHMSFToken(const wchar_t* text, const _vqposfmt* format, BOOL whole, const wchar_t** stop);

// Measures, beats and ticks at the record's tempo. Leaves `stop` alone.
VQAPI LONGLONG WINAPI VqTextToMusicTimeToken(const wchar_t* text, const _vqposfmt* format, DWORD flags,
                                             const wchar_t** stop);

// Feet of 40 or else 16 frames, and frames.
VQAPI LONGLONG WINAPI VqTextToFeetAndFramesToken(const wchar_t* text, const _vqposfmt* format, BOOL fortyPerFoot);

// `frameRate` serves SMPTE_CLOCK. A time too large for 64 bits gives the most negative value.
VQAPI LONGLONG WINAPI VqHMSFToNanoTime(const _smpteval* time, double frameRate);
