// The list dialog's controls through every size of the window.
#include "support/kit/geometry.h"
#include "tests/editlist/list/small_song.h"

namespace
{

// The page fills its frame, as the host's main window has it.
struct SizedSong : SmallSong
{
    SizedSong()
    {
        editor.frame.onMessage = [this](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_SIZE)
                editor.page.FitToParent();
            return std::nullopt;
        };
    }

    void Resize(SIZE size) const
    {
        SetWindowPos(editor.frame, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpMessages();
    }

    void Show(int command) const
    {
        ShowWindow(editor.frame, command);
        PumpMessages();
    }

    // In the page's client coordinates.
    RECT PlaceOf(int control) const
    {
        return MapRect(HWND_DESKTOP, editor.Window(), WindowRect(editor.Control(control)));
    }
};

}  // namespace

TEST_CASE_FIXTURE(SizedSong, "every control stays drawn through any sizes of the window")
{
    constexpr SIZE kSmall{600, 400}, kLarge{1270, 790};
    constexpr int kDragSteps = 20;  // A drag of the window's corner sizes it a little at a time.

    const auto checkDrawn = [&](const std::string& step) {
        CAPTURE(step);
        const Snapshot shown(editor.Window());
        const RECT client = ClientRect(editor.Window());
        for (const int control : {IDC_LOOP_LABEL, IDC_LOOP_START, IDC_LOOP_END, IDC_LOOP_LENGTH})
        {
            CAPTURE(control);
            const RECT place = PlaceOf(control);
            REQUIRE(
                (Contains(client, {place.left, place.top}) && Contains(client, {place.right - 1, place.bottom - 1})));
            CHECK(shown.Count(GetSysColor(COLOR_WINDOWTEXT), place) > 0);
        }
        // Nor is any part of any control left as it was: painting everything again changes no pixel.
        RedrawWindow(editor.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        CHECK(shown == Snapshot(editor.Window()));
    };
    checkDrawn("opened");
    Resize(kSmall);
    checkDrawn("smaller");
    for (int step = 1; step <= kDragSteps; ++step)
    {
        Resize({kSmall.cx + (kLarge.cx - kSmall.cx) * step / kDragSteps,
                kSmall.cy + (kLarge.cy - kSmall.cy) * step / kDragSteps});
    }
    checkDrawn("dragged larger");
    for (const SIZE restored : {kLarge, kSmall})
    {
        Resize(restored);
        Show(SW_MAXIMIZE);
        checkDrawn("maximized");
        Show(SW_RESTORE);
        checkDrawn("restored");
    }
}
