// The Spread under the keyboard: moving, extending, commands, and which cells may be edited.
#include "tests/controls/spread/sheet.h"

using namespace sheet;

TEST_CASE("Spread: keys move and extend")
{
    // The sheet has rows 0 to 99 and columns 0 to 4, with an append row, 100, below them. Down
    // from 99 therefore reaches 100, while End stops at 99,4. Tab from the last column goes to the
    // start of the next row, 3,4 to 4,0, but from 99,4 it goes to 99,0 and not into the append
    // row.
    const struct
    {
        UINT style, extended, row, column, key;
        WPARAM held;
        // A range reads as its first and last cell, "3,2:99,4", or as one pair if it is a single
        // cell. An asterisk stands for kWhole, a whole row or column.
        std::string current, ranges;
    } cases[] = {
        {0, 0, 99, 1, VK_DOWN, 0, "100,1", "100,1"},
        {0, 0, 0, 1, VK_UP, 0, "0,1", "0,1"},
        {0, 0, 3, 4, VK_RIGHT, 0, "3,4", "3,4"},
        {0, 0, 3, 2, VK_PRIOR, 0, "0,2", "0,2"},
        {0, 0, 95, 2, VK_NEXT, 0, "100,2", "100,2"},
        {0, 0, 3, 2, VK_END, 0, "99,4", "99,4"},
        {0, 0, 60, 2, VK_HOME, 0, "0,0", "0,0"},
        {0, 0, 3, 4, VK_TAB, 0, "4,0", "4,0"},
        {0, 0, 99, 4, VK_TAB, 0, "99,0", "99,0"},
        {kRanges, 0, 3, 2, VK_TAB, MK_SHIFT, "3,1", "3,1"},
        {SPS_CELLS | SPS_WHOLEROWS, 0, 3, 0, VK_LEFT, 0, "3,*", "3,*"},
        {SPS_CELLS | SPS_WHOLEROWS, 0, 3, kWhole, VK_RIGHT, 0, "3,0", "3,0"},
        {SPS_CELLS | SPS_WHOLECOLUMNS, 0, 0, 2, VK_UP, 0, "*,2", "*,2"},
        {SPS_CELLS | SPS_WHOLECOLUMNS, 0, 3, 2, VK_PRIOR, 0, "*,2", "*,2"},
        {0, 0, 3, 2, VK_DOWN, MK_SHIFT, "4,2", "4,2"},
        {kRanges, 0, 3, 2, VK_END, MK_SHIFT, "3,2", "3,2:99,4"},
        {SPS_MULTIROW, 0, 3, 2, VK_END, MK_SHIFT, "3,2", "3,2:99,2"},
        {SPS_MULTICOLUMN, 0, 3, 2, VK_END, MK_SHIFT, "3,2", "3,2:3,4"},
        {kRanges, SPS_EX_SELECTONRELEASE, 3, 2, VK_DOWN, MK_SHIFT, "4,2", "3,2:4,2"},
        {kRanges, SPS_EX_MULTIRANGE, 3, 2, VK_DOWN, MK_CONTROL, "4,2", "3,2"},
    };
    for (const auto& c : cases)
    {
        Sheet s(c.style, c.extended);
        s.Send(SPM_SETCURRENT, c.row, c.column);
        PressKey(c.key, c.held);
        // The pointer difference is the case's index, which a failure message would otherwise
        // lack.
        INFO("case ", &c - cases);
        CHECK(s.Current() == c.current);
        // The current cell and the ranges are checked apart because they can differ: with
        // SPS_EX_MULTIRANGE, Ctrl+Down moves the cell to 4,2 and leaves the range at 3,2.
        CHECK(s.Ranges() == c.ranges);
        const LRESULT end = s.Send(SPM_GETRANGEEND);
        // The answer packs the row in the low word and the column in the high word. That cell must
        // have been scrolled into view, even when the current cell stayed behind.
        CHECK(Contains(ClientRect(s.grid), s.At(LOWORD(end), HIWORD(end))));
    }

    Sheet s;
    // Without the append row, the same Down that reached 100 in the first case stays at 99.
    s.SetMetrics({SPMO_NOAPPENDROW, -1});
    s.Send(SPM_SETCURRENT, 99, 1);
    PressKey(VK_DOWN);
    PressKey(VK_NEXT);
    CHECK(s.Current() == "99,1");
}

TEST_CASE("Spread: keys that stand for commands")
{
    const struct
    {
        UINT key;
        WPARAM held;
        // Zero stands for a key that is no command.
        UINT message;
        LPARAM keyData = 1;
    } cases[] = {
        {VK_DELETE, 0, WM_CLEAR},
        {VK_DELETE, MK_SHIFT, WM_CUT},
        {VK_DELETE, MK_CONTROL, 0},
        {VK_INSERT, MK_CONTROL, WM_COPY},
        {'A', MK_CONTROL, SPM_SELECTALL},
        {'C', MK_CONTROL, WM_COPY},
        {'X', MK_CONTROL, WM_CUT},
        {'Z', MK_CONTROL, WM_UNDO},
        {'Z', MK_CONTROL | MK_SHIFT, SPM_REDO},
        {'Z', 0, 0},
        {VK_BACK, 0, 0},
        {VK_BACK, 0, WM_UNDO, 1 << 25},
    };
    Sheet s;
    s.formats = {CF_TEXT};
    for (const auto& c : cases)
    {
        // Reset for each key, so that a key without a command does not inherit the last one's
        // message.
        UINT received = 0;
        s.onCommand = [&](UINT message, auto, auto) { return received = message, 0; };
        PressKey(c.key, c.held, c.keyData);
        CHECK(received == c.message);
    }

    s.Send(SPM_SETCURRENT, 2, 1);
    s.Heard();
    PressKey(VK_F10, MK_SHIFT);
    CHECK(s.Heard() == "15@2,1");
    // The keyboard gives no pointer position, so the menu's point is taken from the cell, 3 pixels
    // in from its top left corner.
    CHECK(s.lastNotify.target.point == POINT{s.Rect(2, 1).left + 3, s.Rect(2, 1).top + 3});
}

TEST_CASE("Spread: Enter and Escape are left to the dialog unless the grid has a use for them")
{
    Sheet s(SPS_EDITABLE);
    // SPDLGC_NOESCAPE is the grid's own flag: it alters the answers but must not appear in them,
    // as the next line checks.
    s.Send(SPM_SETDLGCODE, 0, DLGC_WANTALLKEYS | SPDLGC_NOESCAPE);
    CHECK(s.Send(WM_GETDLGCODE, 'A') == DLGC_WANTALLKEYS);
    // With no edit open, Enter has no use here and is left for the dialog's default button.
    CHECK(s.Send(WM_GETDLGCODE, VK_RETURN) == 0);
    CHECK(s.Send(WM_GETDLGCODE, VK_ESCAPE) == 0);
    s.Press(s.At(1, 1));
    // A press is in hand and Escape can cancel it, so the grid claims the key. DLGC_WANTMESSAGE
    // and DLGC_WANTALLKEYS have the same value, 4.
    CHECK(s.Send(WM_GETDLGCODE, VK_ESCAPE) == DLGC_WANTMESSAGE);
    s.Release(s.At(1, 1));
    s.Send(SPM_BEGINEDIT);
    CHECK(s.Send(WM_GETDLGCODE, VK_RETURN) == DLGC_WANTMESSAGE);
    CHECK((SendMessageW(s.Edit(), WM_GETDLGCODE, VK_ESCAPE, 0) & DLGC_WANTALLKEYS));
}

TEST_CASE("Spread: which cells may be edited")
{
    const struct
    {
        UINT style;
        WORD flags;
        // Counts only where the column or the grid asks. An SPCOL_EDITABLE column opens despite a
        // 0 if nobody asks, and stays shut on a 2 if the column does.
        int answer;
        // SPCOL_PRESS keeps the edit shut even with SPCOL_EDITABLE, and a 1 from the owner does
        // not open a column without flags when it is the grid's style that asks.
        bool opens;
    } cases[] = {
        {0, 0, 1, false},
        {0, SPCOL_EDITABLE, 0, true},
        {0, SPCOL_ASKMAYEDIT, 1, true},
        {0, SPCOL_ASKMAYEDIT | SPCOL_EDITABLE, 2, false},
        {SPS_ASKMAYEDIT, SPCOL_EDITABLE, 0, false},
        {SPS_ASKMAYEDIT, 0, 1, false},
        {0, SPCOL_EDITABLE | SPCOL_PRESS, 1, false},
    };
    for (const auto& c : cases)
    {
        Sheet s(SPS_EDITABLE | c.style);
        s.columns[0].flags = c.flags;
        s.mayEdit = c.answer;
        PressKey(VK_F2);
        CHECK(s.IsEditing() == c.opens);
        CHECK(s.Heard() == (c.opens ? "16@0,0" : ""));
    }

    Sheet s(SPS_EDITABLE | kRanges);
    // The last word is the owner's: the cell may be edited, but the answer to the notice stops the
    // edit from opening.
    s.answers[SPN_BEGINEDIT] = SPREAD_REFUSE_EDIT;
    PressKey(VK_RETURN);
    CHECK_FALSE(s.IsEditing());
    s.answers = {};
    PressKey(VK_RIGHT, MK_SHIFT);  // The default key hook keeps keys from a range of several columns.
    PressKey('5');
    CHECK_FALSE(s.IsEditing());
    // Brings the range back to one column before it is extended downwards.
    PressKey(VK_LEFT, MK_SHIFT);
    PressKey(VK_DOWN, MK_SHIFT);  // Several rows of one column are no hindrance.
    PressKey('5');
    CHECK(s.IsEditing());
    PressKey(VK_ESCAPE);
    // Row 100 is the append row, where typing opens no edit.
    s.Send(SPM_SETCURRENT, 100, 0);
    PressKey('5');
    CHECK_FALSE(s.IsEditing());
}

TEST_CASE("Spread: the edit opens over the cell with its text, and stores nothing unchanged")
{
    Sheet s(SPS_EDITABLE | kLines);
    s.Send(SPM_SETCURRENT, 2, 1);
    s.Heard();
    PressKey(VK_SPACE);
    CHECK(GetFocus() == s.Edit());
    CHECK(WindowText(s.Edit()) == L"2.1"s);
    CHECK(Snapshot(s.Edit()).Count(GetSysColor(COLOR_HIGHLIGHT), ClientRect(s.Edit())) > 0);
    const RECT place = MapRect(nullptr, s.grid, WindowRect(s.Edit()));
    const RECT cell = s.Rect(2, 1);
    // The edit covers the grid lines as well, one pixel above the cell and one to its right.
    CHECK(place == RECT{cell.left, cell.top - 1, cell.right + 1, cell.bottom});
    // Paste is masked out because it depends on what the clipboard happens to hold.
    CHECK((s.Send(SPM_GETCOMMANDS) & ~SPCAN_PASTE) == (SPCAN_COPY | SPCAN_CLEAR));
    // Only plain text can be pasted into the edit, whatever the owner takes.
    const UINT own = RegisterClipboardFormatW(L"Spread test");
    s.formats = {own, CF_UNICODETEXT};
    // The owner's own format is refused although the owner lists it, while CF_TEXT is accepted
    // although the owner lists CF_UNICODETEXT.
    for (const UINT format : {own, UINT{CF_TEXT}})
    {
        REQUIRE((OpenClipboard(s.frame) && EmptyClipboard()));
        const HGLOBAL block = GlobalAlloc(GHND, 8);
        // On success the clipboard owns the block, so it is not freed here.
        SetClipboardData(format, block);
        CloseClipboard();
        CHECK(((s.Send(SPM_GETCOMMANDS) & SPCAN_PASTE) != 0) == (format == CF_TEXT));
    }
    PressKey(VK_RETURN);
    // The opening is all that is heard: Enter on an unchanged text sets no value.
    CHECK(s.Heard() == "16@2,1");
    CHECK(GetFocus() == s.grid);
}

TEST_CASE("Spread: the ways in which typed text is stored or dropped")
{
    // The value goes to the owner first and notice 7 follows. With repaintFlags at 0, the 7 does
    // not come.
    const std::string stored = "set@0,0=42 7@0,0";
    // Notice 1 reports a new current cell and 11 a new selection, so extending with Shift gives
    // just the 11. They follow the store, which means the text is saved before the current cell
    // moves. Plain Enter stays put; the keypad's, marked by KF_EXTENDED, goes down a row.
    const std::pair<std::function<void(Sheet&)>, std::string> cases[] = {
        {[](Sheet&) { PressKey(VK_RETURN); }, stored},
        {[](Sheet&) { PressKey(VK_RETURN, 0, KF_EXTENDED << 16), PumpMessages(); }, stored + " 1@1,0 11@1,0"},
        {[](Sheet&) { PressKey(VK_TAB); }, stored + " 1@0,1 11@0,1"},
        {[](Sheet&) { PressKey(VK_DOWN, MK_SHIFT); }, stored + " 11@0,0"},
        {[](Sheet& s) { s.Click(3, 3); }, stored + " 1@3,3 11@3,3"},
        {[](Sheet& s) { s.Send(WM_VSCROLL, SB_PAGEDOWN); }, stored},
        {[](Sheet& s) { s.Send(SPM_FREEZE, TRUE); }, stored},
        {[](Sheet& s) { s.repaintFlags = 0, s.Send(SPM_COMMITEDIT); }, "set@0,0=42"},
        {[](Sheet&) { PressKey(VK_ESCAPE); }, ""},
        {[](Sheet& s) { s.Send(SPM_SETCALLBACKS); }, ""},
        {[](Sheet& s) { s.SetRows(101); }, ""},  // Row 0 may be another one now.
    };
    for (const auto& [end, heard] : cases)
    {
        Sheet s(SPS_EDITABLE | kRanges);
        PressKey('4');
        PressKey('2');
        // Besides checking the opening, this empties the record, so that what is heard later
        // belongs to the ending alone.
        REQUIRE(s.Heard() == "16@0,0");
        end(s);
        CHECK(s.Heard() == heard);
        CHECK_FALSE(s.IsEditing());
        CHECK(GetFocus() == s.grid);
    }
}

TEST_CASE("Spread: the key hook hears the keys that neither move nor command, and may keep them")
{
    Sheet s(SPS_EDITABLE);
    s.columns[0].flags |= SPCOL_PRESS;
    s.Install([](SpreadCallbacks& block) {
        // A callback without captures, so it finds its sheet through the block's context. It notes
        // the key's code with the first cell of the range, 27@0,0 for Escape, and returns TRUE to
        // keep the key.
        block.keyHook = [](SpreadCallbacks* own, const SpreadRange* range, UINT, WPARAM key, LPARAM) CALLBACK -> BOOL {
            static_cast<Sheet*>(own->context)->Hear(Sheet::Note(key, range->firstRow, range->firstColumn));
            return TRUE;
        };
    });
    s.Press(s.At(0, 0));
    PressKey(VK_ESCAPE);
    // The hook kept Escape, so the press on the SPCOL_PRESS cell goes on and ends only with the
    // release.
    CHECK(GetCapture() == s.grid);
    s.Release(s.At(0, 0));
    // Right moves the cell, so it is not passed on. F2, F5 and keypad 1 arrive as 113, 116 and 97.
    // Escape without a press, Insert and Num Lock leave no trace, nor does Ctrl+B below.
    for (const UINT key : {VK_RIGHT, VK_ESCAPE, VK_INSERT, VK_NUMLOCK, VK_F2, VK_F5, VK_NUMPAD1})
        PressKey(key);
    PressKey('B', MK_CONTROL);
    CHECK(s.Heard() == "18@0,0 27@0,0 20@0,0 1@0,1 11@0,1 113@0,1 116@0,1 97@0,1");
    // F2 would have opened the edit, had the hook not kept it.
    CHECK_FALSE(s.IsEditing());
}

TEST_CASE("Spread: undo is the edit's while it is open, and otherwise the owner's")
{
    Sheet s(SPS_EDITABLE);
    CHECK(s.Send(SPM_CANUNDO));
    PressKey(VK_F2);
    // The edit has only just opened and has nothing to undo. The owner's undo, on offer a moment
    // ago, does not show through.
    CHECK_FALSE(s.Send(SPM_CANUNDO));
    // Drops the selection, so the 7 is added to 0.0 and does not replace it.
    PressKey(VK_END);
    TypeText(L"7");
    CHECK(s.Send(SPM_CANUNDO));
    CHECK(s.Send(SPM_UNDO));
    CHECK(WindowText(s.Edit()) == L"0.0"s);
    s.Send(SPM_FREEZE, TRUE);
    // Freezing closes the edit, but the owner's undo is not offered again while the grid is
    // frozen.
    CHECK_FALSE(s.Send(SPM_CANUNDO));
}
