// Step recording: phrases typed and played in, note lengths, ports and what is heard.
#include "tests/editlist/dialogs/dialog_driver.h"
#include "tests/fixtures/beeps.h"

using namespace editlist;

namespace
{

// Drives the step recording dialog through its controls and through notes that the test host
// delivers, and checks what reaches the song. Notes typed or played gather in the dialog's own
// grid, and the song stays as it was until a button adds the phrase as one edit. Each test does
// its work inside the function given to Open, which runs while the dialog is open, and looks at
// the song's events once Open has returned. Tests that loop over meters undo their phrase and
// remove their meter, since they find the new notes by their position in the block.
constexpr LONG kKeyboard = 11, kPads = 12;
constexpr int kStartColumn = 1, kNoteChannelColumn = 2, kNoteColumn = 3, kDurationColumn = 6;

GridDriver NotesOf(const DialogDriver& dialog)
{
    return GridDriver(dialog.Control(IDC_GRID));
}

// Start, channel, note and duration of each row.
std::wstring Rows(const DialogDriver& dialog)
{
    const GridDriver grid = NotesOf(dialog);
    std::wstring text;
    for (int row = 0; row < grid.RowCount(); ++row)
    {
        // Spaces part the fields and a bar ends each row, the last one too, so an empty grid gives
        // an empty text.
        for (const int column : {kStartColumn, kNoteChannelColumn, kNoteColumn, kDurationColumn})
            text += grid.Text(row, column) + (column == kDurationColumn ? L'|' : L' ');
    }
    return text;
}

// Leaves the edit open with the text in it, so that the caller decides what ends it: the Return
// key, or a note that is played meanwhile. The click selects the cell, and F2 opens the edit in
// it.
void BeginTyping(const DialogDriver& dialog, int row, int column, std::wstring_view text)
{
    NotesOf(dialog).Click(row, column);
    PressKey(VK_F2);
    REQUIRE(NotesOf(dialog).IsEditing());
    TypeText(text);
}

// Adds to the song and its dialogs a way to play notes in and a way to read back what a recording
// put into a block.
struct Recording : DialogSong
{
    // Takes the event by value, so that the port can be set on the copy. The event goes in by the
    // plugin's input call, whether or not a dialog is open, which lets a test play before and
    // after recording.
    void Play(host::Event event, LONG port = kKeyboard) const
    {
        event.port = port;
        CHECK(editor.plugin.DeliverInput({&event, 1}) == S_OK);
    }

    // Describes the events from index `before` on, which are the new ones only if they sort behind
    // those that the block had. `before` must not exceed the number of events in the block.
    std::string Added(const RZLItemKey& block, int before)
    {
        const std::vector<host::Event> events = host.EventsOf(block);
        return Describe({events.begin() + before, events.end()});
    }
};

}  // namespace

// Goes through a phrase by typing alone: the start comes from the selected row, the values from
// the fields, and the song changes only when OK is pressed.
TEST_CASE_FIXTURE(Recording, "a phrase is typed into the fields and added as one edit")
{
    const std::string before = Contents();
    Grid().Click(3, kMessageColumn);
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        CHECK(dialog.Entries(IDC_TRACK) == L"Track 2|100%s Drums"s);
        // In order: start, channel, note, velocity, a third value and duration. The start 3.1.000
        // is that of the row clicked above.
        CHECK(dialog.Fields() == L"3.1.000 1 60 64 0 0.1.000"s);
        CHECK(!dialog.IsEnabled(IDC_ADD_PHRASE));
        dialog.Choose(IDC_STEP_SIZE, L"8th Note Triplet");
        dialog.Choose(IDC_STEP_DURATION, L"16th Note");
        dialog.Type(IDC_CHANNEL, L"2");
        dialog.Type(IDC_FIELD4, L"0.2");
        dialog.Press(IDC_INSERT_NOTE);
        // An eighth triplet is a third of a beat, 480 / 3 = 160, so the start goes from 3.1.000 to
        // 3.1.160. The duration typed as 0.2 held for one note, and the field is back at the
        // chosen 16th, 120; the channel stays at 2.
        CHECK(dialog.Fields() == L"3.1.160 2 60 64 0 0.0.120"s);
        dialog.Type(IDC_FIELD1, L"E5");
        dialog.Press(IDC_INSERT_NOTE);
        CHECK(Contents() == before);
        dialog.Press(IDOK);
        CHECK(!dialog.IsOpen());
    });
    // The intro had three events, so the new ones begin at index 3. Channel 2 on the screen is 1
    // in the event, and E5 is 64, as C5 is 60.
    CHECK(Added(intro, 3) ==
          Describe({NoteEvent(2 * kMeasure, 60, 2 * kBeat, 64, 1), NoteEvent(2 * kMeasure + 160, 64, 120, 64, 1)}));
    CheckOneEdit(L"Step Record", before);

    // The step size outlives the dialog, but a note that was inserted and not added is dropped
    // when the dialog goes.
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        CHECK(dialog.Text(IDC_STEP_SIZE) == L"8th Note Triplet"s);
        dialog.Press(IDC_INSERT_NOTE);
    });
    CHECK(Contents() == before);
}

TEST_CASE_FIXTURE(Recording, "notes from the chosen port are recorded into the track that the dialog shows")
{
    const std::string before = Contents();
    // Played before the dialog opens, so it must not turn up in the phrase; the same goes for the
    // note played after it has closed.
    Play(NoteEvent(0, 1, 0));
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        CHECK(dialog.Entries(IDC_STEP_PORT) == L"(None)|Keyboard|Pads"s);
        dialog.Type(IDC_START, L"2");
        Play(NoteEvent(0, 50, 0, 70, 3));
        // Neither a controller nor a note-off makes a row or moves the start on, and nor does a
        // note from a port that is not chosen.
        Play(ControlEvent(0, 1, 1));
        Play(ShortEvent(0, RZL_KIND_NOTE_OFF, {50, 0, 40}));
        Play(NoteEvent(0, 2, 0), kPads);
        dialog.Choose(IDC_TRACK, 1);
        dialog.Choose(IDC_STEP_PORT, L"Pads");
        Play(NoteEvent(0, 38, 0, 80, 3), kPads);
        // Two notes were taken, so the start went from 2.1.000 to 2.3.000. The drum track has a
        // channel of its own, shown in brackets, which replaces the channel 3 that the note came
        // in with. The fields also take over the played note and velocity.
        CHECK(dialog.Fields() == L"2.3.000 [10] 38 80 0 0.1.000"s);
        dialog.Press(IDC_ADD_PHRASE);
        CHECK(Rows(dialog) == L""s);
        CHECK(!dialog.IsEnabled(IDC_CLEAR_ALL));
        // The grid was emptied by adding the phrase, so OK has nothing left to add, and the check
        // below still finds a single edit.
        dialog.Press(IDOK);
    });
    Play(NoteEvent(0, 1, 0), kPads);
    // The first note was played while the other track was chosen and keeps channel 3; the second
    // has the drum track's channel, 9 counted from 0. Both go into the track chosen when the
    // phrase is added.
    CHECK(Added(drums, 1) ==
          Describe({NoteEvent(kMeasure, 50, kBeat, 70, 3), NoteEvent(kMeasure + kBeat, 38, kBeat, 80, 9)}));
    CheckOneEdit(L"Step Record", before);
}

TEST_CASE_FIXTURE(Recording, "a quarter note is the same in every meter; without the host's timing, a quarter measure")
{
    const struct
    {
        BYTE beats, beatExponent;
        bool timingKnown;
        LONG step;
    } cases[] = {{3, 2, true, kBeat}, {7, 3, true, kBeat}, {3, 1, true, kBeat}, {2, 2, false, kBeat / 2}};
    // With the timing known, 3/4, 7/8 and 3/2 all give a quarter of 480. Without it, the step is a
    // fourth of the measure: in 2/4 that is 2 * 480 / 4 = 240.
    for (const auto& test : cases)
    {
        const RZLItemKey meter = host.AddEvent(conductor, TimeSignatureEvent(0, test.beats, test.beatExponent));
        PumpMessages();
        // A count of 0 lets the calls pass, and INT_MAX makes them fail for as long as the dialog
        // can ask.
        host.Fail(HostCall::GetProperty, 0, test.timingKnown ? 0 : INT_MAX);
        Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
            dialog.Type(IDC_START, L"9");
            Play(NoteEvent(0, 60, 0));
            Play(NoteEvent(0, 62, 0));
            dialog.Press(IDOK);
        });
        // The start 9 lies behind the three events that the intro has, so the two played notes are
        // at indexes 3 and 4.
        const std::vector<host::Event> events = host.EventsOf(intro);
        REQUIRE(events.size() == 5);
        CHECK(events[3].duration == test.step);
        CHECK(events[4].start - events[3].start == test.step);
        host.Undo();
        Remove(meter);
    }
}

TEST_CASE_FIXTURE(Recording, "when the host tells no length, the note values keep those of the dialog before")
{
    // In order: each case opens the dialog after the one before it.
    const struct
    {
        BYTE beats, beatExponent;
        bool timingKnown, measureKnown;
        LONG step;
    } cases[] = {
        {3, 2, true, true, kBeat},       {3, 2, false, false, kBeat}, {2, 2, false, true, kBeat / 2},
        {2, 2, false, false, kBeat / 2}, {6, 3, true, false, kBeat},
    };
    // The second case must keep 480 from the first: a fourth of its 3/4 measure would be 360. The
    // fourth keeps 240 from the third, and the last gets back to 480 from the timing alone.
    // Reordering the cases changes what they prove.
    for (const auto& test : cases)
    {
        CAPTURE(test.beats);
        CAPTURE(test.measureKnown);
        const RZLItemKey meter = host.AddEvent(conductor, TimeSignatureEvent(0, test.beats, test.beatExponent));
        PumpMessages();
        host.onCall = [&test](HostCall call) {
            const bool refused = (call == HostCall::GetProperty && !test.timingKnown) ||
                                 (call == HostCall::MBTToTime && !test.measureKnown);
            return refused ? E_FAIL : S_OK;
        };
        Grid().Click(3, kMessageColumn);  // The notes begin with its event, after those of the track.
        Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
            Play(NoteEvent(0, 60, 0));
            Play(NoteEvent(0, 62, 0));
            dialog.Press(IDOK);
        });
        // Ends the refusals, and drops the function that refers to this case, before the song is
        // read and undone.
        host.onCall = nullptr;
        const std::vector<host::Event> events = host.EventsOf(intro);
        REQUIRE(events.size() == 5);
        CHECK(events[3].duration == test.step);
        CHECK(events[4].start - events[3].start == test.step);
        host.Undo();
        Remove(meter);
    }
}

TEST_CASE_FIXTURE(Recording, "a recorded note keeps its input port, and is heard from the list on the chosen output")
{
    editor.ChooseTrack(2);
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        Play(NoteEvent(0, 38, 0));
        dialog.Press(IDOK);
    });
    // The event keeps the port it came in by, 11, while the check below finds that the list plays
    // it on the host's first output.
    CHECK(host.EventsOf(drums).back().port == kKeyboard);
    editor.Command(ID_MONITOR);
    Grid().Click(1, kMessageColumn);
    REQUIRE(host.auditioned.size() == 1);
    CHECK(host.auditioned[0].port == host.outputs[0].id);
}

TEST_CASE_FIXTURE(Recording, "the notes are kept in order, edited, heard and deleted in their grid")
{
    editor.Command(ID_MONITOR);
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        // With the advance off, the notes share one start, which leaves their order to the channel
        // first and then to the note: 60 and 67 on channel 1 stand before 40 on channel 2.
        dialog.Check(IDC_AUTO_ADVANCE, false);
        Play(NoteEvent(0, 40, 0, 64, 1));
        Play(NoteEvent(0, 67, 0));
        Play(NoteEvent(0, 60, 0));
        CHECK(Rows(dialog) == L"1.1.000 1 60 0.1.000|1.1.000 1 67 0.1.000|1.1.000 2 40 0.1.000|"s);
        // Monitoring is on, yet notes that are played in are not sounded by the dialog; choosing a
        // row, as below, does sound it.
        CHECK(host.auditioned.empty());

        NotesOf(dialog).Click(1, kNoteColumn);
        REQUIRE(host.auditioned.size() == 1);
        CHECK(host.auditioned[0].data[0] == 67);
        CHECK(host.auditioned[0].port == host.outputs[0].id);

        // Moving note 60 to 2.1.000 takes it from the first row to the last, so row 0 is then note
        // 67.
        BeginTyping(dialog, 0, kStartColumn, L"2.1");
        PressKey(VK_RETURN);
        // The note that is played takes the row that is being typed in.
        BeginTyping(dialog, 0, kDurationColumn, L"1.0");
        Play(NoteEvent(0, 30, 0));
        // Note 30 sorts into row 0, and the duration 1.0, a whole measure, still goes to note 67,
        // on which the edit was opened. Playing the note also ends that edit.
        CHECK(Rows(dialog) == L"1.1.000 1 30 0.1.000|1.1.000 1 67 1.0.000|1.1.000 2 40 0.1.000|2.1.000 1 60 0.1.000|"s);

        // One row goes here, which leaves three with note 40 in the middle; the click and the
        // control-click then select the outer two.
        dialog.Press(IDC_DELETE_SELECTION);
        NotesOf(dialog).Click(2, kNoteColumn);
        NotesOf(dialog).Click(0, kNoteColumn, MK_CONTROL);
        dialog.Press(IDC_DELETE_SELECTION);
        CHECK(Rows(dialog) == L"1.1.000 2 40 0.1.000|"s);

        // Clear All is disabled once the grid is empty, and a disabled control that kept the focus
        // would leave the keyboard without a target. So the focus has to move on, here to Insert
        // Note.
        SetFocus(dialog.Control(IDC_CLEAR_ALL));
        dialog.Press(IDC_CLEAR_ALL);
        CHECK(Rows(dialog) == L""s);
        CHECK(!dialog.IsEnabled(IDC_DELETE_SELECTION));
        CHECK(GetFocus() == dialog.Control(IDC_INSERT_NOTE));

        // Equal but for the duration, the shorter note comes first.
        dialog.Type(IDC_FIELD4, L"0.1");
        dialog.Press(IDC_INSERT_NOTE);
        dialog.Type(IDC_FIELD4, L"0.0.120");
        dialog.Press(IDC_INSERT_NOTE);
        CHECK(Rows(dialog) == L"1.1.000 1 30 0.0.120|1.1.000 1 30 0.1.000|"s);
    });
}

TEST_CASE_FIXTURE(Recording, "a note's field or cell refuses text that is no value of it, and is heard")
{
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        BeepCounter beeps;
        const std::wstring fields = dialog.Fields();
        for (const auto& [field, typed] : {std::pair(IDC_FIELD1, L"H3"), std::pair(IDC_FIELD3, L"-5"),
                                           std::pair(IDC_CHANNEL, L"2x"), std::pair(IDC_START, L"3.1.0.0")})
        {
            CAPTURE(Utf8(typed));
            dialog.Type(field, typed);
            dialog.Press(IDC_INSERT_NOTE);
            // One beep, not one for leaving the field and another for the button. The field gets
            // its former text back and no note is inserted.
            CHECK(beeps.Take() == 1);
            CHECK(dialog.Fields() == fields);
            CHECK(NotesOf(dialog).RowCount() == 0);
        }

        // A click takes the focus from the field first: the refusal is heard then, and the click inserts nothing.
        for (const int button : {IDC_INSERT_NOTE, IDOK})
        {
            CAPTURE(button);
            dialog.Type(IDC_FIELD3, L"1a2");
            dialog.Click(button);
            CHECK(beeps.Take() == 1);
            CHECK(dialog.IsOpen());
            CHECK(dialog.Fields() == fields);
            CHECK(NotesOf(dialog).RowCount() == 0);
        }

        // Puts in the row that the cell tests below type into.
        dialog.Press(IDC_INSERT_NOTE);
        const std::wstring rows = Rows(dialog);
        for (const auto& [column, typed] :
             {std::pair(kNoteColumn, L"C#"), std::pair(kDurationColumn, L"0.1.0 ms"), std::pair(kStartColumn, L"x")})
        {
            CAPTURE(Utf8(typed));
            BeginTyping(dialog, 0, column, typed);
            PressKey(VK_RETURN);
            CHECK(beeps.Take() == 1);
            CHECK(Rows(dialog) == rows);
        }
        // Blanks around a value are allowed, unlike other characters after it, such as the ms
        // above.
        BeginTyping(dialog, 0, kNoteColumn, L" 61 ");
        PressKey(VK_RETURN);
        CHECK(beeps.Take() == 0);
        CHECK(NotesOf(dialog).Text(0, kNoteColumn) == L"61"s);
    });
}

TEST_CASE_FIXTURE(Recording, "a text that its field cannot hold is refused, not cut, however it got there")
{
    // Start and duration take as many characters as their spinners let them; the first 16 of this would read as a time.
    const std::wstring longer = L"3.1.000         later", longest = L"3.1.000         ";
    // Replaces the whole text of the edit by way of the clipboard. The block includes the
    // terminator, which CF_UNICODETEXT needs, and belongs to the system once SetClipboardData has
    // taken it, so it is not freed here.
    const auto paste = [](HWND edit, const std::wstring& text) {
        REQUIRE((OpenClipboard(edit) && EmptyClipboard()));
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        std::ranges::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(GlobalLock(block)));
        GlobalUnlock(block);
        SetClipboardData(CF_UNICODETEXT, block);
        CloseClipboard();
        Edit_SetSel(edit, 0, -1);
        SendMessageW(edit, WM_PASTE, 0, 0);
    };
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        const std::wstring fields = dialog.Fields();
        for (const int field : {IDC_START, IDC_FIELD4})
        {
            CAPTURE(field);
            const HWND edit = dialog.Control(field);
            const std::wstring shown = dialog.Text(field);
            BeepCounter beeps;
            SetFocus(edit);
            paste(edit, longer);
            // The edit control itself cuts the paste to 16 characters, and these would pass as
            // 3.1.000. The beep on leaving the field shows that the cut was noticed and not just
            // its result read.
            CHECK(dialog.Text(field) == longest);
            SetFocus(dialog.Control(IDC_CHANNEL));
            CHECK(beeps.Take() == 1);
            CHECK(dialog.Fields() == fields);

            // Nor is a text that a program set past the limit taken; what fits it is.
            SetFocus(edit);
            // The limit of an edit control binds typing and pasting but not SetWindowText, so the
            // full text gets in and has to be refused by its length.
            SetWindowTextW(edit, longer.c_str());
            SetFocus(dialog.Control(IDC_CHANNEL));
            CHECK(beeps.Take() == 1);
            CHECK(dialog.Fields() == fields);
            SetFocus(edit);
            // The same 16 characters as the cut text above, but pasted whole: these are taken.
            paste(edit, longest);
            SetFocus(dialog.Control(IDC_CHANNEL));
            CHECK(beeps.Take() == 0);
            CHECK(dialog.Fields() != fields);
            dialog.Type(field, shown);
            SetFocus(dialog.Control(IDC_CHANNEL));
            CHECK(dialog.Fields() == fields);
        }
    });
}

TEST_CASE_FIXTURE(Recording, "the arrow keys step start and duration, no further than the block's start and 0")
{
    // Without the intro, the track's first block is the verse, which begins at 3.1.000; that is
    // the lower bound in the cases below.
    Remove(intro);
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        // Each step size in a measure of 4 beats of 480.
        const wchar_t* const steps[] = {L"6.1.000", L"5.3.000", L"5.2.000", L"5.1.320", L"5.1.240", L"5.1.160",
                                        L"5.1.120", L"5.1.080", L"5.1.060", L"5.1.040", L"5.1.030"};
        // The sizes are chosen by index, so this list follows the order of the dialog's entries.
        // The fourth is a quarter triplet: 480 * 2 / 3 = 320, hence 5.1.320.
        for (int entry = 0; entry < std::ssize(steps); ++entry)
        {
            dialog.Choose(IDC_STEP_SIZE, entry);
            dialog.Type(IDC_START, L"5.1");
            PressKey(VK_UP);
            CHECK(dialog.Text(IDC_START) == steps[entry]);
        }
        dialog.Choose(IDC_STEP_SIZE, L"Quarter Note");

        dialog.Choose(IDC_STEP_DURATION, L"Half Note");
        const struct
        {
            int field;
            const wchar_t* typed;
            UINT key;
            std::wstring shown;
        } cases[] = {
            {IDC_START, L"3.1.100", VK_UP, L"3.2.100"}, {IDC_START, L"3.1.100", VK_DOWN, L"3.1.000"},
            {IDC_START, L"1.1", VK_UP, L"3.2.000"},     {IDC_FIELD4, L"0.1.5", VK_UP, L"0.3.005"},
            {IDC_FIELD4, L"0.1", VK_DOWN, L"0.0.000"},
        };
        // The start moves by the step size, 480, and the duration by the step duration, 960: 0.1.5
        // is 485, and 485 + 960 = 1445, which is 0.3.005. A start of 1.1 is first raised to the
        // block's 3.1.000 and then stepped to 3.2.000.
        for (const auto& [field, typed, key, shown] : cases)
        {
            dialog.Type(field, typed);
            PressKey(key);
            CHECK(dialog.Text(field) == shown);
        }
        dialog.Press(IDC_INSERT_NOTE);
        dialog.Press(IDOK);
    });
    // The fields still hold the last results, 3.2.000 and 0. In the block that begins at 3.1.000
    // this start is one beat, and a duration of 0 is stored as it is.
    CHECK(Describe({host.EventsOf(verse).back()}) == Describe({NoteEvent(kBeat, 60, 0, 64)}));
}

TEST_CASE_FIXTURE(Recording, "a phrase that cannot be added is kept whole, for another try or another track")
{
    const RZLItemKey late = host.AddTrack();
    // This track's block begins at the second measure, later than the phrase's first note at
    // 1.1.000.
    host.GetSong().Modify(late, host::Block{.start = kMeasure, .name = {}});
    PumpMessages();
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        dialog.Press(IDC_INSERT_NOTE);
        dialog.Press(IDC_INSERT_NOTE);
        // A refused phrase must leave the dialog open, both notes in the grid and the song
        // untouched, so that the next try has all of it.
        const auto checkRefused = [&](int button) {
            const std::string before = Contents();
            dialog.Press(button);
            CHECK(dialog.IsOpen());
            CHECK(NotesOf(dialog).RowCount() == 2);
            CHECK(Contents() == before);
        };
        for (const int button : {IDOK, IDC_ADD_PHRASE})
        {
            // Lets the first insertion pass and fails from the second on, so half of the phrase is
            // in the song before the failure and has to be taken back.
            host.Fail(HostCall::InsertItem, 1);
            checkRefused(button);
        }
        host.StopFailing();
        // With its track gone, the phrase is refused and not sent to some other track.
        RemoveTrack(intro);
        checkRefused(IDOK);
        dialog.Choose(IDC_TRACK, 2);
        checkRefused(IDOK);
        dialog.Choose(IDC_TRACK, L"100%s Drums");
        dialog.Press(IDOK);
    });
    CHECK(host.EventsOf(drums).size() == 3);
}

TEST_CASE_FIXTURE(Recording, "from the conductor track the notes go to the next, which is made once if there is none")
{
    editor.ChooseTrack(0);
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) { CHECK(dialog.Text(IDC_TRACK) == L"Track 2"s); });

    host.GetSong().Remove({intro.track, 0, 0});
    host.GetSong().Remove({drums.track, 0, 0});
    PumpMessages();
    const std::string before = Contents();
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        CHECK(dialog.Entries(IDC_TRACK) == L"Track 2"s);
        // A track made for a phrase that then cannot be added is not left behind.
        dialog.Press(IDC_INSERT_NOTE);
        // The failure falls on a later insertion each time, so what was made before it differs,
        // and all of it has to go.
        for (const int failing : {0, 1, 2})
        {
            host.Fail(HostCall::InsertItem, failing, 1);
            dialog.Press(IDC_ADD_PHRASE);
            CHECK(Contents() == before);
            CHECK(NotesOf(dialog).RowCount() == 1);
        }
        host.StopFailing();
        // Drops the note left from the failed tries, so that the two phrases below have one note
        // each.
        dialog.Press(IDC_CLEAR_ALL);
        for (int phrase = 0; phrase < 2; ++phrase)
        {
            dialog.Press(IDC_INSERT_NOTE);
            dialog.Press(IDC_ADD_PHRASE);
        }
    });
    const std::vector<RZLItemKey> tracks = host.GetSong().Children(host::kRoot);
    // The conductor track and one more: the second phrase went into the track that the first one
    // made.
    REQUIRE(tracks.size() == 2);
    CHECK(host.GetSong().TrackName(tracks[1]) == L"Track 2"s);
    editor.ChooseTrack(1);
    CHECK(editor.Column(kMessageColumn) == L"Meta|Note On|Note On"s);
    // Takes back the second phrase. The first must then be a single edit that covers both the new
    // track and its note.
    host.Undo();
    CheckOneEdit(L"Step Record", before);
}

TEST_CASE_FIXTURE(Recording, "the phrase follows its track when the host removes one before it")
{
    Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
        dialog.Choose(IDC_TRACK, L"100%s Drums");
        dialog.Press(IDC_INSERT_NOTE);
        // The removal moves the drum track up by one place. The note already inserted and the one
        // still to come must both go to it, on its channel.
        RemoveTrack(intro);
        dialog.Press(IDC_INSERT_NOTE);
        dialog.Press(IDOK);
        CHECK(!dialog.IsOpen());
    });
    CHECK(Added(drums, 1) == Describe({NoteEvent(0, 60, kBeat, 64, 9), NoteEvent(kBeat, 60, kBeat, 64, 9)}));
}
