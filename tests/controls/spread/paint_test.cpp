// The Spread's painting: selection colours, grid lines, cell texts and image strips.
#include "support/kit/gdi.h"
#include "tests/controls/spread/sheet.h"

#include <random>

using namespace sheet;

namespace
{

// Checks what the grid draws by taking snapshots of its window and counting or reading pixels.
// Expected colours come from the system palette, from the owner's callbacks or from small red,
// green and blue test images. Where no exact picture can be stated, a snapshot is compared with
// PaintedAfresh, a forced repaint over green, which reveals both stale pixels and places left
// unpainted. PaintedAfresh changes the window, so the snapshot to be compared has to be taken
// before it.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kLineGrey = RGB(0xC0, 0xC0, 0xC0);

// A pixel of the cell that no text reaches.
COLORREF BackOf(const Sheet& s, UINT row, UINT column)
{
    const RECT cell = s.Rect(row, column);
    return Snapshot(s.grid).At(cell.right - 4, cell.top + 4);
}

void Paint(HDC dc, const RECT& rect, COLORREF color)
{
    // The temporary brush lives to the end of the whole expression, and so until FillRect is done.
    FillRect(dc, &rect, UniqueBrush(CreateSolidBrush(color)).Get());
}

// Of 8 by 8 pixels: a red and a green one, over a blue row for the selected state.
UniqueBitmap TwoFrames()
{
    // Made for the screen, since a bitmap compatible with a fresh memory DC would be monochrome.
    UniqueBitmap strip(CreateCompatibleBitmap(ClientDc(nullptr), 16, 16));
    const MemoryDc dc(nullptr, strip.Get());
    Paint(dc, {0, 0, 8, 8}, kRed);
    Paint(dc, {8, 0, 16, 8}, kGreen);
    Paint(dc, {0, 8, 16, 16}, kBlue);
    return strip;
}

// Over a colour that the grid never uses, so that whatever it leaves out shows.
Snapshot PaintedAfresh(const Sheet& s)
{
    // Paints first what is still pending, as a waiting request to erase the background would wipe
    // out the green.
    UpdateWindow(s.grid);
    Paint(ClientDc(s.grid), ClientRect(s.grid), kGreen);
    // FALSE asks for no erasing, so green stays wherever the grid does not draw.
    InvalidateRect(s.grid, nullptr, FALSE);
    return Snapshot(s.grid);
}

}  // namespace

TEST_CASE("Spread: the selection's colours follow the focus, and the rest the parent")
{
    Sheet s(kRanges | kLines | SPS_FRAMEONLYFOCUSED, 0, 6);
    s.onColors = [](HDC dc) { SetBkColor(dc, kBlue); };
    s.Drag(s.At(1, 1), s.At(2, 2));
    // A new onColors does not repaint by itself; cells already painted would keep their old
    // background.
    InvalidateRect(s.grid, nullptr, FALSE);
    const RECT current = s.Rect(1, 1);
    // Counts along a strip one pixel high across the right edge of the current cell, so the count
    // is the thickness of the frame.
    const auto frameWidth = [&] {
        return Snapshot(s.grid).Count(GetSysColor(COLOR_WINDOWFRAME),
                                      {current.right - 3, current.top + 4, current.right + 3, current.top + 5});
    };
    CHECK(BackOf(s, 2, 2) == GetSysColor(COLOR_HIGHLIGHT));
    CHECK(BackOf(s, 2, 3) == kBlue);
    // There are six rows, so row 9 is empty space, and it takes the parent's colour too.
    CHECK(BackOf(s, 9, 3) == kBlue);
    CHECK(frameWidth() == 2);
    SetFocus(s.frame);
    CHECK(BackOf(s, 2, 2) == GetSysColor(COLOR_BTNFACE));
    CHECK(frameWidth() == 0);

    Sheet rows(SPS_WHOLEROWS);
    rows.Click(3, 1);
    CHECK(BackOf(rows, 3, 4) == GetSysColor(COLOR_HIGHLIGHT));
    CHECK(BackOf(rows, 0, 4) == GetSysColor(COLOR_WINDOW));

    // Only whole rows alone give the row look, in which the current cell has no frame.
    for (const auto& [style, framed] :
         {std::pair{SPS_WHOLEROWS, false}, {SPS_CELLS | SPS_WHOLEROWS, true}, {SPS_WHOLEROWS | SPS_WHOLECOLUMNS, true}})
    {
        Sheet picked(kLines | style);
        picked.Click(3, 1);
        const RECT cell = picked.Rect(3, 1);
        const RECT edge{cell.right - 3, cell.top + 4, cell.right + 3, cell.top + 5};
        CHECK(Snapshot(picked.grid).Count(GetSysColor(COLOR_WINDOWFRAME), edge) == (framed ? 2 : 0));
    }
}

TEST_CASE("Spread: grid lines")
{
    // Row 2 is the one for which the owner denies a line when asked. Asking can only take lines
    // away: in the last case no horizontal lines are set, and none appear.
    const struct
    {
        UINT style, extended;
        bool underRow2, underRow3, vertical;
    } cases[] = {
        {kLines, 0, true, true, true},
        {SPS_SOLIDLINES | SPS_VERTLINES, 0, false, false, true},
        {kLines, SPS_EX_ASKROWLINES, false, true, true},
        {SPS_SOLIDLINES, SPS_EX_ASKROWLINES, false, false, false},
    };
    for (const auto& c : cases)
    {
        const Sheet s(c.style, c.extended);
        const Snapshot shot(s.grid);
        const RECT cell = s.Rect(3, 2);
        // A horizontal line is the last pixel of its row, so the one under row 2 lies just above
        // the cell in row 3. A vertical line lies on the reported right edge.
        CHECK((shot.At(cell.right - 4, cell.top - 1) == kLineGrey) == c.underRow2);
        CHECK((shot.At(cell.right - 4, cell.bottom - 1) == kLineGrey) == c.underRow3);
        CHECK((shot.At(cell.right, cell.top + 4) == kLineGrey) == c.vertical);
    }
    const Sheet dotted(SPS_HORZLINES);
    const RECT cell = dotted.Rect(3, 2);
    // A dotted line sets every other pixel, so 20 pixels hold 10 black ones.
    CHECK(Snapshot(dotted.grid).Count(0, {cell.left, cell.bottom - 1, cell.left + 20, cell.bottom}) == 10);

    // Without a row header a frame line stands left of every row, the empty ones below the last included.
    Sheet bare(0, 0, 5);
    const RECT edge{0, bare.Rect(0, 0).top + 1, 1, ClientRect(bare.grid).bottom};
    bare.SetMetrics({.rowNumberSample = 10000, .fixedDigits = 0});
    REQUIRE(bare.Rect(0, kWhole).right == 0);
    // The strip is one pixel wide, so its height is the number of pixels the frame line must
    // cover.
    CHECK(Snapshot(bare.grid).Count(GetSysColor(COLOR_WINDOWFRAME), edge) == Height(edge));
}

TEST_CASE("Spread: text is aligned, coloured and shortened")
{
    Sheet s;
    const auto shown = [&](const std::wstring& text, WORD alignment) {
        s.texts[{2, 2}] = text;
        s.onCell = [=](UINT, UINT, SpreadCell& cell) {
            cell.flags = SPCELL_ALIGNMENT | SPCELL_COLOR, cell.alignment = alignment, cell.color = kRed;
        };
        // Asks for this one cell only, as changing the sheet's text does not repaint it.
        s.Send(SPM_REDRAWCELL, 2, 2);
        return Snapshot(s.grid);
    };
    const RECT cell = s.Rect(2, 2);
    const int third = Width(cell) / 3;
    for (const auto& [alignment, part] : {std::pair{SPA_LEFT, 0}, {SPA_CENTER, 1}, {SPA_RIGHT, 2}})
    {
        const Snapshot shot = shown(L"H", alignment);
        for (int i = 0; i < 3; ++i)
        {
            const RECT area{cell.left + i * third + 1, cell.top, cell.left + (i + 1) * third + 1, cell.bottom};
            // Exactly the third that the alignment names may hold anything but background.
            CHECK((shot.Count(GetSysColor(COLOR_WINDOW), area) < Width(area) * Height(area)) == (i == part));
            CHECK(shot.Count(GetSysColor(COLOR_WINDOWTEXT), area) == 0);
        }
    }

    const Snapshot shortened = shown(std::wstring(40, L'0'), SPA_LEFT);
    int matches = 0;
    // How many digits fit depends on the font, so several lengths are tried. One that is itself
    // too long may be shortened to the same picture, so more than one can match.
    for (size_t digits = 7; digits < 10; ++digits)
        matches += shown(std::wstring(digits, L'0') + L"...", SPA_LEFT) == shortened;
    CHECK(matches > 0);
}

TEST_CASE("Spread: image strips show the flagged frames, from the row of their state")
{
    Sheet s;
    const UniqueBitmap strip = TwoFrames();
    s.columns[0].flags = SPCOL_IMAGESTRIP | SPA_CENTER;
    s.onCell = [&](UINT row, UINT, SpreadCell& cell) {
        cell.image = strip.Get();
        cell.imageWidth = cell.frameHeight = 8;
        // Each flag bit shows one frame: shifted by one it is the second alone, and times 3 it is
        // both.
        cell.flags = row == 1 ? SPCELL_FIRSTFRAME << 1 : SPCELL_FIRSTFRAME * 3;
    };
    InvalidateRect(s.grid, nullptr, FALSE);
    const Snapshot shot(s.grid);
    const auto counts = [&](UINT row) {
        const RECT cell = s.Rect(row, 0);
        return RECT{shot.Count(kRed, cell), shot.Count(kGreen, cell), shot.Count(kBlue, cell)};
    };
    // Row 0 is current and so takes its frames from the lower, blue row of the strip: two of 64
    // pixels. The three counts travel in a RECT only for its comparison.
    CHECK(counts(0) == RECT{0, 0, 128});
    CHECK(counts(1) == RECT{0, 64, 0});
    CHECK(counts(2) == RECT{64, 64, 0});
}

TEST_CASE("Spread: a check box shows its opposite while it is pressed")
{
    for (const Look look : {Look::Classic, Look::Themed})
    {
        Sheet s(0, 0, 3, look);
        s.columns[0].flags = SPCOL_IMAGESTRIP | SPCOL_PRESS;
        const auto shown = [&](WORD state) {
            s.onCell = [=](UINT row, UINT, SpreadCell& cell) { cell.flags = SPCELL_BUTTON | (row == 0 ? state : 0); };
            return PaintedAfresh(s);
        };
        const Snapshot checkedAndPushed = shown(SPCELL_CHECKED | SPCELL_PUSHED);
        CHECK(shown(SPCELL_RADIO) != shown(0));
        // Also leaves the box unchecked for the press below. The check before cannot do that, as
        // the order in which its two sides are evaluated is not fixed.
        CHECK(shown(0) != checkedAndPushed);
        s.Press(s.At(0, 0));
        CHECK(Snapshot(s.grid) == checkedAndPushed);
    }
}

TEST_CASE("Spread: only what must be painted is asked for")
{
    Sheet s(kLines);
    // Counts the cells the owner is asked for, painting included: UpdateWindow makes the pending
    // paint happen before the count is read.
    const auto asked = [&](UINT message, WPARAM wParam, LPARAM lParam = 0) {
        s.cellsAsked = 0;
        s.Send(message, wParam, lParam);
        UpdateWindow(s.grid);
        return s.cellsAsked;
    };
    CHECK(asked(SPM_REPAINT, 5, MAKELONG(2, 0)) == 0);
    CHECK(asked(SPM_REPAINT, 5, MAKELONG(2, SPR_CELL)) == 9);  // The margin reaches into the neighbours.
    // The row and both its neighbours, of five columns each.
    CHECK(asked(SPM_REPAINT, 5, MAKELONG(2, SPR_ROW)) == 15);
    CHECK(asked(SPM_REPAINT, 5, MAKELONG(2, SPR_ASKEXTENT)) == 15);
    // The twelve rows above the given one are not asked for again.
    CHECK(asked(SPM_RECOUNTFROM, 12) == asked(SPM_RECOUNT, 0) - 12 * 5);
    // A scroll by a line moves the pixels already there and paints little more than the strip
    // uncovered, here at most six rows.
    CHECK(asked(WM_VSCROLL, SB_LINEDOWN) <= 30);

    s.absentRow = 4;
    const RECT absent = s.Rect(4, 2);
    // Nothing is drawn for an absent row, so the green shows through, while the row after it is
    // painted as usual.
    CHECK(PaintedAfresh(s).At(absent.left + 4, absent.top + 4) == kGreen);
    CHECK(BackOf(s, 5, 2) == GetSysColor(COLOR_WINDOW));
    s.Send(SPM_FREEZE, TRUE);
    CHECK(asked(SPM_RECOUNT, 0) == 0);
    // The repaint held back while frozen is made up for when the grid is released.
    CHECK(asked(SPM_FREEZE, FALSE) > 50);

    // A scroll by more pixels than the window holds repaints it all, however far it goes.
    s.absentRow = kWhole;
    s.SetRows(SPREAD_MAX_ROWS);
    UpdateWindow(s.grid);
    InvalidateRect(s.grid, nullptr, FALSE);
    // WM_NULL does nothing itself, so this is the number of cells of one full repaint.
    const int all = asked(WM_NULL, 0);
    for (const UINT top : {500u, 60000u, 100u})
    {
        INFO("top row ", top);
        CHECK(asked(SPM_SETTOPROW, top) >= all);
        // The pictures below prove something only if the grid really went to that row.
        REQUIRE(s.Send(SPM_GETTOPROW) == top);
        const Snapshot shown(s.grid);
        CHECK(shown == PaintedAfresh(s));
    }
}

TEST_CASE("Spread: after any action the window shows what a full repaint would")
{
    const struct
    {
        DWORD style;
        UINT extended;
        Look look;
        int rowHeightExtra = 0;
    } cases[] = {
        {kLines | kRanges | SPS_CELLS | SPS_WHOLEROWS | SPS_WHOLECOLUMNS | SPS_DRAGROWS, 0, Look::Classic},
        {kLines | SPS_MULTIROW | SPS_CELLS | SPS_WHOLEROWS | WS_BORDER,
         SPS_EX_MULTIRANGE | SPS_EX_ASKROWLINES | SPS_EX_FULLLASTPAGE, Look::Themed},
        {kRanges | SPS_STRETCHLAST, SPS_EX_SELECTONRELEASE, Look::Themed},
        // Dotted lines, scrolled by columns and rows of odd widths and heights.
        {SPS_HORZLINES | SPS_VERTLINES | kRanges | SPS_CELLS, 0, Look::Classic, 0},
        {SPS_HORZLINES | SPS_VERTLINES | kRanges | SPS_CELLS, 0, Look::Classic, 1},
    };
    constexpr UINT kKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_TAB};
    constexpr WPARAM kHeld[] = {0, MK_SHIFT, MK_CONTROL};
    // A fixed seed repeats the same steps, so the case and step named by a failure can be run
    // again.
    std::mt19937 random(11);
    for (const auto& c : cases)
    {
        Sheet s(c.style | SPS_RESIZECOLUMNS, c.extended, 40, c.look);
        // Each column is a unit wider than the one before, so that scrolling by columns moves by
        // differing distances.
        for (SpreadColumn& column : s.columns)
            column.width = static_cast<short>(140 + (&column - s.columns.data()));
        s.SetColumns(1);
        if (c.rowHeightExtra)
            s.SetMetrics({.rowNumberSample = 10000, .fixedDigits = -1, .rowHeightExtra = c.rowHeightExtra});
        // Some points fall outside the window, whose size changes between 300 and 433 by 160 and
        // 279.
        const auto anyPoint = [&] { return POINT{static_cast<int>(random() % 400), static_cast<int>(random() % 240)}; };
        for (int step = 0; step < 120; ++step)
        {
            const UINT action = random() % 10;
            const WPARAM held = kHeld[random() % 3];
            const POINT point = anyPoint();
            switch (action)
            {
            case 0: s.Drag(point, point, held); break;
            case 1: s.Drag(point, anyPoint(), held); break;
            // 0 to 3 are a line or a page, back or on.
            case 2: s.Send(WM_VSCROLL, random() % 4); break;
            case 3: s.Send(WM_HSCROLL, random() % 4); break;
            // May also leave no rows at all.
            case 4: s.SetRows(random() % 60); break;
            case 5: MoveWindow(s.grid, 10, 10, 300 + point.x / 3, 160 + point.y / 2, TRUE); break;
            // The remaining four numbers all press a key, which makes keys the most frequent
            // action.
            default: PressKey(kKeys[random() % std::size(kKeys)], held);
            }
            INFO("case ", &c - cases, ", step ", step, ", action ", action);
            const Snapshot shown(s.grid);
            REQUIRE(shown == PaintedAfresh(s));
            // The comparison alone could miss a spot that is never painted, since green left there
            // by the step before would be in both pictures.
            REQUIRE(shown.Count(kGreen, ClientRect(s.grid)) == 0);
        }
    }
}

TEST_CASE("Spread: headers show the selection, their titles and the sort marker")
{
    Sheet s(kRanges);
    // A raised header has a light top edge, and one that is pressed in for the selection a dark
    // one.
    const auto topEdge = [&](UINT row, UINT column) {
        return Snapshot(s.grid).At(s.At(row, column).x, s.Rect(row, column).top);
    };
    s.Click(3, 2);
    CHECK(topEdge(kWhole, 2) == GetSysColor(COLOR_BTNSHADOW));
    CHECK(topEdge(3, kWhole) == GetSysColor(COLOR_BTNSHADOW));
    CHECK(topEdge(kWhole, 1) == GetSysColor(COLOR_BTNHIGHLIGHT));
    CHECK(topEdge(4, kWhole) == GetSysColor(COLOR_BTNHIGHLIGHT));

    const Snapshot unmarked(s.grid);
    CHECK(s.Send(SPM_SETSORTMARKER, TRUE, 1) == 1);
    const Snapshot down(s.grid);
    s.Send(SPM_SETSORTMARKER, FALSE, 1);
    CHECK(down != unmarked);
    CHECK(down != Snapshot(s.grid));
    // A whole column as the target takes the marker away, and the picture must be the unmarked one
    // again.
    CHECK(s.Send(SPM_SETSORTMARKER, FALSE, kWhole) == kWhole);
    CHECK(Snapshot(s.grid) == unmarked);

    s.titles = L"H\nH\nH";
    s.columns.resize(1);
    s.SetColumns();
    const RECT title = s.Rect(kWhole, 0);
    // The header adds 4 pixels to its lines and a row adds 3 to its one, so both must yield the
    // same line height.
    const int line = (Height(title) - 4) / 3;
    CHECK(line == s.Send(SPM_GETROWHEIGHT) - 3);
    const Snapshot shot(s.grid);
    for (int top = 2; top < 3 * line; top += line)
    {
        const RECT band{title.left + 3, top + 2, title.right - 3, top + line - 2};
        // Every line of the title must have left something other than background in its band.
        CHECK(shot.Count(GetSysColor(COLOR_BTNFACE), band) < Width(band) * Height(band));
    }
}

TEST_CASE("Spread: an image button shows its second image while it is pressed or checked")
{
    Sheet s(0, 0, 3);
    const UniqueImageList images(ImageList_Create(8, 8, ILC_COLOR24, 2, 0));
    // The list copies the pictures, so the temporary bitmap may go at once. Images are 8 high, so
    // only the upper half is used: red first, green second.
    ImageList_Add(images.Get(), TwoFrames().Get(), nullptr);
    s.columns[0].flags = SPCOL_IMAGEBUTTON | SPCOL_PRESS | SPA_LEFT;
    s.onCell = [&](UINT row, UINT, SpreadCell& cell) {
        cell.image = images.Get();
        cell.imageWidth = 8;
        // The low half is the image shown normally, the high half the one for pressed or checked.
        cell.value = MAKELONG(0, 1);
        cell.flags = SPCELL_BUTTON | (row == 1 ? SPCELL_CHECKED : 0);
    };
    InvalidateRect(s.grid, nullptr, FALSE);
    const auto shows = [&](UINT row, COLORREF color) { return Snapshot(s.grid).Count(color, s.Rect(row, 0)) == 64; };
    CHECK(shows(1, kGreen));
    CHECK(shows(2, kRed));
    s.Press(s.At(2, 0));
    // The notification carries the lower left corner of the cell, not the point that was clicked.
    CHECK(s.lastNotify.target.point == POINT{s.Rect(2, 0).left, s.Rect(2, 0).bottom});
    CHECK(shows(2, kGreen));
    s.Release(s.At(2, 0));
    CHECK(shows(2, kRed));
}

TEST_CASE("Spread: a button cell shows a button of its type's width at its right edge, sunken while pressed")
{
    Sheet s(0, 0, 3);
    const UniqueImageList images(ImageList_Create(8, 8, ILC_COLOR24, 2, 0));
    ImageList_Add(images.Get(), TwoFrames().Get(), nullptr);
    // The button takes the right 12 pixels of the cell, and its image is the first of the list,
    // the red one.
    const SpreadCellType type{.kind = SPCT_BUTTON, .button = {SPBF_RIGHTPART, images.Get(), 12, 0, 0}};
    s.columns[1].type = &type;
    s.SetColumns();
    // Cells are painted from one pixel right of the edges that the grid reports.
    const RECT cell = Offset(s.Rect(1, 1), 1, 0);
    const RECT button{cell.right - 12, cell.top, cell.right, cell.bottom};
    const RECT padding{button.left - 4, cell.top, button.left, cell.bottom};
    const POINT onButton{button.left + 2, cell.top + 2};

    Snapshot shot = PaintedAfresh(s);
    CHECK(shot.Count(kRed, button) == 64);
    // The four pixels left of the button stay background, so neither button nor image reaches into
    // the text.
    CHECK(shot.Count(GetSysColor(COLOR_WINDOW), padding) == Width(padding) * Height(padding));
    CHECK(shot.At(button.left, onButton.y) == GetSysColor(COLOR_BTNSHADOW));
    CHECK(shot.At(button.right - 1, onButton.y) == GetSysColor(COLOR_BTNSHADOW));

    // The press makes it the current cell, whose frame takes a pixel on each side.
    s.answers[SPN_PRESS] = 1;
    s.Press(onButton);
    // The frame moves the button one pixel to the left, and both the image and the edges have to
    // be looked for there.
    const RECT framed = Offset(button, -1, 0);
    shot = PaintedAfresh(s);
    CHECK(shot.Count(kRed, framed) == 64);
    CHECK(shot.At(framed.left, onButton.y) == GetSysColor(COLOR_BTNSHADOW));
    // Sunken, the button keeps a dark left edge and gets a light right one; on release the right
    // one turns dark again.
    CHECK(shot.At(framed.right - 1, onButton.y) == GetSysColor(COLOR_BTNHIGHLIGHT));
    s.Release(onButton);
    CHECK(PaintedAfresh(s).At(framed.right - 1, onButton.y) == GetSysColor(COLOR_BTNSHADOW));
}

TEST_CASE("Spread: the row header makes room for its image strip, and shows the flagged frames")
{
    Sheet s;
    const int plainWidth = s.Rect(0, kWhole).right;
    const UniqueBitmap strip = TwoFrames();
    s.Install([&](SpreadCallbacks& block) {
        block.cellArea.image = strip.Get();
        block.cellArea.imageWidth = block.cellArea.frameHeight = 8;
        block.cell = nullptr;  // The sheet's would overwrite the cell area.
        // A lambda turned into a callback cannot capture, so it works on the block it is handed
        // and returns that block's own cell area, where the image was set beforehand.
        block.rowHeaderCell = [](SpreadCallbacks* own, UINT row, UINT, UINT) CALLBACK -> const SpreadCell* {
            own->cellArea.flags = row == 2 ? SPCELL_FIRSTFRAME << 1 : 0;
            return &own->cellArea;
        };
    });
    // The whole strip counts, 16 pixels for its two frames, not just the one shown.
    CHECK(s.Rect(0, kWhole).right == plainWidth + 16 + 4 + 2 * 2);
    const Snapshot shot(s.grid);
    CHECK(shot.Count(kGreen, s.Rect(2, kWhole)) == 64);
    // One frame of 64 pixels in the whole window: the rows without a flag show nothing.
    CHECK(shot.Count(kGreen, ClientRect(s.grid)) + shot.Count(kRed, ClientRect(s.grid)) == 64);
}

TEST_CASE("Spread: a grid is blank until it has callbacks")
{
    const TestWindow frame;
    const GridDriver grid(frame.AddChild(SPREAD_CLASS, kLines, {0, 0, 200, 100}));
    const auto isBlank = [&] {
        const RECT client = ClientRect(grid);
        return Snapshot(grid).Count(GetSysColor(COLOR_WINDOW), client) == Width(client) * Height(client);
    };
    CHECK(isBlank());
    // A block with no functions is enough to make the grid draw itself, though it has no rows.
    const SpreadCallbacks none{};
    grid.Send(SPM_SETCALLBACKS, 0, &none);
    CHECK_FALSE(isBlank());
    CHECK(grid.RowCount() == 0);
}
