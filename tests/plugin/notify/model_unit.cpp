// Random changes to a song, after each of which the rows must be those that a plain reading of the song gives.
#include "tests/plugin/fixture.h"

#include <random>

namespace
{

using host::Song;

// Gives the events of the given tracks whose kind shares a bit with `kinds`, in the order the
// plug-in is expected to list them. It reads the song directly and keeps no state between calls,
// so it cannot lag behind a change.
Keys ModelRows(const Song& song, const Keys& tracks, RZLEventKind kinds)
{
    Keys rows;
    for (const RZLItemKey& track : tracks)
        for (const RZLItemKey& block : song.Children(track))
            for (const RZLItemKey& event : song.Children(block))
                if (song.Find<host::Event>(event)->kind & kinds)
                    rows.push_back(event);

    // The sort must be stable: events that tie in time, track number and channel stay in the order
    // in which the loops met them, by track, then block, then place in the block.
    std::ranges::stable_sort(rows, {}, [&](const RZLItemKey& key) {
        const host::Track& track = *song.Find<host::Track>(TrackOf(key));
        const host::Event& event = *song.Find<host::Event>(key);
        // An event's start counts from its block, so one at 30 in a block that starts at 50 sorts
        // at 80. The track's channel, where it has one, replaces the event's own.
        return std::tuple(song.Find<host::Block>(BlockOf(key))->start + event.start, track.number,
                          track.channel == RZL_NO_CHANNEL ? event.channel : track.channel);
    });
    return rows;
}

// The same seed gives the same run of numbers, so a failing round can be repeated from the seed
// that the test prints.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    // Gives 0 to limit - 1. The limit must not be 0, as it is the divisor.
    int Below(size_t limit) { return static_cast<int>(m_engine() % limit); }
    // An empty list gives the root key and uses up no number. ChangeEvents tests for that key.
    RZLItemKey OneOf(const Keys& keys) { return keys.empty() ? host::kRoot : keys[Below(keys.size())]; }

private:
    std::mt19937 m_engine;
};

// Few different times and channels, so that many events tie.
class Composer
{
public:
    Composer(TestHost& host, unsigned seed) : m_host(host), m_dice(seed) {}

    void AddTrack()
    {
        // Numbers are unique, and fall anywhere among the others.
        const DWORD number = m_dice.Below(50) * 100'000 + ++m_tracksMade;
        // Some are too long for the order of their later ties to be asked for.
        const int size = m_tracksMade % 4 == 1 ? 200 : 8;
        m_host.Edit(
            [&](Song&) { m_host.AddTrack(NewEvents(size), {.number = number, .channel = m_dice.Below(3) - 1}); });
    }

    // Makes one random step: 12 in 100 undo, 6 redo, 2 add a track, 12 change tracks or blocks and
    // 68 change events. While there are fewer than two tracks, a roll of 18 or more adds one
    // instead, so the two Change methods find a track to pick.
    void ChangeSomething()
    {
        // Held from the count of the tracks to the end of the edit, so that the branch chosen
        // still fits the song. In the threaded test the editor's thread runs at the same time.
        const std::scoped_lock lock(m_host.SongLock());
        const int choice = m_dice.Below(100);
        if (choice < 12)
            m_host.Undo();
        else if (choice < 18)
            m_host.Redo();
        else if (choice < 20 || m_host.GetSong().Children(host::kRoot).size() < 2)
            AddTrack();
        else
            m_host.Edit([&](Song& song) { choice < 32 ? ChangeStructure(song) : ChangeEvents(song); });
    }

private:
    host::Event NewEvent()
    {
        const host::Ticks start = m_dice.Below(40) * 10;
        const int kind = m_dice.Below(5);
        // Drawn for a sysex event too, though it goes unused there, so an event takes three
        // numbers whatever its kind.
        const LONG channel = m_dice.Below(2);
        return kind == 0   ? SysexEvent(start, {1, 0xF7})
               : kind == 1 ? ControlEvent(start, 7, 1, channel)
                           : Marked(start, 60, channel);
    }

    std::vector<host::Event> NewEvents(int count)
    {
        std::vector<host::Event> events(count);
        std::ranges::generate(events, [&] { return NewEvent(); });
        return events;
    }

    // Gives the root key if the parent has no children.
    RZLItemKey Pick(const Song& song, const RZLItemKey& parent) { return m_dice.OneOf(song.Children(parent)); }

    void ChangeStructure(Song& song)
    {
        const RZLItemKey track = Pick(song, host::kRoot);
        const RZLItemKey block = Pick(song, track);
        // Starts from a copy, so that the modification changes the channel and keeps the number,
        // which must stay unique.
        host::Track changed = *song.Find<host::Track>(track);
        changed.channel = m_dice.Below(3) - 1;
        const host::Ticks start = m_dice.Below(5) * 50;
        // Rolls 4 and 5 both reach the default, so adding a block is twice as likely as any one of
        // the other changes and makes up for removed ones.
        switch (m_dice.Below(6))
        {
        case 0: song.Remove(track); break;
        case 1: song.Modify(track, changed); break;
        case 2: song.Remove(block); break;
        case 3: song.Modify(block, host::Block{start}); break;
        default: m_host.AddBlock(track.track, start, NewEvents(5));
        }
    }

    void ChangeEvents(Song& song)
    {
        // One time in ten, 30 changes go into a single edit. A pass that picks a track without
        // blocks counts, too, but changes nothing.
        for (int count = m_dice.Below(10) == 0 ? 30 : 1; count > 0; --count)
        {
            const RZLItemKey block = Pick(song, Pick(song, host::kRoot));
            if (block == host::kRoot)
                continue;
            // Rolls 2 and 3 both modify, so half of the changes replace an event, with a new time
            // and perhaps another kind.
            const int choice = m_dice.Below(4);
            const RZLItemKey event = Pick(song, block);
            if (choice == 0)
                song.Insert(block, NewEvent());
            else if (choice == 1)
                song.Remove(event);
            else
                song.Modify(event, NewEvent());
        }
    }

    TestHost& m_host;
    Dice m_dice;
    // Does not go down when a track is removed or undone. As the low part of a track's number it
    // keeps numbers unique for the first 99,999 tracks: the fifth track with a roll of 7 gets
    // 700005.
    DWORD m_tracksMade = 0;
};

struct ModelFixture : PluginFixture
{
    // Does one thing that a user might do between reports. Rolls 7 to 23 match no case, so about
    // two calls in three leave the editor alone.
    void ActAsUser(Dice& dice)
    {
        EventList& events = object->Events();
        // May be one past the last row: with three rows it is 0 to 3. The edits below thus meet
        // rows that do not exist, and an empty list still gives a limit of 1.
        const int row = dice.Below(events.GetEventCount() + 1);
        OwnedEvent event;
        switch (dice.Below(24))
        {
        // With two tracks this selects -1, 0 or 1.
        case 0: events.Select(dice.Below(object->Tracks().GetTrackCount() + 1) - 1); break;
        case 1: events.Select(kAllTracks); break;
        case 2: events.SetFilter({dice.Below(2) ? RZL_KINDS_ALL : RZL_KIND_NOTE_ON}); break;
        case 3: object->RebuildLists(dice.Below(2)); break;
        case 4:
            object->Edits().MarkEventForDeletion(row);
            object->Edits().DeleteMarkedEvents();
            break;
        case 5:
        case 6:
            if (events.GetEventAt(row, event) == S_OK)
            {
                event.start = dice.Below(40) * 10;
                object->Edits().ModifyEventAt(row, event);
            }
        }
    }

    // Compares the plug-in's lists with the song as it is now. Waiting reports must have been
    // drained before, and no other thread may be changing the song.
    void CheckRows()
    {
        const Keys tracks = host.GetSong().Children(host::kRoot);
        const Keys rows = Rows();
        Keys listed(object->Tracks().GetTrackCount());
        for (int index = 0; index < std::ssize(listed); ++index)
            object->Tracks().GetTrackKey(index, listed[index]);
        // Must hold before the selection is looked at, because the selected index counts the
        // plug-in's tracks but is used below on the song's.
        REQUIRE(listed == tracks);

        const int selected = object->Events().SelectedTrack();
        // A negative selection shows every track, and an index past the end shows none.
        const Keys shown = selected < 0 ? tracks : selected < std::ssize(tracks) ? Keys{tracks[selected]} : Keys{};
        REQUIRE(rows == ModelRows(host.GetSong(), shown, object->Events().Filter().kinds));
        REQUIRE(host.OpenBrackets() == 0);
    }
};

}  // namespace

TEST_CASE("after each drain the rows are those of a plain model")
{
    for (const Delivery delivery : {Delivery::AtOnce, Delivery::Held, Delivery::SecondThread})
    {
        for (unsigned seed = 1; seed <= 4; ++seed)
        {
            ModelFixture fixture;
            Composer composer(fixture.host, seed);
            // A sequence apart from the composer's, so what the user does is not tied to how the
            // song changes.
            Dice dice(seed + 100);
            for (int track = 0; track < 4; ++track)
                composer.AddTrack();
            fixture.Open();
            fixture.host.SetDelivery(delivery);

            for (int round = 0; round < 300; ++round)
            {
                INFO("delivery ", static_cast<int>(delivery), ", seed ", seed, ", round ", round);
                // Runs one to four times, as a roll of 3 counts down through 0. Several changes
                // can therefore wait together, and about one step in six drains before the round
                // ends.
                for (int step = dice.Below(4); step >= 0; --step)
                {
                    composer.ChangeSomething();
                    fixture.ActAsUser(dice);
                    if (dice.Below(6) == 0)
                        fixture.object->DrainNotifications(FALSE);
                }
                fixture.DrainIfTold();
                fixture.CheckRows();
            }
        }
    }
}

TEST_CASE_FIXTURE(ModelFixture,
                  "the rows come right after another thread has changed the song during drains and rebuilds")
{
    Composer composer(host, 7);
    Dice dice(8);
    composer.AddTrack();
    Open();
    for (int round = 0; round < 30; ++round)
    {
        CAPTURE(round);
        std::atomic<bool> done = false;
        // Once this thread runs, only it uses the composer and only the editor's thread uses the
        // dice, so neither needs a lock of its own. Should a check throw, the jthread joins before
        // `done` goes out of scope.
        std::jthread other([&] {
            for (int step = 0; step < 30; ++step, std::this_thread::yield())
                composer.ChangeSomething();
            done = true;
        });
        while (!done)
        {
            ActAsUser(dice);
            DrainIfTold();
        }
        other.join();
        // Changes made after the loop's last drain may still wait, so one more drain is needed
        // once the other thread has ended.
        DrainIfTold();
        CheckRows();
    }
}
