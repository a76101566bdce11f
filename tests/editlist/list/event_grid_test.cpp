// The event list's cells: what they show, their colours and measure lines, and what typing into them stores.
#include "support/kit/scope.h"
#include "support/language/language.h"
#include "tests/editlist/list/small_song.h"
#include "tests/fixtures/beeps.h"

using namespace editlist;

namespace
{

// Checks the event list from both sides: what its cells show for a small song, and what typing,
// pasting, deleting and selecting in them do to that song. The list is driven by grid messages and
// keys, and the results are read from the host's song, its undo label and the beeps. A stored
// change must be exactly one edit, which the loops undo before the next case, and a refused one
// must leave neither an edit nor a changed cell. Changes made by the host reach the list through
// messages, so the tests pump these before they look at it.
constexpr int kVelocityColumn = kFirstDataColumn + 1;

}  // namespace

TEST_CASE_FIXTURE(SmallSong, "the list shows the chosen track's events at their times in the song")
{
    CHECK(WindowText(editor.Control(IDC_TRACK)) == L"Track 2");
    // A beat lasts half a second here, which is 15 frames, so 2.1.000, four beats in, is at two
    // seconds.
    CHECK(editor.Column(kTimeCodeColumn) == L"00:00:00:00|00:00:00:15|00:00:02:00|00:00:04:00|00:00:04:15");
    // The last two events lie at 0 and one beat in a block that begins at 3.1.000; the list shows
    // their place in the song, not in the block.
    CHECK(editor.Column(kMeasuresColumn) == L"1.1.000|1.2.000|2.1.000|3.1.000|3.2.000");
    CHECK(editor.Column(kChannelColumn) == L"1|2|-|1|1");
    CHECK(Grid().Text(1, kMessageColumn) == L"Control Change");
    CHECK(editor.Column(kFirstDataColumn) == L"C5|7||D5|E5");

    editor.ChooseTrack(2);
    CHECK(editor.Column(kChannelColumn) == L"10");
    CHECK(WindowText(editor.Control(IDC_TRACK)) == L"100%s Drums");
    editor.ChooseTrack(0);
    CHECK(WindowText(editor.Control(IDC_TRACK)) == L"Conductor Track");
    editor.ChooseTrack(plugin::kAllTracks);
    // Events of all tracks are merged by time, and those at the same time stand in the order of
    // their tracks: one from each of the three at the start, then the rest of track 2.
    CHECK(editor.Column(kTrackColumn) == L"1|2|3|2|2|2|2");
}

TEST_CASE_FIXTURE(SmallSong, "rows have their kind's colour until selected, and a line ends each measure")
{
    constexpr COLORREF kControlChange = 0x96580A;
    RECT cell{};
    // The two messages fill in one rectangle between them, the first its top and bottom, the
    // second its left and right.
    Grid().Send(SPM_GETROWEDGES, 1, reinterpret_cast<LPARAM>(&cell));
    Grid().Send(SPM_GETCOLUMNEDGES, kMessageColumn, reinterpret_cast<LPARAM>(&cell));
    CHECK(Snapshot(Grid()).Count(kControlChange, cell) > 0);
    Grid().Click(0, kTrackColumn);
    Grid().Click(2, kTrackColumn, MK_SHIFT);
    CHECK(Snapshot(Grid()).Count(kControlChange, cell) == 0);

    constexpr UINT kWhole = SPREAD_WHOLE;
    // A range is first row, first column, last row, last column, and may run backwards. One cell
    // in another column leaves the message cell its colour. A range over several rows covers them
    // whole, as does the last one, though it names only the track column.
    const std::pair<SpreadRange, bool> selections[] = {
        {{1, kTrackColumn, 1, kTrackColumn}, false},
        {{1, kFirstDataColumn, 1, kTrackColumn}, true},
        {{1, kWhole, 1, kWhole}, true},
        {{2, kTrackColumn, 0, kTrackColumn}, true},
    };
    for (const auto& [range, covers] : selections)
    {
        CAPTURE(range.firstColumn);
        REQUIRE(Grid().Send(SPM_SETRANGES, 1, &range));
        // Paints the new selection before the picture is taken, as the picture would otherwise
        // show the old one.
        UpdateWindow(Grid());
        CHECK((Snapshot(Grid()).Count(kControlChange, cell) == 0) == covers);
    }

    std::string lines;
    for (UINT row = 0; row < 5; ++row)
    {
        // Asks the editor's window as the grid does when it paints. Rows 1 and 2 get a line, as
        // the row after each begins a new measure; the last row has none after it and gets no
        // line.
        SpreadNotify ask{{Grid(), IDC_GRID, SPN_ROWLINE}, row};
        lines += SendMessageW(editor.Window(), WM_NOTIFY, IDC_GRID, reinterpret_cast<LPARAM>(&ask)) ? '_' : '.';
    }
    CHECK(lines == ".__..");
}

TEST_CASE_FIXTURE(SmallSong, "a typed cell is one undoable edit, or none, and text that is no value is heard")
{
    constexpr bool kHeard = true;
    // A case ends in one of three ways: with `shown` the text is stored, with `refused` it is
    // heard and dropped, and with neither the cell takes no text and stays silent.
    const struct
    {
        int row, column;
        std::wstring_view typed, shown;
        bool refused = false;
    } cases[] = {
        {0, kVelocityColumn, L"77", L"On Velocity (77)"},
        {0, kVelocityColumn, L" 200 ", L"On Velocity (127)"},
        {0, kFirstDataColumn, L"F#3", L"F#3"},
        {0, kLastDataColumn, L"1.0.005", L"1.0.005"},
        {0, kChannelColumn, L"17", L"16"},
        {0, kChannelColumn, L" 3 ", L"3"},
        {4, kMeasuresColumn, L"3.4.010", L"3.4.010"},
        {4, kMeasuresColumn, L"3.1.000", L"3.1.000"},  // Its block's start.
        {0, kVelocityColumn, L"-5", {}, kHeard},
        {0, kVelocityColumn, L"1a2", {}, kHeard},
        {0, kVelocityColumn, L"  ", {}, kHeard},
        {0, kFirstDataColumn, L"H9", {}, kHeard},
        {0, kFirstDataColumn, L"C#13", {}, kHeard},
        {0, kFirstDataColumn, L"C#11", L"C#10"},
        {0, kVelocityColumn, L"+5\t", L"On Velocity (5)"},
        {0, kVelocityColumn, L"On Velocity (90)", L"On Velocity (90)"},
        {0, kVelocityColumn, L"Velocity (90)", {}, kHeard},
        {0, kChannelColumn, L"\u30003\u00A0", L"3"},
        {0, kChannelColumn, L"+3", {}, kHeard},
        {4, kMeasuresColumn, L"4.", L"4.1.000"},
        {1, kVelocityColumn, L"90 loud", {}, kHeard},
        {0, kLastDataColumn, L"1.0.005 beats", {}, kHeard},
        {0, kChannelColumn, L"ch", {}, kHeard},
        {0, kChannelColumn, L"-5", {}, kHeard},
        {3, kMeasuresColumn, L"2.4", {}, kHeard},  // Before its block.
        {3, kMeasuresColumn, L"soon", {}, kHeard},
        {2, kChannelColumn, L"3"},
        {0, kTimeCodeColumn, L"00:00:09:00"},
        {0, kTrackColumn, L"3"},
    };
    // Numbers past the upper end are brought into range, 200 to 127 and channel 17 to 16, but
    // negative ones are refused. C#11 would be 133, so it drops an octave to C#10, 121, while C#13
    // is refused. A plus sign is taken for a velocity but not for a channel.
    for (const auto& c : cases)
    {
        CAPTURE(c.typed);
        BeepCounter beeps;
        const std::wstring before = editor.Column(c.column);
        editor.TypeInCell(c.row, c.column, c.typed);
        // Compares a count with a flag: exactly one beep when the text is refused, and none
        // otherwise.
        CHECK(beeps.Take() == c.refused);
        if (!c.shown.empty())
        {
            CHECK(Grid().Text(c.row, c.column) == c.shown);
            CHECK(host.GetSong().UndoLabel() == L"Edit MIDI Event");
            host.Undo();
            PumpMessages();
        }
        CHECK(editor.Column(c.column) == before);
        // Nothing is left to undo, even after the single Undo above, so a stored text was one edit
        // and not two.
        CHECK(!host.GetSong().UndoLabel());
    }

    editor.TypeInCell(4, kMeasuresColumn, L"4.1");
    // 4.1 is a time in the song, but the event keeps its distance from its block, which begins at
    // 3.1.000: one measure.
    CHECK(host.EventsOf(verse).back().start == kMeasure);
    host.Undo();
    PumpMessages();

    // A double click opens nothing here, and where the grid opens its own edit, what is committed changes nothing.
    for (const int column : {0, int{kTrackColumn}, int{kTimeCodeColumn}, int{kMessageColumn}})
    {
        CAPTURE(column);
        const std::wstring before = editor.Column(column);
        Grid().DoubleClick(2, column);
        CHECK(!Grid().IsEditing());
        // Asks the grid itself to open its edit, past the double click, so the columns are also
        // tested where only the storing can hold the text back.
        Grid().Send(SPM_BEGINEDIT);
        if (Grid().IsEditing())
        {
            TypeText(L"3");
            PressKey(VK_RETURN);
        }
        PumpMessages();
        CHECK(editor.Column(column) == before);
        CHECK(!host.GetSong().UndoLabel());
    }
}

TEST_CASE_FIXTURE(SmallSong, "a text is stored exactly in the song's code page, and one that it cannot hold is heard")
{
    // The name comes a beat after the drum note, and so stands in row 1.
    const RZLItemKey name = host.AddEvent(drums, TextEvent(kBeat, RZL_META_TRACK_NAME, "Drums"));
    editor.ChooseTrack(2);
    PumpMessages();
    REQUIRE(Grid().Text(1, kLastDataColumn) == L"Drums");

    // The code page is the Western one, as the song keeps the bytes; a text is cut whole to the 255 bytes it keeps.
    const std::wstring umlauts(300, L'\u00F6'), lettersThenFlute = std::wstring(300, L'a') + L"\u7B1B";
    // The cut comes before the check: after 300 letters the flute character is cut away and does
    // no harm, but after 254 it falls within the 255 and has the whole text refused.
    const struct
    {
        std::wstring typed;
        std::string stored;  // Nothing where it is refused.
    } cases[] = {
        {L"Fl\u00F6te", "Fl\xF6te"},
        {umlauts, std::string(255, '\xF6')},
        {lettersThenFlute, std::string(255, 'a')},
        {L"\u7B1BA", {}},
        {L"\u0100nne", {}},  // Not taken for the look-alike "Anne".
        {std::wstring(254, L'a') + L"\u7B1B", {}},
    };
    for (const auto& c : cases)
    {
        CAPTURE(Utf8(c.typed));
        BeepCounter beeps;
        const host::Bytes before = host.EventAt(name).bytes;
        editor.TypeInCell(1, kLastDataColumn, c.typed);
        CHECK(beeps.Take() == c.stored.empty());
        if (c.stored.empty())
        {
            CHECK(host.EventAt(name).bytes == before);
            CHECK(Grid().Text(1, kLastDataColumn) == L"Drums");
            CHECK(!host.GetSong().UndoLabel());
            continue;
        }
        // The event's bytes are the meta type, the text and a terminator, so the longest text
        // takes 257 bytes.
        const std::string stored = char{RZL_META_TRACK_NAME} + c.stored + '\0';
        CHECK(host.EventAt(name).bytes == host::Bytes(stored.begin(), stored.end()));
        CHECK(host.GetSong().UndoLabel() == L"Edit MIDI Event");
        host.Undo();
        PumpMessages();
    }
}

TEST_CASE_FIXTURE(SmallSong, "a locked time and a track's channel cannot be typed over, by any way in")
{
    // Stands one beat in, behind the track's own note, and so in row 1. Its time is locked by the
    // flag; its channel is fixed by the track.
    host::Event locked = NoteEvent(kBeat, 38, 10);
    locked.flags = RZL_EVENT_TIME_LOCKED;
    host.AddEvent(drums, locked);
    editor.ChooseTrack(2);
    for (const int column : {kMeasuresColumn, kChannelColumn})
    {
        // Both ways to an edit are tried, the double click and the grid's own message, as a check
        // in only one of them would leave the other open.
        Grid().DoubleClick(1, column);
        CHECK(!Grid().IsEditing());
        Grid().Send(SPM_BEGINEDIT);
        CHECK(!Grid().IsEditing());
    }
    // The same column does open for the other event, so the lock belongs to the event and not to
    // the column or the track.
    Grid().DoubleClick(0, kMeasuresColumn);
    CHECK(Grid().IsEditing());
}

TEST_CASE_FIXTURE(SmallSong, "what is typed goes to the event that the edit was opened on, or nowhere")
{
    // The verse's first event, which is row 3 of the list, behind the three of the intro.
    const RZLItemKey opened = host.GetSong().Children(verse).front();
    Grid().DoubleClick(3, kVelocityColumn);
    TypeText(L"11");
    // The test body runs anew for each SUBCASE, with the edit open and 11 typed but not yet
    // stored. Where a subcase changes the intro itself, it takes this copy again, so that the
    // check at the end sees only what Return did.
    std::vector<host::Event> before = host.EventsOf(intro);
    bool isStored = true;

    SUBCASE("another event takes its row")
    {
        host::Event moved = host.EventAt(opened);
        // Moves it behind the verse's other event, so that row 3 now shows that one; the 11 must
        // still go to the event that moved.
        moved.start = 3 * kBeat;
        host.Edit([&](host::Song& song) { song.Modify(opened, moved); });
    }
    SUBCASE("a row comes in above it, which closes the edit")
    {
        host.AddEvent(intro, NoteEvent(1, 1, 1, 100));
        before = host.EventsOf(intro);
        isStored = false;
    }
    SUBCASE("a row above it goes, which closes the edit")
    {
        host.Edit([&](host::Song& song) { song.Remove(song.Children(intro).front()); });
        before = host.EventsOf(intro);
        isStored = false;
        PumpMessages();
        CHECK(!Grid().IsEditing());
    }
    SUBCASE("it is deleted")
    {
        host.Edit([&](host::Song& song) { song.Remove(opened); });
        isStored = false;
    }
    PumpMessages();
    // Where the edit is still open this stores the text; where it was closed by the change, it
    // must change nothing.
    PressKey(VK_RETURN);

    CHECK(host.EventsOf(intro) == before);
    // The velocities of the verse are 100 to begin with, and 11 may stand only in the event that
    // the edit was opened on.
    for (const RZLItemKey& key : host.GetSong().Children(verse))
        CHECK(host.EventAt(key).data[1] == (key == opened && isStored ? 11 : 100));
}

TEST_CASE_FIXTURE(SmallSong, "deleting takes each selected row once, and no other")
{
    constexpr UINT kWhole = SPREAD_WHOLE;
    // The second case names rows 1 to 3 in three overlapping ways, one of them backwards, and must
    // delete three events. A whole column means all rows, and a range that ends at row 9 stops at
    // the last one.
    const std::pair<std::vector<SpreadRange>, std::wstring_view> cases[] = {
        {{{1, 5, 1, 5}}, L"1.1.000|2.1.000|3.1.000|3.2.000"},
        {{{3, 5, 1, 5}, {2, 2, 3, 2}, {1, kWhole, 1, kWhole}}, L"1.1.000|3.2.000"},
        {{{4, 1, 4, 1}, {0, 1, 0, 1}}, L"1.2.000|2.1.000|3.1.000"},
        {{{kWhole, 3, kWhole, 3}}, L""},
        {{{2, 1, 2, 1}, {2, 1, 2, 1}}, L"1.1.000|1.2.000|3.1.000|3.2.000"},
        {{{3, 4, 9, 4}}, L"1.1.000|1.2.000|2.1.000"},
    };
    for (const auto& [ranges, left] : cases)
    {
        REQUIRE(Grid().Send(SPM_SETRANGES, ranges.size(), reinterpret_cast<LPARAM>(ranges.data())));
        PressKey(VK_DELETE);
        PumpMessages();
        CHECK(editor.Column(kMeasuresColumn) == left);
        CHECK(host.GetSong().UndoLabel() == L"Delete MIDI Event");
        host.Undo();
        PumpMessages();
        // One Undo brings all five rows back, however many were deleted.
        CHECK(Grid().RowCount() == 5);
    }
}

TEST_CASE_FIXTURE(SmallSong, "the context menu deletes what was selected when it opened")
{
    Grid().Click(3, kMessageColumn);
    // The timer's callback is a plain function that cannot capture, so the fixture reaches it
    // through a static.
    static SmallSong* song;
    song = this;
    // The menu runs its own message loop and holds this test up until it closes, so the change and
    // the keys have to come from a timer set beforehand. The timer is ended at once to keep it
    // from firing again.
    SetTimer(editor.frame, 1, USER_TIMER_MINIMUM, [](HWND window, UINT, UINT_PTR timer, DWORD) CALLBACK {
        KillTimer(window, timer);
        // Comes in as row 1 while the menu is open, so the selected D5 moves from row 3 to row 4.
        song->host.AddEvent(song->intro, NoteEvent(1, 48, 1));
        // End goes to the last entry of the menu, and Return chooses it.
        PostMessageW(song->Grid(), WM_KEYDOWN, VK_END, 0);
        PostMessageW(song->Grid(), WM_KEYDOWN, VK_RETURN, 0);
    });
    Grid().Send(WM_CONTEXTMENU, 0, -1);
    PumpMessages();
    // D5 is gone and not the event that now stands in row 3, which has an empty cell here.
    CHECK(editor.Column(kFirstDataColumn) == L"C5|C4|7||E5");
}

TEST_CASE_FIXTURE(SmallSong, "choosing a row moves the cursor, and plays the event as its track would")
{
    Grid().Click(4, kMessageColumn);
    CHECK(Transport().cursor == 2 * kMeasure + kBeat);
    CHECK(WindowText(editor.Control(IDC_POSITION)) == L"3.2.000");
    // Monitoring is not on yet, so the click moves the cursor without a sound.
    CHECK(host.auditioned.empty());

    editor.ChooseTrack(2);
    editor.Command(ID_MONITOR);
    Grid().Click(0, kTrackColumn);
    REQUIRE(!host.auditioned.empty());
    CHECK(host.auditioned.back().channel == 9);
    // The list shows this note as C3, which is 36, and it is heard as 38: what is played is the
    // event with the track's settings applied, not the bare one.
    CHECK(host.auditioned.back().data[0] == 38);
    CHECK(host.auditioned.back().data[1] == 127);

    host.auditioned.clear();
    editor.Command(ID_PLAY);
    editor.ChooseTrack(1);
    Grid().Click(1, kChannelColumn);
    CHECK(Transport().cursor == kBeat);
    // While the song plays, a click still moves the cursor but sounds nothing, even with
    // monitoring on.
    CHECK(host.auditioned.empty());
}

TEST_CASE_FIXTURE(SmallSong, "the selector and the rows name the same track when tracks come and go")
{
    editor.ChooseTrack(2);
    host.Edit([&](host::Song& song) { song.Remove(plugin::TrackOf(intro)); });
    PumpMessages();
    // The drum track moved up a place, and the selector follows the track, not its number.
    CHECK(WindowText(editor.Control(IDC_TRACK)) == L"100%s Drums");
    CHECK(editor.Column(kFirstDataColumn) == L"C3");

    host.Edit([&](host::Song& song) { song.Remove(plugin::TrackOf(drums)); });
    PumpMessages();
    // With the chosen track gone, the list falls back to one that exists, here the only one left.
    CHECK(WindowText(editor.Control(IDC_TRACK)) == L"Conductor Track");
    CHECK(editor.Column(kMessageColumn) == L"Meta");
}

TEST_CASE("of a list that is longer than a grid, the first rows are shown and never taken for others")
{
    TestHost host;
    host.AddTrack();
    const RZLItemKey block = host.AddTrack();
    // 0x10010 is 65552, more than the 65280 rows of the grid, and each event's time is its index,
    // so a cursor position names an event directly.
    for (int index = 0; index < 0x10010; ++index)
        host.AddEvent(block, ControlEvent(index, 1, 1));
    const TestEditor editor(host);
    CHECK(editor.Grid().RowCount() == 65280);

    editor.Command(ID_PLAY);
    // Event 65536 lies past the last row, and its number cut to 16 bits would be 0, the first row.
    // The list has to stay at its last row, 65279, instead.
    host.GetTransport().SetCursor(0x10000);
    PumpMessages();
    CHECK(editor.Grid().CurrentRow() == 65279);
    editor.Command(ID_DELETE);
    // One event has gone, the one in the current row, and none of those past the end of the grid.
    CHECK(host.GetSong().Children(block).size() == 0x1000F);
}

TEST_CASE("in every language, what a cell shows, typed or pasted back into it, is taken and changes nothing")
{
    TestHost host;
    const std::array<BYTE, 4> kBend{0x15, 0x31};
    host.AddTrack({ShortEvent(0, RZL_KIND_NRPN, {1, 2, 3, 4}), ShortEvent(10, RZL_KIND_RPN, {0, 2, 64, 0}),
                   ShortEvent(20, RZL_KIND_RPN, {3, 9, 1, 1}), ShortEvent(30, RZL_KIND_BANK_PROGRAM, {0, 1, 5}),
                   ShortEvent(40, RZL_KIND_PROGRAM_CHANGE, {19}), NoteEvent(kBeat, 61, 700, 100, 3),
                   NoteEvent(kBeat, 127, 5 * kMeasure + 7, 0), ShortEvent(kBeat + 1, RZL_KIND_NOTE_OFF, {60, 0, 64}),
                   ShortEvent(kBeat + 2, RZL_KIND_POLY_PRESSURE, {70, 33}), ControlEvent(kBeat + 3, 7, 90),
                   ShortEvent(kBeat + 4, RZL_KIND_AFTERTOUCH, {50}), ShortEvent(kBeat + 5, RZL_KIND_PITCH_BEND, kBend),
                   SysexEvent(kMeasure, {0x7F, 0x7F, 0x06, 0x02, 0xF7})});
    host.AddTrack({MetaEvent(0, RZL_META_SEQUENCE_NUMBER, {1, 44}), TextEvent(0, RZL_META_TEXT, "a  text "),
                   TextEvent(0, RZL_META_TRACK_NAME, "Fl\xF6te"), TextEvent(0, RZL_META_LYRIC, "la"),
                   MetaEvent(0, RZL_META_CHANNEL_PREFIX, {9}), TempoEvent(0, 500'000), TempoEvent(kBeat, 428'571),
                   MetaEvent(kBeat, RZL_META_SMPTE_OFFSET, {1, 2, 3, 4, 5}), TimeSignatureEvent(kBeat, 6, 3),
                   TimeSignatureEvent(kBeat, 3, 0), MetaEvent(kBeat, RZL_META_KEY_SIGNATURE, {0xFD, 1}),
                   MetaEvent(kBeat, RZL_META_SEQUENCER_SPECIFIC, {0, 1, 0x0B, 4}), MetaEvent(kMeasure, 0x2F, {})});
    const TestEditor editor(host);
    // The language outlives this editor's test, so it is set back even when a REQUIRE ends the
    // test early.
    const ScopeExit restore([&] { editor.plugin.SetLanguage(LCID_ENGLISH); });

    // Collects the events as the song holds them, since a cell could show the same text for bytes
    // that have changed.
    const auto songEvents = [&] {
        std::vector<host::Event> events;
        for (const RZLItemKey& track : host.GetSong().Children(host::kRoot))
        {
            for (const RZLItemKey& block : host.GetSong().Children(track))
                std::ranges::copy(host.EventsOf(block), std::back_inserter(events));
        }
        return events;
    };
    const std::vector<host::Event> song = songEvents();
    int typedCells = 0;
    for (const LCID language : {LCID_ENGLISH, LCID_GERMAN, LCID_JAPANESE})
    {
        REQUIRE(editor.plugin.SetLanguage(language) == S_OK);
        for (const int track : {0, 1})
        {
            editor.ChooseTrack(track);
            for (int row = 0; row < editor.Grid().RowCount(); ++row)
            {
                for (int column = kTimeCodeColumn; column <= kLastDataColumn; ++column)
                {
                    if (column == kMessageColumn)
                        continue;
                    const std::wstring shown = editor.Grid().Text(row, column);
                    CAPTURE(language);
                    CAPTURE(Utf8(shown));
                    BeepCounter beeps;
                    SpreadCellInfo ask{.row = UINT(row), .column = UINT(column), .purpose = SPP_EDIT};
                    // Typing is tried only where the editor allows it, but the paste below goes to
                    // each of these cells, allowed or not, and must be just as quiet.
                    if (editor.Grid().Send(SPM_MAYEDIT, 0, &ask))
                    {
                        editor.TypeInCell(row, column, shown);
                        CHECK(!editor.Grid().IsEditing());
                        ++typedCells;
                    }
                    const SpreadCellInfo paste{.row = UINT(row),
                                               .column = UINT(column),
                                               .text = shown.c_str(),
                                               .length = UINT(shown.size()),
                                               .purpose = SPP_EDIT};
                    editor.Grid().Send(SPM_SETCELL, 0, &paste);
                    PumpMessages();
                    CHECK(beeps.Take() == 0);
                    CHECK(editor.Grid().Text(row, column) == shown);
                    // A value equal to the stored one must not become an edit. REQUIRE stops at
                    // the first that does, as its label would fail the cells after it too.
                    REQUIRE(!host.GetSong().UndoLabel());
                }
            }
        }
    }
    CHECK(songEvents() == song);
    // Shows that the loop did type: a list that allowed no cell would pass all the checks above.
    // The 77 cells for each of the three languages follow from the events of this song, and change
    // with them.
    CHECK(typedCells == 3 * 77);
}
