// The fader: its sizes, which thumb a press grabs, a stereo pair, and its messages.
#include "support/drawing/cursors.h"
#include "tests/controls/value/rig.h"

using namespace value_tests;

namespace
{

constexpr DWORD kStereo = VCS_VERTICAL | FDS_STEREO;
using Pair = std::array<int, 2>;

Pair ValuesOf(Rig& rig)
{
    Pair values{};
    rig.Send(FDM_GETVALUES, 0, values.data());
    return values;
}

}  // namespace

TEST_CASE("fader: minimum sizes")
{
    const UniqueBitmap thumb = SolidBitmap(4, 4, 0);
    const struct
    {
        DWORD style;
        bool classic;
        SIZE size;
    } cases[] = {
        {VCS_VERTICAL, false, {3, 34}},
        {VCS_VERTICAL, true, {8, 36}},
        {kStereo, true, {14, 36}},
        {VCS_SHORTTHUMB | VCS_WIDEGROOVE, true, {18, 10}},
    };
    for (const auto& c : cases)
    {
        Rig rig(Kind::Fader, Form::Embedded, c.style);
        if (c.classic)
            FaderInst_SetThumbBitmap(rig.Instance<FaderInst>(), thumb.Get(), nullptr);
        SIZE size{};
        FaderInst_GetMinSize(rig.Instance<FaderInst>(), &size);
        CHECK(size == c.size);
    }

    Rig tooSmall(Kind::Fader, Form::Window, 0, {33, 21});
    tooSmall.Click({16, 10});
    tooSmall.Key(VK_UP);
    CHECK(tooSmall.Heard() == "");
    CHECK(Snapshot(tooSmall.window).Count(GetSysColor(COLOR_BTNFACE), {0, 0, 33, 21}) == 33 * 21);
}

TEST_CASE("fader: which thumbs a press grabs")
{
    const struct
    {
        int x;
        WPARAM keys;
        UINT option;
        Pair values;
    } cases[] = {
        {5, 0, 0, {60, 48}},
        {6, 0, 0, {60, 58}},
        {13, 0, 0, {60, 58}},
        {14, 0, 0, {50, 58}},
        {2, MK_SHIFT, 0, {60, 58}},
        {2, MK_RBUTTON, 0, {50, 48}},
        {9, 0, FDM_SETNOSPLIT, {60, 48}},
        {2, 0, FDM_SETGRABTOGETHER, {60, 58}},
        {2, MK_SHIFT, FDM_SETGRABTOGETHER, {60, 48}},
    };
    for (const Form form : kForms)
    {
        for (const auto& c : cases)
        {
            CAPTURE(&c - cases);
            Rig rig(Kind::Fader, form, kStereo);
            rig.Send(FDM_SETVALUES, MAKEWPARAM(TRUE, 2), 48);
            if (c.option)
                rig.Send(c.option, 0, TRUE);
            rig.Down({c.x, 60}, c.keys);
            rig.Move({c.x, -100});  // The gap between the two survives a visit to the end stop.
            rig.Move({c.x, 50});
            rig.Up();
            CHECK(ValuesOf(rig) == c.values);
        }
    }
}

TEST_CASE("fader: a stereo pair under keys, double-clicks and the cursor")
{
    Rig rig(Kind::Fader, Form::Window, kStereo);
    for (const UINT key : std::initializer_list<UINT>{'L', VK_PRIOR, 'R', VK_DOWN, 'B', VK_UP})
        rig.Key(key);
    CHECK(ValuesOf(rig) == Pair{61, 50});
    rig.Heard();

    rig.PutCursor({2, 48});
    CHECK(rig.Send(WM_SETCURSOR) == TRUE);
    CHECK(GetCursor() == VqGetUICursor(IDC_UI_FIRST_CHANNEL));
    rig.Mouse(WM_LBUTTONDBLCLK, {2, 48});
    rig.Mouse(WM_LBUTTONDBLCLK, {10, 48});
    CHECK(rig.Heard() == "4:61/61 4:50/50");
}

TEST_CASE("fader: setup and channel messages")
{
    Rig rig(Kind::Fader, Form::Window);
    CHECK(rig.Send(FDM_SETVALUES, MAKEWPARAM(0, 2), 5) == 0);
    CHECK(rig.Send(FDM_GETVALUES, MAKEWPARAM(0, 2)) == 0);

    const Pair values{-500, 10};
    const FaderSetup setup{-100, 100, 0, 3, 0, FDS_STEREO, FDS_STEREO, 0, values.data()};
    rig.Send(FDM_SETUP, 0, &setup);
    CHECK(ValuesOf(rig) == Pair{-100, 10});
    rig.Key(VK_UP);
    rig.Send(FDM_SETACTIVE, 0, 6);
    rig.Send(VCM_SETUSERDATA, 0, 99);
    FaderScrollNotify heard{};
    rig.onNotify = [&](const NMHDR& header) { heard = reinterpret_cast<const FaderScrollNotify&>(header); };
    rig.Key(VK_NEXT);
    CHECK(ValuesOf(rig) == Pair{-97, -7});
    CHECK(heard.channelMask == 2);
    CHECK(heard.userData == 99);
}

TEST_CASE("fader: a window shows what an instance draws")
{
    const UniqueBitmap bitmap = SolidBitmap(4, 4, 0);
    for (const DWORD style : {DWORD{0}, kStereo, DWORD{FDS_TICKS | VCS_WIDEGROOVE}, DWORD{WS_DISABLED}})
    {
        CAPTURE(style);
        Rig rig(Kind::Fader, Form::Window, style);
        auto* fader = rig.Instance<FaderInst>();
        const RECT client = ClientRect(rig.window);
        UpdateWindow(rig.window);
        if (style & FDS_TICKS)
        {
            FaderInst_SetThumbBitmap(fader, bitmap.Get(), nullptr);
            FaderInst_SetThumbBitmap(fader, nullptr, nullptr);
            rig.Send(WM_SIZE);
        }
        rig.Send(VCM_SETVALUE, TRUE, 80);
        const Snapshot painted(rig.window);
        FillRect(ClientDc(rig.window), &client, GetSysColorBrush(COLOR_BTNFACE));
        FaderInst_Draw(fader, ClientDc(rig.window));
        CHECK(Snapshot(rig.window) == painted);
        if (style == WS_DISABLED)
        {
            CHECK(painted.Count(FillColor(), {0, 10, 118, 11}) == 80);
            CHECK(painted.At(89, 5) == GetSysColor(COLOR_BTNFACE));
        }
    }
}

TEST_CASE("fader: image lists give the thumb its size and its three looks")
{
    constexpr COLORREF kColors[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    UniqueImageList lists[3];
    for (int i = 0; i < 3; ++i)
    {
        lists[i].Reset(ImageList_Create(10, 7, ILC_COLOR24, 1, 0));
        ImageList_Add(lists[i].Get(), SolidBitmap(10, 7, kColors[i]).Get(), nullptr);
    }
    const ThumbImageLists images{lists[0].Get(), lists[1].Get(), lists[2].Get()};
    const ThumbImageMetrics metrics{{1, 1}, {10, 7}};
    constexpr RECT kThumb{54, 7, 64, 14};

    Rig rig(Kind::Fader, Form::Window, VCS_NOFOCUS);
    rig.Send(FDM_SETTHUMBIMAGES, reinterpret_cast<WPARAM>(&images), &metrics);
    CHECK(Snapshot(rig.window).Count(kColors[0], kThumb) == 70);
    rig.Down({59, 10});
    CHECK(Snapshot(rig.window).Count(kColors[1], kThumb) == 70);
    EnableWindow(rig.window, FALSE);
    CHECK(Snapshot(rig.window).Count(kColors[2], kThumb) == 70);
}

TEST_CASE("fader: a thumb bitmap is drawn through its mask")
{
    constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);
    constexpr WORD kRightHalfClear[] = {0x0F, 0x0F, 0x0F, 0x0F};
    const UniqueBitmap mask(CreateBitmap(8, 4, 1, 1, kRightHalfClear));
    const UniqueBitmap thumb = SolidBitmap(8, 4, kRed);
    PatBlt(MemoryDc(nullptr, thumb.Get()), 4, 0, 4, 4, BLACKNESS);

    Rig rig(Kind::Fader, Form::Embedded);
    auto* fader = rig.Instance<FaderInst>();
    constexpr RECT kPlace{0, 0, 108, 20};
    FaderInst_SetThumbBitmap(fader, thumb.Get(), mask.Get());
    FaderInst_Move(fader, &kPlace);
    UpdateWindow(rig.frame);
    FillRect(ClientDc(rig.frame), &kPlace, UniqueBrush(CreateSolidBrush(kGreen)).Get());
    FaderInst_DrawThumb(fader, ClientDc(rig.frame));
    const Snapshot picture(rig.frame);
    CHECK(picture.Count(kRed, {50, 8, 54, 12}) == 16);
    CHECK(picture.Count(kGreen, kPlace) == 108 * 20 - 16);
}

TEST_CASE("fader: an instance takes a new host, id and scroll procedure")
{
    TestWindow host;
    Rig rig(Kind::Fader, Form::Embedded, FDS_NOTICES | VCS_NOFOCUS);
    auto* fader = rig.Instance<FaderInst>();
    std::vector<DWORD> heard;
    host.onMessage = [&](UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND)
            heard.push_back(wParam);
        return std::optional<LRESULT>{};
    };
    const FaderScrollProc noteId = [](FaderInst*, DWORD id, LPARAM list, UINT, int*, UINT) CALLBACK {
        reinterpret_cast<std::vector<DWORD>*>(list)->push_back(id);
        return 0;
    };
    FaderInst_SetOwnerHwnd(fader, host);
    FaderInst_SetId(fader, 0x50009);
    FaderInst_SetScrollProc(fader, noteId, reinterpret_cast<LPARAM>(&heard));
    rig.Down({20, 10});
    CHECK(GetCapture() == host);
    CHECK(heard == std::vector<DWORD>{MAKEWPARAM(9, VCN_PRESS), 0x50009, 0x50009});
    CHECK(rig.Heard() == "");
    host.onMessage = nullptr;
}
