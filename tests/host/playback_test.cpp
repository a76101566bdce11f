// Playback: timing by the tempo map, loops, starting and stopping in the middle, and solo.
#include "host/player.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_host.h"
#include "tests/fixtures/windows.h"

using namespace host;

namespace
{

using Messages = std::vector<Bytes>;

constexpr Nanos kBeat = 5'000'000;  // 480 ticks at the default tempo.

// A sequencer on a clock that the test turns.
struct Playback : TestHost
{
    // Returns only what has been sent since the last call, so each check sees the messages of its
    // own step.
    Messages Heard()
    {
        Messages messages;
        for (const std::vector<Sent> sent = SentSoFar(); heard < sent.size(); ++heard)
            messages.push_back(sent[heard].bytes);
        return messages;
    }

    void Start(Ticks time)
    {
        sequencer.Load(GetSong());
        sequencer.Seek(time);
    }

    // The time is counted from the call before, not from the start.
    Messages After(Nanos elapsed)
    {
        playing = sequencer.Advance(elapsed, transport);
        return Heard();
    }

    Sequencer sequencer{*this};
    TransportState transport;
    std::size_t heard = 0;
    bool playing = false;
};

// The sink is also called on the test's thread, when the test itself moves the cursor, so only
// positions from another thread are kept. The value is atomic because that thread writes it while
// the test reads.
struct PositionListener : Lent<IRZLPositionSink>
{
    STDMETHODIMP OnPosition(DWORD low, DWORD) override
    {
        if (GetCurrentThreadId() != testThread)
            fromPlayer = low;
        return S_OK;
    }

    const DWORD testThread = GetCurrentThreadId();
    std::atomic<DWORD> fromPlayer = 0;
};

}  // namespace

TEST_CASE_FIXTURE(Playback, "messages go out when the tempo map says, and the song ends with the last")
{
    AddTrack({SysexEvent(0, {0x7E}), {.kind = RZL_KIND_SYSEX_CONTINUE, .bytes{0xF7}}, TempoEvent(480, 1'000'000)});
    AddBlock(AddTrack().track, 480, {NoteEvent(0, 60, 480)});
    Start(0);
    // One unit before the beat, the note at 480 must not have gone out yet. The tempo event sends
    // nothing at all.
    CHECK(After(kBeat - 1) == Messages{{0xF0, 0x7E}, {0xF7}});
    CHECK(After(1) == Messages{{0x90, 60, 100}});
    CHECK(After(kBeat).empty());
    // The tempo at 480 halves the speed, so this beat brings 240 ticks and not 480.
    CHECK(sequencer.Position() == 720);
    CHECK(playing);
    CHECK(After(kBeat) == Messages{{0x80, 60, 0}});
    CHECK(!playing);
}

TEST_CASE_FIXTURE(Playback, "a loop ends its notes, leaves out what lies on its end, and loses no time")
{
    AddTrack({NoteEvent(480, 60, 1000), NoteEvent(960, 62, 1)});
    transport = {.flags = RZL_TRANSPORT_LOOP, .loopStart = 480, .loopEnd = 960};
    Start(0);
    // A beat and a half is 720 ticks, which is inside the loop.
    CHECK(After(kBeat * 3 / 2) == Messages{{0x90, 60, 100}});
    // Another 360 ticks lead to 1080, which is 120 beyond the end and so becomes 480 + 120 = 600.
    // The note is cut at the end and begins anew, while the one at 960 is never reached.
    CHECK(After(kBeat * 3 / 4) == Messages{{0x80, 60, 0}, {0x90, 60, 100}});
    CHECK(sequencer.Position() == 600);

    Start(5000);  // Beyond the loop, and beyond the song.
    // No time passes, yet the position is brought back to the start of the loop.
    After(0);
    CHECK(playing);
    CHECK(sequencer.Position() == 480);
}

TEST_CASE_FIXTURE(Playback, "starting in the middle sets up the channels, and stopping releases notes and pedals")
{
    AddTrack({ControlEvent(0, 7, 1), ShortEvent(0, RZL_KIND_BANK_PROGRAM, {1, 2, 3}), NoteEvent(0, 50, 480),
              ControlEvent(10, 7, 2), ControlEvent(20, 64, 127, 3), NoteEvent(480, 60, 480)});
    Start(240);
    // Only the last value of a controller is sent, so 7 goes out once, with 2. The note that began
    // at 0 is not taken up in the middle.
    CHECK(After(kBeat) ==
          Messages{{0xB0, 0, 1}, {0xB0, 32, 2}, {0xC0, 3}, {0xB0, 7, 2}, {0xB3, 64, 127}, {0x90, 60, 100}});
    sequencer.Silence();
    // The pedal on channel 3 is released as well, or it would keep notes sounding. Controller 7 is
    // left alone.
    CHECK(Heard() == Messages{{0x80, 60, 0}, {0xB3, 64, 0}});
}

TEST_CASE_FIXTURE(Playback, "solo takes effect in mid-song, and leaves no note hanging and none played twice")
{
    AddTrack({NoteEvent(0, 50, 960), NoteEvent(480, 51, 1), ControlEvent(480, 7, 1)});
    const RZLItemKey soloist = AddTrack({NoteEvent(240, 60, 0), NoteEvent(480, 61, 480)});
    Start(0);
    // The three messages are the on of 50 and the on and off of 60, which has no length.
    CHECK(After(kBeat / 2).size() == 3);
    GetSong().Modify({soloist.track}, Track{.number = 2, .flags = RZL_TRACK_SOLO});
    // Loading again without Seek goes on from tick 240, and must not repeat the note there. The
    // other track loses its notes, but its controllers still go out.
    sequencer.Load(GetSong());
    CHECK(After(kBeat / 2) == Messages{{0x80, 50, 0}, {0xB0, 7, 1}, {0x90, 61, 100}});
}

TEST_CASE("the player reports from its own thread, hears of edits, and returns the cursor at the end")
{
    // Declared before the host, so that it outlives the host and the player that report to it.
    PositionListener listener;
    TestHost host;
    const RZLItemKey block = host.AddTrack();
    const RZLItemKey endless = host.AddEvent(block, NoteEvent(100, 60, 1'000'000));
    Ref<IConnectionPoint> point;
    DWORD cookie = 0;
    REQUIRE(host.FindConnectionPoint(IID_IRZLPositionSink, point.GetAddressOf()) == S_OK);
    REQUIRE(point->Advise(&listener, &cookie) == S_OK);
    Player player(host);
    Transport& transport = host.GetTransport();

    transport.SetCursor(100);
    transport.SetFlags(RZL_TRANSPORT_PLAYING);
    CHECK(PumpUntil([&] { return listener.fromPlayer > 100; }));
    CHECK(transport.State().cursor > 100);

    // The song now has nothing left to play, so the player must end the sounding note, stop, and
    // go back to 100, where it started.
    host.Edit([&](Song& song) { song.Remove(endless); });
    CHECK(PumpUntil([&] { return !transport.State().IsPlaying(); }));
    CHECK(transport.State().cursor == 100);
    CHECK(host.SentSoFar() == std::vector<TestDevices::Sent>{{0, {0x90, 60, 100}}, {0, {0x80, 60, 0}}});
}

TEST_CASE("a position from a run that has been overtaken does not move the cursor")
{
    TestHost host;
    Transport& transport = host.GetTransport();
    transport.SetFlags(RZL_TRANSPORT_PLAYING);
    const unsigned run = transport.State().run;
    // Moving the cursor during playback begins a new run. Reports with the old number may still be
    // on their way from the player's thread, and must change nothing.
    transport.SetCursor(7);
    transport.Advance(run, 99);
    transport.Finish(run);
    CHECK(transport.State().cursor == 7);
    CHECK(transport.State().IsPlaying());
}
