// The Spread's value controls in cells: presses, drags, repeats and what reaches the owner.
#include "controls/spinner/spinner.h"
#include "controls/value/value.h"
#include "tests/controls/spread/sheet.h"

using namespace sheet;

namespace
{

// Writes plain decimal digits, so a text handed to the owner can be read back with std::stoi when
// the cell is next asked for.
void CALLBACK FormatValue(LONG value, wchar_t* text, UINT)
{
    _ltow(value, text, 10);
}

// Each is 100 pixels wide, at the right of a column that is wider.
constexpr SpreadCellType kFader{.kind = SPCT_FADER, .fader = {0, 100, 30, 0, 80, FormatValue}};
// A press moves this one by 5, from 50 to 55, where the fader and the trackbar move by 10.
constexpr SpreadCellType kSpinner{.kind = SPCT_SPINNER, .spinner = {0, 100, 0, 100, 5, 20, FormatValue}};
constexpr SpreadCellType kTrackbar{.kind = SPCT_TRACKBAR, .trackbar = {0, 100, 30, 0, 80, FALSE, FormatValue}};

// Column 1 holds the control, at 50 until the owner has been handed another value.
struct ControlSheet : Sheet
{
    explicit ControlSheet(const SpreadCellType& type) { Embed(type); }

    void Embed(const SpreadCellType& type)
    {
        // The column holds a pointer to the type, so the type has to outlive the sheet. The
        // constants do, and so does the local one below, which is declared ahead of its sheets.
        columns[1] = {240, 0, SPA_RIGHT, 0, 0, &type};
        SetColumns();
        onCell = [this](UINT row, UINT column, SpreadCell& cell) {
            // Closes the loop: a value the control reports lands in texts, and the next request
            // for the cell returns it. Without an entry the cell reads 50.
            cell.value = texts.contains({row, column}) ? std::stoi(texts[{row, column}]) : 50;
        };
        Send(SPM_SETCURRENT, 2, 1);
        // Paints now and then clears the record, so a test hears only what its own actions cause.
        UpdateWindow(grid);
        heard.clear();
    }

    POINT On(int x, UINT row = 2) const
    {
        // Here x counts from the control's left edge, 99 pixels in from the column's right edge. A
        // negative x therefore falls on the text beside the control, and 300 lies well past its
        // right end.
        return {Rect(row, 1).right - 99 + x, Rect(row, 1).top + Height(Rect(row, 1)) / 2};
    }
};

}  // namespace

TEST_CASE("Spread: a press on a control steps it, repeats while held, and reaches the owner as text")
{
    const struct
    {
        const SpreadCellType& type;
        int x;
        std::string heard;
    } cases[] = {
        {kFader, 85, "set@2,1=60 set@2,1=70"},
        {kSpinner, 90, "set@2,1=55 set@2,1=60"},
        {kSpinner, 10, "set@2,1=45 set@2,1=40"},
        {kTrackbar, 15, "set@2,1=40 set@2,1=30"},
    };
    for (const auto& c : cases)
    {
        ControlSheet s(c.type);
        // The real pointer has to stand on the same spot as the simulated press, because the tick
        // looks at where the pointer is.
        REQUIRE(PlacePointer(s.grid, s.On(c.x)));
        PumpMessages();
        s.Press(s.On(c.x));
        // One tick by hand, so that a slow machine cannot add another. It is posted, to carry the pointer's position.
        CHECK(KillTimer(s.grid, VALUE_REPEAT_TIMER));
        PostMessageW(s.grid, WM_TIMER, VALUE_REPEAT_TIMER, 0);
        MSG tick;
        REQUIRE(PeekMessageW(&tick, s.grid, WM_TIMER, WM_TIMER, PM_REMOVE));
        DispatchMessageW(&tick);
        s.Release(s.On(c.x));
        // Two values, one from the press and one from the single tick: the fader goes from 50 to
        // 60 and then to 70.
        CHECK(s.Heard() == c.heard);
        CHECK_FALSE(GetCapture());
        UpdateWindow(s.grid);
        // Once painted, the grid must have nothing more to paint; a control that invalidated
        // itself while painting would fail here.
        CHECK_FALSE(GetUpdateRect(s.grid, nullptr, FALSE));
    }
    // Takes the pointer off the grid, so that it does not hover over the windows of later tests.
    SetCursorPos(0, 0);
}

TEST_CASE("Spread: a drag stays with its control; Escape takes it back, a double-click resets")
{
    for (const SpreadCellType* type : {&kFader, &kTrackbar})
    {
        ControlSheet s(*type);
        const Snapshot before(s.grid);
        s.Press(s.On(50));
        // The pointer is now over row 6, yet the value still goes to 2,1. It lies beyond the
        // control's end, so the value stops at 100.
        s.Move(s.On(300, 6));
        // A recount in mid-drag must not end the drag: the next move still reports 0.
        s.Send(SPM_RECOUNT);
        s.Move(s.On(-50, 7));
        CHECK(Snapshot(s.grid) != before);
        PressKey(VK_ESCAPE);
        // The press on the thumb reports 50 unchanged, the two moves give the ends of the range,
        // and Escape reports the value from before the press.
        CHECK(s.Heard() == "set@2,1=50 set@2,1=100 set@2,1=0 set@2,1=50");
        CHECK_FALSE(GetCapture());

        // The value becomes 30, the third number of both types, after the notices that row 4 has
        // become current.
        s.Mouse(WM_LBUTTONDBLCLK, s.On(50, 4), MK_LBUTTON);
        // A press on the text beside the control selects the cell but sets no value.
        s.Drag(s.On(-40, 5), s.On(-40, 5));  // On the text.
        CHECK(s.Heard() == "1@4,1 11@4,1 set@4,1=30 1@5,1 11@5,1");
    }
}

TEST_CASE("Spread: a spinner's held button becomes a drag when it moves on, unless there is a thumb")
{
    constexpr SpreadCellType kThumbSpinner{.kind = SPCT_SPINNER,
                                           .spinner = {0, 100, SNS_THUMB, 100, 5, 20, FormatValue}};
    const struct
    {
        const SpreadCellType& type;
        std::string escaped;
        std::string released;
    } cases[] = {
        // Stepped, the drag's start and end, then Escape's way back, reported twice.
        {kSpinner, "set@2,1=55 set@2,1=55 set@2,1=100 set@2,1=55 set@2,1=55",
         "set@2,1=60 set@2,1=60 set@2,1=100 set@2,1=100"},
        // Stepped, and taken back; then a drag on the thumb.
        {kThumbSpinner, "set@2,1=55 set@2,1=50", "set@2,1=50 set@2,1=100 set@2,1=100"},
    };
    for (const auto& c : cases)
    {
        ControlSheet s(c.type);
        s.Press(s.On(55));
        s.Move(s.On(300, 6));
        // The value is already at its end, 100, so this move reports nothing new.
        s.Move(s.On(310, 6));
        PressKey(VK_ESCAPE);
        // Without a thumb, Escape takes back the drag but not the step before it, so the value
        // stays at 55. With one, no drag has begun and the step itself is undone, back to 50.
        CHECK(s.Heard() == c.escaped);
        CHECK_FALSE(GetCapture());
        // Without a thumb this steps on from 55 to 60 before the drag starts. With one, the same
        // point is on the thumb at 50, so no step comes first.
        s.Press(s.On(50));
        s.Move(s.On(300, 6));
        s.Release(s.On(300, 6));
        CHECK(s.Heard() == c.released);
    }
}

TEST_CASE("Spread: a held press ends quietly when its row may have become another")
{
    // After any of these, the cell under the press may belong to another row or hold no control,
    // and a late value would be stored in the wrong place.
    const std::function<void(Sheet&)> changes[] = {
        [](Sheet& s) { s.SetRows(50); },
        [](Sheet& s) { s.Send(SPM_RELEASECONTROLS); },
        [](Sheet& s) { s.columns[1].type = nullptr, s.SetColumns(); },
    };
    for (const SpreadCellType* type : {&kFader, &kSpinner, &kTrackbar})
    {
        for (const auto& change : changes)
        {
            ControlSheet s(*type);
            s.Press(s.On(55));
            REQUIRE(GetCapture() == s.grid);
            // Drops the press's own report; from here on silence is expected.
            s.Heard();
            change(s);
            CHECK_FALSE(GetCapture());
            s.Move(s.On(90));
            // A tick may already be queued when the press ends, so it has to be harmless too.
            s.Send(WM_TIMER, VALUE_REPEAT_TIMER);
            s.Release(s.On(90));
            CHECK(s.Heard() == "");
        }
    }
}

TEST_CASE("Spread: the owner may destroy the grid, or take its rows and columns away, in any call")
{
    const std::function<void(Sheet&)> upsets[] = {
        [](Sheet& s) { DestroyWindow(s.grid); },
        [](Sheet& s) { s.SetRows(0); },
        [](Sheet& s) { s.columns = std::vector<SpreadColumn>(1, {80}), s.SetColumns(); },
    };
    const std::function<void(ControlSheet&)> actions[] = {
        [](ControlSheet& s) { s.Drag(s.On(50, 3), s.On(70)); },
        [](ControlSheet& s) { s.Drag(s.At(1, 2), s.At(3, 3), MK_CONTROL), s.RightClick(s.At(1, 2)); },
        [](ControlSheet& s) { s.Click(1, kWhole), s.Drag(s.At(1, kWhole), s.At(4, kWhole)); },
        [](ControlSheet& s) { s.Send(SPM_SETCURRENT, 1, 2), PressKey('7'), PressKey(VK_DOWN); },
        [](ControlSheet& s) {
            s.Mouse(WM_LBUTTONDBLCLK, {s.Rect(0, 2).right, 5}, MK_LBUTTON);
        },
        [](ControlSheet& s) { s.Send(WM_CUT), s.Send(SPM_GETCOMMANDS), s.Send(SPM_RECOUNT); },
        [](ControlSheet& s) { s.Send(SPM_REDRAWCELL, 2, MAKELONG(1, TRUE)); },
        [](ControlSheet&) { PressKey(VK_F2), TypeText(L"9"), PressKey(VK_RETURN), PressKey(VK_TAB, MK_SHIFT); },
        [](ControlSheet&) { PressKey(VK_NEXT, MK_SHIFT), PressKey(VK_END, MK_SHIFT), PressKey('A', MK_CONTROL); },
        [](ControlSheet& s) {
            s.Drag(s.At(kWhole, 0), s.At(kWhole, 2)), s.Drag({s.Rect(0, 0).right, 5}, {300, 5});
        },
        [](ControlSheet& s) {
            s.Press(s.At(1, 0)), s.Move({s.At(1, 0).x, 400}), s.Send(WM_TIMER, 2), s.Send(WM_TIMER, 2);
            s.Release({s.At(1, 0).x, 400});
        },
        [](ControlSheet& s) { s.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA)), s.Send(WM_VSCROLL, SB_PAGEDOWN); },
        [](ControlSheet& s) { s.Send(WM_PASTE), PumpMessages(), s.Send(WM_COPY), SetFocus(s.frame); },
        [](ControlSheet& s) {
            const SpreadPosition position{{1, 0, 3, 2}, 1, 0};
            const SpreadRange ranges[] = {{0, 0, 1, 1}, {3, 2, 3, 2}};
            const SpreadView view{0, 0, 0, 0, 3, 2, 2, const_cast<SpreadRange*>(ranges)};
            s.Send(SPM_SETPOSITION, sizeof position, &position), s.Send(SPM_SETVIEW, 0, &view);
        },
        [](ControlSheet& s) { s.Mouse(WM_LBUTTONDBLCLK, s.At(1, 0), MK_LBUTTON), s.DoubleClick(kWhole, 1); },
    };
    // The styles open up ranges, editing, resizing, whole rows and row dragging, so that the
    // actions above get as far as calling the owner.
    constexpr DWORD kStyle =
        kLines | kRanges | SPS_EDITABLE | SPS_RESIZECOLUMNS | SPS_CELLS | SPS_WHOLEROWS | SPS_DRAGROWS;
    ControlSheet s(kTrackbar);
    // Gives the paste action a format that the owner takes.
    s.formats = {CF_TEXT};
    for (const auto& upset : upsets)
    {
        for (const auto& action : actions)
        {
            for (int fatalCall = 0, calls = 1; fatalCall < calls; ++fatalCall)
            {
                // The upsets change the rows and columns and may destroy the grid, so the data,
                // the window and the columns are all set up again for each run.
                s.rows = 4;
                s.texts.clear();
                s.CreateGrid(kStyle, SPS_EX_MULTIRANGE | SPS_EX_ASKROWLINES);
                MoveWindow(s.grid, 0, 0, 450, 120, FALSE);
                s.Embed(kTrackbar);
                // Counting starts after the setup. Calls made while the grid is created and filled
                // do not shift the numbering.
                calls = 0;
                s.onCall = [&] {
                    // Once the grid has been destroyed, the owner must not be called for it again.
                    CHECK(IsWindow(s.grid));
                    // Compares the number of calls before this one: with fatalCall at 2, the upset
                    // strikes in the third call.
                    if (calls++ == fatalCall)
                        upset(s);
                };
                action(s);
                CHECK_FALSE(GetCapture());
                // Taken off before painting, because painting asks the owner for cells and could
                // set off the upset again.
                s.onCall = nullptr;
                UpdateWindow(s.grid);
            }
        }
    }
}

TEST_CASE("Spread: a control keeps its place when its cell gets the frame, so a thumb held still keeps its value")
{
    for (const SpreadCellType* type : {&kFader, &kTrackbar})
    {
        ControlSheet s(*type);
        s.Press(s.On(50, 4));
        // The press has moved the current cell from row 2 to row 4. Painting here draws the frame
        // before the moves, when a shift in the control's place would change the value.
        UpdateWindow(s.grid);
        s.Move(s.On(60, 4));
        s.Move(s.On(50, 4));
        s.Release(s.On(50, 4));
        // The moves went 10 pixels out and back. Had nothing been reported, this lookup would
        // yield an empty text, so the check also proves that a value arrived.
        CHECK(s.texts[{4, 1}] == L"50"s);
    }
}

TEST_CASE("Spread: the notices of a control in row 2 are not taken for the edit's Escape")
{
    Sheet s(SPS_EDITABLE);
    PressKey(VK_F2);
    // IDCANCEL is 2, the same number as the row in the low word of a control's notice. The high
    // word, VCN_PRESS, is what tells this message from a cancel.
    s.Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, VCN_PRESS), s.grid);
    CHECK(s.IsEditing());
}

TEST_CASE("Spread: the owner may rebuild, release or destroy a control in any call of a press on it")
{
    // The first one sets the row count that is already there: the number stays the same, but the
    // rows behind it may not.
    const std::function<void(Sheet&)> upsets[] = {
        [](Sheet& s) { s.SetRows(s.rows); },
        [](Sheet& s) { s.Send(SPM_RELEASECONTROLS); },
        [](Sheet& s) { DestroyWindow(s.grid); },
        [](Sheet& s) { s.columns[1].type = nullptr, s.SetColumns(); },
    };
    for (const SpreadCellType* type : {&kFader, &kSpinner, &kTrackbar})
    {
        for (const auto& upset : upsets)
        {
            for (int fatalCall = 0, calls = 1; fatalCall < calls; ++fatalCall)
            {
                // A new sheet for each run, since the last one may have lost its grid or its
                // control.
                ControlSheet s(*type);
                calls = 0;
                s.onCall = [&] {
                    if (calls++ == fatalCall)
                        upset(s);
                };
                s.Press(s.On(90));
                s.Send(WM_TIMER, VALUE_REPEAT_TIMER);
                s.Move(s.On(20));
                s.Send(WM_TIMER, VALUE_REPEAT_TIMER);
                // By now an upset may have ended the press, so Escape, the release and the second
                // tick have to cope with having nothing to act on.
                PressKey(VK_ESCAPE);
                s.Release(s.On(20));
                s.Mouse(WM_LBUTTONDBLCLK, s.On(50), MK_LBUTTON);
                s.Release(s.On(50));
                s.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
                CHECK_FALSE(GetCapture());
                s.onCall = nullptr;
                // One of the upsets destroys the grid, and then there is nothing left to paint.
                if (IsWindow(s.grid))
                    UpdateWindow(s.grid);
            }
        }
    }
}
