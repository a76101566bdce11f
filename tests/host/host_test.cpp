// The host's interfaces: searches, refused keys and changes, modifications, and the sink.
#include "tests/fixtures/test_host.h"

#include "host/records.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

using namespace host;

namespace
{

// Subscribes to the host's notifications through its connection point, and keeps what it hears in
// order. It must be declared after the host, so that it unsubscribes while the host still exists.
struct Listener : Lent<IRZLNotifySink>
{
    explicit Listener(Host& host)
    {
        REQUIRE(host.FindConnectionPoint(IID_IRZLNotifySink, point.GetAddressOf()) == S_OK);
        REQUIRE(point->Advise(this, &cookie) == S_OK);
    }

    ~Listener() override { point->Unadvise(cookie); }

    STDMETHODIMP OnNotify(const RZLNotification* notification) override
    {
        // The record is copied because the pointer belongs to the caller. The thread is that of
        // the latest call only.
        heard.push_back(*notification);
        thread = GetCurrentThreadId();
        return S_OK;
    }

    Ref<IConnectionPoint> point;
    DWORD cookie = 0;
    std::vector<RZLNotification> heard;
    DWORD thread = 0;
};

}  // namespace

TEST_CASE("a search walks the events of the wanted kinds, either way, and says when none follows")
{
    TestHost host;
    // The events are given out of time order. By start they are controller, note 61, controller,
    // note 62, controller.
    const RZLItemKey block = host.AddTrack({ControlEvent(0, 7, 1), NoteEvent(20, 62, 1), NoteEvent(10, 61, 1),
                                            ControlEvent(15, 7, 2), ControlEvent(30, 7, 3)});
    RZLMidiEvent event{};
    DWORD more = 0;
    // The key is set back to the block for each call, so it does not carry the place of the
    // search: FindNext and FindPrevious go on from the call before.
    const auto find = [&](auto method, RZLEventKind kinds) {
        RZLItemKey key = block;
        CHECK((host.*method)(&key, RZLItemLevel::Event, &event, &more, kinds) == S_OK);
        // A search that finds nothing still returns S_OK, and shows it by a key without an event,
        // which becomes 0 here.
        return std::pair(key.event ? event.data[0] : 0, more != 0);
    };
    CHECK(find(&Host::FindFirst, RZL_KIND_NOTE_ON) == std::pair(61, true));
    CHECK(event.context == block.track);
    // A controller follows at 30, but only the wanted kinds count as more.
    CHECK(find(&Host::FindNext, RZL_KIND_NOTE_ON) == std::pair(62, false));
    CHECK(find(&Host::FindNext, RZL_KIND_NOTE_ON) == std::pair(0, false));
    // The search that failed went past the last note, so the way back begins with 62 itself and
    // not with 61.
    CHECK(find(&Host::FindPrevious, RZL_KIND_NOTE_ON) == std::pair(62, true));
    CHECK(find(&Host::FindPrevious, RZL_KIND_NOTE_ON) == std::pair(61, false));
    CHECK(find(&Host::FindFirst, RZL_KIND_META) == std::pair(0, false));
}

TEST_CASE("keys that name nothing, and changes outside an edit, are refused")
{
    TestHost host;
    const RZLItemKey block = host.AddTrack();
    const RZLItemKey other = host.AddTrack();
    const RZLItemKey orphan = host.AddEvent(other, NoteEvent(0, 60, 1));
    const RZLItemKey note = host.AddEvent(block, NoteEvent(0, 60, 1));
    // From here on, other and orphan hold handles of things no longer in the song.
    host.GetSong().Remove({other.track});
    RZLMidiEvent event = ToRecord(NoteEvent(0, 1, 1));

    // This bracket does not allow changes, so even a valid key is refused, and with another code
    // than a bad key gets below.
    host.BeginEdit(FALSE, nullptr);
    CHECK(host.DeleteItem(RZLItemLevel::Event, &note) == E_UNEXPECTED);
    host.BeginEdit(TRUE, L"Edit");
    // The whole path must fit, not just its last handle: these keys have no event, or lie in a
    // removed track, or pair this block with another block's event, with its own handle, or with a
    // number that is none of its events.
    for (const RZLItemKey key : {kRoot,
                                 block,
                                 orphan,
                                 {block.track, block.block, orphan.event},
                                 {block.track, block.block, block.block},
                                 {block.track, block.block, 1}})
    {
        CHECK(host.GetItem(&key, RZLItemLevel::Event, &event, 0) == E_INVALIDARG);
        CHECK(host.ModifyItem(&key, RZLItemLevel::Event, &event, RZL_FIELD_ALL) == E_INVALIDARG);
        CHECK(host.DeleteItem(RZLItemLevel::Event, &key) == E_INVALIDARG);
    }
    // An event can only go into an existing block, so the root, a removed block and a track
    // without its block are all refused.
    for (RZLItemKey key : {kRoot, other, {block.track}})
        CHECK(host.InsertItem(&key, RZLItemLevel::Event, &event) == E_INVALIDARG);
    CHECK(host.EndEdit(TRUE) == S_OK);
    // This closes the outer bracket that allowed no changes; a third call has nothing left to
    // close.
    CHECK(host.EndEdit(FALSE) == S_OK);
    CHECK(host.EndEdit(FALSE) == E_UNEXPECTED);
    // Neither the refused calls nor the changes made while setting up have left a step to undo.
    CHECK(!host.GetSong().UndoLabel());
}

TEST_CASE("a modification takes only the fields it names, and a track is named by its name event")
{
    TestHost host;
    const RZLItemKey block = host.AddTrack({}, {.name = L"Unnamed", .channel = 3});
    const RZLItemKey name = host.AddEvent(block, TextEvent(0, RZL_META_TRACK_NAME, "Bass"));
    // The key is that of an event, yet the level asks for its track: the level decides which part
    // of the key counts.
    const auto trackInfo = [&] {
        RZLTrackInfo info{};
        CHECK(host.GetItem(&name, RZLItemLevel::Track, &info, RZL_ITEM_MIDI | RZL_ITEM_WITH_NAME) == S_OK);
        const std::tuple result(std::wstring(info.name), info.flags, info.channel);
        // The host allocates the name and the caller frees it, so it is copied into the result
        // first.
        CoTaskMemFree(info.name);
        return result;
    };
    CHECK(trackInfo() == std::tuple(L"Bass", RZL_TRACK_MIDI, 3));

    // The channel here is 0 and the name is null, but only the flags are named in the call, so
    // channel 3 must survive. The flags are replaced as a whole, and RZL_TRACK_MIDI goes.
    const RZLTrackInfo solo{.flags = RZL_TRACK_SOLO};
    const RZLMidiEvent later = ToRecord(NoteEvent(99, 60, 1));
    host.BeginEdit(TRUE, L"Edit");
    CHECK(host.ModifyItem(&name, RZLItemLevel::Track, &solo, RZL_FIELD_TRACK_FLAGS) == S_OK);
    // The record is a note, but only its start is taken: the name event moves to 99 and stays a
    // name event.
    CHECK(host.ModifyItem(&name, RZLItemLevel::Event, &later, RZL_FIELD_START) == S_OK);
    host.EndEdit(TRUE);
    // Away from the beginning, the event no longer names the track, whose own name shows again.
    CHECK(trackInfo() == std::tuple(L"Unnamed", RZL_TRACK_SOLO, 3));
    CHECK(host.EventAt(name).start == 99);
    CHECK(host.EventAt(name).IsMeta(RZL_META_TRACK_NAME));
}

TEST_CASE("every change reaches the sink flagged for the view, from a second thread too")
{
    for (const Delivery delivery : {Delivery::AtOnce, Delivery::SecondThread})
    {
        TestHost host;
        const RZLItemKey block = host.AddTrack();
        const RZLItemKey track{block.track};
        const RZLItemKey note = host.AddEvent(block, NoteEvent(0, 60, 1));
        // It subscribes after the setup, so only the edits below are heard.
        Listener listener(host);
        host.SetDelivery(delivery);
        host.Edit([&](Song& song) {
            song.Modify(note, NoteEvent(0, 61, 1));
            song.Modify(note, NoteEvent(5, 61, 1));
            song.Modify(note, ControlEvent(5, 7, 1));
        });
        // Removing the track is told once, without its block and note. Undoing it tells of the
        // track and then the block, but not of the note.
        host.Edit([&](Song& song) { song.Remove(track); });
        host.Undo();
        // The list must not be read before this, as a second thread may still be adding to it.
        host.Deliver();

        using Heard = std::tuple<DWORD, RZLItemLevel, RZLItemKey, RZLItemKey>;
        std::vector<Heard> heard;
        // The exclusive or also tests the flag: where it is missing, it is set here, and the
        // comparison fails.
        for (const RZLNotification& n : listener.heard)
            heard.emplace_back(n.flags ^ RZL_CHANGE_TELL_VIEW, n.level, n.oldKey, n.newKey);
        CHECK(heard == std::vector<Heard>{
                           {RZL_CHANGE_CHANGED, RZLItemLevel::Event, note, note},
                           {RZL_CHANGE_CHANGED | RZL_CHANGE_ORDER, RZLItemLevel::Event, note, note},
                           {RZL_CHANGE_REPLACED, RZLItemLevel::Event, note, note},
                           {RZL_CHANGE_REMOVED, RZLItemLevel::Track, track, kRoot},
                           {RZL_CHANGE_ADDED, RZLItemLevel::Track, kRoot, track},
                           {RZL_CHANGE_ADDED, RZLItemLevel::Block, kRoot, block},
                       });
        CHECK((listener.thread == GetCurrentThreadId()) == (delivery == Delivery::AtOnce));
    }
}

TEST_CASE("an auditioned note ends with the next one, or after its length")
{
    TestHost host;
    RZLMidiEvent endless = ToRecord(NoteEvent(0, 60, 1'000'000));
    const RZLMidiEvent brief = ToRecord(NoteEvent(0, 62, 1, 90, 9));
    // The end of this note must go to port 2, although the note that cuts it short goes to port 0.
    endless.port = 2;
    CHECK(host.Send(&endless, TRUE) == S_OK);
    CHECK(host.Send(&brief, TRUE) == S_OK);
    // The fourth message is the end of the brief note, which comes only when its length has
    // passed.
    CHECK(PumpUntil([&] { return host.SentSoFar().size() == 4; }));
    CHECK(host.SentSoFar() == std::vector<TestDevices::Sent>{
                                  {2, {0x90, 60, 100}}, {2, {0x80, 60, 0}}, {0, {0x99, 62, 90}}, {0, {0x89, 62, 0}}});
}
