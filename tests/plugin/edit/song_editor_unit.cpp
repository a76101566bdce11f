// The plug-in's edits: labels, new tracks, lists of events, marks and queued modifications.
#include "support/language/language.h"
#include "tests/plugin/fixture.h"

namespace
{

// Makes edits through the plug-in's song editor and checks both the song and the host's undo
// history. The fixture opens a list with three events, marked 1 to 3, and its label check undoes
// and redoes the last edit to prove that it was the only one. Other tests make chosen host calls
// fail and look at what is left in the song, or count memory blocks to see who owns the data of
// queued modifications.
struct EditFixture : PluginFixture
{
    // The members depend on their order: the events are read from the block just added, and both
    // exist before the constructor opens the list.
    RZLItemKey block = host.AddTrack({Marked(10, 1), Marked(20, 2), Marked(30, 3)});
    Keys events = host.GetSong().Children(block);
    SongEditor& edits = object->Edits();

    EditFixture() { Open(); }

    // Checks that the song has had exactly one edit.
    std::wstring OnlyLabel()
    {
        const std::wstring label = host.GetSong().UndoLabel().value_or(L"");
        // After one undo no label may be left, or there was a second edit. The redo and the drain
        // then bring song and list back to the edited state for later checks.
        CHECK(host.Undo());
        CHECK(!host.GetSong().UndoLabel());
        host.Redo();
        DrainIfTold();
        return label;
    }
};

RZLMidiEvent Note(LONGLONG start, BYTE mark)
{
    return {.kind = RZL_KIND_NOTE_ON, .start = start, .timeUnit = RZL_TIME_HOST, .duration = 10, .data{mark, 100}};
}

}  // namespace

TEST_CASE_FIXTURE(EditFixture, "each change is one labelled edit")
{
    RZLItemKey key = block;
    SUBCASE("modify")
    {
        // Just the start is taken from the note, so the event keeps mark 1 and moves from 10 to
        // 25, between marks 2 and 3. Row 3 does not exist and makes no edit.
        CHECK(edits.ModifyEventAt(0, Note(25, 9), RZL_FIELD_START) == S_OK);
        CHECK(edits.ModifyEventAt(3, Note(25, 9)) == S_FALSE);
        CHECK(OnlyLabel() == L"Edit MIDI Event"s);
        CHECK(Marks() == std::vector{2, 1, 3});
    }
    SUBCASE("insert")
    {
        // The key goes in as the block and comes back as the new event. A start of 15 lies between
        // 10 and 20, hence row 1.
        CHECK(edits.InsertEvent(key, Note(15, 9)) == S_OK);
        CHECK(OnlyLabel() == L"Insert MIDI Event"s);
        CHECK(object->Events().FindRow(key) == 1);
    }
    SUBCASE("delete, with a row marked twice")
    {
        for (const int row : {0, 2, 0})
            CHECK(edits.MarkEventForDeletion(row) == S_OK);
        CHECK(edits.DeleteMarkedEvents() == S_OK);
        CHECK(OnlyLabel() == L"Delete MIDI Event"s);
        CHECK(Marks() == std::vector{2});
        // The marks are used up by the first call, so there is nothing left to delete.
        CHECK(edits.DeleteMarkedEvents() == S_FALSE);
    }
    SUBCASE("track record")
    {
        CHECK(edits.SetTrackInfoAt(0, {.flags = RZL_TRACK_SOLO}, RZL_FIELD_TRACK_FLAGS) == S_OK);
        CHECK(edits.SetTrackInfoAt(1, {}, RZL_FIELD_TRACK_FLAGS) == S_FALSE);
        CHECK(OnlyLabel() == L"Edit Track"s);
        CHECK((host.GetSong().Find<host::Track>(TrackOf(block))->flags & RZL_TRACK_SOLO) != 0);
    }
    SUBCASE("block")
    {
        // Here the key goes in as the track and comes back as the new block, which is second
        // because it starts at 960.
        key = TrackOf(block);
        CHECK(edits.InsertBlock(key, {.type = RZL_BLOCK_MIDI, .start = 960, .timeUnit = RZL_TIME_HOST}) == S_OK);
        CHECK(OnlyLabel() == L"Insert Block"s);
        CHECK(object->Tracks().FindBlock(key) == 1);
    }
    SUBCASE("in the host's language")
    {
        // The label is fixed when the edit is made, so going back to English afterwards does not
        // change it.
        CHECK(object->SetLanguage(LCID_GERMAN) == S_OK);
        edits.ModifyEvent(events[0], Note(40, 1));
        object->SetLanguage(LCID_ENGLISH);
        CHECK(OnlyLabel() == L"MIDI-Event bearbeiten"s);
    }
    SUBCASE("several joined")
    {
        // The outer edit is open while the two inner ones run, so they join it and the song gets
        // one entry with the outer label.
        HostEdit edit(object->Host(), IDS_UNDO_QUANTIZE);
        edits.ModifyEvent(events[0], Note(40, 1));
        edits.InsertEvent(key, Note(0, 9));
        CHECK(edit.Commit() == S_OK);
        CHECK(OnlyLabel() == L"Quantize MIDI events"s);
    }
    host.ResetCalls();
    // Runs after each subcase: with no edit open, ending one gives S_FALSE and must not reach the
    // host.
    CHECK(object->Host().EndHostEdit(true) == S_FALSE);
    CHECK(host.Calls() == 0);
}

TEST_CASE_FIXTURE(EditFixture, "a new track has a block with its name in it, or is not made at all")
{
    wchar_t name[] = L"Lead";
    RZLTrackInfo track{.flags = RZL_TRACK_MIDI, .port = 2, .channel = 3, .number = 2, .name = name};
    RZLItemKey key{};
    // The track and its block go in, then the name event is refused. The root must be back to its
    // one track, without the half-made one.
    host.Fail(HostCall::InsertItem, 2);
    CHECK(edits.InsertTrack(key, track) == E_FAIL);
    CHECK(host.GetSong().Children(host::kRoot).size() == 1);

    host.StopFailing();
    REQUIRE(edits.InsertTrack(key, track) == S_OK);
    CHECK(OnlyLabel() == L"Insert Track"s);
    const RZLItemKey first = host.GetSong().Children(key).at(0);
    CHECK(*host.GetSong().Find<host::Block>(first) == host::Block{0, L"Block 1"});
    const host::Event named = host.EventsOf(first).at(0);
    // The text is stored with its closing zero, after the type byte. Port and channel come from
    // the track's record.
    CHECK(named.bytes == host::Bytes{RZL_META_TRACK_NAME, 'L', 'e', 'a', 'd', 0});
    CHECK(named.port == 2);
    CHECK(named.channel == 3);
    CHECK(named.start == 0);

    // Without a name, or with one that the song's code page (the Western one here) cannot hold, no name event is made.
    wchar_t japanese[] = L"\u30C8\u30E9\u30C3\u30AF 2";
    for (wchar_t* other : {static_cast<wchar_t*>(nullptr), japanese})
    {
        track.name = other;
        REQUIRE(edits.InsertTrack(key, track) == S_OK);
        CHECK(host.EventsOf(host.GetSong().Children(key).at(0)).empty());
        // The track keeps its name even when no event could carry it.
        CHECK(host.GetSong().TrackName(key) == (other ? other : L""));
    }
}

TEST_CASE_FIXTURE(EditFixture, "a list of events keeps those before the first that is refused")
{
    const RZLMidiEvent notes[] = {Note(41, 4), Note(42, 5), Note(43, 6), Note(44, 7)};
    CHECK(edits.InsertEventList(block, {}, IDS_UNDO_INSERT_EVENT) == S_FALSE);
    // The very first insertion is refused, so no edit may be left in the undo history.
    host.Fail(HostCall::InsertItem, 0, 1);
    CHECK(edits.InsertEventList(block, notes, IDS_UNDO_INSERT_EVENT) == E_FAIL);
    CHECK(!host.GetSong().UndoLabel());
    // Two insertions pass and just the third fails. Mark 7 is missing too, which shows that the
    // list stops there instead of going on. The target is the key of an event; the new ones appear
    // beside it.
    host.Fail(HostCall::InsertItem, 2, 1);
    CHECK(edits.InsertEventList(events[0], notes, IDS_UNDO_INSERT_BLOCK) == E_FAIL);
    CHECK(OnlyLabel() == L"Insert Block"s);
    CHECK(Marks() == std::vector{1, 2, 3, 4, 5});
}

TEST_CASE_FIXTURE(EditFixture, "marks never outlive the call that was to delete them")
{
    edits.MarkEventForDeletion(0);
    // With true the marks are dropped and nothing is deleted.
    CHECK(edits.DeleteMarkedEvents(true) == S_OK);
    edits.MarkEventForDeletion(1);
    // The edit cannot even begin, but the mark on row 1 has to go all the same.
    host.Fail(HostCall::BeginEdit, 0, 1);
    CHECK(edits.DeleteMarkedEvents() == E_FAIL);

    edits.MarkEventForDeletion(2);
    edits.MarkEventForDeletion(0);
    // One deletion passes and takes mark 3; the next fails, so row 0 stays.
    host.Fail(HostCall::DeleteItem, 1);
    CHECK(edits.DeleteMarkedEvents() == E_FAIL);
    CHECK(Marks() == std::vector{1, 2});
}

TEST_CASE_FIXTURE(EditFixture, "a queued modification replaces an earlier one, owns its data, and yields to a deletion")
{
    const TaskMemoryWatch memory;
    for (const BYTE content : {1, 2})
    {
        // Goes out of scope in each pass, so the queue needs a copy of its own. The one live block
        // afterwards is the second copy; the first was freed when it was replaced.
        OwnedEvent sysex;
        sysex.kind = RZL_KIND_SYSEX;
        SetLongData(sysex, std::span(&content, 1));
        CHECK(edits.QueueEventModification(events[1], sysex) == S_OK);
    }
    CHECK(memory.LiveBlocks() == 1);

    RZLItemKey key;
    OwnedEvent queued;
    CHECK(edits.GetModificationAt(1, key, queued) == S_FALSE);
    REQUIRE(edits.GetModificationAt(0, key, queued) == S_OK);
    CHECK(key == events[1]);
    CHECK(LongData(queued)[0] == 2);

    // Marking the event drops its queued modification, and the data with it.
    edits.MarkEventForDeletion(1);
    CHECK(edits.GetModificationAt(0, key, queued) == S_FALSE);
    // Lets go of the copy fetched above, which would otherwise still count as a live block.
    queued.Put();
    CHECK(memory.LiveBlocks() == 0);
    CHECK(memory.DoubleFrees() == 0);
}
