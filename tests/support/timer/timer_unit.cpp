// Timer counts as time, and the delta functions.
#include "support/timer/clock_rate.h"
#include "support/timer/timer.h"
#include "tests/fixtures/test.h"

TEST_CASE("counts become time at any counter frequency")
{
    // Below a million counts a second the counts are taken as milliseconds, cut to 32 bits: the
    // second row is 5 - 2^32, which leaves 5. Other results round down, so 30 counts at 3,579,545
    // are 8 microseconds, not 8.38. Microseconds past 32 bits wrap as well, so 2^32 + 5 gives 5.
    const struct
    {
        ULONGLONG frequency, counts;
        DWORD milliseconds, microseconds;
    } cases[] = {
        {999'999, 7, 7, 7000},  // Too coarse, so these are ticks.
        {0, 0ULL - 0xFFFFFFFE + 3, 5, 5000},
        {10'000'000, 12'345'678, 1234, 1'234'567},
        {3'579'545, 3'579'545, 1000, 1'000'000},
        {3'579'545, 30, 0, 8},
        {3'579'545, 13'960'225'500, 3'900'593, 3'900'002'179},  // 65 minutes: more whole counts than 32 bits hold.
        {10'000'000, (0x100000000ULL + 5) * 10, 4'294'967, 5},
        {5'000'000'000, 10'000'000'000, 2000, 2'000'000},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.counts);
        CHECK(timer::ClockRate(c.frequency).Milliseconds(c.counts) == c.milliseconds);
        CHECK(timer::ClockRate(c.frequency).Microseconds(c.counts) == c.microseconds);
    }
}

TEST_CASE("only the delta functions move a start count")
{
    ULONGLONG start = 0;
    // From a start of 0 the result means nothing, but the call sets start to the present count.
    VqDeltaMillisecEx(&start);
    const ULONGLONG began = start;
    Sleep(30);
    // The limit is below the 30 ms slept, because Sleep can return a little early.
    CHECK(VqGetMicrosecEx(&start) >= 20'000);
    CHECK(start == began);
    CHECK(VqDeltaMillisecEx(&start) >= 20);
    CHECK(start > began);
    CHECK(VqDeltaMillisecEx(&start) < 1000);
}
