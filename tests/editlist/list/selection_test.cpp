// The selection and the current cell, kept on their events while rows move, and what commands act on.
#include "tests/editlist/dialogs/dialog_driver.h"
#include "tests/fixtures/beeps.h"

#include <algorithm>
#include <functional>
#include <thread>

using namespace editlist;

namespace
{

// Drives the list with clicks and keys, changes the song behind it through the host, and checks
// that the selection, the current cell and the commands follow events and not row numbers.
// PumpMessages lets the window take in a host change; where a case leaves it out, a key or command
// meets rows that are already stale. Expected lists are the texts of one column from top to
// bottom, joined by "|", so nothing between two bars, or after the last, stands for a row without
// text there. Where the cases of a table need the same starting song, the host is undone
// completely between them.
constexpr int kVelocityColumn = kFirstDataColumn + 1;

// The row whose first data column reads so; -1 when there is none.
int RowOf(const GridDriver& grid, std::wstring_view text)
{
    // Rows are read from the top, so the first of several equal texts wins. The tests look for
    // notes whose names occur once.
    for (int row = 0; row < grid.RowCount(); ++row)
    {
        if (grid.Text(row, kFirstDataColumn) == text)
            return row;
    }
    return -1;
}

UINT CurrentColumn(const GridDriver& grid)
{
    // The grid packs the current cell into one value, with the column in the high word.
    return HIWORD(grid.Send(SPM_GETCURRENT));
}

// The first data column of the selected rows, joined by "|".
std::wstring SelectedNotes(const GridDriver& grid)
{
    // The count is asked for first because the caller provides the room for the ranges. With no
    // ranges the result is an empty string.
    std::vector<SpreadRange> ranges(grid.Send(SPM_GETRANGECOUNT));
    grid.Send(SPM_GETRANGES, ranges.size(), ranges.data());
    std::wstring notes;
    for (int row = 0; row < grid.RowCount(); ++row)
    {
        const bool selected = std::ranges::any_of(ranges, [&](const SpreadRange& range) {
            // The two ends are put in order first, so a range given as rows 4 to 3 covers the same
            // rows as 3 to 4.
            return std::min(range.firstRow, range.lastRow) <= UINT(row) &&
                   UINT(row) <= std::max(range.firstRow, range.lastRow);
        });
        if (selected)
            notes += (notes.empty() ? L"" : L"|") + grid.Text(row, kFirstDataColumn);
    }
    return notes;
}

// Quantizes the starts of the selected notes to eighths, through the dialog.
void QuantizeSelectedNotesToEighths(const DialogSong& song)
{
    // Each choice is set outright, so the result does not hang on what the dialog shows when it
    // opens.
    song.Open(ID_QUANTIZE, [&](const DialogDriver& dialog) {
        dialog.Choose(IDC_RESOLUTION, L"8th Note");
        dialog.Check(IDC_QUANTIZE_STARTS, true);
        dialog.Check(IDC_QUANTIZE_DURATIONS, false);
        dialog.Check(IDC_NOTES_ONLY, true);
        dialog.Check(IDC_SELECTION_ONLY, true);
        dialog.Press(IDOK);
    });
}

}  // namespace

// Each case selects D5 and E5, changes the song through the host and then deletes the selection:
// the rows that are left tell which events the key really reached.
TEST_CASE_FIXTURE(SmallSong, "the selection and the current cell stay on their events when the host moves rows")
{
    const RZLItemKey d5 = host.GetSong().Children(verse).front();
    // The start counts from the beginning of the verse, not of the song, so 3 * kBeat puts D5
    // below E5 even though the verse itself begins later.
    const auto moveD5 = [&](host::Ticks start) {
        host::Event moved = host.EventAt(d5);
        moved.start = start;
        host.Edit([&](host::Song& song) { song.Modify(d5, moved); });
    };
    // Tick 1 puts C4 right below C5 and above the rest, so D5 moves from row 3 to row 4.
    const auto insertAbove = [&] { host.Edit([&](host::Song& song) { song.Insert(intro, NoteEvent(1, 48, 1)); }); };
    const auto removeAbove = [&] { host.Edit([&](host::Song& song) { song.Remove(song.Children(intro).front()); }); };

    const struct
    {
        std::string name;
        std::function<void()> before, change;
        std::wstring_view left;                 // Once the selection is deleted.
        bool heard = true;                      // Whether the window has handled the change before the key comes.
        std::wstring_view selected = L"D5|E5";  // In the order of their rows.
    } cases[] = {
        {"a row comes in above", {}, insertAbove, L"C5|C4|7|"},
        {"a row above goes", {}, removeAbove, L"7|"},
        {"a row above goes, and the key comes first", {}, removeAbove, L"7|", false},
        {"the current event moves below the other", {}, [&] { moveD5(3 * kBeat); }, L"C5|7|", true, L"E5|D5"},
        {"undo takes a row above away", insertAbove, [&] { host.Undo(); }, L"C5|7|"},
        {"redo brings it back", [&] { insertAbove(), host.Undo(); }, [&] { host.Redo(); }, L"C5|C4|7|"},
        {"another thread tells of a row above", [&] { host.SetDelivery(Delivery::SecondThread); },
         [&] {
             insertAbove();
             host.Deliver();
         },
         L"C5|C4|7|"},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.name);
        // Calling an empty std::function throws, and some cases need no preparation.
        if (c.before)
            c.before();
        // The window must have taken in the preparation before the rows are looked up by their
        // text.
        PumpMessages();
        Grid().Click(RowOf(Grid(), L"D5"), kVelocityColumn);
        // The shift click extends the selection from D5 to E5 and leaves the current cell on D5,
        // which the checks after the change count on.
        Grid().Click(RowOf(Grid(), L"E5"), kVelocityColumn, MK_SHIFT);
        REQUIRE(SelectedNotes(Grid()) == L"D5|E5");
        REQUIRE(Grid().Text(Grid().CurrentRow(), kFirstDataColumn) == L"D5");
        // Taken after the clicks, since a click moves the transport cursor too; a difference found
        // later can then come only from the host's change.
        const host::Ticks cursor = Transport().cursor;
        const std::wstring position = WindowText(editor.Control(IDC_POSITION));

        c.change();
        // When the change is not yet heard of, the window still has D5 and E5 in rows 3 and 4,
        // while the song has them in rows 2 and 3. A delete that went by row number would spare
        // D5, and the list left would not be "7|".
        if (c.heard)
        {
            PumpMessages();
            CHECK(SelectedNotes(Grid()) == c.selected);
            CHECK(Grid().Text(Grid().CurrentRow(), kFirstDataColumn) == L"D5");
            CHECK(CurrentColumn(Grid()) == kVelocityColumn);
            // What the host changed is no gesture in the list.
            CHECK(Transport().cursor == cursor);
            CHECK(WindowText(editor.Control(IDC_POSITION)) == position);
        }
        PressKey(VK_DELETE);
        PumpMessages();
        CHECK(editor.Column(kFirstDataColumn) == c.left);

        // Set back before the undoing, so that the window hears of it in the ordinary way and the
        // next case starts from the first rows again.
        host.SetDelivery(Delivery::AtOnce);
        // Undo returns false once nothing is left to take back, so this reverts the deletion along
        // with the change and its preparation.
        while (host.Undo())
            ;
        PumpMessages();
    }
}

// D5 starts at 3.1.000, so the typed time moves it two beats on, to below E5. Here the user moves
// the event, so the position goes with it, whereas a move made by the host leaves the position
// alone.
TEST_CASE_FIXTURE(SmallSong, "a time typed into the current cell takes the cursor along with its event")
{
    Grid().Click(RowOf(Grid(), L"D5"), kMeasuresColumn);
    Grid().Click(RowOf(Grid(), L"E5"), kMeasuresColumn, MK_SHIFT);
    PressKey(VK_F2);
    REQUIRE(Grid().IsEditing());
    TypeText(L"3.3.000");
    PressKey(VK_RETURN);
    PumpMessages();
    REQUIRE(editor.Column(kFirstDataColumn) == L"C5|7||E5|D5");
    CHECK(SelectedNotes(Grid()) == L"E5|D5");
    CHECK(Grid().Text(Grid().CurrentRow(), kFirstDataColumn) == L"D5");
    CHECK(CurrentColumn(Grid()) == kMeasuresColumn);
    CHECK(WindowText(editor.Control(IDC_POSITION)) == L"3.3.000");
}

// Quantizing changes the order of the rows: the note at 700 passes the message at 710, and
// C5|7|D5||E5 becomes C5|7||D5|E5. Were the selection kept as rows 0 and 2, the delete would take
// the system-exclusive message and leave D5.
TEST_CASE_FIXTURE(DialogSong, "what is deleted after a quantize is what was quantized")
{
    const RZLItemKey loose = host.AddTrack({NoteEvent(10, 60, 500), ControlEvent(300, 7, 1), NoteEvent(700, 62, 100),
                                            SysexEvent(710, {0x7E, 0xF7}), NoteEvent(1000, 64, 1000)});
    // The window has to learn of the new track before it can be chosen.
    PumpMessages();
    editor.ChooseTrack(3);
    Grid().Click(0, kMessageColumn);
    Grid().Click(2, kMessageColumn, MK_CONTROL);

    // To the eighth, the second note goes after the system-exclusive message.
    QuantizeSelectedNotesToEighths(*this);
    // The dialog had the focus, so the grid is given it again for the key to reach the list.
    SetFocus(Grid());
    PressKey(VK_DELETE);
    PumpMessages();
    CHECK(editor.Column(kFirstDataColumn) == L"7||E5");
    CHECK(Describe(host.EventsOf(loose)) ==
          Describe({ControlEvent(300, 7, 1), SysexEvent(710, {0x7E, 0xF7}), NoteEvent(1000, 64, 1000)}));
}

// Without its rows the list knows no selection, which is not the same as having none: the whole list would be
// quantized, and the choice of the selection alone forgotten.
TEST_CASE_FIXTURE(DialogSong, "no quantize opens while the rows cannot be read")
{
    editor.ChooseTrack(plugin::kAllTracks);
    Grid().Click(1, kMessageColumn);
    Grid().Click(2, kMessageColumn, MK_SHIFT);
    const std::string before = Contents();
    // Joining at once makes sure the edit is finished before the host starts to fail, so the
    // failure meets the window's reading and not the edit.
    std::jthread([&] {
        host.Edit([&](host::Song& song) { song.Insert(host::kRoot, host::Track{.number = 9}); });
    }).join();
    host.Fail(HostCall::FindNext);
    // Handling the change makes the window read its rows again, and this time the reading fails.
    PumpMessages();

    BeepCounter beeps;
    // If the dialog did open, OK would be pressed and the quantize would run. The false result,
    // the single beep and the unchanged contents together show that it was refused.
    CHECK(!DialogDriver::Run(editor, ID_QUANTIZE, [](const DialogDriver& dialog) { dialog.Press(IDOK); }));
    CHECK(beeps.Take() == 1);
    CHECK(Contents() == before);

    host.StopFailing();
    // With the rows readable again the selection is known again, so the choice of the selection
    // alone is open to the user.
    Open(ID_QUANTIZE, [](const DialogDriver& dialog) { CHECK(dialog.IsEnabled(IDC_SELECTION_ONLY)); });
}

// Hiding the notes takes D5 out of the selection and leaves the control change, now in row 0. The
// current cell was on D5 in row 3 and ends in row 1, the last of the two rows left, so the delete
// has to go by the selection and not by the cursor.
TEST_CASE_FIXTURE(DialogSong, "rows that a filter hides leave the selection")
{
    Grid().Click(1, kMessageColumn);
    Grid().Click(3, kMessageColumn, MK_CONTROL);
    REQUIRE(SelectedNotes(Grid()) == L"7|D5");

    // The first of the kinds is the notes.
    Open(ID_EVENT_FILTER, [&](const DialogDriver& dialog) {
        const HWND tree = dialog.Control(IDC_KIND_TREE);
        // The space bar toggles the box of the tree's selected item, and the key reaches the tree
        // only while it has the focus.
        SetFocus(tree);
        TreeView_SelectItem(tree, TreeView_GetRoot(tree));
        PressKey(VK_SPACE);
        dialog.Press(IDOK);
    });
    REQUIRE(editor.Column(kMessageColumn) == L"Control Change|Sysex");
    CHECK(SelectedNotes(Grid()) == L"7");
    CHECK(Grid().CurrentRow() == 1);

    SetFocus(Grid());
    PressKey(VK_DELETE);
    PumpMessages();
    CHECK(editor.Column(kMessageColumn) == L"Sysex");
}

TEST_CASE_FIXTURE(SmallSong, "an event that is gone leaves the selection, and the cursor keeps its row")
{
    // The rows are C5, 7, the system-exclusive message, D5 and E5. The last control click leaves
    // the current cell on E5, in row 4.
    Grid().Click(1, kMessageColumn);
    Grid().Click(3, kMessageColumn, MK_CONTROL);
    Grid().Click(4, kMessageColumn, MK_CONTROL);
    REQUIRE(SelectedNotes(Grid()) == L"7|D5|E5");
    REQUIRE(Grid().CurrentRow() == 4);

    // The current event goes: the cursor stays at its row, within the rows that are left.
    host.Edit([&](host::Song& song) { song.Remove(song.Children(verse).back()); });
    PumpMessages();
    CHECK(SelectedNotes(Grid()) == L"7|D5");
    // Four rows are left, so the cursor is drawn back from row 4 to row 3, the last one.
    CHECK(Grid().CurrentRow() == 3);
    CHECK(CurrentColumn(Grid()) == kMessageColumn);

    // Once nothing selected is left, the cursor's cell is the selection.
    host.Edit([&](host::Song& song) {
        song.Remove(song.Children(verse).front());
        song.Remove(song.Children(intro)[1]);
    });
    PumpMessages();
    // Only C5 and the system-exclusive message remain, so the cursor drops from row 3 to row 1.
    constexpr UINT kLastRow = 1;
    const SpreadRange cursor{kLastRow, kMessageColumn, kLastRow, kMessageColumn};
    SpreadRange range{};
    CHECK(Grid().Send(SPM_GETRANGECOUNT) == 1);
    Grid().Send(SPM_GETRANGES, 1, &range);
    CHECK(range == cursor);
    CHECK(Grid().CurrentRow() == kLastRow);
}

TEST_CASE_FIXTURE(SmallSong, "another track is shown from its first row, with the cursor there when the user chose it")
{
    // The drums, which take the place of the first track when it goes, have rows enough for the cursor to keep the
    // row it had.
    constexpr int kMoreDrums = 5;
    constexpr BYTE kDrum = 38;
    host.Edit([&](host::Song& song) {
        for (int beat = 1; beat <= kMoreDrums; ++beat)
            song.Insert(drums, NoteEvent(beat * kBeat, kDrum, kBeat));
    });
    PumpMessages();

    const struct
    {
        std::string name;
        std::function<void()> change;
        std::wstring_view track;
        // Whether the transport cursor and the shown position go to the start as well. The grid's
        // current cell goes to row 0 either way.
        bool movesCursor;
    } cases[] = {
        {"the user chooses it", [&] { editor.ChooseTrack(plugin::kAllTracks); }, L"All Tracks", true},
        {"the shown track goes",
         [&] {
             // This removal is not undone, so the case has to come last: afterwards the drums are
             // the first track.
             host.Edit([&](host::Song& song) { song.Remove(plugin::TrackOf(intro)); });
             PumpMessages();
         },
         L"100%s Drums", false},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.name);
        editor.ChooseTrack(1);
        Grid().Click(4, kChannelColumn);
        const host::Ticks clicked = Transport().cursor;
        // From a cursor already at 0, a move to the start could not be told from no move at all.
        REQUIRE(clicked != 0);
        const std::wstring position = WindowText(editor.Control(IDC_POSITION));
        c.change();
        CHECK(WindowText(editor.Control(IDC_TRACK)) == c.track);
        CHECK(Grid().CurrentRow() == 0);
        // Equal texts here mean that row 0 alone is selected.
        CHECK(SelectedNotes(Grid()) == Grid().Text(0, kFirstDataColumn));
        CHECK(CurrentColumn(Grid()) == kChannelColumn);
        CHECK(Grid().Send(SPM_GETTOPROW) == 0);
        CHECK(Transport().cursor == (c.movesCursor ? 0 : clicked));
        CHECK(WindowText(editor.Control(IDC_POSITION)) == (c.movesCursor ? L"1.1.000" : position));
    }
}

// The message names the row it is for, and that row must win over the one an earlier edit was
// opened on. Each case stores a velocity for C5 in row 0 after different dealings with D5 in row
// 3.
TEST_CASE_FIXTURE(SmallSong, "a stored cell goes to the event of its own row")
{
    const struct
    {
        std::string name;
        std::function<void()> before;
    } cases[] = {
        {"no edit was opened", [] {}},
        {"an edit on another row was committed",
         [&] {
             Grid().DoubleClick(3, kVelocityColumn);
             TypeText(L"11");
             PressKey(VK_RETURN);
         }},
        {"an edit on another row was cancelled",
         [&] {
             Grid().DoubleClick(3, kVelocityColumn);
             TypeText(L"12");
             PressKey(VK_ESCAPE);
         }},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.name);
        c.before();
        PumpMessages();
        // Read after the preparation, because the committed edit has itself set the velocity of D5
        // to 11.
        const std::vector<host::Event> verseBefore = host.EventsOf(verse);
        const SpreadCellInfo cell{.row = 0, .column = kVelocityColumn, .text = L"55", .length = 2, .purpose = SPP_EDIT};
        Grid().Send(SPM_SETCELL, 0, &cell);
        PumpMessages();
        CHECK(host.EventsOf(intro).front().data[1] == 55);
        CHECK(host.EventsOf(verse) == verseBefore);
        while (host.Undo())
            ;
        PumpMessages();
    }
}

// Removing C5 moves D5 from row 3 to row 2 and puts E5 where D5 was. A command that went by the
// row it last knew would mark or edit the wrong event.
TEST_CASE_FIXTURE(DialogSong, "a command acts on the selected event when the host has just moved its row")
{
    const RZLItemKey d5 = host.GetSong().Children(verse).front();
    constexpr int kOffBeat = 7;
    // D5 already lies on an eighth, so quantizing it would show nothing; this note is 7 ticks late
    // and has to come back to 2 * kBeat. The last case looks for it, so it must outlast the
    // undoing between the cases.
    const RZLItemKey loose = host.AddEvent(verse, NoteEvent(2 * kBeat + kOffBeat, 66, kBeat));
    PumpMessages();
    const struct
    {
        std::string name;
        std::function<void()> run;
        std::wstring_view chosen = L"D5";
    } cases[] = {
        {"Mark Loop Start",
         [&] {
             editor.Command(ID_MARK_LOOP_START);
             CHECK(Transport().loopStart == 2 * kMeasure);
         }},
        {"Mark Loop End",
         [&] {
             editor.Command(ID_MARK_LOOP_END);
             CHECK(Transport().loopEnd == 2 * kMeasure);
         }},
        {"Edit Event",
         [&] {
             Open(ID_EDIT_EVENT, [&](const DialogDriver& dialog) {
                 dialog.Type(IDC_FIELD2, L"33");
                 dialog.Press(IDOK);
             });
             CHECK(host.EventAt(d5).data[1] == 33);
         }},
        {"Quantize the selection",
         [&] {
             QuantizeSelectedNotesToEighths(*this);
             CHECK(host.EventAt(loose).start == 2 * kBeat);
         },
         L"F#5"},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.name);
        Grid().Click(RowOf(Grid(), c.chosen), kMessageColumn);
        // The window has not yet heard of the change when the command comes.
        host.Edit([&](host::Song& song) { song.Remove(song.Children(intro).front()); });
        c.run();
        CHECK(SelectedNotes(Grid()) == c.chosen);
        while (host.Undo())
            ;
        PumpMessages();
    }
}

// With the cell open the cursor stays in row 3, which comes to show E5, while D5 is now in row 4.
// Closing the edit with either key, with no new text stored, must bring the selection and the
// current cell back to D5.
TEST_CASE_FIXTURE(SmallSong, "the selection goes back to its events once an edit that held it back closes")
{
    const RZLItemKey d5 = host.GetSong().Children(verse).front();
    const struct
    {
        std::string name;
        UINT key;
    } cases[] = {{"the edit is cancelled", VK_ESCAPE}, {"the edit is closed with its text unchanged", VK_RETURN}};
    for (const auto& c : cases)
    {
        CAPTURE(c.name);
        Grid().Click(RowOf(Grid(), L"D5"), kVelocityColumn);
        // Compared at the end to show that the return to D5 does not count as a click by the user.
        const std::wstring position = WindowText(editor.Control(IDC_POSITION));
        PressKey(VK_F2);
        REQUIRE(Grid().IsEditing());

        // The current event moves below the other while its cell is open, which keeps the cursor in its row.
        host::Event moved = host.EventAt(d5);
        moved.start = 3 * kBeat;
        host.Edit([&](host::Song& song) { song.Modify(d5, moved); });
        PumpMessages();
        REQUIRE(Grid().IsEditing());
        REQUIRE(editor.Column(kFirstDataColumn) == L"C5|7||E5|D5");

        PressKey(c.key);
        PumpMessages();
        CHECK(!Grid().IsEditing());
        CHECK(SelectedNotes(Grid()) == L"D5");
        CHECK(Grid().Text(Grid().CurrentRow(), kFirstDataColumn) == L"D5");
        CHECK(CurrentColumn(Grid()) == kVelocityColumn);
        CHECK(WindowText(editor.Control(IDC_POSITION)) == position);

        // Puts D5 above E5 again, so that the second key starts from the same rows as the first.
        while (host.Undo())
            ;
        PumpMessages();
    }
}
