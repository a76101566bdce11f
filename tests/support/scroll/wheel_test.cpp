// The mouse wheel: notches as scroll messages, passing it on, and the mouse driver's exceptions.
#include "support/kit/scope.h"
#include "support/scroll/wheel.h"
#include "tests/fixtures/input.h"
#include "tests/fixtures/registry.h"
#include "tests/fixtures/test.h"
#include "tests/support/scroll/scrolling_window.h"

TEST_CASE("a notch becomes scroll messages on the bar that suits the window")
{
    UINT usualLines = 0;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &usualLines, 0);
    const ScopeExit restore([&] { SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, usualLines, nullptr, 0); });

    constexpr int kAuto = VQWHEEL_DEFAULT;
    const struct
    {
        bool horizontal, vertical, shift;
        UINT lines;
        int bar, direction, count;
        std::string steps;
    } cases[] = {
        {true, true, false, 3, VQWHEEL_VERTICAL, VQWHEEL_BACK, 7, "UUUUU"},
        {true, true, false, 3, VQWHEEL_HORIZONTAL, VQWHEEL_BACK, -1, "LLLLL"},
        {true, true, false, 3, VQWHEEL_VERTICAL, VQWHEEL_BACK, 0, ""},
        {true, true, false, 6, kAuto, VQWHEEL_FORWARD, kAuto, "DDDDDD"},
        {true, true, false, 0, kAuto, VQWHEEL_FORWARD, kAuto, "DDD"},
        {true, true, false, WHEEL_PAGESCROLL, kAuto, VQWHEEL_FORWARD, kAuto, "P"},
        {true, true, true, 3, kAuto, VQWHEEL_FORWARD, kAuto, "R"},
        {false, true, true, 2, kAuto, VQWHEEL_FORWARD, kAuto, "DD"},
        {true, false, false, 3, kAuto, VQWHEEL_BACK, kAuto, "L"},
        {false, false, false, 3, kAuto, VQWHEEL_BACK, kAuto, ""},
    };
    for (const auto& c : cases)
    {
        CAPTURE(&c - cases);
        const ScrollingWindow window(c.horizontal, c.vertical);
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, c.lines, nullptr, 0);
        const HeldKeys held(c.shift ? MK_SHIFT : 0);
        CHECK(VqWheel_ScrollWindow(window, c.bar, c.direction, c.count) == std::ssize(c.steps));
        CHECK(window.steps == c.steps);
    }
}

TEST_CASE("the focused window passes the wheel to the one under the pointer, once")
{
    ScrollingWindow hovered;
    const HWND focused = hovered.AddChild(L"Edit", 0, {0, 0, 50, 20}, 77);
    SetFocus(focused);
    const auto at = [&](int x, int y) { return MAKELPARAM(OnScreen(hovered, {x, y}).x, OnScreen(hovered, {x, y}).y); };
    constexpr WPARAM kNotch = WHEEL_DELTA << 16;

    std::vector<WPARAM> received;
    hovered.onMessage = [&](UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_MOUSEWHEEL)
            return {};
        received.push_back(wParam);
        CHECK_FALSE(VqWheel_PassToHover(focused, kNotch, lParam));
        return 0;
    };

    CHECK_FALSE(VqWheel_PassToHover(focused, kNotch, at(5, 5)));
    CHECK_FALSE(VqWheel_PassToHover(focused, kNotch | VQWHEEL_PASSED_ON, at(100, 100)));
    CHECK_FALSE(VqWheel_PassToHover(hovered, kNotch, at(5, 5)));
    SetCapture(focused);
    CHECK_FALSE(VqWheel_PassToHover(focused, kNotch, at(100, 100)));
    ReleaseCapture();
    VqWheel_UpdatePrefs(0);
    CHECK_FALSE(VqWheel_PassToHover(focused, kNotch, at(100, 100)));
    VqWheel_UpdatePrefs(1);
    CHECK(VqWheel_PassToHover(focused, kNotch, at(100, 100)));
    CHECK(received == std::vector{kNotch | VQWHEEL_PASSED_ON});
    EnableWindow(hovered, FALSE);
    CHECK(VqWheel_PassToHover(focused, kNotch, at(100, 100)));
    EnableWindow(hovered, TRUE);
    CHECK(received.size() == 1);

    int id = 0;
    CHECK(VqWheel_GetControlWindow(kNotch, at(5, 5), &id) == nullptr);
    CHECK(VqWheel_GetControlWindow(kNotch | VQWHEEL_FROM_CHILD, at(5, 5), &id) == focused);
    CHECK(id == 77);
}

TEST_CASE("the program joins the mouse driver's exceptions once, after the last entry")
{
    const std::wstring list = L"Control Panel\\Microsoft Input Devices\\Mouse\\Exceptions";
    const ScopeExit remove([&] { RegDeleteTreeW(HKEY_CURRENT_USER, list.c_str()); });
    for (const wchar_t* other : {L"\\1004", L"\\2500"})
        StoreText(HKEY_CURRENT_USER, list + other, L"Filename", L"other.exe");

    CHECK(VqWheel_Initialize(nullptr, 1) == ERROR_SUCCESS);
    for (int run = 0; run < 2; ++run)
        CHECK(VqWheel_ExcludeIntelliPointScrolling() == ERROR_SUCCESS);
    CHECK(StoredText(HKEY_CURRENT_USER, list + L"\\1005", L"Filename") == L"support_test.exe");
    CHECK(StoredText(HKEY_CURRENT_USER, list + L"\\1005", L"Description") == L"Orva Application");
    CHECK(StoredNumber(HKEY_CURRENT_USER, list + L"\\1005", L"Version") == 0xFFFFFFFF);
    CHECK_FALSE(KeyExists(HKEY_CURRENT_USER, list + L"\\1006"));
}
