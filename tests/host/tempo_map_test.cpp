// The tempo map: times from tempo and time-signature events, following edits, and ticks that survive the trip.
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_host.h"

#include <random>

using namespace host;

// A beat at the starting tempo is 480 ticks and 5,000,000 nanos, so a nano here is a tenth of a
// TempoEvent's unit. Events of both tracks feed one map, and a block's position is added to the
// events inside it: 4000 + 80 = 4080.
TEST_CASE("times follow the tempo and time-signature events of every track and block")
{
    TestHost host;
    // The tempo of 0 must be ignored: tick 1440 is still reached after 10,000,000 + 10,000,000
    // nanos. A signature's second number is a power of two, so 6, 3 means six beats of 240 ticks.
    // Tick 3240 is 1320 past the change, which is beat 6, tick 120.
    host.AddTrack({TimeSignatureEvent(1920, 6, 3), TempoEvent(960, 1'000'000), TempoEvent(1000, 0)});
    const RZLItemKey second = host.AddTrack();
    // Tick 4080 is 720 ticks into measure 3. The new signature starts measure 4 right there
    // instead of waiting for tick 4800.
    host.AddBlock(second.track, 4000, {TimeSignatureEvent(80, 3, 2), TempoEvent(80, 250'000)});  // In mid-measure.

    const struct
    {
        Ticks ticks;
        Nanos nanos;
        MusicalTime musical;
    } cases[] = {
        {0, 0, {1, 1, 0}},
        {480, 5'000'000, {1, 2, 0}},
        {1440, 20'000'000, {1, 4, 0}},
        {1920, 30'000'000, {2, 1, 0}},
        {3240, 57'500'000, {2, 6, 120}},
        {3360, 60'000'000, {3, 1, 0}},
        {4080, 75'000'000, {4, 1, 0}},
        {6000, 85'000'000, {5, 2, 0}},
    };
    for (const auto& [ticks, nanos, musical] : cases)
    {
        CAPTURE(ticks);
        LONGLONG time = -1;
        MusicalTime found{};
        CHECK(host.ConvertTime(ticks, RZL_TIME_HOST, 0, &time, RZL_TIME_NANO, 0) == S_OK);
        CHECK(time == nanos);
        CHECK(host.TimeToMBT(nanos, RZL_TIME_NANO, 0, &found.measure, &found.beat, &found.tick) == S_OK);
        CHECK(found == musical);
        CHECK(host.MBTToTime(musical.measure, musical.beat, musical.tick, &time, RZL_TIME_HOST, 0) == S_OK);
        CHECK(time == ticks);
    }
}

TEST_CASE("the tempo map follows edits and their undoing")
{
    TestHost host;
    const RZLItemKey block = host.AddTrack();
    const RZLItemKey tempo = host.AddEvent(block, TempoEvent(0, 250'000));
    const auto oneBeat = [&] { return host.GetSong().Tempo().ToNanos(480).value(); };

    // Moving the block to 240 leaves half a beat at the starting tempo and half at 250,000:
    // 2,500,000 + 1,250,000 = 3,750,000. Without a tempo event the beat falls back to 5,000,000.
    const std::pair<std::function<void(Song&)>, Nanos> edits[] = {
        {[&](Song& song) { song.Modify(tempo, TempoEvent(0, 1'000'000)); }, 10'000'000},
        {[&](Song& song) { song.Modify(tempo, NoteEvent(0, 60, 1)); }, 5'000'000},
        {[&](Song& song) { song.Modify(block, Block{240}); }, 3'750'000},
        {[&](Song& song) { song.Remove(tempo); }, 5'000'000},
        {[&](Song& song) { song.Remove({block.track}); }, 5'000'000},
    };
    for (const auto& [edit, expected] : edits)
    {
        // Reads the map before the edit, so one that is kept and not refreshed would fail the
        // check after it. From the second round on, this also tests the Undo before.
        CHECK(oneBeat() == 2'500'000);
        host.Edit(edit);
        CHECK(oneBeat() == expected);
        host.Undo();
    }
}

TEST_CASE("ticks survive the trip through clock time and measures, whatever the map")
{
    std::mt19937 random(7);
    for (const WORD resolution : {1, 25, 96, 0x7FFF})
    {
        TempoMap map(resolution);
        // The step can be 0, so events may share a tick, but their times never go down.
        for (Ticks time = 0; time < 1'000'000; time += random() % 50'000)
        {
            // Even the shortest tick, at 100,000 and resolution 0x7FFF, lasts about 30 nanos,
            // which keeps neighbouring ticks apart.
            map.Append(time, TempoEvent(0, 100'000 + random() % 16'000'000));
            // At resolution 1, an exponent above 2 makes a beat shorter than a tick.
            map.Append(time, TimeSignatureEvent(0, 1 + random() % 255, random() % 16));
        }
        for (int i = 0; i < 200; ++i)
        {
            const Ticks time = random() % 800'000;
            CHECK(map.FromNanos(map.ToNanos(time).value()) == time);
            CHECK(map.FromMusical(map.ToMusical(time).value()) == time);
        }
        CHECK(!map.ToNanos(-1));
        CHECK(!map.ToNanos(LLONG_MAX));
        CHECK(!map.FromNanos(LLONG_MAX));
        // Measures and beats count from 1, so there is no measure 0, and taking 1 from LONG_MIN
        // would overflow.
        CHECK(!map.FromMusical({0, 1, 0}));
        CHECK(!map.FromMusical({1, LONG_MIN, 0}));
    }
}
