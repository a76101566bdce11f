// Choosing the clock at start-up, and the milliseconds and microseconds since the start or since a given time.
#include "support/timer/timer.h"

#include "support/timer/clock_rate.h"

#include <utility>

namespace
{

timer::ClockRate g_rate;
ULONGLONG g_libraryStart;

ULONGLONG Now()
{
    if (g_rate.IsTickCount())
        return GetTickCount();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

// Results keep their low 32 bits only, which also makes up for a tick count that has wrapped.
ULONGLONG CountsSince(ULONGLONG start)
{
    return Now() - start;
}

ULONGLONG Restart(ULONGLONG& start)
{
    const ULONGLONG now = Now();
    return now - std::exchange(start, now);
}

}  // namespace

void VqTimer_Initialize()
{
    if (!g_rate.IsTickCount())
        return;
    if (LARGE_INTEGER frequency; QueryPerformanceFrequency(&frequency))
        g_rate = timer::ClockRate(frequency.QuadPart);
    Restart(g_libraryStart);
}

DWORD WINAPI VqTimer_LateInitialize()
{
    return 0;
}

DWORD WINAPI VqGetMillisec()
{
    return VqGetMillisecEx(&g_libraryStart);
}

DWORD WINAPI VqGetMicrosec()
{
    return VqGetMicrosecEx(&g_libraryStart);
}

DWORD WINAPI VqGetMillisecEx(const ULONGLONG* start)
{
    return g_rate.Milliseconds(CountsSince(*start));
}

DWORD WINAPI VqGetMicrosecEx(const ULONGLONG* start)
{
    return g_rate.Microseconds(CountsSince(*start));
}

DWORD WINAPI VqDeltaMillisecEx(ULONGLONG* start)
{
    return g_rate.Milliseconds(Restart(*start));
}

DWORD WINAPI VqDeltaMicrosecEx(ULONGLONG* start)
{
    return g_rate.Microseconds(Restart(*start));
}
