// The test display has one monitor, so the stand-ins must answer as USER32 does.
#include "support/monitor/single_monitor.h"
#include "tests/fixtures/test.h"

TEST_CASE("the single-monitor stand-ins agree with the system")
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    for (const int x : {-10, -9, -1, 0, width - 1, width})
    {
        for (const DWORD flags : {MONITOR_DEFAULTTONULL, MONITOR_DEFAULTTOPRIMARY, MONITOR_DEFAULTTONEAREST})
        {
            CAPTURE(x);
            const RECT rect{x, 0, x + 10, 10};
            CHECK(!single_monitor::FromPoint({x, 0}, flags) == !MonitorFromPoint({x, 0}, flags));
            CHECK(!single_monitor::FromRect(&rect, flags) == !MonitorFromRect(&rect, flags));
        }
    }

    MONITORINFOEXW ours{{sizeof ours}};
    MONITORINFO system{sizeof system};
    GetMonitorInfoW(MonitorFromPoint({}, MONITOR_DEFAULTTOPRIMARY), &system);
    REQUIRE(single_monitor::GetInfo(single_monitor::kPrimary, &ours));
    CHECK(ours.rcMonitor == system.rcMonitor);
    CHECK(ours.rcWork == system.rcWork);
    CHECK(ours.szDevice == L"DISPLAY"sv);

    RECT seen{};
    const RECT clip{-5, -5, 20, 30};
    const MONITORENUMPROC remember = [](HMONITOR, HDC, RECT* area, LPARAM out) CALLBACK -> BOOL {
        *reinterpret_cast<RECT*>(out) = *area;
        return 42;
    };
    CHECK(single_monitor::Enumerate(nullptr, &clip, remember, reinterpret_cast<LPARAM>(&seen)) == 42);
    CHECK(seen == RECT{0, 0, 20, 30});
}
