// Middle-button auto-scroll: where it starts, its origin mark, its speed and ending it.
#include "resources/cursor_ids.h"
#include "support/kit/gdi.h"
#include "support/language/resources.h"
#include "support/scroll/auto_scroll.h"
#include "tests/fixtures/input.h"
#include "tests/fixtures/test.h"
#include "tests/support/scroll/scrolling_window.h"

#include <algorithm>
#include <cstring>

namespace
{

struct AutoScroll
{
    ~AutoScroll() { VqWheel_AutoScrollTerminate(&record); }

    // Relative to the origin.
    void MovePointer(int dx, int dy) const
    {
        REQUIRE(PlacePointer(window, {record.origin.x + dx, record.origin.y + dy}));
    }

    std::string Ticks(int count)
    {
        window.steps.clear();
        while (count-- > 0)
            SendMessageW(record.originWindow, WM_TIMER, VQWHEEL_DEFAULT, 0);
        return window.steps;
    }

    bool Ended() const
    {
        const VQAUTOSCROLL zeroes{};
        return std::memcmp(&record, &zeroes, sizeof record) == 0 && !FindWindowW(L"VQ.OriginIcon", nullptr) &&
               !GetCapture();
    }

    ScrollingWindow window;
    // The timer is slow enough never to tick by itself.
    VQAUTOSCROLL record{.target = window,
                        .instance = GetModuleHandleW(nullptr),
                        .origin = {200, 150},
                        .interactive = TRUE,
                        .originHalfSize = VQWHEEL_DEFAULT,
                        .timerInterval = USER_TIMER_MAXIMUM,
                        .pixelsPerStep = VQWHEEL_DEFAULT,
                        .ticksPerHorizontalStep = VQWHEEL_DEFAULT};
};

}  // namespace

TEST_CASE_FIXTURE(AutoScroll, "auto-scroll does not start in a window with nothing to scroll")
{
    const ScrollingWindow still(false, false);
    record.target = still;
    CHECK_FALSE(VqWheel_AutoScrollInit(&record));
    CHECK(record.originWindow == nullptr);
}

TEST_CASE_FIXTURE(AutoScroll, "auto-scroll marks its origin with a round window")
{
    REQUIRE(VqWheel_AutoScrollInit(&record));
    CHECK(record.originRect == RECT{184, 134, 216, 166});
    const POINT corner = OnScreen(window, {184, 134});
    CHECK(WindowRect(record.originWindow) == Offset({0, 0, 32, 32}, corner.x, corner.y));

    const UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
    GetWindowRgn(record.originWindow, shape.Get());
    CHECK(PtInRegion(shape.Get(), 16, 2));
    CHECK_FALSE(PtInRegion(shape.Get(), 2, 2));
    const Snapshot picture(record.originWindow);
    CHECK(picture.At(16, 16) == RGB(0, 0, 0));
    CHECK(picture.At(10, 10) == RGB(255, 255, 255));
}

TEST_CASE_FIXTURE(AutoScroll, "the pointer's distance sets auto-scroll's speed, and its zone the cursor")
{
    REQUIRE(VqWheel_AutoScrollInit(&record));
    const struct
    {
        int dx, dy, cursor;
        std::string threeTicks;  // Sorted.
    } cases[] = {
        {15, -16, IDC_UI_SCROLL_BOTH, ""}, {0, 16, IDC_UI_SCROLL_S, "DDD"},     {0, -66, IDC_UI_SCROLL_N, "UUUUUU"},
        {91, 0, IDC_UI_SCROLL_E, "RRR"},   {-17, 65, IDC_UI_SCROLL_SW, "DDDL"}, {20, -20, IDC_UI_SCROLL_NE, "RUUU"},
    };
    for (const auto& c : cases)
    {
        CAPTURE(&c - cases);
        MovePointer(c.dx, c.dy);
        std::string steps = Ticks(3);
        std::ranges::sort(steps);
        CHECK(steps == c.threeTicks);
        VqWheel_AutoScrollSetCursor(&record);
        CHECK(GetCursor() == VqLoadCursor(nullptr, MAKEINTRESOURCEW(c.cursor)));
    }
}

TEST_CASE_FIXTURE(AutoScroll, "a middle click in place goes on hands-free until something else happens")
{
    SetFocus(window);
    REQUIRE(VqWheel_AutoScrollInit(&record));
    const HWND origin = record.originWindow;
    SendMessageW(origin, WM_MBUTTONUP, 0, MAKELPARAM(20, 20));
    CHECK(VqWheel_AutoScrollInProgress(&record));

    SUBCASE("a press")
    {
        SendMessageW(origin, WM_LBUTTONDOWN, 0, MAKELPARAM(20, 20));
    }
    SUBCASE("a release elsewhere")
    {
        SendMessageW(origin, WM_MBUTTONUP, 0, MAKELPARAM(-1, 20));
    }
    SUBCASE("a key")
    {
        SendMessageW(origin, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    SUBCASE("a lost capture")
    {
        ReleaseCapture();
    }
    CHECK(Ended());
    CHECK(GetFocus() == window);
}

TEST_CASE_FIXTURE(AutoScroll, "auto-scroll runs on its timer, and its callback may end it")
{
    static VQAUTOSCROLL* running;
    static std::vector<int> calls;
    running = &record;
    calls.clear();
    record.timerInterval = VQWHEEL_DEFAULT;
    record.pixelsPerStep = 0;
    record.scroll = [](HWND, int bar, int direction, int count) CALLBACK {
        calls.insert(calls.end(), {bar, direction, count});
        VqWheel_AutoScrollTerminate(running);
    };
    MovePointer(-20, 40);
    REQUIRE(VqWheel_AutoScrollInit(&record));
    CHECK(PumpUntil([&] { return Ended(); }));
    CHECK(calls == std::vector{VQWHEEL_HORIZONTAL, VQWHEEL_BACK, 4});
}

TEST_CASE_FIXTURE(AutoScroll, "auto-scroll ends when its target, or the window that holds that, is destroyed")
{
    const TestWindow frame;
    record.target = frame.AddChild(L"Static", 0, {0, 0, 300, 200});
    record.vertical = TRUE;
    REQUIRE(VqWheel_AutoScrollInit(&record));
    SUBCASE("the target")
    {
        DestroyWindow(record.target);
        Ticks(1);
    }
    SUBCASE("its frame")
    {
        DestroyWindow(frame);
    }
    CHECK(Ended());
}

TEST_CASE_FIXTURE(AutoScroll, "a caller that scrolls by itself gets just the origin mark, and the clicks on it")
{
    record.interactive = FALSE;
    CHECK_FALSE(VqWheel_AutoScrollInit(&record));
    record.horizontal = TRUE;
    REQUIRE(VqWheel_AutoScrollInit(&record));
    CHECK(record.originWindow == nullptr);
    CHECK(VqWheel_AutoScrollPtInOrigin(&record, 184, 134));
    CHECK_FALSE(VqWheel_AutoScrollPtInOrigin(&record, 216, 134));

    for (const int action : {VQORIGIN_CREATE, VQORIGIN_HIDE, VQORIGIN_SHOW})
    {
        VqWheel_AutoScrollOriginIcon(&record, action);
        CHECK(IsWindowVisible(record.originWindow) == (action != VQORIGIN_HIDE));
    }
    CHECK_FALSE(VqWheel_AutoScrollInProgress(&record));

    SendMessageW(record.originWindow, WM_RBUTTONDOWN, 0, MAKELPARAM(1, 2));
    MSG passedOn{};
    CHECK(PeekMessageW(&passedOn, window, WM_RBUTTONDOWN, WM_RBUTTONDOWN, PM_REMOVE));
    CHECK(PointFromLParam(passedOn.lParam) == POINT{185, 136});

    VqWheel_AutoScrollTerminate(&record);
    CHECK(Ended());
}
