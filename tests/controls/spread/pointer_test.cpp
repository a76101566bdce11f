// The Spread under the mouse: selecting, adding ranges and scrolling while dragging.
#include "support/drawing/cursors.h"
#include "support/drawing/fonts.h"
#include "tests/controls/spread/sheet.h"

using namespace sheet;

namespace
{

// Drives a grid with mouse messages and compares the notes its owner takes, each a notification
// code, "@", row and column, with the ranges that the grid reports afterwards. Reading the notes
// empties them, so a check covers only what came since the last reading, and the order of the
// calls matters. In notes and ranges "*" stands for kWhole, the row or column number by which the
// headers are addressed. Most timer ticks are sent by hand, so the scrolling that is checked does
// not depend on the clock.
POINT Divider(const Sheet& s, UINT column, int dx = 0)
{
    return {s.Rect(kWhole, column).right + dx, 5};
}

// A sent WM_MOUSEMOVE leaves the real cursor where it was, so the cursor is placed first and both
// then agree on where the mouse is.
void PutPointer(const Sheet& s, POINT point)
{
    REQUIRE(PlacePointer(s.grid, point));
    s.Mouse(WM_MOUSEMOVE, point);
}

}  // namespace

TEST_CASE("Spread: clicks and drags in the cells select")
{
    Sheet s(kRanges, 0, 10);
    // A range keeps the cell where the drag began as its first one, so a drag up and to the left
    // reads 4,3:2,1 and is not sorted.
    s.Drag(s.At(4, 3), s.At(2, 1));
    CHECK(s.Ranges() == "4,3:2,1");
    CHECK(s.Heard() == "1@4,3 11@4,3 11@4,3");
    // Shift moves the far end alone: 4,3 stays and 2,1 gives way to 6,4.
    s.Click(6, 4, MK_SHIFT);
    CHECK(s.Ranges() == "4,3:6,4");
    s.Click(12, 0);  // Below the append row.
    CHECK(s.Ranges() == "4,3:6,4");
    CHECK_FALSE(GetCapture());

    s.Heard();
    s.RightClick(s.At(1, 2));
    s.Mouse(WM_LBUTTONDBLCLK, s.At(1, 2), MK_LBUTTON);
    CHECK(s.Heard() == "1@1,2 11@1,2 3@1,2 4@1,2");
    CHECK(s.lastNotify.target.point == s.At(1, 2));

    s.Press(s.At(1, 1));
    // Escape ends the press and gives up the capture, so the move to 5,1 must not stretch the
    // range.
    PressKey(VK_ESCAPE);
    CHECK_FALSE(GetCapture());
    s.Move(s.At(5, 1));
    CHECK(s.Ranges() == "1,1");
}

TEST_CASE("Spread: Ctrl adds and removes ranges")
{
    Sheet s(SPS_MULTIROW, SPS_EX_MULTIRANGE);
    // With rows alone to select, the column of the first press stays: later clicks in columns 0, 4
    // and 1 are all noted or listed with column 2.
    s.Drag(s.At(1, 2), s.At(5, 4));
    s.Heard();
    s.Click(7, 0, MK_CONTROL);
    CHECK(s.Heard() == "1@7,2 11@7,2");
    // Row 3 lies inside 1 to 5, so Ctrl cuts it out and leaves the two ranges 1 to 2 and 4 to 5.
    s.Click(3, 4, MK_CONTROL);
    CHECK(s.Ranges() == "1,2:2,2 4,2:5,2 7,2");
    s.Drag(s.At(9, 1), s.At(11, 1), MK_CONTROL);
    CHECK(s.Ranges() == "1,2:2,2 4,2:5,2 7,2 9,2:11,2");
    // Shift without Ctrl extends from row 9, where the last range began, and drops the other
    // ranges.
    s.Click(12, 1, MK_SHIFT);
    CHECK(s.Ranges() == "9,2:12,2");
}

TEST_CASE("Spread: selecting can wait for the release")
{
    Sheet s(kRanges, SPS_EX_DRAGSELECTION);
    s.Drag(s.At(1, 1), s.At(3, 3));
    s.Heard();
    // This drag starts inside the selection, so it reports code 22 with the cell reached and
    // leaves the ranges alone.
    s.Drag(s.At(2, 2), s.At(6, 2));
    CHECK(s.Heard() == "22@6,2");
    // A press inside the selection may still become a drag, so the selection shrinks to 2,2 only
    // when the button comes up without a move.
    s.Press(s.At(2, 2));
    CHECK(s.Ranges() == "1,1:3,3");
    s.Release(s.At(2, 2));
    CHECK(s.Ranges() == "2,2");

    s.Send(SPM_SETEXSTYLE, SPS_EX_SELECTONRELEASE);
    s.Press(s.At(5, 0));
    CHECK(s.Ranges() == "2,2");
    s.Release(s.At(5, 0));
    CHECK(s.Ranges() == "5,0");
}

TEST_CASE("Spread: dragging past the edge scrolls until the release")
{
    Sheet s(SPS_MULTIROW | SPS_CELLS | SPS_WHOLEROWS);
    for (const UINT column : {1u, kWhole})
    {
        // The second pass needs row 14 back in view, as the first one has scrolled it away.
        s.Send(SPM_SETTOPROW, 0);
        const POINT below{s.At(14, column).x, ClientRect(s.grid).bottom + 20};
        s.Press(s.At(14, column));
        s.Move(below);
        // Timer 1 scrolls for the headers and timer 2 for the cells. Ten ticks from row 14 must
        // carry the end of the range to row 24 at least.
        for (int tick = 0; tick < 10; ++tick)
            s.Send(WM_TIMER, column == kWhole ? 1 : 2);
        const LRESULT top = s.Send(SPM_GETTOPROW);
        CHECK(top > 5);
        CHECK(LOWORD(s.Send(SPM_GETRANGEEND)) >= 24);
        MSG tick;
        // Now the grid's own timer has to show itself, either as a waiting message, which is left
        // in the queue, or by rows that have already scrolled on.
        CHECK(PumpUntil([&] {
            return PeekMessageW(&tick, s.grid, WM_TIMER, WM_TIMER, PM_NOREMOVE) || s.Send(SPM_GETTOPROW) > top;
        }));
        s.Release(below);
        // KillTimer fails when there is no such timer, which proves that the release has stopped
        // it.
        CHECK_FALSE(KillTimer(s.grid, column == kWhole ? 1 : 2));
    }
}

TEST_CASE("Spread: press cells and buttons")
{
    Sheet s;
    const SpreadCellType button{.kind = SPCT_BUTTON, .button = {SPBF_RIGHTPART, nullptr, 12}};
    // The grid works on this very array, so the new flags count without another SetColumns.
    s.columns[0].flags = SPCOL_PRESS;
    s.columns[1].type = &button;
    s.Click(0, 0);
    CHECK(s.Heard() == "18@0,0 20@0,0");
    s.Press(s.At(0, 0));
    // Leaving the cell in mid-press sends 19 and coming back sends 18 again. A release outside, as
    // in the drag below, adds nothing after the 19.
    s.Move(s.At(3, 0));
    s.Move(s.At(0, 0));
    s.Release(s.At(0, 0));
    CHECK(s.Heard() == "18@0,0 19@0,0 18@0,0 21@0,0");
    s.Drag(s.At(0, 0), s.At(3, 0));
    CHECK(s.Heard() == "18@0,0 19@0,0");

    s.Click(0, 1);
    CHECK(s.Heard() == "1@0,1 11@0,1");
    const POINT onButton{s.Rect(0, 1).right - 5, s.At(0, 1).y};
    // With the default answer of 0 the press is over at once: both notes come before any release,
    // and no capture is held.
    s.Press(onButton);
    CHECK(s.Heard() == "18@0,1 20@0,1");
    CHECK_FALSE(GetCapture());
    const Snapshot released(s.grid);
    // An answer of 1 keeps the button down, and drawn so, until the release.
    s.answers[SPN_PRESS] = 1;
    s.Press(onButton);
    // The point reported is near the lower left corner of the cell, not the place of the mouse.
    CHECK(s.lastNotify.target.point == POINT{s.Rect(0, 1).left + 3, s.Rect(0, 1).bottom - 2});
    CHECK(Snapshot(s.grid) != released);
    s.Release(onButton);
    CHECK(s.Heard() == "18@0,1 20@0,1");
    CHECK(Snapshot(s.grid) == released);
}

TEST_CASE("Spread: the column header")
{
    Sheet s(SPS_DRAGCOLUMNS);
    s.Click(kWhole, 2);
    s.Mouse(WM_LBUTTONDBLCLK, s.At(kWhole, 2), MK_LBUTTON);
    s.Drag(s.At(kWhole, 1), s.At(kWhole, 3));
    CHECK(s.lastNotify.sourceColumn == 1);
    s.Drag(s.At(kWhole, 1), s.At(5, 1));
    s.Drag(s.At(kWhole, 1), {50, -40});
    CHECK(s.Heard() == "17@*,2 10@*,2 14@*,3 14@*,*");
    CHECK(s.Ranges() == "0,0");

    // Once whole columns can be selected, a drag over unselected headers selects them, and only a
    // drag that starts on a selected header moves columns.
    s.Send(SPM_SETSTYLE, SPS_DRAGCOLUMNS | SPS_CELLS | SPS_WHOLECOLUMNS | kRanges);
    s.Drag(s.At(kWhole, 1), s.At(kWhole, 2));
    CHECK(s.Ranges() == "*,1:*,2");
    s.Heard();
    // A drop within the dragged columns themselves changes nothing and leaves no note.
    s.Drag(s.At(kWhole, 1), s.At(kWhole, 2));
    s.Press(s.At(kWhole, 1));
    s.Move(s.At(kWhole, 4));
    CHECK(GetCursor() == VqGetUICursor(IDC_UI_DRAG_COLUMNS));
    s.Release(s.At(kWhole, 4));
    s.RightClick(s.At(kWhole, 2));
    // Column 0 is not selected, so the right click selects it first, while the one on column 2
    // adds only its code 3.
    s.RightClick(s.At(kWhole, 0));
    CHECK(s.Heard() == "14@*,4 3@*,2 1@*,0 11@*,0 3@*,0");
}

TEST_CASE("Spread: the row header selects rows, and drags them")
{
    Sheet s(SPS_MULTIROW | SPS_CELLS, SPS_EX_DRAGSELECTION, 10);
    s.Click(2, kWhole);
    CHECK(s.Heard() == "");
    s.Send(SPM_SETSTYLE, SPS_MULTIROW | SPS_CELLS | SPS_WHOLEROWS | SPS_DRAGROWS);
    s.Drag(s.At(2, kWhole), s.At(4, kWhole));
    CHECK(s.Ranges() == "2,*:4,*");
    s.Heard();

    s.Press(s.At(3, kWhole));
    for (const UINT row : {7u, 12u})
    {
        s.Move(s.At(row, kWhole));
        // The line that marks the drop lies on top of row 7. Row 12 does not exist, so there the
        // line moves to the bottom of row 9, the last one.
        const int line = row == 7 ? s.Rect(7, 1).top : s.Rect(9, 1).bottom - 1;
        CHECK(Snapshot(s.grid).At(s.At(0, 1).x, line) == GetSysColor(COLOR_BTNTEXT));
    }
    CHECK(GetCursor() == VqGetUICursor(IDC_UI_DRAG_ROWS));
    // The mark at row 7 must be gone once the pointer has moved on.
    CHECK(Snapshot(s.grid).At(s.At(0, 1).x, s.Rect(7, 1).top) == GetSysColor(COLOR_WINDOW));
    s.Release(s.At(12, kWhole));
    // A drop after the last row is reported as row 10, which equals the row count.
    CHECK(s.Heard() == "22@7,* 13@10,*");

    // An owner that answers 1 takes the drag over, so the drop with code 13 is no longer reported.
    s.answers[SPN_BEGINDRAG] = 1;
    s.Drag(s.At(3, kWhole), s.At(7, kWhole));
    s.Mouse(WM_LBUTTONDBLCLK, s.At(3, kWhole), MK_LBUTTON);
    CHECK(s.Heard() == "22@7,* 9@3,*");
    CHECK(s.Ranges() == "2,*:4,*");
}

TEST_CASE("Spread: dividers resize, hide, reopen and fit columns")
{
    Sheet s(SPS_RESIZECOLUMNS);
    const int digit = VqGetUIFontSize(VQFONT_NORMAL)->cx;
    // The divider can be grabbed on four pixels, from one before the column's right edge to two
    // after it.
    for (const auto& [dx, isDivider] : {std::pair{-2, false}, {-1, true}, {2, true}, {3, false}})
    {
        s.Mouse(WM_MOUSEMOVE, Divider(s, 1, dx));
        s.Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(s.grid), HTCLIENT);
        CHECK((GetCursor() == VqGetUICursor(IDC_UI_COLUMN_DIVIDER)) == isDivider);
    }

    // Width counts eight units to a digit: two digits more turn 80 into 96. The drag starts one
    // pixel off the edge, and that offset must not be added.
    s.Drag(Divider(s, 1, 1), Divider(s, 1, 1 + 2 * digit));
    CHECK(s.columns[1].width == 96);
    s.Drag(Divider(s, 1), Divider(s, 1, -500));
    CHECK(s.columns[1].pixelWidth == 0);
    // Column 1 is hidden, so its divider coincides with that of column 0. Shift picks the hidden
    // one: it opens to 3 * 8 = 24, and column 0 keeps its 80.
    s.Drag(Divider(s, 0), Divider(s, 0, 3 * digit), MK_SHIFT);
    CHECK(s.columns[0].width == 80);
    CHECK(s.columns[1].width == 24);

    const Snapshot before(s.grid);
    s.Press(Divider(s, 0));
    s.Move(Divider(s, 0, 30));
    CHECK(Snapshot(s.grid) != before);
    s.Send(WM_CANCELMODE);
    CHECK(Snapshot(s.grid) == before);

    // Row 70 is far out of view, so fitting must measure more than the visible rows. The 6 is the
    // margin beside the text.
    s.texts[{70, 2}] = std::wstring(20, L'0');
    s.Mouse(WM_LBUTTONDBLCLK, Divider(s, 2), MK_LBUTTON);
    CHECK(std::abs(s.columns[2].pixelWidth - (20 * digit + 6)) <= 1);
    // A text wider than the window is cut off at the room beside the row header.
    s.texts[{70, 2}] = std::wstring(500, L'0');
    s.Mouse(WM_LBUTTONDBLCLK, Divider(s, 2), MK_LBUTTON);
    CHECK(std::abs(s.columns[2].pixelWidth - (ClientRect(s.grid).right - s.Rect(0, 0).left - 2)) <= 1);

    // The owner's ideal width replaces the measuring, yet an answer of 1 still leaves a column of
    // about 8 pixels.
    s.Install([](SpreadCallbacks& block) { block.idealWidth = [](SpreadCallbacks*, UINT) CALLBACK { return 1; }; });
    s.Mouse(WM_LBUTTONDBLCLK, Divider(s, 0), MK_LBUTTON);
    CHECK(std::abs(s.columns[0].pixelWidth - 8) <= 1);
    CHECK(s.Heard() == "");
}

TEST_CASE("Spread: a tooltip shows a text that its column cuts short")
{
    Sheet s(SPS_TOOLTIPS);
    // Yields an empty string when no tooltip window exists or when it is hidden, so L"" below
    // means that no tip is shown.
    const auto tip = [] {
        const HWND window = FindWindowW(TOOLTIPS_CLASSW, nullptr);
        wchar_t text[80]{};
        TTTOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .lpszText = text};
        if (IsWindowVisible(window))
            SendMessageW(window, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
        return std::wstring(text);
    };
    const std::wstring text(12, L'0');
    s.texts[{1, 1}] = s.texts[{1, 2}] = text;
    const int digit = VqGetUIFontSize(VQFONT_NORMAL)->cx;
    // Twelve digits and the margin fit exactly here, and one pixel less must bring the tip.
    s.columns[2].pixelWidth = 12 * digit + 6;

    PutPointer(s, s.At(1, 1));
    CHECK(tip() == text);
    PutPointer(s, s.At(1, 2));
    CHECK(tip() == L""s);
    --s.columns[2].pixelWidth;
    PutPointer(s, s.At(1, 2));
    CHECK(tip() == text);
    ++s.columns[2].pixelWidth;
    PutPointer(s, s.At(1, 1));
    // The tip's timer hides it, and it stays away until the pointer has visited another cell.
    s.Send(WM_TIMER, 3);
    PutPointer(s, s.At(1, 1));
    CHECK(tip() == L""s);
    PutPointer(s, s.At(2, 1));
    PutPointer(s, s.At(1, 1));
    CHECK(tip() == text);
    REQUIRE(PlacePointer(s.grid, {-5, -5}));
    s.Send(WM_MOUSELEAVE);
    CHECK(tip() == L""s);
    PutPointer(s, s.At(1, 1));
    CHECK(tip() == text);
    DestroyWindow(s.grid);
    CHECK(tip() == L""s);
    SetCursorPos(0, 0);
}

TEST_CASE("Spread: Ctrl takes one row out of the whole grid")
{
    Sheet s(kRanges | SPS_CELLS | SPS_WHOLEROWS, SPS_EX_MULTIRANGE | SPS_EX_DRAGSELECTION, 10);
    s.Click(kWhole, kWhole);
    REQUIRE(s.Ranges() == "*,*");
    // The whole grid has to be turned into real rows first: without row 3, ten rows leave 0 to 2
    // and 4 to 9.
    s.Click(3, kWhole, MK_CONTROL);
    CHECK(s.Ranges() == "0,*:2,* 4,*:9,*");
}

TEST_CASE("Spread: a press ends with the capture, which is given up before the owner hears of the click")
{
    Sheet s(kRanges);
    s.columns[0].flags = SPCOL_PRESS;
    s.Press(s.At(0, 0));
    // Another window takes the capture away, which ends the press without a further note, even
    // when the button comes up on the cell.
    SetCapture(s.frame);
    ReleaseCapture();
    s.Move(s.At(4, 2));
    s.Release(s.At(0, 0));
    CHECK(s.Heard() == "18@0,0");

    std::vector<HWND> holders;
    s.onCall = [&] {
        // The hook also runs in callbacks, where lastNotify still holds the previous notification.
        // Clearing the code counts each one once.
        const UINT code = std::exchange(s.lastNotify.target.header.code, 0);
        if (code == SPN_CLICK || code == SPN_RCLICK)
            holders.push_back(GetCapture());
    };
    s.Click(0, 0);
    s.RightClick(s.At(0, 0));
    s.RightClick(s.At(kWhole, 0));
    // Three null handles: at each of the three clicks nobody held the capture.
    CHECK(holders == std::vector<HWND>(3));
}

TEST_CASE("Spread: dragging past the right edge scrolls a column for each tick")
{
    for (const auto& [row, timer, ranges] : {std::tuple{2u, 2, "2,0:2,3"}, {kWhole, 1, "*,0:*,4"}})
    {
        Sheet s(kRanges | SPS_CELLS | SPS_WHOLECOLUMNS);
        for (SpreadColumn& column : s.columns)
            column.width = 200;
        s.SetColumns();
        const POINT beyond{ClientRect(s.grid).right + 20, s.At(row, 0).y};
        s.Press(s.At(row, 0));
        s.Move(beyond);
        for (int tick = 0; tick < 3; ++tick)
            s.Send(WM_TIMER, timer);
        s.Release(beyond);
        CHECK(s.Ranges() == std::string(ranges));
        // The column reached last must be in view in full, not just touched.
        CHECK(s.Rect(0, 3).right <= ClientRect(s.grid).right);
    }
}
