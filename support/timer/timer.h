// Elapsed time, from the performance counter where the system has a usable one and else from the tick count.
// Results are 32 bits wide and wrap.
#pragma once

#include "support/kit/api.h"

// Since the library's start-up.
VQAPI DWORD WINAPI VqGetMillisec();
VQAPI DWORD WINAPI VqGetMicrosec();

// Since a start count that the caller keeps. Usable from any thread.
VQAPI DWORD WINAPI VqGetMillisecEx(const ULONGLONG* start);
VQAPI DWORD WINAPI VqGetMicrosecEx(const ULONGLONG* start);

// The same, and the start becomes now.
VQAPI DWORD WINAPI VqDeltaMillisecEx(ULONGLONG* start);
VQAPI DWORD WINAPI VqDeltaMicrosecEx(ULONGLONG* start);

// Would return the rate of a clock that had to be calibrated after start-up. Neither of ours does, so it returns 0.
VQAPI DWORD WINAPI VqTimer_LateInitialize();

// For the library's start-up: picks the clock.
void VqTimer_Initialize();
