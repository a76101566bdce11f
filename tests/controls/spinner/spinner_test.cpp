// The spinner: presses that become drags, held keys, drag spans and styles.
#include "support/drawing/cursors.h"
#include "tests/controls/value/rig.h"

using namespace value_tests;

namespace
{

// A subclass replaces this value, so comparing it with one read earlier shows whether a subclass
// is still installed.
LONG_PTR ProcOf(HWND window)
{
    return GetWindowLongPtrW(window, GWLP_WNDPROC);
}

struct BuddyRig : Rig
{
    // The frame and both members are ready before this body runs, so the edit exists and its own
    // procedure is on record when the two are bound.
    BuddyRig() : Rig(Kind::Spinner, Form::Window, VCS_VERTICAL | SNS_PLUSMINUS) { CHECK(Bind(window) == edit); }

    HWND Bind(HWND spinner) const
    {
        // The 16 ends up as the edit's text limit, which EM_GETLIMITTEXT reads back below. The
        // answer is the buddy that was taken.
        return reinterpret_cast<HWND>(SendMessageW(spinner, SNM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 16));
    }

    const HWND edit = frame.AddChild(L"EDIT", 0, {10, 20, 90, 42});
    // Must stay declared after the edit, because members are initialised in order of declaration.
    const LONG_PTR editProc = ProcOf(edit);
};

}  // namespace

TEST_CASE("spinner: without a thumb, a press that moves on becomes a drag")
{
    for (const Form form : kForms)
    {
        // The second has the style, but no room for a thumb.
        for (const auto& [style, length] : {std::pair{DWORD{0}, 40}, {SNS_THUMB, 15}})
        {
            Rig rig(Kind::Spinner, form, VCS_VERTICAL | style, {length, 21});
            const int middle = length / 2;
            // With this span the drag gives one value per pixel, counted from the middle: the
            // press steps 50 to 51, 6 pixels up make 57 and 30 make 81.
            rig.Send(SNM_SETDRAGSPAN, 0, 100);
            rig.Down({10, middle - 2});
            // Three pixels from the press are not yet a drag, so nothing follows the step; the
            // fourth, in the next move, starts one.
            rig.Move({10, middle - 5});
            CHECK(rig.Heard() == "9 0");
            rig.Move({10, middle - 6});
            CHECK(GetCursor() == VqGetUICursor(IDC_UI_DRAG_VERTICAL));
            rig.Move({10, middle - 30});
            rig.Up();
            // The numbers are scroll codes: 8 (SB_ENDSCROLL) closes the held press, 9 opens the
            // drag, 5 (SB_THUMBTRACK) follows it, and 4 (SB_THUMBPOSITION) gives the final value
            // before the closing 8.
            CHECK(rig.Heard() == "8 9 5:51 5:57 5:81 4:81 8");
            CHECK(GetFocus() == rig.frame);
        }
    }
}

TEST_CASE("spinner: a held key begins once")
{
    Rig rig(Kind::Spinner, Form::Window, VCS_VERTICAL);
    rig.Send(WM_KEYDOWN, VK_UP);
    // KF_REPEAT marks the key as already down, so this adds another step, 0, but no second 9.
    rig.Send(WM_KEYDOWN, VK_UP, MAKELPARAM(1, KF_REPEAT));
    rig.Send(WM_KEYUP, VK_UP);
    CHECK(rig.Heard() == "9 0 0 8");
    // The end of a scroll moves nothing, so the last argument, 77, comes back as it was.
    CHECK(Spinner_DefScrollProc(rig.frame, SB_ENDSCROLL, rig.window, 1, 0, 77) == 77);
}

TEST_CASE("spinner: a new drag span puts the reset value back in the middle")
{
    for (const Form form : kForms)
    {
        Rig rig(Kind::Spinner, form, SNS_THUMB);
        rig.SetRange(0, 40, 3);
        CHECK(rig.Send(VCM_SETRESET, 0, 7) == 7);
        rig.Send(SNM_SETDRAGSPAN, 0, 100);
        // Drops whatever the setup reported, so that the double-click stands alone.
        rig.Heard();
        rig.Mouse(WM_LBUTTONDBLCLK, {kSpinnerSize.cx / 2, 10});
        // The 7 set above is gone: the middle of 0 to 40 is 20.
        CHECK(rig.Heard() == "4:20");
    }
}

TEST_CASE("spinner: styles that move or turn the window")
{
    Rig rig(Kind::Spinner, Form::Window, VCS_VERTICAL | SNS_NUDGE, {20, 12});
    CHECK(ClientRect(rig.window) == RECT{0, 0, 13, 22});
    // One pixel above the place it was created at now belongs to the spinner, so the nudge has
    // moved it as well as resized it.
    CHECK(ChildWindowFromPoint(rig.frame, {Rig::kPlace.x, Rig::kPlace.y - 1}) == rig.window);
    rig.Click({10, 2});
    // Style 0 drops VCS_VERTICAL. The point that was on the upper arrow (code 0) is then on the
    // right one (code 1).
    rig.Send(SNM_SETSTYLE, 0, TRUE);
    rig.Click({10, 2});
    CHECK(rig.Heard() == "9 0 8 9 1 8");
}

TEST_CASE("spinner: an embedded instance leaves its host's size, style and children alone")
{
    Rig rig(Kind::Spinner, Form::Embedded);
    const HWND child = rig.frame.AddChild(L"STATIC", 0, {5, 5, 25, 25}, 98);
    const RECT before = WindowRect(child);
    // The instance gets the child's rectangle and the same 98, so a nudge applied as if to a
    // window of its own would show on the child or as a WM_SIZE for the host.
    SpinnerInst_Init(rig.Instance<SpinnerInst>(), SNS_NUDGE, &before, rig.frame, 98, nullptr, 0);
    MSG posted;
    CHECK_FALSE(PeekMessageW(&posted, rig.frame, WM_SIZE, WM_SIZE, PM_REMOVE));
    CHECK(WindowRect(child) == before);

    const LONG style = GetWindowLongW(rig.frame, GWL_STYLE);
    rig.Send(SNM_SETSTYLE, SNS_THUMB);
    // An embedded spinner takes no buddy, hence the 0.
    CHECK(rig.Send(SNM_SETBUDDY, reinterpret_cast<WPARAM>(child)) == 0);
    CHECK(GetWindowLongW(rig.frame, GWL_STYLE) == style);
}

TEST_CASE("spinner: a buddy edit lends its arrow keys and keeps the focus")
{
    BuddyRig rig;
    const RECT edit = WindowRect(rig.edit);
    CHECK(WindowRect(rig.window) == RECT{edit.right, edit.top, edit.right + 13, edit.bottom});
    // The spinner was created with SNS_PLUSMINUS; binding sets SNS_BUDDY and leaves that style
    // off.
    CHECK((GetWindowLongW(rig.window, GWL_STYLE) & (SNS_BUDDY | SNS_PLUSMINUS)) == SNS_BUDDY);
    CHECK(SendMessageW(rig.edit, EM_GETLIMITTEXT, 0, 0) == 16);
    SetWindowTextW(rig.edit, L"1234");
    // Setting the text also selects all four characters.
    CHECK(SendMessageW(rig.edit, EM_GETSEL, 0, 0) == MAKELONG(0, 4));

    SetFocus(rig.edit);
    for (const UINT key : {VK_UP, VK_LEFT, VK_HOME, VK_NEXT})
        SendMessageW(rig.edit, WM_KEYDOWN, key, 0);
    {
        // Scoped, so that Ctrl is up again before the key-up and the click.
        const HeldKeys ctrl(MK_CONTROL);
        SendMessageW(rig.edit, WM_KEYDOWN, VK_END, 0);
    }
    SendMessageW(rig.edit, WM_KEYUP, VK_UP, 0);
    // Up gives 0, Page Down 3 and Ctrl+End 7, each after a 9. Left and plain Home add nothing, and
    // the one key-up brings the 8.
    CHECK(rig.Heard() == "9 9 0 9 3 9 7 8");

    rig.Click({6, 3});
    // Ctrl+End left the value at 0, so one step up makes it 1.
    CHECK(rig.Value() == 1);
    CHECK(GetFocus() == rig.edit);
}

TEST_CASE("spinner: no subclass outlives the spinner or its buddy")
{
    // The test case runs anew for each subcase, so each starts with a freshly bound pair.
    BuddyRig rig;
    SUBCASE("the spinner goes first")
    {
        rig.Destroy();
        CHECK(ProcOf(rig.edit) == rig.editProc);
        CHECK_FALSE(GetPropW(rig.edit, L"SpinMeRound"));
        CHECK_FALSE(GetPropW(rig.edit, L"SpinMeLo"));
    }
    SUBCASE("the buddy goes first")
    {
        DestroyWindow(rig.edit);
        CHECK(rig.Send(SNM_GETBUDDY) == 0);
    }
    SUBCASE("another spinner takes the buddy")
    {
        const HWND second = rig.frame.AddChild(SPINNER_CLASS, VCS_VERTICAL, {});
        CHECK(rig.Bind(second) == rig.edit);
        CHECK(rig.Send(SNM_GETBUDDY) == 0);
        DestroyWindow(second);
        // The first spinner still lives here, but gave up its hold when the second took the edit.
        CHECK(ProcOf(rig.edit) == rig.editProc);
    }
    SUBCASE("someone has subclassed the buddy since")
    {
        const SUBCLASSPROC later =
            [](HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
                CALLBACK -> LRESULT { return message == WM_APP ? 1 : DefSubclassProc(edit, message, wParam, lParam); };
        // This subclass sits on top of the spinner's, so the old procedure cannot simply be
        // written back: messages must still pass through both layers after the spinner has gone.
        SetWindowSubclass(rig.edit, later, 0, 0);
        rig.Destroy();
        SendMessageW(rig.edit, WM_KEYDOWN, VK_UP, 0);
        SetWindowTextW(rig.edit, L"alive");
        CHECK(WindowText(rig.edit) == L"alive");
        CHECK(SendMessageW(rig.edit, WM_APP, 0, 0) == 1);
    }
}

TEST_CASE("spinner: arrows, glyphs and the pressed look")
{
    constexpr RECT kTop{3, 3, 18, 17}, kBottom{3, 23, 18, 37};
    SUBCASE("arrows")
    {
        Rig rig(Kind::Spinner, Form::Window, VCS_VERTICAL);
        const Snapshot idle(rig.window);
        // Colour 0 is black. The upper arrow is narrower at its top row than at its bottom row, so
        // it points up; the lower one is the reverse.
        CHECK(idle.Count(0, {3, 4, 18, 5}) < idle.Count(0, {3, 16, 18, 17}));
        CHECK(idle.Count(0, {3, 23, 18, 24}) > idle.Count(0, {3, 35, 18, 36}));
        rig.Down({10, 5});
        CHECK(Snapshot(rig.window).At(1, 10) == GetSysColor(COLOR_BTNSHADOW));
        rig.Up();
        CHECK(Snapshot(rig.window) == idle);
        EnableWindow(rig.window, FALSE);
        CHECK(Snapshot(rig.window).Count(0, kTop) == 0);
    }
    SUBCASE("minus and plus")
    {
        Rig rig(Kind::Spinner, Form::Window, VCS_VERTICAL | SNS_PLUSMINUS);
        CHECK(Snapshot(rig.window).Count(GetSysColor(COLOR_BTNTEXT), kTop) == 12);
        // Twenty pixels fit two crossing bars of 12 that share 4.
        CHECK(Snapshot(rig.window).Count(GetSysColor(COLOR_BTNTEXT), kBottom) == 20);
    }
}

TEST_CASE("spinner: the theme's parts and states")
{
    // Static, because a lambda used as a plain function pointer cannot capture a local.
    static std::string drawn;
    Rig rig(Kind::Spinner, Form::Window, SNS_THUMB);
    REQUIRE(rig.theme.Handle(XPTHEME_SCROLLBAR) == nullptr);
    rig.theme.DrawThemeBackground = [](HTHEME, HDC, int part, int state, const RECT*, const RECT*) WINAPI -> HRESULT {
        drawn += std::to_string(part) + "." + std::to_string(state) + " ";
        return S_OK;
    };
    const auto paint = [&] {
        drawn.clear();
        // The string is returned straight after this call, so the redraw has to be finished within
        // it.
        SendMessageW(rig.window, SNM_SETSTYLE, SNS_THUMB, TRUE);
        return drawn;
    };
    rig.theme.themed = TRUE;
    REQUIRE(rig.theme.Handle(XPTHEME_SCROLLBAR));
    // Part 1 is an arrow button and 2 the horizontal thumb. States 9 and 13 are the left and right
    // arrows at rest, 15 is the right one pressed, 12 and 16 are both disabled.
    CHECK(paint() == "1.9 1.13 2.1 ");
    rig.Down({35, 10});
    CHECK(paint() == "1.9 1.15 2.1 ");
    EnableWindow(rig.window, FALSE);
    CHECK(paint() == "1.12 1.16 2.4 ");
}
