// Placing windows on the desktop: centring, work areas, popups and saved placements.
#include "support/kit/handle.h"
#include "support/monitor/placement.h"
#include "tests/fixtures/test.h"

namespace
{

RECT WorkArea()
{
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

RECT Box(int x, int y, int width = 100, int height = 60)
{
    return {x, y, x + width, y + height};
}

UniqueWindow Plain(DWORD style, const RECT& place, HWND parent = nullptr)
{
    return UniqueWindow(CreateWindowExW(0, L"Static", nullptr, style, place.left, place.top, Width(place),
                                        Height(place), parent, nullptr, nullptr, nullptr));
}

}  // namespace

TEST_CASE("a window is centred on its reference and kept on the desktop")
{
    const UniqueWindow owner = Plain(WS_POPUP | WS_VSCROLL, Box(200, 100, 400, 300));
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const RECT area = WorkArea();
    const struct
    {
        DWORD style;
        HWND reference;
        POINT point;
        UINT flags;
        POINT topLeft;
    } cases[] = {
        {WS_POPUP,
         nullptr,
         {},
         VQCENTER_UPPER_THIRD,
         {(GetSystemMetrics(SM_CXSCREEN) - 100) / 2, GetSystemMetrics(SM_CYSCREEN) / 3 - 20}},
        {WS_POPUP, nullptr, {}, VQCENTER_PARENT | VQCENTER_UPPER_THIRD, {350, 180}},
        {WS_POPUP, owner.Get(), {}, VQCENTER_CLIENT, {200 + (300 - bar) / 2, 220}},
        {WS_POPUP, nullptr, {300, 200}, VQCENTER_ON_POINT, {250, 170}},
        {WS_POPUP, nullptr, {area.left, area.top}, VQCENTER_ON_POINT, {area.left, area.top}},
        {WS_CHILD, nullptr, {}, VQCENTER_PARENT, {350, 220}},
        {WS_CHILD, nullptr, {220, 120}, VQCENTER_ON_POINT, {170, 90}},
    };
    for (const auto& c : cases)
    {
        CAPTURE(&c - cases);
        const UniqueWindow window = Plain(c.style, Box(0, 0), owner.Get());
        VqWndCenter(window.Get(), c.reference, &c.point, c.flags);
        CHECK(WindowRect(window.Get()) == Box(c.topLeft.x, c.topLeft.y));
    }
}

TEST_CASE("a rectangle is moved into the work area, and keeps its size")
{
    const RECT area = WorkArea();
    const int left = area.left + 10, top = area.top + 20;
    const std::pair<RECT, RECT> cases[] = {
        {Box(200, 200), Box(200, 200)},
        {Box(area.right - 50, 200), Box(area.right - 110, 200)},
        {Box(-9000, 9000), Box(left, area.bottom - 80)},
        {Box(200, 200, 9000, 9000), Box(left, top, 9000, 9000)},
    };
    for (auto [rect, forced] : cases)
    {
        VqForceRectOntoDesktop(&rect, 10, 20);
        CHECK(rect == forced);
    }
}

TEST_CASE("a popup opens toward the middle of the monitor")
{
    const RECT area = WorkArea();
    const RECT corner = Box(area.right - 150, area.bottom - 100);
    const std::pair<RECT, RECT> cases[] = {
        {Box(100, 100), Box(200, 160)},
        {corner, Offset(corner, -100, -60)},
        {Box(area.left, 100, Width(area) - 20), Box(area.right - 105, 160)},
    };
    for (const auto& [anchor, placed] : cases)
    {
        RECT popup = Box(0, 0);
        VqForcePopupRectOntoDesktop(&popup, &anchor, 5, 5);
        CHECK(popup == placed);
    }
}

TEST_CASE("a saved placement is moved only when its caption is out of reach")
{
    const int grip = GetSystemMetrics(SM_CYSMCAPTION) / 2;
    const RECT area = WorkArea();
    const std::pair<RECT, RECT> cases[] = {
        {Box(grip - 100, 200), Box(grip - 100, 200)},
        {Box(grip - 101, 200), Box(area.left, 200)},
        {Box(200, -40), Box(200, area.top)},
    };
    for (const auto& [saved, fixed] : cases)
    {
        WINDOWPLACEMENT placement{.showCmd = SW_SHOWMINIMIZED, .rcNormalPosition = saved};
        VqFixWindowPlacement(&placement);
        CHECK(placement.showCmd == SW_SHOWNORMAL);
        CHECK(placement.rcNormalPosition == fixed);
    }
}
