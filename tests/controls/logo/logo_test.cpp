// The logo strip: what its buttons post, and presses that end or lose their buttons.
#include "controls/logo/logo.h"

#include "resources/bitmap_ids.h"
#include "resources/class_names.h"
#include "support/drawing/cursors.h"
#include "support/drawing/fonts.h"
#include "support/kit/gdi.h"
#include "tests/fixtures/shell_recorder.h"
#include "tests/fixtures/windows.h"

namespace
{

constexpr int kLogoId = 7, kFirstId = 20, kLastId = 21;
constexpr COLORREF kBlack = 0, kWhite = 0xFFFFFF, kGrey = 0x969696;
constexpr COLORREF kPlate = RGB(0x1F, 0x2F, 0x47), kLitPlate = RGB(0x2A, 0x5C, 0xA8);
constexpr COLORREF kNormal = RGB(255, 0, 0), kHot = RGB(0, 255, 0), kDisabled = RGB(0, 0, 255);

// In a strip 800 wide, with a logo of 150 by 28 and two images of 16 by 16.
constexpr RECT kLastButton{781, 1, 797, 27};
constexpr POINT kLogo{2, 2}, kCaption{300, 14}, kFirst{772, 14}, kLast{788, 14}, kBelow{300, 35};

UniqueImageList SolidImages(COLORREF color)
{
    std::vector<DWORD> pixels(16 * 16, RGB(GetBValue(color), GetGValue(color), GetRValue(color)));
    const UniqueBitmap bitmap(CreateBitmap(16, 16, 1, 32, pixels.data()));
    UniqueImageList images(ImageList_Create(16, 16, ILC_COLOR24, 1, 0));
    ImageList_Add(images.Get(), bitmap.Get(), nullptr);
    return images;
}

struct Strip : ShellRecorder
{
    using Posted = std::vector<std::pair<UINT, WPARAM>>;

    Strip()
    {
        SetCursorPos(400, 300);
        SetWindowTextW(logo, L"Caption");
        Send(LGM_SETIMAGES, reinterpret_cast<WPARAM>(normal.Get()));
        Send(LGM_SETHOTIMAGES, reinterpret_cast<WPARAM>(hot.Get()));
        Send(LGM_SETDISABLEDIMAGES, reinterpret_cast<WPARAM>(disabled.Get()));
        Send(LGM_ADDIMAGEBUTTON, kFirstId);
        Send(LGM_ADDIMAGEBUTTON, kLastId);
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return SendMessageW(logo, message, wParam, lParam);
    }

    void Move(POINT point) const { Send(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y)); }

    void Press(POINT point) const
    {
        Move(point);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }

    // Returns what the parent was posted.
    Posted Release(POINT point) const
    {
        Move(point);
        Send(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Posted posted;
        for (const UINT kind : {UINT{WM_COMMAND}, LGN_LOGOCLICKED})
        {
            for (MSG message; PeekMessageW(&message, window, kind, kind, PM_REMOVE);)
            {
                CHECK(reinterpret_cast<HWND>(message.lParam) == (kind == WM_COMMAND ? logo : nullptr));
                posted.emplace_back(kind, message.wParam);
            }
        }
        return posted;
    }

    Posted Click(POINT point) const
    {
        Press(point);
        return Release(point);
    }

    void PlaceCursor(POINT point) const
    {
        ClientToScreen(logo, &point);
        SetCursorPos(point.x, point.y);
    }

    COLORREF Pixel(POINT point) const { return Snapshot(logo).At(point.x, point.y); }

    UniqueImageList normal = SolidImages(kNormal), hot = SolidImages(kHot), disabled = SolidImages(kDisabled);
    TestWindow window{800, 100};
    HWND logo = window.AddChild(LOGO_CLASS, 0, {0, 0, 800, 40}, kLogoId);
};

}  // namespace

TEST_CASE_FIXTURE(Strip, "the logo opens the home page, posts a command, or tells the parent")
{
    CHECK(Click(kLogo).empty());
    REQUIRE(opened.size() == 1);
    CHECK(opened[0].ends_with(L"?Place=Home"));

    CHECK(Send(LGM_SETLOGOCLICK, TRUE) == TRUE);
    CHECK(Click(kLogo) == Posted{{WM_COMMAND, kLogoId}});

    SetWindowTextW(logo, L"");
    CHECK(Click(kLogo) == Posted{{0x614, 0}});
    CHECK(Click(kFirst).empty());
    CHECK(opened.size() == 1);
}

TEST_CASE_FIXTURE(Strip, "a button posts its command when it is enabled and released where it was pressed")
{
    CHECK(Click(kFirst) == Posted{{WM_COMMAND, kFirstId}});
    CHECK(Click(kCaption).empty());
    for (const POINT elsewhere : {kLast, kLogo, kBelow})
    {
        Press(kFirst);
        CHECK(GetCapture() == logo);
        CHECK(Release(elsewhere).empty());
        CHECK(!GetCapture());
    }
    CHECK(opened.empty());

    CHECK(Send(LGM_CHECKBUTTON, kLastId, TRUE));
    CHECK(Click(kLast) == Posted{{WM_COMMAND, kLastId}});
    CHECK(Send(LGM_ENABLEBUTTON, kLastId, FALSE));
    CHECK(Click(kLast).empty());
    CHECK(!Send(LGM_CHECKBUTTON, 99, TRUE));
    CHECK(!Send(LGM_ENABLEBUTTON, 99, TRUE));
}

TEST_CASE_FIXTURE(Strip, "a press that loses the capture is over")
{
    Press(kFirst);
    ReleaseCapture();
    CHECK(Click(kLogo).empty());
    CHECK(opened.size() == 1);

    Press(kLast);
    ReleaseCapture();
    CHECK(Pixel({kLastButton.left, kLastButton.top}) == kWhite);
}

TEST_CASE_FIXTURE(Strip, "buttons may come and go during a press")
{
    Press(kLast);
    for (int id = 100; id < 120; ++id)
        Send(LGM_ADDIMAGEBUTTON, id);
    CHECK(Release(kLast).empty());

    Press(kLast);
    CHECK(Send(LGM_REMOVEBUTTONS));
    CHECK(Release(kLast).empty());
    CHECK(Pixel(kLast) == kGrey);
}

TEST_CASE_FIXTURE(Strip, "an image button shows its state")
{
    const struct
    {
        const char* name;
        bool checked, enabled, hovered, pressed;
        COLORREF image, topLeft, bottomRight;
    } cases[] = {
        {"normal", false, true, false, false, kNormal, kGrey, kGrey},
        {"hot", false, true, true, false, kHot, kWhite, kBlack},
        {"pressed", false, true, true, true, kHot, kBlack, kWhite},
        {"pressed and left", false, true, false, true, kNormal, kGrey, kGrey},
        {"disabled", false, false, true, true, kDisabled, kGrey, kGrey},
        {"checked", true, true, false, false, kHot, kBlack, kWhite},
        {"checked and disabled", true, false, false, false, kHot, kGrey, kGrey},
    };
    for (const auto& state : cases)
    {
        INFO(std::string(state.name));
        Send(LGM_CHECKBUTTON, kLastId, state.checked);
        Send(LGM_ENABLEBUTTON, kLastId, state.enabled);
        if (state.pressed)
            Press(kLast);
        Move(state.hovered ? kLast : kBelow);

        const Snapshot picture(logo);
        const int imageTop = state.topLeft == kBlack ? 7 : 6;
        CHECK(picture.Count(state.image, {kLast.x, imageTop, kLast.x + 1, imageTop + 16}) == 16);
        CHECK(picture.At(kLastButton.left, kLastButton.top) == state.topLeft);
        CHECK(picture.At(kLastButton.right - 1, kLastButton.bottom - 1) == state.bottomRight);
        Release(kBelow);
    }

    // A checked button keeps its own look under a press, and still reports the click.
    Send(LGM_ENABLEBUTTON, kLastId, TRUE);
    Send(LGM_CHECKBUTTON, kLastId, TRUE);
    Move(kLast);
    const Snapshot checked(logo);
    Press(kLast);
    CHECK(Snapshot(logo) == checked);
    CHECK(Release(kLast) == Posted{{WM_COMMAND, kLastId}});
}

TEST_CASE_FIXTURE(Strip, "a text button is as wide as its first 63 characters")
{
    const std::wstring text(70, L'i');
    SIZE size{};
    VqGetTextExtent(VqGetUIFont(VQFONT_SMALL), text.c_str(), 63, &size);
    CHECK(Send(LGM_ADDTEXTBUTTON, MAKEWPARAM(30, TRUE), reinterpret_cast<LPARAM>(text.c_str())));

    const int left = kLastButton.right - size.cx - 8;
    CHECK(Click({left, 14}) == Posted{{WM_COMMAND, 30}});
    CHECK(Click({left - 1, 14}) == Posted{{WM_COMMAND, kLastId}});
}

TEST_CASE_FIXTURE(Strip, "the strip is there only with a text")
{
    CHECK(Pixel({150, 0}) == kWhite);
    CHECK(Pixel({799, 27}) == kWhite);
    CHECK(Pixel(kCaption) == kGrey);
    CHECK(Pixel(kBelow) == GetSysColor(COLOR_BTNFACE));

    SetWindowTextW(logo, L"");
    CHECK(Pixel(kCaption) == GetSysColor(COLOR_BTNFACE));
    CHECK(Pixel(kLast) == kNormal);
}

TEST_CASE_FIXTURE(Strip, "the hot look follows the real mouse, also off the control")
{
    CHECK(Pixel(kLogo) == kPlate);
    PlaceCursor(kLogo);
    CHECK(PumpUntil([&] { return Pixel(kLogo) == kLitPlate; }));
    CHECK(GetCursor() == VqGetUICursor(IDC_UI_HAND));
    PlaceCursor({300, 80});
    CHECK(PumpUntil([&] { return Pixel(kLogo) == kPlate; }));

    // A click forgets the hot id, but not that the button is still drawn hot.
    Click(kLast);
    CHECK(Pixel(kLast) == kHot);
    CHECK(PumpUntil([&] { return Pixel(kLast) == kNormal; }));
}

TEST_CASE_FIXTURE(Strip, "bitmap ids hold for the windows created afterwards")
{
    const HWND earlier = logo;
    LogoSetBitmapIds(IDB_LOCAL_LOGO_HOVER, IDB_LOCAL_LOGO);
    logo = window.AddChild(LOGO_CLASS, 0, {0, 40, 400, 80}, kLogoId);
    CHECK(Pixel(kLogo) == kLitPlate);
    CHECK(Snapshot(earlier).At(kLogo.x, kLogo.y) == kPlate);

    // Without a bitmap, all of the control is the logo.
    LogoSetBitmapIds(0, 0);
    logo = window.AddChild(LOGO_CLASS, 0, {400, 40, 800, 80}, kLogoId);
    CHECK(Snapshot(logo).Count(GetSysColor(COLOR_BTNFACE), ClientRect(logo)) == 400 * 40);
    CHECK(Click(kBelow) == Posted{{0x614, 0}});
    LogoSetBitmapIds(IDB_LOGO, IDB_LOGO_HOVER);
}
