// The insert and edit event dialog: each kind as one edit, where insertion starts, channels and times.
#include "tests/editlist/dialogs/dialog_driver.h"
#include "tests/fixtures/beeps.h"
#include "tests/fixtures/task_memory.h"

using namespace editlist;

namespace
{

// Drives the insert and edit event dialogs through DialogDriver and checks both what their fields
// show and what reaches the test host. The script passed to Open runs while the dialog is modal;
// Describe and Contents then turn events into strings to compare. Typed text is taken up or
// refused when its field loses the focus or OK is pressed, so it matters whether a test goes on
// with SetFocus, Press or Click. Starts are shown in song time from 1.1.000 but stored relative to
// their block, and channel 5 on screen is 4 in the record.
constexpr int kDataFieldIds[] = {IDC_FIELD1, IDC_FIELD2, IDC_FIELD3, IDC_FIELD4};

}  // namespace

// Runs through the whole list of kinds in one dialog, since inserting leaves it open. Undoing
// after each insertion gives the next case the same song to start from.
TEST_CASE_FIXTURE(DialogSong, "each offered kind is inserted as one edit")
{
    const struct
    {
        const wchar_t* kind;
        // The entry to choose in the sub-type list, or -1 where that list must be hidden.
        int subType;
        // What the data fields show once kind and sub-type are chosen. Brackets mark the read-only
        // ones, such as [0] [2] for the RPN of entry 2.
        std::wstring_view firstFields;
        // One text per data field. Null leaves the field alone, and texts that a case omits are
        // null too. A number past the limit is clamped: 200 in the last NRPN field is stored as
        // 127.
        std::array<const wchar_t*, 4> typed;
        // The loop fills in start and channel. C#4 is key 49, which makes key 60 a C5. A bend of
        // -1 is 8192 - 1 = 8191 = 63 * 128 + 127, stored with the low seven bits first. The
        // duration 0.2.010 counts from zero: two beats and 10 ticks.
        host::Event inserted;
    } cases[] = {
        {L"Packed NRPN", -1, L"0 0 0 0", {L"1", L"2", L"3", L"200"}, ShortEvent(0, RZL_KIND_NRPN, {1, 2, 3, 127})},
        {L"Packed RPN", 2, L"[0] [2] 0 0", {nullptr, nullptr, L"64", L"5"}, ShortEvent(0, RZL_KIND_RPN, {0, 2, 64, 5})},
        {L"Program Change", -1, L"0 0 0", {L"1", L"2", L"40"}, ShortEvent(0, RZL_KIND_BANK_PROGRAM, {1, 2, 40})},
        {L"Control Change", 10, L"[10] 0", {nullptr, L"99"}, ControlEvent(0, 10, 99)},
        {L"Note On", -1, L"60 64 0 0.1.000", {L"C#4", L"90", L"", L"0.2.010"}, NoteEvent(0, 49, 2 * kBeat + 10, 90)},
        {L"Poly Pressure", -1, L"60 0", {L"61", L"7"}, ShortEvent(0, RZL_KIND_POLY_PRESSURE, {61, 7})},
        {L"Aftertouch", -1, L"0", {L"33"}, ShortEvent(0, RZL_KIND_AFTERTOUCH, {33})},
        {L"Pitch Bend", -1, L"0", {L"-1"}, ShortEvent(0, RZL_KIND_PITCH_BEND, {127, 63})},
    };
    const std::string before = Contents();
    Open(ID_INSERT_EVENT, [&](const DialogDriver& dialog) {
        CHECK(WindowText(dialog) == L"Insert MIDI Event"s);
        CHECK(dialog.Fields() == L"1.1.000 1 60 64 0 0.1.000"s);
        // Fails when the dialog offers a kind that the table does not cover.
        CHECK(ComboBox_GetCount(dialog.Control(IDC_KIND)) == std::ssize(cases));
        // 0 is taken as the lowest channel, not refused.
        for (const wchar_t* channel : {L"7", L"0"})
        {
            dialog.Type(IDC_CHANNEL, channel);
            // Typing here takes the focus from the channel, which makes the channel take up its
            // text.
            dialog.Type(IDC_START, L"2.2.5");
        }
        CHECK(dialog.Text(IDC_CHANNEL) == L"1"s);
        dialog.Type(IDC_CHANNEL, L"ch 5");
        dialog.Type(IDC_START, L"2.2.5");
        // Refused text gives way to the value before it, here the 1 that 0 was turned into.
        CHECK(dialog.Text(IDC_CHANNEL) == L"1"s);
        // Stays in the field with the focus still on it. The loop expects a plain 5, so choosing a
        // kind has to take up text that is pending.
        dialog.Type(IDC_CHANNEL, L" 5 ");
        // A copy of the case, as the loop writes the expected start and channel into `inserted`
        // while the table is const.
        for (auto [kind, subType, firstFields, typed, inserted] : cases)
        {
            CAPTURE(Utf8(kind));
            dialog.Choose(IDC_KIND, kind);
            CHECK(bool(IsWindowVisible(dialog.Control(IDC_SUB_TYPE))) == (subType >= 0));
            if (subType >= 0)
                dialog.Choose(IDC_SUB_TYPE, subType);
            CHECK(dialog.Fields() == L"2.2.005 5 "s.append(firstFields));
            for (size_t field = 0; field < typed.size(); ++field)
            {
                if (typed[field])
                    dialog.Type(kDataFieldIds[field], typed[field]);
            }
            // Press leaves the focus in the field typed last, so OK itself has to read that field.
            dialog.Press(IDOK);

            // 2.2.005 on screen is one measure, one beat and 5 ticks into the song, because
            // measures and beats count from 1.
            inserted.start = kMeasure + kBeat + 5;
            inserted.channel = 4;
            CHECK(Describe({host.EventsOf(intro).back()}) == Describe({inserted}));
            // The list had five rows; the new one must appear while the dialog is still open.
            CHECK(Grid().RowCount() == 6);
            CheckOneEdit(L"Insert MIDI Event", before);
            CHECK(dialog.IsOpen());
        }
    });
}

TEST_CASE_FIXTURE(DialogSong, "inserting starts at the selected row, and from what was inserted last")
{
    editor.ChooseTrack(-1);
    Grid().Click(Grid().RowCount() - 1, kMessageColumn);
    Open(ID_INSERT_EVENT, [&](const DialogDriver& dialog) {
        dialog.Choose(IDC_KIND, L"Control Change");
        dialog.Choose(IDC_SUB_TYPE, 64);
        dialog.Type(IDC_CHANNEL, L"99");
        dialog.Press(IDOK);
        dialog.Press(IDOK);
        // Chosen but not inserted, so it must not be remembered: the second editor below opens
        // with Control Change and sub-type 64.
        dialog.Choose(IDC_KIND, L"Aftertouch");
    });
    const std::vector<host::Event> events = host.EventsOf(intro);
    // The selected last row lies at 3.2.000, two measures and a beat into the song. Channel 99 is
    // clamped to 16, which is 15 in the record.
    const host::Event pedal = ControlEvent(2 * kMeasure + kBeat, 64, 0, 15);
    // The block held three events before, so what follows them must be the two insertions and
    // nothing else.
    CHECK(Describe({events.begin() + 3, events.end()}) == Describe({pedal, pedal}));

    // The settings are with the object while its page is still open.
    host::Bytes settings;
    REQUIRE(editor.plugin.SaveSettings(settings) == S_OK);
    TestEditor other(host);
    REQUIRE(other.plugin.LoadSettings(settings) == S_OK);
    // This track has a channel of its own, so the dialog shows 10 as read-only instead of the 16
    // used last.
    other.ChooseTrack(2);
    CHECK(DialogDriver::Run(other, ID_INSERT_EVENT,
                            [](const DialogDriver& dialog) { CHECK(dialog.Fields() == L"1.1.000 [10] [64] 0"s); }));

    // A stored kind that cannot be inserted, such as a tempo, gives way to the first that can.
    const BYTE pedalKind[] = {0x00, 0x01, 0, 0, 64, 0, 0, 0}, tempoKind[] = {0, 0, 0x10, 0, 0x51, 0, 0, 0};
    const auto kind = std::ranges::search(settings, pedalKind);
    // Without a match the range would be empty at the end of the settings, and the copy would
    // write past them. Both patterns have eight bytes, so the neighbouring settings keep their
    // place.
    REQUIRE(!kind.empty());
    std::ranges::copy(tempoKind, kind.begin());
    TestEditor third(host);
    REQUIRE(third.plugin.LoadSettings(settings) == S_OK);
    third.ChooseTrack(1);
    CHECK(DialogDriver::Run(third, ID_INSERT_EVENT, [](const DialogDriver& dialog) {
        CHECK(dialog.Text(IDC_KIND) == L"Packed NRPN"s);
        CHECK(dialog.Fields() == L"1.1.000 1 0 0 0 0"s);
        dialog.Press(IDOK);
    }));
    CHECK(std::ranges::count(host.EventsOf(intro), RZL_KIND_NRPN, &host::Event::kind) == 1);
}

TEST_CASE_FIXTURE(DialogSong, "new events take the channel of the event at the cursor where the track has none")
{
    // Channel 6 in the record is the 7 that the cases look for.
    host.AddEvent(verse, NoteEvent(2 * kBeat, 65, kBeat, 100, 6));
    host::Event tempo = TempoEvent(3 * kBeat, 500'000);
    tempo.channel = 4;  // As a host may leave it in a record that has no channel.
    host.AddEvent(verse, tempo);
    PumpMessages();
    // FAIL ends the test, so the 0 after it is not mistaken for a row that was found.
    const auto rowOf = [&](int column, std::wstring_view text) {
        for (int row = 0; row < Grid().RowCount(); ++row)
        {
            if (Grid().Text(row, column) == text)
                return row;
        }
        FAIL("no row shows " << Utf8(text));
        return 0;
    };
    // Where the event at the cursor names no channel, or lies in another track, each dialog keeps its own choice.
    const struct
    {
        // With -1 the list shows the events of all tracks together.
        int track;
        int column;
        std::wstring_view text;
        // The channels expected in the insert and the step recording dialog. Their own choices are
        // 1 and 16, so these values show that the event was passed over. The tempo's stray 4 would
        // show up as 5.
        const wchar_t *inserted, *recorded;
    } cases[] = {
        {1, kChannelColumn, L"2", L"2", L"2"},         {1, kChannelColumn, L"7", L"7", L"7"},
        {1, kMessageColumn, L"Sysex", L"1", L"16"},    {1, kFirstDataColumn, L"120.000 BPM", L"1", L"16"},
        {2, kMessageColumn, L"Note On", L"10", L"10"}, {-1, kChannelColumn, L"2", L"2", L"2"},
        {-1, kChannelColumn, L"10", L"1", L"16"},
    };
    for (const auto& [track, column, text, inserted, recorded] : cases)
    {
        CAPTURE(track);
        CAPTURE(Utf8(text));
        editor.ChooseTrack(track);
        const int row = rowOf(column, text);
        Grid().Click(row, kMessageColumn);
        // If the click missed, the cursor of the case before could supply the channel and hide the
        // mistake.
        REQUIRE(Grid().CurrentRow() == row);
        Open(ID_INSERT_EVENT, [&](const DialogDriver& dialog) { CHECK(dialog.Text(IDC_CHANNEL) == inserted); });
        Open(ID_STEP_RECORDING, [&](const DialogDriver& dialog) { CHECK(dialog.Text(IDC_CHANNEL) == recorded); });
    }

    // A removal above the cursor that the window has not yet heard of moves the cursor's row, not its event.
    editor.ChooseTrack(1);
    Grid().Click(rowOf(kChannelColumn, L"7"), kMessageColumn);
    for (const int command : {ID_INSERT_EVENT, ID_STEP_RECORDING})
    {
        CAPTURE(command);
        // Edits the host directly, since the fixture's Remove would pump messages and let the
        // window catch up. Each pass takes another event from above the cursor, so the cursor's
        // row is out by one again.
        host.Edit([&](host::Song& song) { song.Remove(song.Children(intro).front()); });
        Open(command, [&](const DialogDriver& dialog) { CHECK(dialog.Text(IDC_CHANNEL) == L"7"s); });
    }
}

TEST_CASE_FIXTURE(DialogSong, "times are those of the song, and none lies before the block")
{
    Grid().Click(4, kMessageColumn);
    const std::string before = Contents();
    Open(ID_EDIT_EVENT, [&](const DialogDriver& dialog) {
        CHECK(WindowText(dialog) == L"Edit MIDI Event"s);
        CHECK(dialog.Entries(IDC_KIND) == L"Note On"s);
        // Choosing the kind that the event already has must leave its fields as they are.
        dialog.Choose(IDC_KIND, 0);
        // One tick before 3.1.000, where the verse block starts. It is refused, and the event
        // keeps its 3.2.000.
        dialog.Type(IDC_START, L"2.4.479");
        dialog.Type(IDC_FIELD1, L"?");
        // White space around a number, here an ideographic space and below a tab, is accepted, and
        // so is a plus sign.
        dialog.Type(IDC_CHANNEL, L"\u3000+3");
        dialog.Type(IDC_FIELD2, L"+11\t");
        // Takes the focus from the field typed last, so that its text is settled as well before
        // the comparison.
        SetFocus(dialog.Control(IDC_START));
        CHECK(dialog.Fields() == L"3.2.000 3 64 11 0 0.1.000"s);
        // Parts left out count as the first, so this is 4.1.000, three measures into the song. The
        // block starts after two, which leaves kMeasure to store.
        dialog.Type(IDC_START, L"4.");
        dialog.Press(IDOK);
        CHECK(!dialog.IsOpen());
    });
    CHECK(Describe({host.EventsOf(verse).back()}) == Describe({NoteEvent(kMeasure, 64, kBeat, 11, 2)}));
    CheckOneEdit(L"Edit MIDI Event", before);

    Remove(intro);
    Open(ID_INSERT_EVENT, [&](const DialogDriver& dialog) {
        // Two measures and two beats into the song. With the intro gone the verse takes the event,
        // and less its own two measures the start is 2 * kBeat.
        dialog.Type(IDC_START, L"3.3");
        dialog.Press(IDOK);
    });
    CHECK(host.EventsOf(verse).back().start == 2 * kBeat);
}

TEST_CASE_FIXTURE(DialogSong, "a field refuses text that is no value of it, is heard, and shows its value again")
{
    // A start takes 64 characters, a channel 8 and a data field 32: one more, and the text is not cut but refused.
    const auto padded = [](std::wstring text, size_t length) { return text.append(length - text.size(), L' '); };
    // The padded texts would be valid without their spaces, so only their length can get them
    // refused. C#-3 has no key: C#4 is 49, and seven octaves lower would be -35.
    const struct
    {
        const wchar_t* kind;
        int field;
        std::wstring typed;
    } cases[] = {
        {L"Note On", IDC_FIELD1, L"H9"},
        {L"Note On", IDC_FIELD1, L"C#-3"},
        {L"Note On", IDC_FIELD2, L"-5"},
        {L"Note On", IDC_FIELD2, L"1a2"},
        {L"Note On", IDC_FIELD4, L"0.1.000x"},
        {L"Note On", IDC_START, L"soon"},
        {L"Note On", IDC_START, L"-2"},
        {L"Note On", IDC_CHANNEL, L"ch 5"},
        {L"Note On", IDC_CHANNEL, L"-5"},
        {L"Pitch Bend", IDC_FIELD1, L"--5"},
        {L"Packed NRPN", IDC_FIELD3, L"3 4"},
        {L"Control Change", IDC_FIELD2, L"+9"},
        {L"Note On", IDC_START, padded(L"2.1.000", 65)},
        {L"Note On", IDC_CHANNEL, padded(L"5", 9)},
        {L"Note On", IDC_FIELD2, padded(L"90", 33)},
        {L"Note On", IDC_FIELD4, padded(L"0.2.000", 33)},
        {L"Packed NRPN", IDC_FIELD1, padded(L"7", 33)},
    };
    Open(ID_INSERT_EVENT, [&](const DialogDriver& dialog) {
        for (const auto& [kind, field, typed] : cases)
        {
            CAPTURE(Utf8(typed));
            dialog.Choose(IDC_KIND, kind);
            const std::wstring before = dialog.Fields();
            BeepCounter beeps;
            dialog.Type(field, typed);
            // The focus has to go to a different field, as setting it where it already is would
            // not make the field check its text.
            SetFocus(dialog.Control(field == IDC_START ? IDC_CHANNEL : IDC_START));
            CHECK(beeps.Take() == 1);
            CHECK(dialog.Fields() == before);

            // Where the key of the default button finds the text still in its field, the dialog stays open too.
            const std::string song = Contents();
            dialog.Type(field, typed);
            dialog.Press(IDOK);
            // Take starts the count afresh, so this beep belongs to the second refusal alone.
            CHECK(beeps.Take() == 1);
            CHECK(dialog.IsOpen());
            CHECK(dialog.Fields() == before);
            CHECK(Contents() == song);
        }

        dialog.Choose(IDC_KIND, L"Note On");
        BeepCounter beeps;
        // Texts exactly at the limits. Each Type takes the focus from the field before it, and the
        // SetFocus after the loop settles the last one.
        for (const auto& [field, length, typed] : {std::tuple(IDC_START, 64, L"2.1.000"),
                                                   std::tuple(IDC_CHANNEL, 8, L"5"), std::tuple(IDC_FIELD2, 32, L"90")})
            dialog.Type(field, padded(typed, length));
        SetFocus(dialog.Control(IDC_START));
        CHECK(beeps.Take() == 0);
        CHECK(dialog.Fields() == L"2.1.000 5 60 90 0 0.1.000"s);
    });
}

TEST_CASE_FIXTURE(DialogSong, "a click on OK that a field refuses as it loses the focus leaves the dialog open")
{
    // BM_CLICK gives the button the focus first, and that is when the field refuses its text. One
    // beep and an unchanged song show that the rest of the click neither inserts nor refuses
    // again.
    const auto clickAfterRefusal = [&](const DialogDriver& dialog) {
        const std::wstring before = dialog.Fields();
        const std::string song = Contents();
        BeepCounter beeps;
        dialog.Type(IDC_FIELD2, L"1a2");
        dialog.Click(IDOK);
        CHECK(beeps.Take() == 1);
        CHECK(dialog.IsOpen());
        CHECK(dialog.Fields() == before);
        CHECK(Contents() == song);
    };
    Open(ID_INSERT_EVENT, [&](const DialogDriver& dialog) {
        dialog.Choose(IDC_KIND, L"Note On");
        clickAfterRefusal(dialog);
        // Once the value is seen, a click inserts it.
        const std::string song = Contents();
        dialog.Click(IDOK);
        CHECK(Contents() != song);
    });

    Grid().Click(0, kMessageColumn);
    Open(ID_EDIT_EVENT, [&](const DialogDriver& dialog) {
        clickAfterRefusal(dialog);
        dialog.Type(IDC_FIELD2, L"99");
        // 99 is accepted as the focus leaves the field, so here the same click goes on to store it
        // and close the dialog.
        dialog.Click(IDOK);
        CHECK(!dialog.IsOpen());
    });
    CHECK(host.EventsOf(intro).front().data[1] == 99);

    // Tab only moves the focus: the field is heard and shows its value, and OK, pressed after that, stores.
    Open(ID_EDIT_EVENT, [&](const DialogDriver& dialog) {
        BeepCounter beeps;
        dialog.Type(IDC_FIELD2, L"1a2");
        BYTE keys[256];
        GetKeyboardState(keys);
        // The high bit marks a key as down in the thread's keyboard state, so the focus change
        // looks like one made with Tab. The old state is put back afterwards, or later input would
        // find Tab still held.
        const BYTE tabState = std::exchange(keys[VK_TAB], BYTE{0x80});
        SetKeyboardState(keys);
        SetFocus(dialog.Control(IDOK));
        keys[VK_TAB] = tabState;
        SetKeyboardState(keys);
        CHECK(beeps.Take() == 1);
        // The field shows 99 again by now, so OK has a valid value to store and may close the
        // dialog.
        dialog.Press(IDOK);
        CHECK(!dialog.IsOpen());
    });
    CHECK(host.EventsOf(intro).front().data[1] == 99);
}

TEST_CASE_FIXTURE(DialogSong, "Edit Event is heard where the row has nothing to edit, and opens no dialog")
{
    const BYTE kPortMeta = 0x21;
    host.AddTrack({MetaEvent(0, kPortMeta, {1}), SysexEvent(kBeat, {0x7E, 0xF7}), NoteEvent(kMeasure, 60, kBeat)});
    PumpMessages();
    editor.ChooseTrack(3);
    for (const auto& [row, opens] : {std::pair(0, false), std::pair(1, false), std::pair(2, true)})
    {
        CAPTURE(row);
        Grid().Click(row, kMessageColumn);
        BeepCounter beeps;
        // Calls Run because Open would fail the test where no dialog appears. The empty script is
        // enough for the note, as Run cancels a dialog left open.
        CHECK(DialogDriver::Run(editor, ID_EDIT_EVENT, [](const DialogDriver&) {}) == opens);
        CHECK(beeps.Take() == !opens);
    }
}

TEST_CASE_FIXTURE(DialogSong, "editing stores each kind's own fields, and leaks no data")
{
    // A tempo is 60,000,000 divided by its microseconds per beat: 400,000 shows as 150 BPM, and
    // typing 100 stores 600,000. The marker typed as %s must be stored as those two characters and
    // a zero, not used as a format.
    const struct
    {
        host::Event event;
        std::wstring_view fields;
        // The sub-type to change to before typing, or null to keep the event's own.
        const wchar_t* subType;
        // Not used where `typed` is null.
        int field;
        const wchar_t* typed;
        host::Event edited;
    } cases[] = {
        {ShortEvent(0, RZL_KIND_PROGRAM_CHANGE, {5}), L"1 5", nullptr, IDC_FIELD1, L"6",
         ShortEvent(0, RZL_KIND_PROGRAM_CHANGE, {6})},
        {ControlEvent(0, 7, 1), L"1 [7] 1", nullptr, IDC_FIELD2, L"2", ControlEvent(0, 7, 2)},
        {TempoEvent(0, 400'000), L"150.000 BPM", nullptr, IDC_FIELD1, L"100", TempoEvent(0, 600'000)},
        {TempoEvent(0, 400'000), L"150.000 BPM", L"Tempo", 0, nullptr, TempoEvent(0, 400'000)},
        {TextEvent(0, RZL_META_MARKER, "A"), L"A", nullptr, IDC_META_TEXT, L"%s",
         MetaEvent(0, RZL_META_MARKER, {'%', 's', 0})},
        {TextEvent(0, RZL_META_TEXT, ""), L"", L"Tempo", 0, nullptr, TempoEvent(0, 500'000)},
        {TextEvent(0, RZL_META_TEXT, ""), L"", L"Time Signature", 0, nullptr, TimeSignatureEvent(0, 4, 2)},
        {TempoEvent(0, 400'000), L"150.000 BPM", L"Lyric", IDC_META_TEXT, L"la",
         MetaEvent(0, RZL_META_LYRIC, {'l', 'a', 0})},
    };
    // One block serves all the cases. Each pass removes its event at the end, so the next one is
    // on row 0 again.
    const RZLItemKey block = host.AddTrack();
    PumpMessages();
    editor.ChooseTrack(3);
    for (const auto& test : cases)
    {
        CAPTURE(Describe({test.event}));
        const RZLItemKey key = host.AddEvent(block, test.event);
        PumpMessages();
        Grid().Click(0, kMessageColumn);
        // Created once the event is in the list, so that it watches the dialog's work and not the
        // preparation.
        const TaskMemoryWatch memory;
        Open(ID_EDIT_EVENT, [&](const DialogDriver& dialog) {
            CHECK(dialog.Fields() == L"1.1.000 "s.append(test.fields));
            if (test.subType)
                dialog.Choose(IDC_SUB_TYPE, test.subType);
            if (test.typed)
                dialog.Type(test.field, test.typed);
            dialog.Press(IDOK);
        });
        CHECK(memory.LiveBlocks() == 0);
        CHECK(memory.DoubleFrees() == 0);
        CHECK(Describe(host.EventsOf(block)) == Describe({test.edited}));
        Remove(key);
    }
}

TEST_CASE_FIXTURE(DialogSong, "what the host removes or refuses leaves the event dialog open and the song alone")
{
    // Reads the song on each call, after the host's own change, so that the comparison covers just
    // what OK does.
    const auto pressOk = [&](const DialogDriver& dialog) {
        const std::string before = Contents();
        dialog.Type(IDC_FIELD1, L"1");
        dialog.Press(IDOK);
        CHECK(dialog.IsOpen());
        CHECK(Contents() == before);
    };
    Grid().Click(0, kMessageColumn);
    Open(ID_EDIT_EVENT, [&](const DialogDriver& dialog) {
        host.Fail(HostCall::ModifyItem);
        pressOk(dialog);
        host.StopFailing();
        // The event being edited goes while its dialog is open. Failing was stopped first, so this
        // refusal has a cause of its own.
        Remove(host.GetSong().Children(intro).front());
        pressOk(dialog);
    });
    Open(ID_INSERT_EVENT, [&](const DialogDriver& dialog) {
        RemoveTrack(intro);
        pressOk(dialog);
    });

    // The edited event is the one that was chosen, also when the tracks before its own go.
    editor.ChooseTrack(1);
    Grid().Click(0, kMessageColumn);
    Open(ID_EDIT_EVENT, [&](const DialogDriver& dialog) {
        // With the intro's track gone, the drums are track 1 when the dialog opens and become
        // track 0 here. An edit that went by the old number would miss them.
        RemoveTrack(conductor);
        dialog.Type(IDC_FIELD2, L"99");
        dialog.Press(IDOK);
        CHECK(!dialog.IsOpen());
    });
    REQUIRE(host.EventsOf(drums).size() == 1);
    CHECK(host.EventsOf(drums)[0].data[1] == 99);
}

TEST_CASE_FIXTURE(DialogSong, "behind a dialog the list does not follow playback, nor open another")
{
    Grid().Click(0, kMessageColumn);
    editor.Command(ID_PLAY);
    const auto playTo = [&](host::Ticks cursor) {
        host.GetTransport().Advance(Transport().run, cursor);
        PumpMessages();
    };
    Open(ID_INSERT_EVENT, [&](const DialogDriver&) {
        playTo(3 * kMeasure);
        CHECK(Grid().CurrentRow() == 0);
        // A second dialog would hang the test: the driver stopped its timer when this script
        // began, so nothing would close it.
        editor.Command(ID_QUANTIZE);
    });
    playTo(4 * kMeasure);
    // Following resumes once the dialog is closed, and the cursor lands on the last of the five
    // rows.
    CHECK(Grid().CurrentRow() == 4);
}

TEST_CASE("the host may close the editor under any dialog")
{
    for (const int command :
         {ID_INSERT_EVENT, ID_EDIT_EVENT, ID_STEP_RECORDING, ID_EVENT_FILTER, ID_QUANTIZE, ID_PREFERENCES})
    {
        CAPTURE(command);
        // Each command needs a new song, because its script closes the editor.
        DialogSong song;
        const std::string before = song.Contents();
        song.Grid().Click(0, kMessageColumn);
        song.Open(command, [&](const DialogDriver& dialog) {
            if (command == ID_STEP_RECORDING)
                dialog.Press(IDC_INSERT_NOTE);
            song.editor.page.Close();
            song.editor.plugin.Close();
            // Press requires an enabled button, so the dialog must outlast the editor's closing.
            // Its OK must then leave the song alone.
            dialog.Press(IDOK);
        });
        CHECK(song.Contents() == before);
        CHECK(song.host.OpenBrackets() == 0);
        // Counted after Open has returned, when the dialog is gone and must have let go of what it
        // held.
        CHECK(song.host.HeldReferences() == 0);
    }
}
