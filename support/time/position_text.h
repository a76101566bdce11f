// Nano time (100 ns units) as text. The functions that write text return its length.
#pragma once

#include "support/time/position_format.h"

#include <span>

// In the form built in for the record's type.
VQAPI int WINAPI VqNanoTimeToText(wchar_t* buffer, const _vqposfmt* format, LONGLONG nanoTime, BOOL whole);
VQAPI int WINAPI VqNanoTimeToTextEx(wchar_t* buffer, const _vqposfmt* format, LONGLONG nanoTime, DWORD flags);

// With a VqPrintF pattern that takes the same arguments as the type's built-in one.
VQAPI int WINAPI VqNanoTimeToTextFormat(wchar_t* buffer, const _vqposfmt* format, LONGLONG nanoTime,
                                        const wchar_t* pattern, DWORD flags);

// All three count from 0, in quarter-note beats. Returns the tick.
VQAPI DWORD WINAPI VqNanoTimeToMeasures(LONGLONG nanoTime, const _vqposfmt* format, DWORD* measure, DWORD* beat,
                                        DWORD* tick);

// Fills the record by its kind. `frameRate` serves SMPTE_CLOCK, which rounds to the nearest frame.
VQAPI void WINAPI VqNanoTimeToHMSF(LONGLONG nanoTime, _smpteval* time, double frameRate);

namespace position
{

// VqNanoTimeToTextEx for use inside the module: the text is cut to fit.
int ToText(std::span<wchar_t> buffer, const _vqposfmt& format, LONGLONG nanoTime, DWORD flags = 0);

}  // namespace position
