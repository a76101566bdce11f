// Where the list stands after the song changes: scrolled where the user left it, on the events chosen, and the
// cursor moved only by the user.
#include "tests/editlist/dialogs/dialog_driver.h"

#include <algorithm>
#include <functional>

using namespace editlist;

namespace
{

constexpr int kVelocityColumn = kFirstDataColumn + 1;
constexpr int kNotes = 300;
constexpr BYTE kLowestNote = 48;
constexpr int kNoteRange = 24;
constexpr host::Ticks kOffBeat = 7;  // Quantizing to the beat takes the notes back by so much.
constexpr int kControls = 4;         // Before the first note.
constexpr int kNoteGroup = 0;        // Of the kinds that the filter shows.
constexpr int kControlGroup = 1;
constexpr int kPagesDown = 3;
// More than kControls, so that hiding the 4 controls above leaves the clicked row in view, 1 below
// the top instead of 5, with no need to scroll.
constexpr int kRowClicked = 5;        // Below the top row.
constexpr int kRowsFurther = 40;      // Than the window shows.
constexpr SIZE kNarrow = {760, 560};  // Too narrow for all the columns, which then scroll too.
constexpr int kColumnsRight = 2;      // As far as the time still shows.

// A track of many more rows than the window shows, each a note of its own time, on the beat but for a few ticks.
struct LongSong
{
    // The order of the members matters: the editor opens on the finished song, and is destroyed
    // before the host it was opened with.
    TestHost host;
    RZLItemKey conductor = host.AddTrack({TempoEvent(0, 500'000)});
    RZLItemKey notes = host.AddTrack(Notes());
    TestEditor editor{host, PluginModule(), kNarrow};

    static std::vector<host::Event> Notes()
    {
        std::vector<host::Event> events;
        // While nothing is hidden, a row's number is also the event's index in the track: rows 0
        // to 3 are the controls at tick 0, and row r from 4 on is note r - 4, at (r - 4) * kBeat +
        // 7. The tests reckon with this when they look up keys by row.
        for (int index = 0; index < kControls; ++index)
            events.push_back(ControlEvent(0, 10, index));
        for (int index = 0; index < kNotes; ++index)
            events.push_back(NoteEvent(index * kBeat + kOffBeat, kLowestNote + index % kNoteRange, kBeat / 2));
        return events;
    }

    GridDriver Grid() const { return editor.Grid(); }
    host::TransportState Transport() { return host.GetTransport().State(); }
    int TopRow() const { return int(Grid().Send(SPM_GETTOPROW)); }
    UINT FirstScrolledColumn() const
    {
        SpreadPosition position{};
        Grid().Send(SPM_GETPOSITION, sizeof position, reinterpret_cast<LPARAM>(&position));
        return position.firstScrolledColumn;
    }
    std::wstring TimeOf(int row) const { return Grid().Text(row, kMeasuresColumn); }
    // As the list writes it: measures and beats from 1.
    static std::wstring TimeOfNote(int note, host::Ticks ticks)
    {
        // Note n starts in beat n, counted from 0, so note 5 with 7 ticks is 2.2.007: one full
        // measure of 4 beats, then the second beat of the next.
        constexpr int kBeatsPerMeasure = kMeasure / kBeat;
        wchar_t text[32];
        swprintf(text, std::size(text), L"%d.%d.%03d", note / kBeatsPerMeasure + 1, note % kBeatsPerMeasure + 1,
                 int(ticks));
        return text;
    }
    std::wstring Position() const { return WindowText(editor.Control(IDC_POSITION)); }

    // Scrolls down by a few pages and right by a few columns, and clicks a row there; returns its row.
    int ScrollDownAndClick(int column)
    {
        // Back to the top left corner and row 0 first, so that a round of a test does not depend
        // on where the one before it left the list.
        Grid().Send(SPM_SETTOPROW, 0);
        Grid().Send(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
        Grid().Click(0, kMessageColumn);
        SetFocus(Grid());
        for (int page = 0; page < kPagesDown; ++page)
            PressKey(VK_NEXT);
        const UINT firstColumn = FirstScrolledColumn();
        for (int step = 0; step < kColumnsRight; ++step)
            Grid().Send(WM_HSCROLL, SB_LINEDOWN);
        // Unless the columns have really scrolled, the later checks of the first scrolled column
        // would prove nothing.
        REQUIRE(FirstScrolledColumn() == firstColumn + kColumnsRight);
        const int row = TopRow() + kRowClicked;
        REQUIRE(TopRow() > 0);
        REQUIRE(IsInView(row, column));
        Grid().Click(row, column);
        return row;
    }

    // Whether the whole cell lies between the headers and the edges of the window.
    bool IsInView(int row, int column) const
    {
        const RECT cell = Grid().Rect(row, column);
        // The corner cell, where the two header strips meet: its bottom ends the column headers
        // and its right edge ends the row headers.
        const RECT headers = Grid().Rect(SPREAD_WHOLE, SPREAD_WHOLE);
        const RECT client = ClientRect(Grid());
        return cell.top >= headers.bottom && cell.bottom <= client.bottom && cell.left >= headers.right &&
               cell.right <= client.right;
    }

    // The times of the selected rows, joined by "|".
    std::wstring SelectedTimes() const
    {
        std::vector<SpreadRange> ranges(Grid().Send(SPM_GETRANGECOUNT));
        Grid().Send(SPM_GETRANGES, ranges.size(), ranges.data());
        std::wstring times;
        for (int row = 0; row < Grid().RowCount(); ++row)
        {
            // A range may have been drawn upwards, so its ends are put in order first; both belong
            // to it. A row that lies in two ranges is still listed once.
            const bool selected = std::ranges::any_of(ranges, [&](const SpreadRange& range) {
                return std::min(range.firstRow, range.lastRow) <= UINT(row) &&
                       UINT(row) <= std::max(range.firstRow, range.lastRow);
            });
            if (selected)
                times += (times.empty() ? L"" : L"|") + TimeOf(row);
        }
        return times;
    }

    // Shows the kinds of a group of the filter dialog that it hides, or hides them.
    void ToggleHidden(int group) const
    {
        REQUIRE(DialogDriver::Run(editor, ID_EVENT_FILTER, [&](const DialogDriver& dialog) {
            const HWND tree = dialog.Control(IDC_KIND_TREE);
            SetFocus(tree);
            HTREEITEM item = TreeView_GetRoot(tree);
            for (int index = 0; index < group; ++index)
                item = TreeView_GetNextSibling(tree, item);
            // Space switches the selected group's check mark, so a second call with the same group
            // takes back the first.
            TreeView_SelectItem(tree, item);
            PressKey(VK_SPACE);
            dialog.Press(IDOK);
        }));
        // Keys go to the window with the focus, and the tests' next ones are meant for the list.
        SetFocus(Grid());
    }

    void UndoAll()
    {
        // A case may have left deliveries on a second thread; the undos here are to be told at
        // once, and the pumping lets the editor settle before the next case.
        host.SetDelivery(Delivery::AtOnce);
        while (host.Undo())
            ;
        PumpMessages();
    }
};

// Only the starts move, by kOffBeat: a selected note at kBeat + 7 goes to kBeat and keeps its
// length. Controls and rows outside the selection are left alone.
void QuantizeSelectedNotesToBeats(const TestEditor& editor)
{
    REQUIRE(DialogDriver::Run(editor, ID_QUANTIZE, [&](const DialogDriver& dialog) {
        dialog.Choose(IDC_RESOLUTION, L"Quarter Note");
        dialog.Check(IDC_QUANTIZE_STARTS, true);
        dialog.Check(IDC_QUANTIZE_DURATIONS, false);
        dialog.Check(IDC_NOTES_ONLY, true);
        dialog.Check(IDC_SELECTION_ONLY, true);
        dialog.Press(IDOK);
    }));
}

}  // namespace

TEST_CASE_FIXTURE(LongSong, "a change keeps the list scrolled where it was, with the current cell on its event")
{
    const RZLItemKey first = host.GetSong().Children(notes).front();
    // At tick 0 the note sorts before the clicked row, which thereby moves down by one.
    const auto insertFirst = [&] { host.Edit([&](host::Song& song) { song.Insert(notes, NoteEvent(0, 40, 1)); }); };
    const auto typeInCurrent = [&](std::wstring_view text) {
        PressKey(VK_F2);
        REQUIRE(Grid().IsEditing());
        TypeText(text);
        PressKey(VK_RETURN);
    };
    // The defaults describe a change that leaves the current event in its row. With isGone the
    // same row must hold what was the next event; otherwise rowsMoved is the distance from the old
    // row to the one where the event now stands.
    const struct
    {
        std::string name;
        std::function<void(int row)> change;
        int rowsMoved = 0;       // Of the current event.
        bool isGone = false;     // The current event: the cell keeps its row, and stands on the next.
        bool followsIt = false;  // The event went out of view, and the view has followed it.
        int hidden = 0;          // Rows above that the change hides.
    } cases[] = {
        {"a velocity typed", [&](int) { typeInCurrent(L"55"); }},
        {"Delete", [&](int) { PressKey(VK_DELETE); }, 0, true},
        {"undo",
         [&](int) {
             typeInCurrent(L"55");
             PumpMessages();
             host.Undo();
         }},
        {"redo",
         [&](int) {
             typeInCurrent(L"55");
             PumpMessages();
             host.Undo();
             PumpMessages();
             host.Redo();
         }},
        {"quantize", [&](int) { QuantizeSelectedNotesToBeats(editor); }},
        {"an insertion from the list, after the current event",
         [&](int) {
             REQUIRE(
                 DialogDriver::Run(editor, ID_INSERT_EVENT, [](const DialogDriver& dialog) { dialog.Press(IDOK); }));
         }},
        {"the host inserts a row above", [&](int) { insertFirst(); }, 1},
        {"the host removes a row above", [&](int) { host.Edit([&](host::Song& song) { song.Remove(first); }); }, -1},
        {"another thread tells of a row above",
         [&](int) {
             host.SetDelivery(Delivery::SecondThread);
             insertFirst();
             host.Deliver();
         },
         1},
        {"a time typed takes the event a page down",
         [&](int row) { typeInCurrent(TimeOfNote(row - kControls + kRowsFurther, kBeat / 2)); }, kRowsFurther, false,
         true},
        {"the filter hides rows above", [&](int) { ToggleHidden(kControlGroup); }, -kControls, false, false, kControls},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.name);
        // Typing a time needs the time column. Row r, which is note r - 4, then goes half a beat
        // into the beat of note r + 36. Ahead of it are the 4 controls and r + 37 notes less
        // itself, so it lands in row r + 40.
        const int column = c.followsIt ? kMeasuresColumn : kVelocityColumn;
        const int row = ScrollDownAndClick(column);
        const int top = TopRow();
        const UINT firstColumn = FirstScrolledColumn();
        // The keys are taken before the change, as they still name the same events once the rows
        // have been renumbered.
        const std::vector<RZLItemKey> keys = host.GetSong().Children(notes);
        const RZLItemKey expected = keys[c.isGone ? row + 1 : row];

        c.change(row);
        PumpMessages();
        const int current = Grid().CurrentRow();
        CHECK(current == row + c.rowsMoved);
        CHECK(HIWORD(Grid().Send(SPM_GETCURRENT)) == column);
        CHECK(SelectedTimes() == TimeOf(current));
        // Hidden rows count in the song but not in the list: with the 4 controls hidden, row 20
        // becomes row 16, and child 16 + 4 is still the same event.
        CHECK(host.GetSong().Children(notes).at(current + c.hidden) == expected);
        CHECK(IsInView(current, column));
        CHECK(FirstScrolledColumn() == firstColumn);
        if (c.followsIt)
        {
            // No further than it takes: the event's row is the last in view.
            CHECK(TopRow() > top);
            CHECK(!IsInView(current + 1, column));
        }
        else
        {
            CHECK(TopRow() == top);
        }
        // The filter is no edit of the song, so undoing does not bring the rows back.
        if (c.hidden)
            ToggleHidden(kControlGroup);
        UndoAll();
    }
}

TEST_CASE_FIXTURE(LongSong, "ranges that a change brings together become one")
{
    const int row = ScrollDownAndClick(kMessageColumn);
    // The first range is row to row + 3 and the second row + 5 to row + 7, with only row + 4
    // unselected between them.
    Grid().Click(row + 3, kMessageColumn, MK_SHIFT);
    Grid().Drag(Grid().At(row + 5, kMessageColumn), Grid().At(row + 7, kMessageColumn), MK_CONTROL);
    REQUIRE(Grid().Send(SPM_GETRANGECOUNT) == 2);
    const std::wstring selected = SelectedTimes();
    const RZLItemKey gap = host.GetSong().Children(notes)[row + 4];
    const RZLItemKey inRange = host.GetSong().Children(notes)[row + 1];

    // Each insertion splits the first range, and each undo brings its halves together again.
    for (int round = 0; round < 3; ++round)
    {
        // One tick after the event in row + 1, the new row falls inside the first range and is not
        // selected itself, so there are three ranges until the undo.
        host.Edit([&](host::Song& song) { song.Insert(notes, NoteEvent(host.EventAt(inRange).start + 1, 40, 1)); });
        PumpMessages();
        REQUIRE(Grid().Send(SPM_GETRANGECOUNT) == 3);
        host.Undo();
        PumpMessages();
        CHECK(Grid().Send(SPM_GETRANGECOUNT) == 2);
        CHECK(SelectedTimes() == selected);
    }

    // With the gap gone, the 4 rows and the 3 rows touch and must be reported as a single range of
    // 7, row to row + 6.
    host.Edit([&](host::Song& song) { song.Remove(gap); });
    PumpMessages();
    CHECK(Grid().Send(SPM_GETRANGECOUNT) == 1);
    SpreadRange range{};
    Grid().Send(SPM_GETRANGES, 1, &range);
    CHECK(range == SpreadRange{UINT(row), kMessageColumn, UINT(row + 6), kMessageColumn});
}

TEST_CASE_FIXTURE(LongSong, "the row followed is the one highlighted and acted on, while playing and once stopped")
{
    const struct
    {
        std::string name;
        std::function<void()> stop;
    } stops[] = {
        {"Space", [] { PressKey(VK_SPACE); }},
        {"Pause", [&] { editor.Command(ID_PAUSE); }},
    };
    for (const auto& s : stops)
    {
        CAPTURE(s.name);
        const int clicked = ScrollDownAndClick(kVelocityColumn);
        const int followed = clicked + kRowsFurther;
        PressKey(VK_SPACE);
        REQUIRE(Transport().IsPlaying());
        // One tick past the start of the note in the followed row, which is too far below the
        // clicked one to be in view, so the list has to scroll to it.
        host.GetTransport().Advance(Transport().run, (followed - kControls) * kBeat + kOffBeat + 1);
        PumpMessages();

        const auto checkFollowed = [&] {
            CHECK(Grid().Send(SPM_GETCURRENT) == MAKELONG(followed, kMessageColumn));
            CHECK(SelectedTimes() == TimeOf(followed));
            CHECK(IsInView(followed, kMessageColumn));
        };
        // Checked while playing and again after the stop, which may change neither the row nor the
        // scrolling.
        checkFollowed();
        const int top = TopRow();
        s.stop();
        PumpMessages();
        REQUIRE(!Transport().IsPlaying());
        checkFollowed();
        CHECK(TopRow() == top);

        // The keys act on it.
        const host::Event note = host.EventsOf(notes)[followed];
        PressKey('I');
        CHECK(Transport().loopStart == note.start);
        std::wstring edited;
        // In the message column, where following has put the current cell, F2 opens the event
        // dialog and not an editor in the cell.
        CHECK(DialogDriver::Run(
            editor, [] { PressKey(VK_F2); }, [&](const DialogDriver& dialog) { edited = dialog.Text(IDC_START); }));
        CHECK(edited == TimeOf(followed));
        SetFocus(Grid());
        PressKey(VK_DELETE);
        PumpMessages();
        const std::vector<host::Event> left = host.EventsOf(notes);
        CHECK(left.size() == size_t(kControls + kNotes - 1));
        CHECK(std::ranges::find(left, note) == left.end());
        // Delete leaves the current cell in its row, on the event that moved up, so Down leads to
        // followed + 1.
        PressKey(VK_DOWN);
        CHECK(Grid().CurrentRow() == followed + 1);
        CHECK(IsInView(followed + 1, kMessageColumn));

        UndoAll();
        host.GetTransport().SetLoop(0, 0);
        PumpMessages();
    }
}

TEST_CASE_FIXTURE(LongSong, "only what the user does in the list moves the cursor")
{
    enum class Cursor
    {
        Stays,
        AtCurrent,  // The event now current, where the list's own edit has left the current cell.
        Moved,      // By an edit in the list, which the host then undid.
    };
    const auto editStart = [&](const std::wstring& start) {
        REQUIRE(DialogDriver::Run(editor, ID_EDIT_EVENT, [&](const DialogDriver& dialog) {
            dialog.Type(IDC_START, start);
            dialog.Press(IDOK);
        }));
    };
    const auto noteAtCurrentRow = [&] { return Grid().CurrentRow() - kControls; };
    // The change gets the key of the current event. Its cursor value says what may become of the
    // transport's cursor, and is Stays where the song was not edited from the list.
    const struct
    {
        std::string name;
        std::function<void(const RZLItemKey& current)> change;
        Cursor cursor = Cursor::Stays;
    } cases[] = {
        {"the host moves the current event",
         [&](const RZLItemKey& current) {
             host::Event moved = host.EventAt(current);
             moved.start += 3 * kBeat;
             host.Edit([&](host::Song& song) { song.Modify(current, moved); });
         }},
        {"the host removes the current event",
         [&](const RZLItemKey& current) { host.Edit([&](host::Song& song) { song.Remove(current); }); }},
        {"the host quantizes it",
         [&](const RZLItemKey& current) {
             host::Event moved = host.EventAt(current);
             // The same result as a quantize from the list further down, but made by the host, so
             // the cursor stays.
             moved.start -= kOffBeat;
             host.Edit([&](host::Song& song) { song.Modify(current, moved); });
         }},
        {"a time typed and undone by the host",
         [&](const RZLItemKey&) {
             Grid().Send(SPM_SETCURRENT, Grid().CurrentRow(), kMeasuresColumn);
             PressKey(VK_F2);
             TypeText(L"80.1.000");  // Past the last note.
             PressKey(VK_RETURN);
             // The list's own edit takes the cursor and the view along to 80.1.000, where the last
             // note was at 75.4.007. Only then does the host undo it.
             PumpMessages();
             CHECK(Position() == L"80.1.000");
             CHECK(IsInView(Grid().CurrentRow(), kMeasuresColumn));
             host.Undo();
         },
         Cursor::Moved},
        {"Delete pressed in the list", [&](const RZLItemKey&) { PressKey(VK_DELETE); }, Cursor::AtCurrent},
        {"the toolbar's Delete", [&](const RZLItemKey&) { editor.Command(ID_DELETE); }, Cursor::AtCurrent},
        {"a quantize from the list", [&](const RZLItemKey&) { QuantizeSelectedNotesToBeats(editor); },
         Cursor::AtCurrent},
        {"a quantize from the list, undone by the host",
         [&](const RZLItemKey&) {
             QuantizeSelectedNotesToBeats(editor);
             PumpMessages();
             CHECK(Position() == TimeOf(Grid().CurrentRow()));
             host.Undo();
         },
         Cursor::Moved},
        {"the event dialog's start, a beat later",
         [&](const RZLItemKey&) { editStart(TimeOfNote(noteAtCurrentRow() + 1, kBeat / 2)); }, Cursor::AtCurrent},
        {"a quantize cancelled, then the host moves the current event",
         [&](const RZLItemKey& current) {
             // A cancelled dialog makes no edit, so the list may not take the host's change that
             // follows for its own.
             REQUIRE(
                 DialogDriver::Run(editor, ID_QUANTIZE, [](const DialogDriver& dialog) { dialog.Press(IDCANCEL); }));
             PumpMessages();
             host::Event moved = host.EventAt(current);
             moved.start += kBeat;
             host.Edit([&](host::Song& song) { song.Modify(current, moved); });
         }},
        {"the host moves the current event while a quantize dialog is open",
         [&](const RZLItemKey& current) {
             REQUIRE(DialogDriver::Run(editor, ID_QUANTIZE, [&](const DialogDriver& dialog) {
                 // The host's change arrives in the midst of the list's own command, and still
                 // counts as the host's.
                 host::Event moved = host.EventAt(current);
                 moved.start += kBeat;
                 host.Edit([&](host::Song& song) { song.Modify(current, moved); });
                 PumpMessages();
                 dialog.Press(IDCANCEL);
             }));
         }},
        {"the filter hides the current event, and all but a few rows",
         [&](const RZLItemKey&) {
             // Hidden, then shown again: the list shrinks from 304 rows to the 4 controls and must
             // find its place without setting the cursor.
             ToggleHidden(kNoteGroup);
             REQUIRE(Grid().RowCount() == kControls);
             ToggleHidden(kNoteGroup);
         }},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.name);
        const int row = ScrollDownAndClick(kVelocityColumn);
        const RZLItemKey current = host.GetSong().Children(notes)[row];
        // The click has put the cursor on the row's event, which the position field confirms, so a
        // later difference comes from the change.
        const host::Ticks cursor = Transport().cursor;
        REQUIRE(Position() == TimeOf(row));
        const std::wstring position = Position();

        c.change(current);
        PumpMessages();
        CHECK(IsInView(Grid().CurrentRow(), HIWORD(Grid().Send(SPM_GETCURRENT))));
        CHECK(SelectedTimes() == TimeOf(Grid().CurrentRow()));
        // The two truths are compared, so a cursor that should move fails by standing still. With
        // Moved it must not return to its old place either: the host's undo puts the event back,
        // not the cursor.
        CHECK((Transport().cursor == cursor) == (c.cursor == Cursor::Stays));
        CHECK((Position() == position) == (c.cursor == Cursor::Stays));
        if (c.cursor == Cursor::AtCurrent)
        {
            const RZLItemKey now = host.GetSong().Children(notes).at(Grid().CurrentRow());
            CHECK(Transport().cursor == host.EventAt(now).start);
            CHECK(Position() == TimeOf(Grid().CurrentRow()));
        }
        UndoAll();
    }
}
