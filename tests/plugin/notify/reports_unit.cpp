// The host's reports: posting, what each topic does, and how events, blocks and tracks come and go.
#include "tests/plugin/fixture.h"

#include <future>

namespace
{

using Posts = std::vector<RecordingPage::Posted>;

struct ReportFixture : PluginFixture
{
    // Must stay ahead of `events`, as members are initialized in this order and the next one reads
    // this block.
    RZLItemKey block = host.AddTrack({Marked(10, 1), Marked(20, 2), Marked(30, 3)});
    // The keys as they were at the start, where events[0] carries mark 1. They are not updated
    // when a test gives an event a new handle.
    Keys events = host.GetSong().Children(block);

    // The host's own reports are kept back, so that a test can word them itself.
    void OpenDeaf()
    {
        Open();
        host.SetDelivery(Delivery::Held);
    }

    // Calls the sink directly, on the calling thread. The plug-in must be attached, or there is no
    // sink to take.
    HRESULT Report(const RZLNotification& report) { return host.NotifySinks().front()->OnNotify(&report); }

    // Sends a report without touching the song, so a test can report a removal while the event is
    // still there. An addition leaves `was` empty, and a removal leaves `is` empty.
    HRESULT ReportEvent(DWORD flags, const RZLItemKey& was, const RZLItemKey& is = {})
    {
        return Report(
            {.id = RZL_NOTIFY_ITEM, .flags = flags, .level = RZLItemLevel::Event, .oldKey = was, .newKey = is});
    }

    void RemoveTrack(const RZLItemKey& key)
    {
        host.Edit([&](host::Song& song) { song.Remove(TrackOf(key)); });
    }
};

}  // namespace

TEST_CASE_FIXTURE(ReportFixture, "many reports post one message, and the next one after the drain another")
{
    Open();
    for (BYTE mark = 10; mark < 20; ++mark)
        host.AddEvent(block, Marked(40, mark));
    // Ten additions, one message. The rows stay at three until the drain.
    CHECK(page->TakePosted() == Posts{{WM_APP + 1, 1, static_cast<LPARAM>(0x80020000)}});
    CHECK(Rows().size() == 3);
    CHECK(object->DrainNotifications(FALSE) == S_OK);
    CHECK(Marks() == std::vector{1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    CHECK(object->DrainNotifications(FALSE) == S_FALSE);

    host.AddEvent(block, Marked(0, 9));
    CHECK(page->TakePosted().size() == 1);
    // A drain with TRUE drops what waits: it answers S_OK, but the rows stay at 13 instead of 14
    // and the next drain finds nothing. Messages must still start again after it, as the addition
    // below shows.
    CHECK(object->DrainNotifications(TRUE) == S_OK);
    CHECK(Rows().size() == 13);
    CHECK(object->DrainNotifications(FALSE) == S_FALSE);
    host.AddEvent(block, Marked(0, 8));
    CHECK(page->TakePosted().size() == 1);
}

TEST_CASE_FIXTURE(ReportFixture, "what each topic answers, queues and posts")
{
    OpenDeaf();
    const struct
    {
        DWORD topic;
        HRESULT result;
        // `queued` means that a drain afterwards has work, `posted` that one message reaches the
        // page. Two of the topics post without queuing anything.
        bool queued, posted;
    } cases[] = {{0xE1, S_OK, true, true},      {0xE4, S_OK, true, true},      {0xE9, S_OK, true, true},
                 {0xEA, S_OK, true, true},      {0xEE, S_OK, true, true},      {0xE6, S_OK, false, true},
                 {0xEC, S_OK, false, true},     {0xE0, S_FALSE, false, false}, {0xE3, S_FALSE, false, false},
                 {0xE5, S_FALSE, false, false}, {0xE7, S_FALSE, false, false}, {0xE8, S_FALSE, false, false},
                 {0xEB, S_FALSE, false, false}, {0xE2, S_FALSE, false, false}};
    for (const auto& [topic, result, queued, posted] : cases)
    {
        CAPTURE(topic);
        // The table holds just the last byte of each topic, which is added to the common base.
        CHECK(Report({.id = RZLTopicId(0x9DD48D00 + topic)}) == result);
        CHECK(page->TakePosted().size() == posted);
        // This drain also empties the queue, so that the next topic starts with nothing waiting
        // and can post its own message.
        CHECK((object->DrainNotifications(FALSE) == S_OK) == queued);
    }

    CHECK(!object->Reports().TakeForceFollow());
    Report({.id = RZL_NOTIFY_TRANSPORT, .viewFlags = RZL_VIEW_FOLLOW});
    // Taking the flag clears it, so the second call gives false.
    CHECK(object->Reports().TakeForceFollow());
    CHECK(!object->Reports().TakeForceFollow());
}

TEST_CASE_FIXTURE(ReportFixture, "a removed event goes at once, and the view hears of it only when the flags say so")
{
    OpenDeaf();
    CHECK(ReportEvent(RZL_CHANGE_REMOVED, events[0]) == S_OK);
    // The row is already gone, so the same report has no effect the second time.
    CHECK(ReportEvent(RZL_CHANGE_REMOVED, events[0]) == S_FALSE);
    CHECK(Marks() == std::vector{2, 3});
    // A plain removal changes the rows at once without a message. With the flags used below, the
    // view is told as well.
    CHECK(page->TakePosted().empty());

    CHECK(ReportEvent(RZL_CHANGE_REMOVED | RZL_CHANGE_CHANGED, events[1]) == S_OK);
    CHECK(page->TakePosted() == Posts{{WM_APP + 1, 0, 0x50000}});
    // The removal was complete when the sink returned, so the message leaves no work for a drain.
    CHECK(object->DrainNotifications(FALSE) == S_FALSE);

    CHECK(ReportEvent(RZL_CHANGE_REMOVED | RZL_CHANGE_TELL_VIEW, events[2]) == S_OK);
    CHECK(page->TakePosted() == Posts{{WM_APP + 1, 1, static_cast<LPARAM>(0x80040000)}});
    // The song still has all three events, as the removals were only reported. The drain can
    // therefore read this one again, and the other two stay out because nothing reports them.
    ReportEvent(RZL_CHANGE_ADDED, {}, events[0]);
    object->DrainNotifications(FALSE);
    REQUIRE(Marks() == std::vector{1});

    // News that found no window is told with the next removal.
    page->Deactivate();
    Report({.id = RZL_NOTIFY_REFRESH});
    page->OpenWindow();
    CHECK(page->TakePosted().empty());
    // The same kind of removal posted nothing above. Here it posts one message, for the refresh
    // that came while the page had no window.
    CHECK(ReportEvent(RZL_CHANGE_REMOVED, events[0]) == S_OK);
    CHECK(page->TakePosted().size() == 1);
    CHECK(Rows().empty());
}

TEST_CASE_FIXTURE(ReportFixture, "a changed event keeps its row unless its order changed")
{
    OpenDeaf();
    // Time 25 lies between marks 2 and 3, so the rows are out of order until a report says that
    // the order changed.
    MoveInHost(events[0], 25);
    ReportEvent(RZL_CHANGE_CHANGED, events[0]);
    object->DrainNotifications(FALSE);
    CHECK(Marks() == std::vector{1, 2, 3});

    ReportEvent(RZL_CHANGE_CHANGED | RZL_CHANGE_ORDER, events[0]);
    // The move waits for the drain. Until then the row stays where it was.
    CHECK(Marks() == std::vector{1, 2, 3});
    object->DrainNotifications(FALSE);
    CHECK(Marks() == std::vector{2, 1, 3});
}

TEST_CASE_FIXTURE(ReportFixture, "an event that changes its handle is followed, also through reports that are waiting")
{
    OpenDeaf();
    RZLItemKey key = events[1];
    // Replaces the event by one with a new key and reports the two as one event. The new key has 0
    // for track and block, yet the rows are compared with full keys, so the plug-in must supply
    // those parts itself.
    const auto rehandle = [&](host::Ticks start, DWORD flags) {
        const RZLItemKey old = std::exchange(key, host.AddEvent(block, Marked(start, 2)));
        host.GetSong().Remove(old);
        ReportEvent(RZL_CHANGE_CHANGED | flags, old, {0, 0, key.event});
    };

    // Enough of them to outgrow the index of a run of searches.
    for (int round = 0; round < 40; ++round)
        rehandle(20, 0);
    // No drain has run: rows take over a new key as soon as it is reported.
    CHECK(Rows() == Keys{events[0], key, events[2]});

    rehandle(40, RZL_CHANGE_ORDER);
    // The first report still waits with a key that has since been replaced. The drain must look
    // for the event under its newest key, and move it behind mark 3 at 30.
    rehandle(40, 0);
    object->DrainNotifications(FALSE);
    CHECK(Rows() == Keys{events[0], events[2], key});

    Report({.id = RZL_NOTIFY_TRANSPORT});
    rehandle(40, 0);
    // The event gets a new key and is then removed, all before the drain, which must not bring
    // back a row under either key.
    host.GetSong().Remove(key);
    ReportEvent(RZL_CHANGE_REMOVED, key);
    object->DrainNotifications(FALSE);
    CHECK(Rows() == Keys{events[0], events[2]});
}

TEST_CASE("an event that comes back takes its old place among its equals, though only it is reported")
{
    // `comesBack` is an index into the four equals. The 20 and 1000 earlier notes make the block
    // longer, since the place among equals must be right however the plug-in finds it.
    const struct
    {
        int notesBefore;
        size_t comesBack;
    } cases[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {20, 2}, {1000, 0}, {1000, 3}};
    for (const auto& [notesBefore, comesBack] : cases)
    {
        CAPTURE(notesBefore);
        CAPTURE(comesBack);
        ReportFixture song;
        for (int count = 0; count < notesBefore; ++count)
            song.host.AddEvent(song.block, Marked(40 + count, 9));
        // Four events at time 5000, of different kinds. Time alone does not order them, so the
        // order of the song's own children decides.
        Keys equals;
        for (const host::Event& event : {ControlEvent(5000, 0, 1), ShortEvent(5000, RZL_KIND_PROGRAM_CHANGE, {5}),
                                         Marked(5000, 60), Marked(5000, 64)})
            equals.push_back(song.host.AddEvent(song.block, event));
        song.OpenDeaf();
        // The song itself does not change. The row goes at once and returns in the drain, which
        // must find its old place from a report that names this event and none of its equals.
        song.ReportEvent(RZL_CHANGE_REMOVED, equals[comesBack]);
        song.ReportEvent(RZL_CHANGE_ADDED, {}, equals[comesBack]);
        // From here only the drain's calls count. With 1000 notes before, the block holds 3 + 1000
        // + 4 = 1007 events, so a call for each would go past the limit of 100 below.
        song.host.ResetCalls();
        song.object->DrainNotifications(FALSE);
        CHECK(song.Rows() == song.host.GetSong().Children(song.block));

        // One that belongs last does not have a long block read.
        if (comesBack == equals.size() - 1)
            CHECK(song.host.Calls() < 100);

        // Nor does moving away and back, as the host reports it, change the order of equals.
        for (const host::Ticks start : {6000, 5000})
        {
            song.MoveInHost(equals[comesBack], start);
            song.DrainIfTold();
            CHECK(song.Rows() == song.host.GetSong().Children(song.block));
        }
    }
}

TEST_CASE_FIXTURE(ReportFixture, "a rebuild that overtakes waiting reports leaves each event listed once")
{
    OpenDeaf();
    host.AddEvent(block, Marked(40, 4));
    MoveInHost(events[0], 25);
    // Hands the held reports to the plug-in, so that they are waiting when the rebuild reads a
    // song that already contains both changes.
    host.Deliver();
    object->RebuildLists(FALSE);
    CHECK(Marks() == std::vector{2, 1, 3, 4});
    // Whatever is left of the reports must not list mark 4 a second time or move mark 1 again.
    object->DrainNotifications(FALSE);
    CHECK(Marks() == std::vector{2, 1, 3, 4});
}

TEST_CASE_FIXTURE(ReportFixture, "a track that changes its number or channel moves its events among their equals")
{
    const RZLItemKey second = host.AddTrack({Marked(20, 4, 2)}, {.number = 5});
    Open();
    // Marks 2 and 4 tie at time 20, and the track's number decides between them.
    REQUIRE(Marks() == std::vector{1, 2, 4, 3});
    // Changes a copy of the track that holds the given block, stores it in an edit and drains. The
    // parameter hides the fixture's own `block`.
    const auto change = [&](const RZLItemKey& block, const auto& edit) {
        host::Track track = *host.GetSong().Find<host::Track>(TrackOf(block));
        edit(track);
        host.Edit([&](host::Song& song) { song.Modify(TrackOf(block), track); });
        DrainIfTold();
    };
    change(block, [](host::Track& track) { track.number = 9; });
    // 5 now comes before 9, so mark 4 goes first. Raising the second track to 10 below turns them
    // round again.
    CHECK(Marks() == std::vector{1, 4, 2, 3});
    change(second, [](host::Track& track) { track.number = 10; });
    CHECK(Marks() == std::vector{1, 2, 4, 3});
    change(block, [](host::Track& track) {
        track.number = 10;
        track.channel = 3;
    });
    // Both numbers are 10, so the channel decides: mark 4 has its own channel 2, and mark 2 takes
    // 3 from its track.
    CHECK(Marks() == std::vector{1, 4, 2, 3});
}

TEST_CASE_FIXTURE(ReportFixture, "the view hears of a tempo or a name that changes outside its rows")
{
    const RZLItemKey other = host.AddTrack();
    // Shows the first track alone, so events of the other one have no rows here.
    Open(0);
    for (const host::Event& event : {TempoEvent(0, 400'000), TextEvent(0, RZL_META_TRACK_NAME, "Bass")})
    {
        host.Edit([&](host::Song&) { host.AddEvent(other, event); });
        // Clears the news of the addition, so that the check below can succeed only through news
        // of the undo.
        DrainIfTold();
        host.Undo();
        CHECK(DrainIfTold());
    }
}

TEST_CASE_FIXTURE(ReportFixture, "an added event is listed once, whatever its channel, if its kind is shown")
{
    Open();
    object->Events().SetFilter({RZL_KIND_NOTE_ON, 0x1});
    host.AddEvent(block, Marked(11, 4));
    CHECK(Marks() == std::vector{1, 4, 2, 3});
    host.AddEvent(block, Marked(12, 5, 7));
    // Stays out of the rows because of its kind, while mark 5 is listed although it is on channel
    // 7.
    host.AddEvent(block, ControlEvent(13, 99, 0));
    DrainIfTold();
    CHECK(Marks() == std::vector{1, 4, 5, 2, 3});

    // So many that the block is read afresh.
    for (int count = 0; count < 1000; ++count)
        host.AddEvent(block, Marked(50 + count, 6, 7));
    DrainIfTold();
    // The five rows from before and 1000 new ones. An event listed both from its report and from
    // reading the block would raise the count.
    CHECK(Rows().size() == 1005);
}

TEST_CASE_FIXTURE(ReportFixture, "a long queue costs no more host calls than one rebuild")
{
    Open();
    for (const int added : {100, 2000})
    {
        // Adds an event at 0 and then moves it, so the queue holds more than one change for the
        // same event.
        for (int count = 0; count < added; ++count)
            MoveInHost(host.AddEvent(block, Marked(0, 4)), count % 50);
        host.ResetCalls();
        DrainIfTold();
        // Copied before the rebuild, which replaces the rows that it is compared with.
        const Keys drained = Rows();
        const int drainCalls = host.Calls();

        host.ResetCalls();
        object->RebuildLists(FALSE);
        CHECK(drained == Rows());
        CHECK(drainCalls <= host.Calls());
    }
}

TEST_CASE_FIXTURE(ReportFixture, "the selection stays with its track when others come and go")
{
    host.AddTrack({Marked(0, 4)}, {.number = 5});
    const RZLItemKey last = host.AddTrack({Marked(0, 5)}, {.number = 7});
    // doctest runs the whole test once for each subcase, so everything below is checked with both
    // ways of delivery.
    SUBCASE("same thread") {}
    SUBCASE("second thread")
    {
        host.SetDelivery(Delivery::SecondThread);
    }
    Open(1);

    RemoveTrack(block);
    CHECK(DrainIfTold());
    // The selection is an index, so it must go from 1 to 0 when the track before it goes, and back
    // to 1 after the undo, to stay on mark 4.
    CHECK(object->Events().SelectedTrack() == 0);
    CHECK(Marks() == std::vector{4});
    host.Undo();
    DrainIfTold();
    CHECK(object->Events().SelectedTrack() == 1);
    CHECK(Marks() == std::vector{4});

    // A track that goes is followed by the next, the last one by the first.
    RemoveTrack(Rows().front());
    DrainIfTold();
    CHECK(Marks() == std::vector{5});
    // The selected track is now the last of two. With none after it, the selection goes to index
    // 0.
    RemoveTrack(last);
    DrainIfTold();
    CHECK(object->Events().SelectedTrack() == 0);
    CHECK(Marks() == std::vector{1, 2, 3});
}

TEST_CASE_FIXTURE(ReportFixture, "a report that arrives during a drain posts a message of its own")
{
    OpenDeaf();
    ReportEvent(RZL_CHANGE_ADDED, {}, host.AddEvent(block, Marked(40, 4)));
    // Takes away the message for the addition, so that the count after the drain is that of the
    // report made during it.
    page->TakePosted();
    host.onCall = [&](HostCall call) {
        // Reports a removal from inside the drain's own host call, while the rows are being worked
        // on.
        if (call == HostCall::GetItem)
            ReportEvent(RZL_CHANGE_REMOVED, events[0]);
        return S_OK;
    };
    object->DrainNotifications(FALSE);
    host.onCall = nullptr;

    // Outside a drain a plain removal posts nothing. Here a message is needed, or nobody would
    // know that another drain is due.
    CHECK(page->TakePosted().size() == 1);
    object->DrainNotifications(FALSE);
    CHECK(Marks() == std::vector{2, 3, 4});
}

TEST_CASE_FIXTURE(ReportFixture,
                  "a sink call on another thread neither waits for the editor's thread nor calls the host")
{
    OpenDeaf();
    // The calling thread blocks in get() until the sink calls return, so a sink that waited for
    // this thread would hang the test. The count of host calls must be the same before and after.
    const auto reportFromOtherThread = [&] {
        const int calls = host.Calls();
        std::async(std::launch::async, [&] {
            ReportEvent(RZL_CHANGE_REMOVED, events[0]);
            Report({.id = RZL_NOTIFY_PORTS});
            host.PositionSinks().front()->OnPosition(0, 0);
        }).get();
        CHECK(host.Calls() == calls);
        return S_OK;
    };
    reportFromOtherThread();
    // A removal reported from another thread waits for a drain, where one on the editor's thread
    // would take the row away at once.
    CHECK(Rows().size() == 3);

    // Now from within each call that the editor's thread makes, in a sink and in a drain.
    host.onCall = [&](HostCall) { return reportFromOtherThread(); };
    Report({.id = RZL_NOTIFY_PORTS});
    // Mark 2 is already listed. Reporting it as added makes the drain call the host, and must not
    // give it a second row.
    ReportEvent(RZL_CHANGE_ADDED, {}, events[1]);
    object->DrainNotifications(FALSE);
    host.onCall = nullptr;
    CHECK(Marks() == std::vector{2, 3});
}

TEST_CASE_FIXTURE(ReportFixture, "position reports post once until they are acknowledged")
{
    Open();
    const auto sink = host.PositionSinks().front();
    sink->OnPosition(1, 0);
    sink->OnPosition(2, 0);
    CHECK(page->TakePosted() == Posts{{WM_APP + 2, 0, 0}});
    sink->OnPosition(3, 0);
    // Taking the message off the page does not acknowledge it. Only ClearPositionPosted allows the
    // next one.
    CHECK(page->TakePosted().empty());
    object->Reports().ClearPositionPosted();
    sink->OnPosition(4, 0);
    CHECK(page->TakePosted().size() == 1);

    // A message that died with its window is not waited for.
    page->Deactivate();
    Activate();
    // The message posted for position 4 was never acknowledged, yet this one must be posted,
    // because its window has gone.
    sink->OnPosition(5, 0);
    CHECK(page->TakePosted().size() == 1);
}
