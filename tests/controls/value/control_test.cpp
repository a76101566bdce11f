// What the three value controls do alike, as windows and as embedded instances.
#include "tests/controls/value/rig.h"

using namespace value_tests;

namespace
{

// Runs the same checks on spinner, fader and trackbar, mostly both as a window and as an instance
// embedded in a host. The rig feeds in the input and notes what the owner hears: numbers are
// scroll bar codes, with 9 at the start of a press and 8 at the end, and a number after a colon is
// the value. Asking for the notes empties them. Most tests start from the value 50 in the range 0
// to 100, and Thumb and Middle turn values into points.
constexpr DWORD kHorizontal = 0;
constexpr DWORD kVertical = VCS_VERTICAL;

// Runs the check on a new control of each form, a spinner with a thumb.
void InBothForms(Kind kind, DWORD style, const std::function<void(Rig&)>& check)
{
    for (const Form form : kForms)
    {
        CAPTURE(kind);
        CAPTURE(form);
        CAPTURE(style);
        Rig rig(kind, form, style | (kind == Kind::Spinner ? SNS_THUMB : 0));
        // Sets the spinner to 100 pixels for its range, without which the expected values below
        // would hold for the sliders alone.
        if (kind == Kind::Spinner)
            rig.Send(SNM_SETDRAGSPAN, 0, 100);
        check(rig);
    }
}

// Where the value 50 of 0..100 is, along either axis. All three then move one unit for each pixel.
int Middle(Kind kind)
{
    return (kind == Kind::Spinner ? kSpinnerSize : kind == Kind::Fader ? kFaderSize : kTrackbarSize).cx / 2;
}

// The point that lies `units` higher on the scale than the middle.
POINT Thumb(Kind kind, DWORD style, int units = 0)
{
    // Upright controls grow upwards while y grows downwards, so 20 units more means 20 pixels
    // less.
    return style & kVertical ? POINT{10, Middle(kind) - units} : POINT{Middle(kind) + units, 10};
}

GUITHREADINFO ThreadInfo()
{
    // The size has to be filled in first, or the call fails and the caret fields stay empty.
    GUITHREADINFO info{sizeof info};
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return info;
}

}  // namespace

TEST_CASE("value controls: a new range clamps the value and moves the reset value")
{
    const struct
    {
        // The reset value is 0 if the range crosses zero and its middle if both ends lie on one
        // side. For -30 to -11 the middle is -20.5, which the spinner takes as -21 and the sliders
        // as -20. The last two rows have ends whose sum does not fit in an int.
        int minimum, maximum, value, spinnerReset, sliderReset;
    } cases[] = {
        {-100, 100, 50, 0, 0},
        {-100, 0, 0, -100, -100},
        {10, 20, 20, 15, 15},
        {-30, -11, -11, -21, -20},
        {1, INT_MAX, 50, 1 << 30, 1 << 30},
        {INT_MIN, -2, -2, -(1 << 30) - 1, -(1 << 30) - 1},
    };
    for (const Kind kind : kKinds)
    {
        Rig rig(kind, Form::Embedded, SNS_THUMB);
        for (const auto& c : cases)
        {
            CAPTURE(kind);
            CAPTURE(c.minimum);
            // Every case starts from the same range, so the value is clamped from 50 each time.
            rig.SetRange(0, 100, 50);
            rig.Send(VCM_SETMIN, 0, c.minimum);
            rig.Send(VCM_SETMAX, 0, c.maximum);
            CHECK(rig.Value() == c.value);
            // Brings a slider's thumb to the start, where the double-click at 7 finds it. A
            // spinner's thumb is always in the middle.
            rig.Send(VCM_SETVALUE, 0, c.minimum);
            rig.Mouse(WM_LBUTTONDBLCLK, {kind == Kind::Spinner ? Middle(kind) : 7, 10});
            CHECK(rig.Heard() == "4:" + std::to_string(kind == Kind::Spinner ? c.spinnerReset : c.sliderReset));
        }
        // The low word is the minimum, 10, and the high word is a signed maximum, 0xFFF6 = -10. A
        // reversed range is kept as it is: 9 is below the minimum and becomes 10, while 11 is
        // above the maximum and becomes -10.
        rig.Send(VCM_SETRANGE, 0, static_cast<LPARAM>(0xFFF6000A));
        CHECK(rig.Send(VCM_GETMIN) == 10);
        CHECK(rig.Send(VCM_GETMAX) == -10);
        CHECK(rig.Send(VCM_SETRESET, 0, 9) == 10);
        CHECK(rig.Send(VCM_SETRESET, 0, 11) == -10);
        // The fader alone returns a value beyond its range unclamped.
        CHECK(rig.Send(VCM_SETVALUE, 0, 500) == (kind == Kind::Fader ? 500 : -10));
    }
}

TEST_CASE("value controls: presses beside the thumb")
{
    const struct
    {
        Kind kind;
        DWORD style;
        POINT point;
        std::string heard;
        int value;
    } cases[] = {
        {Kind::Spinner, kHorizontal, {5, 10}, "9 0 8", 49},
        {Kind::Spinner, kHorizontal, {23, 10}, "9 1 8", 51},
        {Kind::Spinner, kVertical, {10, 16}, "9 0 8", 51},
        {Kind::Spinner, kVertical, {10, 35}, "9 1 8", 49},
        {Kind::Spinner, kVertical, {30, 35}, "", 50},
        {Kind::Fader, kHorizontal, {20, 10}, "9 3 8", 40},
        {Kind::Fader, kHorizontal, {100, 10}, "9 2 8", 60},
        {Kind::Fader, kHorizontal, {20, 2}, "9 1 8", 49},
        {Kind::Fader, kVertical, {10, 20}, "9 2 8", 60},
        {Kind::Fader, kVertical | FDS_SELFSTEP, {2, 20}, "9 0 8", 51},
        {Kind::Fader, kVertical | WS_DISABLED, {10, 20}, "", 50},
        {Kind::Trackbar, kHorizontal, {100, 10}, "9 3 8", 60},
        {Kind::Trackbar, kHorizontal, {20, 10}, "9 2 8", 40},
        {Kind::Trackbar, kVertical, {10, 20}, "9 2 8", 60},
        {Kind::Trackbar, kVertical, {2, 20}, "", 50},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.point);
        InBothForms(c.kind, c.style, [&](Rig& rig) {
            rig.Click(c.point);
            CHECK(rig.Heard() == c.heard);
            CHECK(rig.Value() == c.value);
            CHECK_FALSE(GetCapture());
        });
    }
}

TEST_CASE("value controls: dragging the thumb")
{
    for (const Kind kind : kKinds)
    {
        for (const DWORD style : {kHorizontal, kVertical})
        {
            InBothForms(kind, style, [&](Rig& rig) {
                rig.Down(Thumb(kind, style));
                CHECK(GetCapture() == rig.Host());
                // The second 20 changes nothing and is not reported. Both 70 and 90 would pass the
                // end, so 100 is reported once, and -15 gives 35.
                for (const int units : {20, 20, 70, 90, -15})
                    rig.Move(Thumb(kind, style, units));
                // Keys other than Escape are ignored during a drag, so Home leaves no trace.
                rig.Key(VK_HOME);
                rig.Up();
                CHECK(rig.Heard() == "9 5:50 5:70 5:100 5:35 4:35 8");

                // The first drag ended at 35, and the middle is the thumb's place only at 50.
                rig.Send(VCM_SETVALUE, TRUE, 50);
                rig.Down(Thumb(kind, style));
                rig.Move(Thumb(kind, style, 20));
                rig.Key(VK_ESCAPE);
                rig.Up();
                // Escape brings back the value from before the press. Only the spinner also
                // reports it as a step of the drag, with a second 5:50.
                CHECK(rig.Heard() == (kind == Kind::Spinner ? "9 5:50 5:70 5:50 4:50 8"s : "9 5:50 5:70 4:50 8"s));
                CHECK(rig.Value() == 50);

                // A click that does not move keeps a value that lies between two pixels.
                rig.SetRange(0, 10000, 5003);
                // One pixel is worth 100 units here, so computing the value from the pointer would
                // lose the 5003.
                rig.Down(Thumb(kind, style, 1));
                rig.Move(Thumb(kind, style, 1));
                rig.Up();
                CHECK(rig.Heard() == "9 5:5003 4:5003 8");
            });
        }
    }
}

TEST_CASE("value controls: a fine drag moves half a unit for each pixel and keeps the cursor on the thumb")
{
    for (const Kind kind : kKinds)
    {
        InBothForms(kind, kVertical, [&](Rig& rig) {
            rig.Down(Thumb(kind, kVertical));
            // Seven pixels are worth 3.5 units, which makes 54. The cursor is then put back to 4
            // units above the middle, where the thumb really is.
            rig.Move(Thumb(kind, kVertical, 7), MK_CONTROL);
            CHECK(rig.Cursor() == Thumb(kind, kVertical, 4));
            // Moving the cursor causes a mouse move of its own, and that one must not count as a
            // further drag.
            rig.Move(rig.Cursor(), MK_CONTROL);
            // The right button slows the drag as Ctrl does: from 4 down to 2 is two pixels, or one
            // unit, so 53.
            rig.Move(Thumb(kind, kVertical, 2), MK_RBUTTON);
            rig.Up();
            CHECK(rig.Heard() == "9 5:50 5:54 5:53 4:53 8");
        });
    }
}

TEST_CASE("value controls: keys")
{
    const struct
    {
        Kind kind;
        DWORD style;
        std::string heard;
    } cases[] = {
        {Kind::Spinner, kHorizontal, "9 2 8 9 3 8 9 0 8 9 0 8 9 1 8 9 1 8 9 7 8 9 6 8 4:30"},
        {Kind::Fader, kHorizontal, "2 8 3 8 1 8 0 8 0 8 1 8 7 8 6 8 1 8 0 8 n-102 4:30"},
        {Kind::Trackbar, kVertical, "2 8 3 8 0 8 0 8 1 8 1 8 7 8 6 8 0 8 1 8 n-102 4:30"},
        {Kind::Trackbar, kHorizontal, "3 8 2 8 0 8 1 8 1 8 0 8 7 8 6 8 0 8 1 8 n-102 4:30"},
        {Kind::Trackbar, WS_DISABLED, ""},
    };
    constexpr UINT kKeys[] = {VK_PRIOR, VK_NEXT, VK_LEFT, VK_UP,      VK_RIGHT, VK_DOWN, VK_END,
                              VK_HOME,  VK_F3,   VK_F9,   VK_NUMPAD5, VK_CLEAR, 'L',     '3'};
    for (const auto& c : cases)
    {
        InBothForms(c.kind, c.style, [&](Rig& rig) {
            for (const UINT key : kKeys)
                rig.Key(key);
            CHECK(rig.Heard() == c.heard);
        });
    }
}

TEST_CASE("value controls: a digit key sets its tenths of the range")
{
    const struct
    {
        int minimum, maximum;
        UINT key;
        int value;
    } cases[] = {
        {-100, 100, '5', 0},
        {0, 10, '9', 9},
        {0, 10, '0', 0},
        {-30, -11, '5', -21},
        {INT_MIN, INT_MAX, '5', -1},
        {0, INT_MAX, '9', 1932735282},
    };
    for (const Kind kind : kKinds)
    {
        InBothForms(kind, kHorizontal, [&](Rig& rig) {
            for (const auto& c : cases)
            {
                CAPTURE(c.minimum);
                rig.SetRange(c.minimum, c.maximum, c.maximum);
                // Drops anything noted while the range was set, so that only the key's report is
                // compared.
                rig.Heard();
                rig.Key(c.key);
                // A window's scroll message carries the low word alone.
                CHECK(rig.Heard() == "4:" + std::to_string(rig.window ? static_cast<short>(c.value) : c.value));
                CHECK(rig.Value() == c.value);
            }
        });
    }
}

TEST_CASE("value controls: Home stops at zero first, except on a trackbar")
{
    for (const Kind kind : kKinds)
    {
        InBothForms(kind, kVertical, [&](Rig& rig) {
            rig.SetRange(-50, 50, -20);
            rig.Key(VK_HOME);
            // On its way from -20 to 50 the value would pass zero, so spinner and fader stop
            // there. The trackbar goes straight to the end.
            CHECK(rig.Value() == (kind == Kind::Trackbar ? 50 : 0));
            const HeldKeys ctrl(MK_CONTROL);
            // With Ctrl held, zero no longer stops the key.
            rig.Key(VK_HOME);
            CHECK(rig.Value() == 50);
        });
    }
}

TEST_CASE("value controls: the wheel")
{
    const struct
    {
        Kind kind;
        DWORD style;
        short delta;
        WORD keys;
        std::string heard;
        int value;
    } cases[] = {
        {Kind::Spinner, kVertical, 250, 0, "9 2 2 8", 70}, {Kind::Spinner, kVertical, -120, MK_CONTROL, "9 1 8", 49},
        {Kind::Fader, kVertical, 60, 0, "4:55", 55},       {Kind::Fader, kHorizontal, -240, MK_CONTROL, "4:48", 48},
        {Kind::Trackbar, kVertical, 120, 0, "2 8", 60},    {Kind::Trackbar, kHorizontal, 120, MK_CONTROL, "1 8", 51},
        {Kind::Trackbar, kHorizontal, -119, 0, "8", 50},   {Kind::Trackbar, WS_DISABLED, 120, 0, "", 50},
    };
    for (const auto& c : cases)
    {
        InBothForms(c.kind, c.style, [&](Rig& rig) {
            // The result is the same for a disabled control, though its value stays and nothing is
            // reported.
            CHECK(rig.Send(WM_MOUSEWHEEL, MAKEWPARAM(c.keys, c.delta)) == 105);
            CHECK(rig.Heard() == c.heard);
            CHECK(rig.Value() == c.value);
        });
    }
}

TEST_CASE("value controls: a held press repeats only while the pointer is on its part")
{
    InBothForms(Kind::Spinner, kHorizontal, [](Rig& rig) {
        const auto tickAt = [&](POINT point) {
            rig.PutCursor(point);
            MSG tick{};
            // Only timers are taken from the queue, so each tick is counted. It carries the pointer's position.
            PostMessageW(rig.Host(), WM_TIMER, VALUE_REPEAT_TIMER, 0);
            // Taking out timer messages alone leaves any mouse move in the queue, where it cannot
            // disturb the press.
            PeekMessageW(&tick, rig.Host(), WM_TIMER, WM_TIMER, PM_REMOVE);
            DispatchMessageW(&tick);
        };
        rig.Down({35, 10});
        tickAt({35, 10});
        // The press makes 51 and the first tick 52. This tick finds the pointer on the other
        // button and adds nothing.
        tickAt({5, 10});
        CHECK(rig.Value() == 52);
        rig.PutCursor({35, 10});
        // Back on its part, the press goes on by the control's real timer, with no ticks sent by
        // hand.
        CHECK(PumpUntil([&] { return rig.Value() > 53; }));
        rig.Up();
        CHECK_FALSE(KillTimer(rig.Host(), VALUE_REPEAT_TIMER));
    });
}

TEST_CASE("value controls: cancelling or losing the capture ends a press, once")
{
    for (const Kind kind : kKinds)
    {
        InBothForms(kind, kHorizontal, [&](Rig& rig) {
            rig.Down(Thumb(kind, kHorizontal));
            // Cancelling gives up the capture, which brings a second message that ends a press.
            // The closing 4:50 8 must still come only once.
            rig.Send(WM_CANCELMODE);
            rig.Down(Thumb(kind, kHorizontal));
            ReleaseCapture();
            CHECK(rig.Heard() == "9 5:50 4:50 8 9 5:50 4:50 8");
            rig.Move(Thumb(kind, kHorizontal, 9));
            rig.Up();
            CHECK(rig.Heard() == "");
        });
    }
}

TEST_CASE("value controls: notices, focus and the caret")
{
    for (const auto& [kind, notices] :
         {std::pair{Kind::Spinner, SNS_NOTICES}, {Kind::Fader, FDS_NOTICES}, {Kind::Trackbar, TKS_NOTICES}})
    {
        InBothForms(kind, notices, [&](Rig& rig) {
            // A window gets the focus from the press itself, but an instance has none of its own
            // and must be told by its host.
            if (!rig.window)
                rig.Send(WM_SETFOCUS);
            rig.Down(Thumb(kind, kHorizontal));
            // During a drag the window claims all keys, so that a dialog does not take Escape for
            // itself. Afterwards arrows and characters are enough. An instance leaves the question
            // at 0.
            CHECK(rig.Send(WM_GETDLGCODE) == (rig.window ? DLGC_WANTALLKEYS : 0));
            rig.Up();
            CHECK(rig.Send(WM_GETDLGCODE) == (rig.window ? DLGC_WANTARROWS | DLGC_WANTCHARS : 0));
            CHECK(Contains(ThreadInfo().rcCaret, rig.InHost(Thumb(kind, kHorizontal))));
            if (rig.window)
                SetFocus(rig.frame);
            else
                rig.Send(WM_KILLFOCUS);
            // The focus notes come before the press and c4 after it. When the focus goes, a window
            // sends the standard NM_KILLFOCUS, -8, in place of c2.
            CHECK(rig.Heard() == "c1 c3 9 5:50 4:50 8 c4 "s + (rig.window ? "n-8" : "c2"));
            CHECK_FALSE(ThreadInfo().hwndCaret);
        });
    }
}

TEST_CASE("value controls: an owner may destroy the control while it reports")
{
    // The trackbar is left out, as a press so near its edge does nothing.
    for (const Kind kind : {Kind::Spinner, Kind::Fader})
    {
        for (const UINT fatalCode : {SB_BEGINSCROLL, UINT{SB_LINEDOWN}})
        {
            InBothForms(kind, kVertical, [&](Rig& rig) {
                rig.onScroll = [&](UINT code) {
                    if (code == fatalCode)
                        rig.Destroy();
                };
                // Three pixels before the lower end a press steps down, so both fatal codes can
                // come up: 9 first, then 1.
                rig.Down({2, 2 * Middle(kind) - 3});
                CHECK_FALSE(GetCapture());
                CHECK_FALSE(KillTimer(rig.Host(), VALUE_REPEAT_TIMER));
                rig.Up();
                // Nothing may follow the fatal code, not even the closing 8. A window still loses
                // the focus as it is destroyed, hence the n-8.
                CHECK(rig.Heard() == (fatalCode == SB_BEGINSCROLL ? "9"s : "9 1"s) + (rig.window ? " n-8" : ""));
            });
        }
    }
}

TEST_CASE("value controls: a caret that the host has hidden stays hidden as the thumb moves")
{
    Rig rig(Kind::Trackbar, Form::Embedded);
    rig.Send(WM_SETFOCUS);
    HideCaret(rig.frame);
    const Snapshot hidden(rig.frame);
    // The value is set without redrawing, so the caret alone could change the picture. Its
    // position moves by 40 all the same.
    rig.Send(VCM_SETVALUE, FALSE, 90);
    CHECK(Contains(ThreadInfo().rcCaret, rig.InHost(Thumb(Kind::Trackbar, kHorizontal, 40))));
    CHECK(Snapshot(rig.frame) == hidden);
    // Showing the caret once balances the single HideCaret, so it must appear now. This proves
    // that the control did not change the hide count.
    ShowCaret(rig.frame);
    CHECK_FALSE(Snapshot(rig.frame) == hidden);
}

TEST_CASE("value controls: the right button opens no menu during a drag")
{
    for (const Kind kind : kKinds)
    {
        Rig rig(kind, Form::Window, SNS_THUMB);
        rig.Down(Thumb(kind, kHorizontal));
        rig.Mouse(WM_RBUTTONDOWN, {1, 1}, MK_LBUTTON | MK_RBUTTON);
        if (kind == Kind::Fader)
            rig.Up();  // It remembers the right button beyond the drag.
        // For spinner and trackbar the drag is still on here, and the later Up ends it. For the
        // fader that second Up finds nothing to end.
        rig.Mouse(WM_RBUTTONUP, {1, 1});
        rig.Up();
        CHECK(rig.Heard() == "9 5:50 4:50 8");
        // The same click without a drag does open the menu, so the silence above comes from the
        // drag.
        rig.Mouse(WM_RBUTTONDOWN, {1, 1}, MK_RBUTTON);
        rig.Mouse(WM_RBUTTONUP, {1, 1});
        CHECK(rig.Heard() == "menu");
    }
}
