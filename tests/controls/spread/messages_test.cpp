// The Spread's own messages: its class, its callbacks, the current cell and the ranges.
#include "tests/controls/spread/sheet.h"
#include "tests/fixtures/beeps.h"
#include "tests/fixtures/guarded_buffer.h"

using namespace sheet;

// Drives a real grid window through its messages and checks the results, the current cell and what
// the owner gets to hear. The Sheet fixture plays the owner: it supplies rows and cells, and
// records notifications as "code@row,column" together with the texts stored. Heard() returns that
// record and empties it, so a call whose result is ignored only clears the way for the next check.
// Cells travel as two 16 bit halves, the row in the low one, and "*" in a name stands for a whole
// row or column.
TEST_CASE("Spread: a class of the caller's own is registered once, and unregistered")
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    CHECK(SpreadInitialize(instance, L"OwnGrid") > 1);
    CHECK(SpreadInitialize(instance, L"OwnGrid") == 1);
    CHECK(SpreadTerminate(instance, L"OwnGrid"));
    CHECK_FALSE(SpreadTerminate(instance, L"OwnGrid"));
}

TEST_CASE("Spread: a block without callbacks gets the defaults, and keeps the owner's words")
{
    Sheet s;
    // With no function set, the count comes from lastRowCount and the row headers from a default
    // that numbers from one: row 4 reads "5", and row 5, after the last, has an empty text.
    SpreadCallbacks block{.context = &s, .lastRowCount = 5, .ownerWords3 = {1, 2, 3, 4, 5}};
    CHECK(s.Send(SPM_SETCALLBACKS, 0, &block) == 144);
    CHECK(s.Send(SPM_GETCALLBACKS, 0, &block) == 144);
    CHECK(s.Send(SPM_GETROWCOUNT) == 5);
    CHECK(block.context == &s);
    CHECK(block.ownerWords3[4] == 5);
    CHECK(block.grid == s.grid);
    CHECK(block.cellArea.text == block.textBuffer);
    CHECK(block.cellArea.size == 1024);
    CHECK(block.rowHeaderCell(&block, 4, kWhole, 0)->text == L"5"sv);
    CHECK(block.rowHeaderCell(&block, 5, kWhole, 0)->length == 0);
    CHECK(block.changeExtent(&block, 0, 0) == SPR_ROW);
}

TEST_CASE("Spread: what becomes current depends on the style")
{
    // Row 500 is cut to 100, the row after the hundred of the sheet. A whole row or column is kept
    // only where the style allows one, and otherwise becomes index 0. Without SPS_CELLS a single
    // cell widens to its row or column, but not when SPS_TOOLTIPS is set as well.
    const struct
    {
        UINT style, row, column;
        std::string current;
    } cases[] = {
        {0, 3, 2, "3,2"},
        {0, 500, 9, "100,5"},
        {0, kWhole, 2, "0,2"},
        {0, 3, kWhole, "3,0"},
        {SPS_CELLS | SPS_WHOLECOLUMNS, 0xFF00, 2, "*,2"},
        {SPS_CELLS | SPS_WHOLEROWS, 3, kWhole, "3,*"},
        {SPS_WHOLEROWS, 3, 2, "3,*"},
        {SPS_WHOLECOLUMNS, 3, 2, "*,2"},
        {SPS_WHOLEROWS | SPS_TOOLTIPS, 3, 2, "3,2"},
        {kRanges, kWhole, kWhole, "0,0"},
    };
    for (const auto& c : cases)
    {
        Sheet s(c.style);
        const LRESULT cell = s.Send(SPM_SETCURRENT, c.row, c.column);
        CHECK(Sheet::Name(LOWORD(cell), HIWORD(cell)) == c.current);
        // Setting the current cell also makes it the whole selection.
        CHECK(s.Ranges() == c.current);
    }
}

TEST_CASE("Spread: the forms of the current range")
{
    Sheet s(kRanges | SPS_CELLS | SPS_WHOLEROWS);
    s.Send(SPM_SETCURRENT, 7, 3);
    SpreadRange range{};
    // The result tells whether more than one cell is covered: 0 for the single cell, 1 once it is
    // extended.
    CHECK(s.Send(SPM_GETCURRENT, SPGC_RANGE, &range) == 0);
    CHECK(s.Send(SPM_EXTENDRANGE, 4, 1) == MAKELONG(4, 1));
    // The notifications name 7,3 although the range was extended to 4,1: the current cell stays
    // where the range began.
    CHECK(s.Heard() == "1@7,3 11@7,3 11@7,3");
    CHECK(s.Send(SPM_GETCURRENT, SPGC_RANGE, &range) == 1);
    // Plain, the range keeps its direction from the current cell; sorted, the smaller row and
    // column come first.
    CHECK(range == SpreadRange{7, 3, 4, 1});
    s.Send(SPM_GETCURRENT, SPGC_SORTED, &range);
    CHECK(range == SpreadRange{4, 1, 7, 3});

    s.Send(SPM_SETCURRENT, 7, kWhole);
    s.Send(SPM_GETCURRENT, SPGC_SORTED, &range);
    CHECK(range == SpreadRange{7, 0, 7, 5});
    SpreadBlock block{};
    CHECK(s.Send(SPM_GETCURRENT, SPGC_BLOCK, &block) == 1);
    // A block holds counts where a range holds its last cell, so the braces here compare one row
    // and five columns, not an end.
    CHECK(SpreadRange{block.firstRow, block.firstColumn, block.rows, block.columns} == SpreadRange{7, 0, 1, 5});
}

TEST_CASE("Spread: a position and a view are saved and restored")
{
    Sheet s(kRanges);
    const SpreadRange ranges[] = {{40, 1, 44, 1}, {50, 2, 50, 2}};
    s.Send(SPM_SETCURRENT, 3, 2);
    s.Heard();
    // Without SPS_EX_MULTIRANGE the ranges are refused, and neither the selection nor the owner
    // notices.
    CHECK(s.Send(SPM_SETRANGES, 2, ranges) == 0);
    CHECK(s.Ranges() == "3,2");
    CHECK(s.Heard() == "");
    s.Send(SPM_SETCURRENT, 40, 1);
    s.Send(SPM_EXTENDRANGE, 44, 3);
    s.Send(SPM_SETTOPROW, 38);

    GuardedBuffer<UINT> position(7);
    // A mark in the seventh word: the message fills six words, 24 bytes, and must clear the rest
    // of the 28 it was offered.
    position[6] = 9;
    CHECK(s.Send(SPM_GETPOSITION, 28, position.data()) == 24);
    // The current cell, the far corner of its range and the top row, followed by zeros.
    CHECK(std::ranges::equal(position, std::vector<UINT>{40, 1, 44, 3, 38, 0, 0}));
    // Moves away first, so that what is checked next can only come from the restored position.
    s.Send(SPM_SETCURRENT, 0, 0);
    s.Send(SPM_SETPOSITION, 24, position.data());
    CHECK(s.Ranges() == "40,1:44,3");
    CHECK(s.Send(SPM_GETTOPROW) == 38);

    s.Send(SPM_SETEXSTYLE, SPS_EX_MULTIRANGE);
    CHECK(s.Send(SPM_SETRANGES, 2, ranges) == 1);
    SpreadRange saved[3];
    // Room for one range is too little for the two selected, so the result is 0.
    CHECK(s.Send(SPM_GETRANGES, 1, saved) == 0);
    SpreadView view{};
    s.Send(SPM_GETVIEW, 0, &view);
    // With no array given, the view still reports how many ranges there are.
    CHECK(view.rangeCount == 2);
    view.ranges = saved;
    CHECK(s.Send(SPM_GETVIEW, 0, &view) == 0);
    // A count of 2 for the two ranges gives 0 and only 3 gives 1, so a caller has to offer one
    // more than was reported.
    view.rangeCount = 3;
    CHECK(s.Send(SPM_GETVIEW, 0, &view) == 1);
    s.Send(SPM_SETCURRENT, 0, 0);
    s.Send(SPM_SETVIEW, 0, &view);
    CHECK(s.Ranges() == "40,1:44,1 50,2");
    CHECK(s.Current() == "40,1");
    CHECK(s.Send(SPM_GETTOPROW) == 38);
}

TEST_CASE("Spread: cells are read and stored through the owner")
{
    Sheet s;
    s.Send(SPM_SETCURRENT, 12, 3);
    s.Heard();
    // The result is the full length of 4 whatever the size, while the text is cut to leave room
    // for its terminator: a size of 3 yields "12".
    for (const auto& [size, text] : {std::pair{1, L""sv}, {3, L"12"sv}, {9, L"12.3"sv}})
    {
        GuardedBuffer<wchar_t> buffer(size);
        CHECK(s.Send(SPM_GETCURRENTTEXT, size, buffer.data()) == 4);
        CHECK(buffer.data() == text);
    }
    // Row -1 means the current one, 12, and the sheet's record for a row holds 1000 plus its
    // number.
    CHECK(reinterpret_cast<const SpreadRow*>(s.Send(SPM_GETROW, -1))->data == 1012);
    CHECK_FALSE(reinterpret_cast<const SpreadRow*>(s.Send(SPM_GETROW, 100))->present);

    // The record's text is as long as it says, or without a length to its terminator; one with a NUL within its length
    // is no text of a cell, and is heard.
    const struct
    {
        std::wstring_view text;
        UINT length;
        std::string heard;
    } cases[] = {
        {L"new", 3, "set@5,1=new"}, {L"600", 2, "set@5,1=60"},     {L"60\0x"sv, 2, "set@5,1=60"},
        {L"", 0, "set@5,1="},       {L"60\0x"sv, 4, ""},           {L"\0"sv, 1, ""},
        {L"new", 0, "set@5,1=new"}, {L"60\0x"sv, 0, "set@5,1=60"},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.length);
        BeepCounter beeps;
        SpreadCellInfo cell{.row = 5, .column = 1, .text = c.text.data(), .length = c.length};
        s.Send(SPM_SETCELL, 0, &cell);
        CHECK(s.Heard() == c.heard);
        // A refused text beeps and is not stored; an accepted one is stored without a sound.
        CHECK(beeps.Take() == c.heard.empty());
    }
    SpreadCellInfo info{.row = 5, .column = 1, .text = L"new", .length = 3};
    s.Send(SPM_SETCELL, 0, &info);
    s.Send(SPM_SETCURRENTDATA, SPP_EDIT, L"here");
    // Storing into 5,1 did not move the current cell, so the second text goes to 12,3.
    CHECK(s.Heard() == "set@5,1=new set@12,3=here");
    // Cleared so that the text read below must have been filled in by the message.
    info.text = nullptr;
    s.Send(SPM_GETCELL, 0, &info);
    CHECK(std::wstring_view(info.text, info.length) == L"new"sv);
    CHECK(info.rowRecord.data == 1005);
    CHECK(info.filled == 1);
    CHECK(s.Send(SPM_MAYEDIT, 0, &info) == 1);
}

TEST_CASE("Spread: a recount keeps the current cell on a row, and in view")
{
    Sheet s;
    const int narrow = s.SetMetrics({SPMO_COUNTDIGITS, -1}).rowHeaderWidth;
    s.Send(SPM_SETCURRENT, 90, 2);
    s.rows = 40;
    // The count returned is the one before the recount. Row 90 is gone by then, and the current
    // cell falls back to 40, the row offered for appending.
    CHECK(s.Send(SPM_RECOUNT) == 100);
    CHECK(s.Current() == "40,2");
    CHECK(Contains(ClientRect(s.grid), s.At(40, 2)));
    s.SetMetrics({SPMO_NOAPPENDROW, -1});
    s.SetRows(5);
    // Without an append row the last of five rows is 4.
    CHECK(s.Current() == "4,2");
    CHECK(s.Send(SPM_GETTOPROW) == 0);
    s.SetRows(1000);
    // 1000 needs a digit more than 100, and the header follows the count.
    CHECK(s.Rect(0, kWhole).right > narrow);

    s.rows = 7;
    // A recount asked for by a repaint is posted, and a second request must not post another while
    // the first still waits.
    s.Send(SPM_REPAINT, 0, MAKELONG(0, SPR_RECOUNT));
    s.Send(SPM_REPAINT, 0, MAKELONG(0, SPR_RECOUNT));
    int posted = 0;
    for (MSG message; PeekMessageW(&message, s.grid, SPM_RECOUNT, SPM_RECOUNT, PM_REMOVE);)
        ++posted;
    CHECK(posted == 1);
}

TEST_CASE("Spread: more rows than it can number are left out, and none is taken for another")
{
    // 0xFF00 rows is the most the grid takes, numbered 0 to 0xFEFF. Beyond that a number would
    // collide with the values that mean a whole column, or be cut to 16 bits, where 65536 would
    // become row 0.
    Sheet s(kRanges | SPS_CELLS | SPS_WHOLECOLUMNS, 0, 70000);
    UINT highest = 0;
    s.onCell = [&](UINT row, UINT, SpreadCell&) { highest = std::max(highest, row); };
    CHECK(s.Send(SPM_GETROWCOUNT) == 0xFF00);
    PressKey(VK_END);
    PressKey(VK_DOWN);
    PressKey(VK_NEXT);
    CHECK(s.Current() == "65279,4");
    // The point lies below the last row and must select nothing, above all not column 1 as a
    // whole.
    s.Click(0xFF00, 1);
    CHECK(s.Ranges() == "65279,4");
    UpdateWindow(s.grid);
    CHECK(highest == 0xFEFF);
}

TEST_CASE("Spread: columns are moved, frozen and replaced")
{
    const struct
    {
        UINT first, last, target;
        std::string order;
    } cases[] = {{3, 4, 1, "03412"}, {1, 0, 2, "23014"}, {1, 2, 2, "01234"}, {0, 1, 9, "23401"}, {3, 9, 0, "34012"}};
    for (const auto& c : cases)
    {
        Sheet s;
        const SpreadRange range{kWhole, c.first, kWhole, c.last};
        s.Send(SPM_MOVECOLUMNS, c.target, &range);
        s.Send(SPM_MOVECOLUMNS, 3);  // The current range is no whole column.
        std::string order;
        for (const SpreadColumn& column : s.columns)
            order += std::to_string(column.value);
        CHECK(order == c.order);
    }

    Sheet s;
    // Wide enough that the five columns cannot all be in view, so reaching column 4 has to scroll.
    for (SpreadColumn& column : s.columns)
        column.width = 160;
    s.SetColumns();
    CHECK(s.Send(SPM_SETFROZENCOLUMNS, 1) == 0);
    s.Send(SPM_SETCURRENT, 2, 4);
    CHECK(s.Rect(0, 0).left == s.Rect(0, kWhole).right);
    // Column 1 is scrolled out under the frozen column 0, which still stands beside the row
    // header.
    CHECK(Width(s.Rect(0, 1)) == 0);
    CHECK(s.Rect(0, 4).right <= ClientRect(s.grid).right);
    s.columns.pop_back();
    s.SetColumns(1);
    // The current column is gone: the row is kept, the column returns to 0, and the scrolling
    // starts over.
    CHECK(s.Current() == "2,0");
    CHECK(s.Rect(0, 1).left == s.Rect(0, 0).right);
}

TEST_CASE("Spread: sizes and hit tests")
{
    Sheet s(0, 0, 10);
    const RECT last = s.Rect(9, 4);
    SIZE ideal{};
    SIZE available{last.right + 1, last.bottom + 1};
    CHECK(s.Send(SPM_GETIDEALSIZE, reinterpret_cast<WPARAM>(&available), &ideal) == 0);
    CHECK(ideal == available);
    // One pixel too few in height calls for a vertical bar; its width then no longer fits either,
    // so both bars are reported and both are added to the ideal size.
    --available.cy;
    CHECK(s.Send(SPM_GETIDEALSIZE, reinterpret_cast<WPARAM>(&available), &ideal) == (SPBAR_HORZ | SPBAR_VERT));
    CHECK(ideal ==
          SIZE{last.right + 1 + GetSystemMetrics(SM_CXVSCROLL), last.bottom + 1 + GetSystemMetrics(SM_CYHSCROLL)});

    const RECT cell = s.Rect(3, 2);
    // The right edge reported for a cell still belongs to it, while the bottom one already belongs
    // to the next row.
    CHECK(s.Send(SPM_CELLFROMPOINT, cell.right, cell.bottom - 1) == MAKELONG(3, 2));
    CHECK(s.Send(SPM_CELLFROMPOINT, cell.right + 1, cell.bottom) == MAKELONG(4, 3));
    CHECK(s.Send(SPM_CELLFROMPOINT, cell.right, 2) == MAKELONG(kWhole, 2));
    // A point just above the bottom of row 3 gives the boundary before row 4; far below the rows
    // it gives 10, the one after the last.
    CHECK(s.Send(SPM_BOUNDARYFROMPOINT, cell.right, cell.bottom - 3) == MAKELONG(4, 2));
    CHECK(s.Send(SPM_BOUNDARYFROMPOINT, cell.right, 5000) == MAKELONG(10, 2));

    SpreadColumn other[] = {{80}, {-1000}};
    const SpreadLayout otherLayout{.columnCount = 2, .columns = other};
    // Fits columns the grid does not own, by its own measures: 80 comes out as wide as the grid's
    // columns, and -1000 takes all that is left of the window.
    s.Send(SPM_FITCOLUMNS, 0, &otherLayout);
    CHECK(other[0].pixelWidth == Width(cell));
    CHECK(other[1].pixelWidth == ClientRect(s.grid).right - s.Rect(0, 0).right);

    s.Send(SPM_SIZETOROWS, 4);
    // Four rows are 0 to 3, so the window ends one pixel below the cell in row 3.
    CHECK(Height(WindowRect(s.grid)) == cell.bottom + 1);
    s.Send(SPM_SHOWSCROLLBARS, FALSE, FALSE);
    CHECK(Height(ClientRect(s.grid)) == cell.bottom + 1);

    const Sheet bordered(WS_BORDER);
    // The border lies inside the client area, which therefore begins at the window's own edge.
    CHECK(OnScreen(bordered.grid, {}).x == WindowRect(bordered.grid).left);
}

TEST_CASE("Spread: the scroll bar and the wheel")
{
    Sheet s;
    // The rows that fit, less one, so that a row stays in view from page to page. With 100 as the
    // last row, the highest top row is 100 - page.
    const int page = (ClientRect(s.grid).bottom - s.Rect(0, 0).top) / s.Send(SPM_GETROWHEIGHT) - 1;
    // Each step starts from where the one before left off: a page up from 5 stops at 0, a thumb at
    // 999 stops at the end, and SB_TOP changes nothing.
    const struct
    {
        WORD code, thumb;
        int top;
    } steps[] = {{SB_LINEUP, 0, 0},
                 {SB_LINEDOWN, 0, 1},
                 {SB_PAGEDOWN, 0, 1 + page},
                 {SB_THUMBTRACK, 5, 5},
                 {SB_PAGEUP, 0, 0},
                 {SB_THUMBPOSITION, 999, 100 - page},
                 {SB_LINEDOWN, 0, 100 - page},
                 {SB_TOP, 0, 100 - page}};
    for (const auto& step : steps)
    {
        s.Send(WM_VSCROLL, MAKEWPARAM(step.code, step.thumb));
        CHECK(s.Send(SPM_GETTOPROW) == step.top);
        CHECK(GetScrollPos(s.grid, SB_VERT) == step.top);
    }
    // Returns the old top row. A number outside the rows leads to row 0, from where one notch of
    // the wheel goes down to 3.
    CHECK(s.Send(SPM_SETTOPROW, 0xFF00) == 100 - page);
    CHECK(s.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA)) == 105);
    CHECK(s.Send(SPM_GETTOPROW) == 3);

    s.Mouse(WM_MBUTTONDOWN, s.At(5, 1), MK_MBUTTON);
    const HWND origin = GetCapture();
    CHECK(origin);
    DestroyWindow(s.grid);
    // The window that held the capture after the middle click must not outlive the grid.
    CHECK_FALSE(IsWindow(origin));
}

TEST_CASE("Spread: the clipboard")
{
    Sheet s;
    const UINT own = RegisterClipboardFormatW(L"Spread test");
    s.formats = {own, CF_UNICODETEXT};
    s.onCommand = [&](UINT message, const UINT* format, const SpreadPasteData* data) -> UINT_PTR {
        if (message == WM_COPY || message == WM_CUT)
        {
            // Eight bytes hold three characters and the terminator. The clipboard needs a movable
            // block, which GHND gives.
            const HGLOBAL block = GlobalAlloc(GHND, 8);
            wcscpy(static_cast<wchar_t*>(GlobalLock(block)), *format == own ? L"own" : L"txt");
            GlobalUnlock(block);
            return reinterpret_cast<UINT_PTR>(block);
        }
        // Comes whenever the clipboard is emptied, and would otherwise show up in the records
        // checked below.
        if (message == WM_DESTROYCLIPBOARD)
            return 0;
        s.Hear(data                  ? "paste=" + Utf8(static_cast<const wchar_t*>(data->bytes))
               : message == WM_CLEAR ? "clear"
                                     : "other");
        return s.repaintFlags;
    };
    const auto run = [&](UINT message) {
        // The argument is evaluated first, so what the owner hears during the message stands
        // before the "=", and what arrives while pumping stands after it.
        s.Hear("=" + std::to_string(s.Send(message)));
        PumpMessages();
        return s.Heard();
    };

    // Whatever an earlier program left there would make the paste below succeed.
    REQUIRE((OpenClipboard(s.frame) && EmptyClipboard() && CloseClipboard()));
    CHECK(s.Send(SPM_GETCOMMANDS) == (SPCAN_UNDO | SPCAN_CLEAR | SPCAN_COPY));
    CHECK(run(WM_PASTE) == "=0");
    CHECK(run(WM_COPY) == "=1");
    CHECK((s.Send(SPM_GETCOMMANDS) & SPCAN_PASTE));
    CHECK(run(WM_CUT) == "clear =1 8@0,0 2@0,0");
    // Both formats are on the clipboard, and the one the owner lists first wins.
    CHECK(run(WM_PASTE) == "paste=own =1 8@0,0 8@0,0 2@0,0");
    CHECK(run(WM_CLEAR) == "clear =0 8@0,0 2@0,0");
    CHECK(run(SPM_UNDO) == "other =1");
    // The clipboard has no CF_WAVE, so the paste goes on to the next format; and with no repaint
    // flags the last notification of the paste before is missing.
    s.formats = {CF_WAVE, CF_UNICODETEXT};
    s.repaintFlags = 0;
    CHECK(run(WM_PASTE) == "paste=txt =1 8@0,0");
    s.formats = {};
    CHECK(run(WM_CUT) == "=0");
}

TEST_CASE("Spread: the focus, the notify window and an activating click")
{
    Sheet s;
    CHECK(s.Send(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)) == MA_ACTIVATE);
    // Creating another window takes the focus from the grid, and from then on the click that
    // activates it is swallowed.
    TestWindow other;
    CHECK(s.Heard() == "6@0,0");
    CHECK(s.Send(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)) == MA_ACTIVATEANDEAT);
    s.Send(SPM_SETEXSTYLE, SPS_EX_CLICKTHROUGH);
    CHECK(s.Send(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)) == MA_ACTIVATE);

    other.onMessage = [](UINT message, WPARAM, LPARAM) {
        return message == WM_NOTIFY ? std::optional<LRESULT>(77) : std::nullopt;
    };
    // Zero stands for the parent: the next call returns the same window as the one replaced.
    const LRESULT parent = s.Send(SPM_SETNOTIFYWINDOW, 0);
    CHECK(s.Send(SPM_SETNOTIFYWINDOW, reinterpret_cast<WPARAM>(HWND{other})) == parent);
    // The answer of the notify window comes back to the sender, and the sheet itself hears
    // nothing.
    CHECK(s.Send(SPM_NOTIFY, SPN_DBLCLK) == 77);
    CHECK(s.Heard() == "");
}
