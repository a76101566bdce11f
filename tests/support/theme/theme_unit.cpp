// Theme records: the process default, switching theming, following changes, and frame-control parts.
#include "support/kit/scope.h"
#include "support/theme/theme.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

#include <algorithm>

namespace
{

// The theme properties belong to the process.
struct Themes
{
    // A later check on theming means nothing unless the process is themed to begin with, so
    // REQUIRE ends the test here if it is not.
    Themes()
    {
        REQUIRE(XPTheme_Initialize(&keeper, window, TRUE) == S_OK);
        REQUIRE(keeper.themed);
        properties = keeper.GetThemeAppProperties();
    }

    // A test may leave theming switched off for the whole process, so the saved flags go back. The
    // body runs before the members are destroyed, while keeper can still make the call.
    ~Themes() { keeper.SetThemeAppProperties(properties); }

    // Declared before keeper, so the window exists before the record that is given it and is
    // destroyed after it.
    TestWindow window;
    ScopedTheme keeper;
    DWORD properties;
};

// Global because the drawing callback has no context argument through which to return what it saw.
std::pair<int, int> g_drawn;

HRESULT WINAPI NotePartAndState(HTHEME, HDC, int part, int state, const RECT*, const RECT*)
{
    // S_FALSE differs from the usual S_OK, so a caller that returns it must have passed on this
    // function's result.
    g_drawn = {part, state};
    return S_FALSE;
}

}  // namespace

TEST_CASE_FIXTURE(Themes, "the process default never outlives its record")
{
    {
        ScopedTheme first, second;
        XPTheme_Initialize(&first, window, TRUE);
        XPTheme_Initialize(&second, window, TRUE);
        // The second record took over as default, so cleaning up the first gives null, while a
        // null argument is answered with the second.
        CHECK(XPTheme_Cleanup(&first) == nullptr);
        CHECK(first.module == nullptr);
        CHECK(XPTheme_Cleanup(nullptr) == &second);
        CHECK(&CurrentTheme() == &second);
    }
    // Keeper was initialised the same way, yet it does not become the default again when the newer
    // record is destroyed.
    CHECK(XPTheme_GetDefault() == nullptr);
    CHECK(&CurrentTheme() == &LibraryTheme());
    CHECK(XPTheme_Handle_WM_THEMECHANGED(nullptr, window) == 0);
}

TEST_CASE_FIXTURE(Themes, "a record can switch theming off and on, and the others follow at the next theme change")
{
    ScopedTheme theme;
    CHECK(XPTheme_Initialize(&theme, window, FALSE) == S_OK);
    CHECK_FALSE(theme.themed);
    CHECK(theme.GetThemeAppProperties() == 0);
    // Keeper learns of the switch only here. It then gives up its handles, and the count shows
    // that every slot is null.
    XPTheme_Handle_WM_THEMECHANGED(&keeper, window);
    CHECK_FALSE(keeper.themed);
    CHECK(std::ranges::count(keeper.handles, nullptr) == XPTHEME_CLASS_COUNT);

    theme.enabled = TRUE;
    XPTheme_Initialize(&theme, window, FALSE);
    CHECK(theme.Handle(XPTHEME_HEADER));
    // 7 is the three STAP_ALLOW flags together, 1 + 2 + 4.
    CHECK(theme.GetThemeAppProperties() == 7);
    XPTheme_Handle_WM_THEMECHANGED(&keeper, window);
    CHECK(keeper.Handle(XPTHEME_SCROLLBAR));
}

TEST_CASE_FIXTURE(Themes, "the record that controls fall back on follows theme changes, default or not")
{
    XPTheme_Initialize(&LibraryTheme(), window, TRUE);
    {
        ScopedTheme page;
        XPTheme_Initialize(&page, window, TRUE);
        page.SetThemeAppProperties(0);
        // This one message must reach both the default record, page, and the library's, which is
        // current again after page is gone.
        XPTheme_Handle_WM_THEMECHANGED(nullptr, window);
        CHECK_FALSE(page.themed);
    }
    CHECK_FALSE(CurrentTheme().themed);

    keeper.SetThemeAppProperties(properties);
    XPTheme_Handle_WM_THEMECHANGED(nullptr, window);
    CHECK(CurrentTheme().themed);

    CHECK(XPTheme_Default(TRUE));
    CHECK(CurrentTheme().enabled);
    CHECK(CurrentTheme().module == nullptr);
}

TEST_CASE_FIXTURE(Themes, "frame-control flags become a button part and state")
{
    const ScopedValue spy(keeper.DrawThemeBackground, &NotePartAndState);
    // Part 3 is the check box and 2 the radio button. States run normal 1, pressed 3, disabled 4,
    // and a check adds 4, so checked and pushed is 7. Inactive wins over pushed. DFCS_BUTTONCHECK
    // is 0, so flags without a button type mean a check box.
    const std::pair<UINT, std::pair<int, int>> cases[] = {
        {DFCS_BUTTONCHECK, {3, 1}},
        {DFCS_BUTTONRADIO | DFCS_PUSHED, {2, 3}},
        {DFCS_CHECKED, {3, 5}},
        {DFCS_CHECKED | DFCS_PUSHED, {3, 7}},
        {DFCS_INACTIVE | DFCS_PUSHED, {3, 4}},
        {DFCS_INACTIVE | DFCS_CHECKED, {3, 8}},
    };
    for (const auto& [flags, drawn] : cases)
    {
        CAPTURE(flags);
        const RECT rect{};
        CHECK(XPTheme_DrawFrameControl(nullptr, &rect, flags) == S_FALSE);
        CHECK(g_drawn == drawn);
    }
}
