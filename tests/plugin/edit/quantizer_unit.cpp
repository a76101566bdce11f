// Quantizing: starts and durations on the grid, note values, and the host's beat unit.
#include "tests/plugin/fixture.h"

namespace
{

// Checks what quantizing does to a single event, to all rows of the list and to the queued
// modifications. The first tests pass events straight to the quantizer and read the result from
// the event itself; the last ones let it write to the host and compare the song's start times. The
// flags set last hold for the calls after them, so each case sets its own. Most numbers rest on a
// grid of 480 ticks, which these flags select on the test host.
constexpr RZLQuantizeFlags kQuarters = kQuantizeOn | kQuantizeStarts | kQuantizeDurations | 2;

// Answers any property request with success and fills in just the beat unit, so other fields keep
// what the caller put there.
struct BeatUnitHost : TestHost
{
    DWORD beatUnit = 0;

    STDMETHODIMP GetProperty(REFGUID, DWORD, DWORD, DWORD, DWORD, void* value) override
    {
        static_cast<RZLTimingRecord*>(value)->beatUnit = beatUnit;
        return S_OK;
    }
};

}  // namespace

TEST_CASE_FIXTURE(PluginFixture, "starts go to the nearest point and durations to whole steps")
{
    Open();
    // With a step of 480, a start half-way between two points goes up: 719 becomes 480, but 720
    // becomes 960. A duration is at least one step, so 100, 0 and -5 all become 480. The start
    // beyond 32 bits would show a calculation cut to a LONG.
    const struct
    {
        RZLQuantizeFlags flags;
        LONGLONG start, newStart;
        LONG duration, newDuration;
    } cases[] = {
        {kQuarters, 719, 480, 100, 480},
        {kQuarters, 720, 960, 1000, 960},
        {kQuarters, 721, 960, 1000, 960},
        {kQuarters, 960, 960, 0, 480},
        {kQuarters, -900, -480, 480, 480},
        {kQuarters, 0x1'0000'0000 * 480 + 1, 0x1'0000'0000 * 480, -5, 480},
        {kQuarters & ~kQuantizeStarts, 719, 719, 100, 480},
        {kQuarters & ~kQuantizeDurations, 719, 480, 100, 100},
        {kQuarters & ~kQuantizeOn, 719, 719, 100, 100},
    };
    for (const auto& [flags, start, newStart, duration, newDuration] : cases)
    {
        CAPTURE(start);
        object->Quantize().SetQuantizeFlags(flags);
        RZLMidiEvent note{.kind = RZL_KIND_NOTE_ON, .start = start, .duration = duration};
        // With quantizing off the event stays as it is, and S_FALSE tells so.
        CHECK(object->Quantize().QuantizeEvent(note, RZL_KINDS_ALL) == (flags & kQuantizeOn ? S_OK : S_FALSE));
        CHECK(note.start == newStart);
        CHECK(note.duration == newDuration);
    }

    object->Quantize().SetQuantizeFlags(kQuarters);
    RZLMidiEvent meta{.kind = RZL_KIND_META, .start = 500, .length = 3};
    // The short kinds leave out the meta event, so this call must not touch it. The next one moves
    // 500 to 480 but keeps the length, which is no duration.
    CHECK(object->Quantize().QuantizeEvent(meta, RZL_KINDS_SHORT) == S_FALSE);
    CHECK(object->Quantize().QuantizeEvent(meta, RZL_KINDS_ALL) == S_OK);
    CHECK(meta.start == 480);
    CHECK(meta.length == 3);
}

TEST_CASE_FIXTURE(PluginFixture, "grids and note values")
{
    Open();
    // The index after the smallest value gives 0.
    const LONGLONG lengths[] = {1920, 960, 480, 320, 240, 160, 120, 80, 60, 40, 30, 0};
    for (DWORD index = 0; index < std::size(lengths); ++index)
        CHECK(object->Quantize().GetNoteValueLength(index) == lengths[index]);

    // The column is chosen by the bool: plain first, then triplet. A triplet step is two thirds of
    // the plain one, as 320 is of 480, but codes 0, 1 and 6 give the same step for both. Code 7
    // gives the whole note again.
    const LONG grids[][2] = {{1920, 1920}, {960, 960}, {480, 320}, {240, 160},
                             {120, 80},    {60, 40},   {30, 30},   {1920, 1920}};
    for (DWORD code = 0; code < std::size(grids); ++code)
    {
        for (const bool triplet : {false, true})
        {
            object->Quantize().SetQuantizeFlags(kQuantizeOn | kQuantizeDurations | code |
                                                (triplet ? kQuantizeTriplet : 0));
            // A duration of 0 is raised to one step, so the result is the grid's step itself.
            RZLMidiEvent note{.kind = RZL_KIND_NOTE_ON};
            object->Quantize().QuantizeEvent(note, RZL_KINDS_ALL);
            CHECK(note.duration == grids[code][triplet]);
        }
    }
}

TEST_CASE("the whole note follows the host's beat unit")
{
    BeatUnitHost host;
    ComPtr<CListEditorPlugin> object;
    REQUIRE(CListEditorPlugin::Create(object) == S_OK);
    REQUIRE(object->Attach(host.Identity(), nullptr, RZL_ATTACH_MIDI, 0, nullptr) == S_OK);
    // The unit runs from 0 to 6. It changes after each check without a new Attach, so the length
    // has to follow the host's present value.
    for (const LONGLONG whole : {7680, 3840, 1920, 240, 120, 60, 480})
    {
        CHECK(object->Quantize().GetNoteValueLength(0) == whole);
        ++host.beatUnit;
    }
}

TEST_CASE_FIXTURE(PluginFixture, "without a grid nothing is quantized")
{
    // On a grid of 480 this event would go to 0, so a start of 100 shows that nothing was written.
    const RZLItemKey block = host.AddTrack({Marked(100, 1)});
    object->Quantize().SetQuantizeFlags(kQuarters);
    SUBCASE("no resolution")
    {
        host.Fail(HostCall::GetResolution);
    }
    SUBCASE("no timing record")
    {
        host.Fail(HostCall::GetProperty);
    }
    // Opened after the failure is set: the list must still come up, and just the quantizing is
    // refused.
    Open();
    CHECK(object->Quantize().QuantizeEvents(RZL_KINDS_ALL) != S_OK);
    CHECK(host.EventsOf(block).at(0).start == 100);
}

TEST_CASE_FIXTURE(PluginFixture, "quantizing changes each event once, in one edit")
{
    const RZLItemKey block =
        host.AddTrack({Marked(100, 1), Marked(300, 2), SysexEvent(310, {0xF7}), Marked(700, 3), Marked(730, 4)});
    // Taken before any change, to compare with the song after the undo at the end.
    const std::vector<host::Event> before = host.EventsOf(block);
    Open();
    object->Quantize().SetQuantizeFlags(kQuarters);
    const auto starts = [&] {
        std::vector<LONGLONG> values;
        for (const host::Event& event : host.EventsOf(block))
            values.push_back(event.start);
        return values;
    };

    SUBCASE("all rows, while they shift")
    {
        // Draining inside each modification moves rows while the quantizer is still going through
        // them. The four notes must still be changed once each, from 100, 300, 700 and 730 to 0,
        // 480, 480 and 960, and the sysex event stays at 310.
        host.onCall = [&](HostCall call) {
            if (call == HostCall::ModifyItem)
                object->DrainNotifications(FALSE);
            return S_OK;
        };
        CHECK(object->Quantize().QuantizeEvents(RZL_KIND_NOTE_ON) == S_FALSE);
        CHECK(host.Calls(HostCall::ModifyItem) == 4);
        CHECK(starts() == std::vector<LONGLONG>{0, 310, 480, 480, 960});
    }
    SUBCASE("queued events")
    {
        OwnedEvent dropped;
        object->Events().GetEventAt(1, dropped);
        object->Edits().QueueEventModification(Rows()[1], dropped);
        // With true the queue is dropped without being written, so the event at 300 keeps its
        // start.
        CHECK(object->Quantize().QuantizeQueuedEvents(RZL_KINDS_ALL, true) == S_OK);
        // Row 0 is queued twice but counts as one modification, which makes two calls to the host.
        for (const int row : {0, 2, 0})
        {
            OwnedEvent event;
            object->Events().GetEventAt(row, event);
            object->Edits().QueueEventModification(Rows()[row], event);
        }
        CHECK(object->Quantize().QuantizeQueuedEvents(RZL_KINDS_ALL) == S_FALSE);
        // S_FALSE where the same call gave S_OK above: the run before it has emptied the queue.
        CHECK(object->Quantize().QuantizeQueuedEvents(RZL_KINDS_ALL, true) == S_FALSE);
        CHECK(host.Calls(HostCall::ModifyItem) == 2);
        CHECK(starts() == std::vector<LONGLONG>{0, 300, 480, 700, 730});
    }
    SUBCASE("a failure keeps what was done")
    {
        // Lets the first modification pass and fails the second. The event at 100 has gone to 0 by
        // then and stays there; the others are not moved.
        host.Fail(HostCall::ModifyItem, 1, 1);
        CHECK(object->Quantize().QuantizeEvents(RZL_KINDS_ALL) == E_FAIL);
        CHECK(starts() == std::vector<LONGLONG>{0, 300, 310, 700, 730});
    }
    // Runs after each subcase. One undo must bring back all events, also when the run stopped
    // half-way.
    CHECK(host.GetSong().UndoLabel() == L"Quantize MIDI events"s);
    host.Undo();
    CHECK(host.EventsOf(block) == before);
}
