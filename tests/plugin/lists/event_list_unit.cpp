// The index lists: finding rows, selection and filter, tracks and blocks, and lists that could not be read.
#include "support/list/typed_list.h"
#include "tests/plugin/fixture.h"

#include <functional>

// Checks the plug-in's lists of tracks, blocks and events against a song in the test host. Tests
// build a song, open the list and compare the order of its rows by their marks, or look up rows,
// names and times. Others change the song while the list does not know it yet, from the same
// thread or a second one, or make a reading fail part of the way. In the cases with notifications,
// the list catches up when the fixture drains them.
TEST_CASE_FIXTURE(PluginFixture,
                  "rows are ordered by absolute time, track number and channel, then as the host has them")
{
    const RZLItemKey third =
        host.AddTrack({Marked(100, 7, 5), Marked(100, 8, 5), Marked(100, 6, -1), Marked(100, 9, 5)}, {.number = 3});
    // The track's channel 4 replaces those of its events, so marks 3 and 4 rank the same despite 9
    // and 2, and stay as the host has them.
    host.AddTrack({Marked(100, 3, 9), Marked(100, 4, 2), Marked(101, 11)}, {.number = 1, .channel = 4});
    // The number is compared without a sign: as a negative one it would put mark 12 first at time
    // 100, not last.
    host.AddTrack({Marked(100, 12)}, {.number = 0x80000000});
    // Starts count from their block, so 90 + 10 puts mark 10 at 100. It ties with 7, 8 and 9 there
    // and comes after them, while mark 6 precedes them with its channel of -1.
    host.AddBlock(third.track, 90, {Marked(0, 2), Marked(10, 10, 5)});
    host.AddBlock(third.track, 0, {Marked(5, 1)});
    Open();
    CHECK(Marks() == std::vector{1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 11});

    CHECK(object->Events().GetEventTime(1) == 90);
    CHECK(object->Events().FindRow(Rows()[4]) == 4);
    // The key of a block is no row.
    CHECK(object->Events().FindRow(third) == -1);
    host.ResetCalls();
    // The result is the first row that is not before the time: 6 gives row 1, which is at 90. Past
    // the last event it is the number of rows, 11. The search must do without the host, as the
    // count of calls below shows.
    for (const auto& [time, row] : {std::pair{0, 0}, {5, 0}, {6, 1}, {100, 2}, {101, 10}, {102, 11}})
        CHECK(object->Events().FindRowAtTime(time) == row);
    CHECK(host.Calls() == 0);
}

// More keys than the searches that go without an index, and removed rows that have not yet left the table.
TEST_CASE_FIXTURE(PluginFixture, "the rows of many events are found at once, as they would be one by one")
{
    constexpr int kNotes = 40;
    std::vector<host::Event> notes;
    // Gives seven different starts from 0 to 60 in mixed order, so many rows share a time and the
    // order of the rows is not that of insertion.
    for (int index = 0; index < kNotes; ++index)
        notes.push_back(Marked(10 * (kNotes - index) % 70, index));
    const RZLItemKey block = host.AddTrack(notes);
    Open();
    Keys keys = Rows();
    // Three events leave the song, but the notifications are not drained, so the list does not
    // know yet.
    host.Edit([&](host::Song& song) {
        for (const int gone : {0, 5, 17})
            song.Remove(keys[gone]);
    });
    // A key that is no event, so one of the searches has to find nothing.
    keys.push_back(block);

    const std::vector<int> rows = object->Events().FindRows(keys);
    REQUIRE(rows.size() == keys.size());
    int found = 0;
    for (size_t index = 0; index < keys.size(); ++index)
    {
        CAPTURE(index);
        CHECK(rows[index] == object->Events().FindRow(keys[index]));
        RZLItemKey listed{};
        // Counts a row if it can still be read and has the key that was asked for. Of the 41 keys,
        // the block and the three removed events fall out, which leaves 37.
        if (rows[index] >= 0 && object->Events().GetEventKey(rows[index], listed) == S_OK)
            found += listed == keys[index];
    }
    CHECK(found == kNotes - 3);
}

TEST_CASE_FIXTURE(PluginFixture, "selection and filter choose the rows, and each change starts from an empty list")
{
    const RZLItemKey free = host.AddTrack({Marked(1, 1, 0), Marked(2, 2, 3), ControlEvent(3, 3, 0)});
    host.AddBlock(free.track, 10, {Marked(0, 4)});
    host.AddTrack({Marked(20, 5, 0), Marked(21, 6, -1)}, {.channel = 3});
    Open();
    // A track whose events keep their own channels may use any.
    CHECK(object->GetUsedChannelMask() == 0xFFFF);
    CHECK(object->GetUsedChannelCount() == 16);

    // Channel filters have one bit per channel: 0x1 is channel 0 and 0x8 is channel 3. In the
    // second track mark 5 counts as channel 3, whatever its own, and mark 6 with -1 passes both
    // filters. Just the first track has a block at index 1, so that block gives mark 4 alone even
    // with all tracks selected.
    const struct
    {
        int track, block;
        EventFilter filter;
        std::vector<int> marks;
    } cases[] = {
        {0, kAllBlocks, {}, {1, 2, 3, 4}},
        {0, kAllBlocks, {.channels = 0x1}, {1, 3, 4}},
        {0, kAllBlocks, {.channels = 0x8}, {2}},
        {0, kAllBlocks, {.kinds = RZL_KIND_CONTROL_CHANGE}, {3}},
        {0, 0, {}, {1, 2, 3}},
        {0, 1, {}, {4}},
        {0, 2, {}, {}},
        {1, kAllBlocks, {.channels = 0x1}, {6}},
        {1, kAllBlocks, {.channels = 0x8}, {5, 6}},
        {2, kAllBlocks, {}, {}},
        {kAllTracks, 1, {}, {4}},
    };
    // The same list serves all cases, so rows left from the one before would show up.
    for (const auto& [track, block, filter, marks] : cases)
    {
        object->Events().Select(track, block);
        object->Events().SetFilter(filter);
        CHECK(Marks() == marks);
    }
}

TEST_CASE_FIXTURE(PluginFixture, "tracks and blocks are found by index and by key")
{
    host.AddTrack({Marked(5, 41)}, {.name = L"Drums", .channel = 9});
    const RZLItemKey bass = host.AddTrack({Marked(0, 40)}, {.name = L"Bass", .channel = 1});
    const RZLItemKey verse = host.GetSong().Insert({bass.track}, host::Block{960, L"Verse"});
    CHECK(object->Tracks().GetTrackCount() == 0);
    Open();

    const TrackList& tracks = object->Tracks();
    CHECK(tracks.FindTrack(verse) == 1);
    CHECK(tracks.FindBlock(verse) == 1);
    // Bits 9 and 1, the channels of the two tracks.
    CHECK(object->GetUsedChannelMask() == 0x202);
    CHECK(object->GetUsedChannelCount() == 2);

    // Room for four letters and the terminator, so longer names are cut.
    wchar_t name[5];
    CHECK(tracks.GetTrackName(0, name) == S_OK);
    CHECK(name == L"Drum"sv);
    CHECK(tracks.GetBlockName(1, 1, name) == S_OK);
    CHECK(name == L"Vers"sv);

    RZLItemKey key;
    OwnedEvent event;
    // A mark to show below that a row outside the list leaves the caller's event alone.
    event.flags = 77;
    REQUIRE(object->Events().GetEventCount() == 2);
    // -1 and 2 are just outside for the tracks, for the second track's blocks and for the events,
    // since there are two of each.
    for (const int outside : {-1, 2})
    {
        CHECK(tracks.GetTrackKey(outside, key) == S_FALSE);
        CHECK(tracks.GetBlockKey(1, outside, key) == S_FALSE);
        CHECK(object->Events().GetEventAt(outside, event) == S_FALSE);
    }
    CHECK(event.flags == 77);

    // The block starts at 960, which is added to 40.
    CHECK(object->Time().ToAbsolute(verse, 40) == 1000);
    // Measures and beats count from 1: measure 2, beat 2 is five beats of 480 after the start, and
    // 5 ticks are added.
    CHECK(object->Time().TimeAt(2, 2, 5) == 5 * 480 + 5);
    CHECK(object->Time().MeasureAt(4 * 480) == 2);
    host.GetSong().Remove(verse);
    // The block is gone from the song, so there is no time to give.
    CHECK(!object->Time().ToAbsolute(verse, 40));
}

TEST_CASE_FIXTURE(PluginFixture, "a list that could not be read is empty, and is read again")
{
    host.AddTrack({Marked(0, 1), Marked(1, 2), Marked(2, 3)});
    Open();
    // The search breaks off after its first success. The rows read so far must not pass for the
    // whole list, and the next use has to read it again without a new selection.
    host.Fail(HostCall::FindNext, 1);
    CHECK(object->SelectTrackBlock(0, kAllBlocks) == E_FAIL);
    host.StopFailing();
    CHECK(Marks() == std::vector{1, 2, 3});
}

// Another thread of the host adds a track, or a block to the first track. The list hears of it, and the host takes it
// back by undo just as the list begins to read its rows, before the list can hear of that.
TEST_CASE_FIXTURE(PluginFixture,
                  "rows are read whole after another thread has taken back a track or block just heard of")
{
    const RZLItemKey first = host.AddTrack({Marked(0, 1), Marked(10, 2)});
    Open();
    const std::function<void(host::Song&)> additions[] = {
        [](host::Song& song) {
            const RZLItemKey track = song.Insert(host::kRoot, host::Track{.number = 2});
            song.Insert(song.Insert(track, host::Block{0}), Marked(5, 3));
        },
        [&](host::Song& song) { song.Insert(song.Insert({first.track}, host::Block{20}), Marked(0, 4)); },
    };
    // The temporary thread is joined at the end of the statement, so the change is complete before
    // the test goes on.
    const auto onOtherThread = [](const std::function<void()>& change) { std::jthread(change).join(); };
    bool undoAtRead = false;
    const DWORD ownThread = GetCurrentThreadId();
    host.onCall = [&](HostCall call) {
        // Acts on the outermost edit that the test's own thread begins. The exchange comes last,
        // so the flag is used up only when the other conditions hold, and it is cleared before the
        // undo, which therefore cannot set off another.
        if (call == HostCall::BeginEdit && host.OpenBrackets() == 0 && GetCurrentThreadId() == ownThread &&
            std::exchange(undoAtRead, false))
            onOtherThread([&] { host.Undo(); });
        return S_OK;
    };

    for (const auto& addition : additions)
    {
        onOtherThread([&] { host.Edit(addition); });
        REQUIRE(DrainIfTold());
        // Armed after the addition has been heard of, so that the undo falls into the reading that
        // Update starts. The check after it proves that the undo really ran there.
        undoAtRead = true;
        CHECK(object->Events().Update() == S_OK);
        CHECK(!undoAtRead);
        REQUIRE(DrainIfTold());
        CHECK(Marks() == std::vector{1, 2});
    }
}

TEST_CASE_FIXTURE(PluginFixture, "a caller's own lists are filled with keys")
{
    const RZLItemKey first = host.AddTrack({Marked(0, 1), Marked(20, 3)});
    const RZLItemKey second = host.AddBlock(first.track, 10, {Marked(0, 2)});
    Open();
    const auto contents = [](const auto& fill) {
        UniqueList list;
        REQUIRE(VqList_CreateExZ(list.Put(), sizeof(RZLItemKey), 8, 8, VQLIST_IN_PLACE, nullptr, nullptr, nullptr) ==
                S_OK);
        fill(list.Get());
        // The list keeps its keys in place, one after the other, so they can be copied out as an
        // array.
        const auto* keys = static_cast<RZLItemKey*>(list.Get()->items);
        return Keys(keys, keys + list.Get()->count);
    };
    CHECK(contents([&](tVQLIST* list) { object->LoadBlocks(list, first.track); }) == Keys{first, second});
    CHECK(contents([&](tVQLIST* list) {
              // The first block is loaded twice and the second in between. The result must still
              // be in the order of time, 0, 10 and 20, with no event listed twice.
              for (const RZLItemKey& block : {first, second, first})
                  object->LoadBlockEvents(list, block.track, block.block);
          }) == Rows());
    CHECK(object->LoadBlocks(nullptr, first.track) == E_UNEXPECTED);
    CHECK(object->LoadBlockEvents(nullptr, first.track, first.block) == E_UNEXPECTED);
}

TEST_CASE("a block that comes without a name leaves the caller's text as it was")
{
    // Frees the name that the base class allocated and sets it to null, for blocks alone. Track
    // names still come through.
    struct UnnamedBlocks : TestHost
    {
        STDMETHODIMP GetItem(const RZLItemKey* key, RZLItemLevel level, void* record, DWORD flags) override
        {
            const HRESULT result = TestHost::GetItem(key, level, record, flags);
            if (SUCCEEDED(result) && level == RZLItemLevel::Block)
                CoTaskMemFree(std::exchange(static_cast<RZLBlockInfo*>(record)->name, nullptr));
            return result;
        }
    } host;
    host.AddTrack({Marked(0, 1)}, {.name = L"Piano"});
    ComPtr<CListEditorPlugin> object;
    REQUIRE(CListEditorPlugin::Create(object) == S_OK);
    REQUIRE(object->Attach(host.Identity(), &host, RZL_ATTACH_MIDI, 0, nullptr) == S_OK);
    REQUIRE(object->RebuildLists(TRUE) == S_OK);

    wchar_t name[] = L"kept";
    // A missing name is no failure; the text is simply not written.
    CHECK(object->Tracks().GetBlockName(0, 0, name) == S_OK);
    CHECK(name == L"kept"sv);
    // The same buffer is overwritten as soon as there is a name, cut to four letters.
    CHECK(object->Tracks().GetTrackName(0, name) == S_OK);
    CHECK(name == L"Pian"sv);
}
