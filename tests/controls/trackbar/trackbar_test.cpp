// The trackbar: the thumb's place, the fill and its ticks, the classic look and repainting.
#include "tests/controls/value/rig.h"

using namespace value_tests;

// Checks the trackbar's geometry against rectangles and pixel counts worked out by hand, then its
// drawing, its repainting and the keys it passes on. The numbers hang together: the thumb is 12
// pixels long and travels 100, so its middle lies 6 pixels beyond its offset on the track.
TEST_CASE("trackbar: where the thumb lies")
{
    const struct
    {
        DWORD style;
        int maximum;
        int value;
        RECT thumb;
    } cases[] = {
        {0, 100, 0, {0, 1, 12, 19}},
        {VCS_VERTICAL, 100, 25, {1, 75, 19, 87}},
        {VCS_TAPER, 1000, 30, {25, 1, 37, 19}},
        {VCS_TAPER | TKS_DOUBLING, 160, 40, {50, 1, 62, 19}},
        {TKS_DOUBLING, 160, 40, {25, 1, 37, 19}},
        {0, INT_MAX, INT_MAX, {100, 1, 112, 19}},
    };
    for (const auto& c : cases)
    {
        Rig rig(Kind::Trackbar, Form::Embedded, c.style);
        rig.SetRange(0, c.maximum, c.value);
        CHECK(TrackbarInst_GetThumbRect(rig.Instance<TrackbarInst>()) == Offset(c.thumb, Rig::kPlace.x, Rig::kPlace.y));
        SIZE least{};
        TrackbarInst_GetMinSize(rig.Instance<TrackbarInst>(), &least);
        CHECK(least == SIZE{50, 19});
    }
    CHECK(TrackbarInst_Message(nullptr, VCM_GETVALUE, 0, 0) == 0);
}

TEST_CASE("trackbar: the fill and the middle tick")
{
    Rig rig(Kind::Trackbar, Form::Window, TKS_TICKS);
    const auto filled = [&](int left, int right) {
        return Snapshot(rig.window).Count(FillColor(), {left, 9, right, 10});
    };
    CHECK(rig.Send(TKM_GETTRACK) == MAKELONG(100, 5));
    rig.SetRange(-25, 75, 50);
    // Zero, the reset value, lies 25 pixels along, so the tick is at 25 + 6 = 31 and not at 56,
    // the middle of the track.
    CHECK(Snapshot(rig.window).At(31, 2) == GetSysColor(COLOR_WINDOWFRAME));
    CHECK(Snapshot(rig.window).At(56, 2) == GetSysColor(COLOR_BTNFACE));
    // The fill runs from 6 to the thumb at 75, which is 69 pixels. Counted from the reset value it
    // is 75 - 31 = 44.
    CHECK(filled(0, 75) == 69);
    CHECK(rig.Send(TKM_SETFILLFROMRESET, TRUE, 1) == -1);
    CHECK(filled(0, 31) == 0);
    CHECK(filled(31, 75) == 44);
    CHECK(rig.Send(TKM_SHOWFILL, TRUE, 0) == 0);
    CHECK(filled(0, 75) == 0);
}

TEST_CASE("trackbar: a thumb bitmap brings the classic look and its step buttons")
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    const UniqueBitmap bitmap = SolidBitmap(9, 9, kRed);
    for (const DWORD style : {DWORD{0}, VCS_VERTICAL})
    {
        Rig rig(Kind::Trackbar, Form::Window, style | VCS_NOFOCUS);
        const auto at = [style](int along) { return style ? POINT{10, along} : POINT{along, 10}; };
        TrackbarInst_SetThumbBitmap(rig.Instance<TrackbarInst>(), bitmap.Get(), nullptr);
        rig.Send(WM_SIZE);
        CHECK(rig.Send(VCM_GETCOLOR) == MAKELONG(9, 9));
        CHECK(LOWORD(rig.Send(TKM_GETTRACK)) == 83);
        // Pixels 101 and 102 lie on either side of the border between the two step buttons.
        rig.Click(at(101));
        rig.Click(at(102));
        CHECK(rig.Heard() == "9 0 8 9 1 8");
        CHECK(Snapshot(rig.window).Count(kRed, ClientRect(rig.window)) == 81);
        CHECK(GetFocus() == rig.frame);
    }
}

TEST_CASE("trackbar: an instance can leave repainting to its host")
{
    for (const DWORD style : {DWORD{0}, TKS_NOREPAINT})
    {
        Rig rig(Kind::Trackbar, Form::Embedded, style);
        // Clears what creation left to paint, so that only the click can make the frame invalid.
        ValidateRect(rig.frame, nullptr);
        rig.Click({100, 10});
        CHECK(rig.Value() == 60);
        CHECK(GetUpdateRect(rig.frame, nullptr, FALSE) == (style == 0));
    }
}

TEST_CASE("trackbar: an unused key goes to the owner")
{
    Rig rig(Kind::Trackbar, Form::Window);
    ValueKeyNotify heard{};
    // The record is copied, as it need not last beyond the notification.
    rig.onNotify = [&](const NMHDR& header) { heard = reinterpret_cast<const ValueKeyNotify&>(header); };
    rig.Send(WM_KEYDOWN, VK_DELETE, MAKELPARAM(2, KF_EXTENDED));
    CHECK(heard.header.hwndFrom == rig.window);
    CHECK(std::array{heard.key, heard.repeatCount, heard.flags} == std::array<UINT, 3>{VK_DELETE, 2, KF_EXTENDED});
}
