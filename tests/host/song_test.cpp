// The song's history: undo, redo and rollback, nested edits, and the order of events on one tick.
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_host.h"

#include <algorithm>
#include <random>

using namespace host;

namespace
{

using Contents = std::vector<std::pair<RZLItemKey, Item>>;

// Lists each parent before its children, with the keys. Comparing two lists therefore also shows
// whether undo brings back the same handles and the same order.
Contents ContentsOf(const Song& song, const RZLItemKey& parent = kRoot)
{
    Contents contents;
    for (const RZLItemKey& key : song.Children(parent))
    {
        contents.emplace_back(key, *song.Items().Find(key));
        std::ranges::copy(ContentsOf(song, key), std::back_inserter(contents));
    }
    return contents;
}

// Few ticks, so that many events share one.
void ChangeAtRandom(Song& song, std::mt19937& random)
{
    const Contents contents = ContentsOf(song);
    // The test for an empty song must come first, as the choice below divides by the number of
    // items.
    if (contents.empty() || random() % 30 == 0)
    {
        song.Insert(kRoot, Track{.number = random() % 5});
        return;
    }
    // These refer to the copy made above, so they stay valid when the song changes.
    const auto& [key, item] = contents[random() % contents.size()];
    const Event note = NoteEvent(random() % 4, random() % 128, 1);
    // Tracks and blocks are removed less often than events, because they take their contents with
    // them.
    if (random() % (key.event ? 5 : 12) == 0)
        song.Remove(key);
    else if (!key.block)
        song.Insert(key, Block{random() % 4});
    else if (key.event && random() % 2)
        song.Modify(key, note);
    else
        song.Insert({key.track, key.block}, note);
}

// Keeps each block's events from the notifications alone, putting an event last among those of its tick.
class Mirror
{
public:
    // The observer keeps a pointer to this object, which must therefore stay in place for as long
    // as the song can change.
    explicit Mirror(Song& song) : m_song(song)
    {
        song.Observe([this](const RZLItemKey& key, DWORD flags) { OnChange(key, flags); });
    }

    std::map<RZLHandle, std::vector<RZLItemKey>> blocks;

private:
    void OnChange(const RZLItemKey& key, DWORD flags)
    {
        std::vector<RZLItemKey>& events = blocks[key.block];
        // A block that returns is reported without its events, so they are fetched from the song.
        // A track's key has no block, and its list lands under an empty handle that the test does
        // not look up.
        if (!key.event)
        {
            events = m_song.Children(key);
            return;
        }
        // Only a change without any other flag leaves the event where it is. One that also carries
        // RZL_CHANGE_ORDER goes on, to be placed anew.
        if (flags == RZL_CHANGE_CHANGED)
            return;
        // This must come before the search: the song already has the event's new start, and with
        // the event still in its old place the list might not be sorted.
        std::erase(events, key);
        const auto start = [&](const RZLItemKey& event) { return m_song.Find<Event>(event)->start; };
        if (flags != RZL_CHANGE_REMOVED)
            events.insert(std::ranges::upper_bound(events, start(key), {}, start), key);
    }

    Song& m_song;
};

}  // namespace

TEST_CASE("undo, redo and rollback restore the song exactly, and an observer can follow them")
{
    for (unsigned seed = 1; seed <= 4; ++seed)
    {
        CAPTURE(seed);
        std::mt19937 random(seed);
        Song song;
        Mirror mirror(song);
        // Holds the contents and version after each step, beginning with the empty song at version
        // 0; now is the index of the present state.
        std::vector<std::pair<Contents, unsigned>> history(1);
        std::size_t now = 0;
        for (int step = 0; step < 250; ++step)
        {
            if (const unsigned choice = random() % 8; choice == 0)
            {
                // Undo must report whether there was a step to take back, and the index moves only
                // if there was.
                REQUIRE(song.Undo() == (now > 0));
                now -= now > 0;
            }
            else if (choice == 1)
            {
                REQUIRE(song.Redo() == (now + 1 < history.size()));
                now += now + 1 < history.size();
            }
            else
            {
                const unsigned revision = song.Revision();
                song.BeginEdit(L"Edit");
                // Makes one to four changes, as the count runs down to 0 inclusive.
                for (int i = random() % 4; i >= 0; --i)
                    ChangeAtRandom(song, random);
                // A choice of 2 rolls the edit back, and the checks below then expect the state
                // from before it.
                song.EndEdit(choice != 2);
                // A committed edit may have changed nothing, and then it makes no step.
                if (choice != 2 && song.Revision() != revision)
                {
                    // Drops the steps that could have been redone. With now at 2 of five entries,
                    // the first three stay, the last of them is the state before this edit, and
                    // the new state becomes entry 3.
                    history.resize(++now);
                    REQUIRE(song.Version() != history.back().second);
                    history.emplace_back(ContentsOf(song), song.Version());
                }
            }
            REQUIRE(ContentsOf(song) == history[now].first);
            REQUIRE(song.Version() == history[now].second);
            // The observer saw only notifications, also those of undo and rollback, and must have
            // the same order in every block.
            for (const auto& [key, item] : history[now].first)
            {
                if (std::holds_alternative<Block>(item))
                    REQUIRE(mirror.blocks[key.block] == song.Children(key));
            }
        }
    }
}

TEST_CASE("nested edits make one step with the outer label, and an edit that changes nothing makes none")
{
    TestHost host;
    const RZLItemKey block = host.AddTrack({NoteEvent(0, 60, 1)});
    Song& song = host.GetSong();

    song.BeginEdit(L"Outer");
    // The second inner edit is rolled back, which takes away 62 but neither 61 nor the outer edit.
    for (const bool commit : {true, false})
    {
        song.BeginEdit(L"Inner");
        song.Insert(block, NoteEvent(1, commit ? 61 : 62, 1));
        song.EndEdit(commit);
    }
    // There is no undoing while an edit is open.
    CHECK(!song.Undo());
    song.EndEdit(true);
    // The note gets the values it already has, so no step is made and the label below is still the
    // outer one.
    host.Edit([&](Song&) { song.Modify(song.Items().First(block), NoteEvent(0, 60, 1)); });

    REQUIRE(host.EventsOf(block).size() == 2);
    CHECK(host.EventsOf(block)[1].data[0] == 61);
    CHECK(song.UndoLabel() == L"Outer");
    CHECK(song.Undo());
    CHECK(host.EventsOf(block).size() == 1);
    CHECK(!song.UndoLabel());
    CHECK(song.RedoLabel() == L"Outer");
}

TEST_CASE("events that are moved onto one tick keep their sequence, whichever was made first")
{
    // Sorted at first, so that next_permutation goes through all 24 orders before it ends the
    // loop.
    std::array<Ticks, 4> starts{470, 478, 480, 485};
    do
    {
        TestHost host;
        const RZLItemKey block = host.AddTrack();
        for (const Ticks start : starts)
            host.AddEvent(block, ControlEvent(start, 0, 1));
        const std::vector<RZLItemKey> before = host.GetSong().Children(block);
        host.Edit([&](Song& song) {
            // Each event in turn goes to the end of tick 480. When 470 and 478 have arrived, the
            // event that was already there stands before them, so its own Modify must put it last
            // although no value changes.
            for (const RZLItemKey& key : before)
                song.Modify(key, ControlEvent(480, 0, 1));
        });
        CHECK(host.GetSong().Children(block) == before);
    } while (std::ranges::next_permutation(starts).found);
}
