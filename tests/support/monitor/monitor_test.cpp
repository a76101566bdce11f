// Rectangles and windows centred on and moved into their monitor.
#include "support/monitor/monitor.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

TEST_CASE("rectangles are centred on and moved into the monitor, at their size")
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const std::pair<RECT, RECT> cases[] = {
        {{10, 20, 110, 70}, {10, 20, 110, 70}},
        {{-30, height, 70, height + 50}, {0, height - 50, 100, height}},
        {{500, 0, 600 + width, 50}, {0, 0, 100 + width, 50}},
    };
    for (auto [rect, clipped] : cases)
    {
        VqMonitor_ClipRectToMonitor(nullptr, &rect, FALSE);
        CHECK(rect == clipped);
    }

    RECT rect{0, 0, 100, 50};
    VqMonitor_CenterRectToMonitor(GetDesktopWindow(), &rect, FALSE);
    CHECK(rect == Offset({0, 0, 100, 50}, width / 2 - 50, height / 2 - 25));
    CHECK(VqMonitor_IsPointOnScreen({width - 1, 0}));
    CHECK(!VqMonitor_IsPointOnScreen({width, 0}));
}

TEST_CASE("a window is fetched back only when nothing of it shows")
{
    const TestWindow window;
    const int width = Width(WindowRect(window));
    for (const auto& [left, leftAfterwards] : {std::pair{1 - width, 1 - width}, {-width, 0}})
    {
        SetWindowPos(window, nullptr, left, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        VqMonitor_MakeSureWindowIsVisible(window);
        CHECK(WindowRect(window).left == leftAfterwards);
    }
}

TEST_CASE("a window is centred on its monitor")
{
    const TestWindow window;
    RECT screen;
    VqMonitor_GetMonitorRectFromPt(-5000, 0, &screen, FALSE);
    CHECK(screen == WindowRect(GetDesktopWindow()));

    VqMonitor_CenterWindow(window);
    const RECT bounds = WindowRect(window);
    CHECK(POINT{bounds.left, bounds.top} ==
          POINT{(screen.right - Width(bounds)) / 2, (screen.bottom - Height(bounds)) / 2});
}
