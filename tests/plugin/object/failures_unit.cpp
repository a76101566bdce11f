// The plug-in object when a host call fails, and after it is detached.
#include "tests/plugin/fixture.h"

namespace
{

// Goes through everything that calls the host, whatever the results.
void UseEverything(PluginFixture& fixture)
{
    CListEditorPlugin& object = *fixture.object.Get();
    fixture.Activate();
    object.SelectTrackBlock(kAllTracks, kAllBlocks);

    wchar_t name[] = L"Strings";
    // Stays zero if the track cannot be inserted. The calls below are made with it all the same.
    RZLItemKey key{};
    object.Edits().InsertTrack(key, {.flags = RZL_TRACK_MIDI, .number = 9, .name = name});
    object.DrainNotifications(FALSE);
    object.Edits().InsertBlock(key, {.type = RZL_BLOCK_MIDI, .timeUnit = RZL_TIME_HOST});
    object.Edits().SetTrackInfoAt(0, {.flags = RZL_TRACK_SOLO}, RZL_FIELD_TRACK_FLAGS);
    object.DrainNotifications(FALSE);
    object.Tracks().GetTrackName(0, name);
    object.Tracks().GetBlockName(0, 0, name);

    OwnedEvent event;
    // The steps inside need an event that was really read. When either call fails they are left
    // out and the rest still runs.
    if (object.Events().GetEventKey(0, key) == S_OK && object.Host().ReadEvent(key, event) == S_OK)
    {
        // A failed conversion gives 0, so the edits that follow are still tried.
        event.start = object.Time().ToAbsolute(key, 700).value_or(0);
        object.Edits().ModifyEvent(key, event);
        object.Edits().QueueEventModification(key, event);
        object.Edits().InsertEventList(key, std::array<RZLMidiEvent, 1>{event}, IDS_UNDO_INSERT_EVENT);
        object.Ports().SendMidiEvent(event, true);
        object.DrainNotifications(FALSE);
    }
    object.Quantize().SetQuantizeFlags(kQuantizeOn | kQuantizeStarts);
    object.Quantize().QuantizeQueuedEvents(RZL_KINDS_ALL);
    object.Quantize().QuantizeEvents(RZL_KINDS_ALL);
    object.Edits().MarkEventForDeletion(1);
    object.Edits().DeleteMarkedEvents();
    object.Transport().SetLoopRegion(0, object.Time().TimeAt(2, 1, 0).value_or(0), true);
    fixture.host.NotifyOf(RZL_NOTIFY_PORTS);
    object.DrainNotifications(FALSE);
}

}  // namespace

TEST_CASE("whichever host call fails, no bracket stays open, nothing leaks and the rows recover")
{
    // With 1, a single call fails and later ones work again. With INT_MAX, every call from that
    // point on fails.
    for (const int times : {1, INT_MAX})
    {
        int after = 0;
        // Moves the failure one call further on each pass and stops after the first pass in which
        // nothing failed. If an undisturbed pass made 150 calls, that would be the one with
        // `after` at 150.
        for (bool failed = true; failed; ++after)
        {
            INFO("failing ", times, " calls after ", after);
            // Created before the fixture, so that it sees what the object allocates from the
            // start.
            const TaskMemoryWatch memory;
            PluginFixture fixture;
            TestHost& host = fixture.host;
            host.AddTrack({TextEvent(5, RZL_META_TEXT, "intro"), Marked(10, 1)}, {.name = L"Piano"});
            host.Fail(HostCall::Any, after, times);

            if (FAILED(fixture.Attach()))
            {
                CHECK(host.HeldReferences() == 0);
                // A host that goes on failing refuses to give the sink up, too.
                CHECK(host.NotifySinks().size() == (times == 1 ? 0 : host.Calls(HostCall::Unadvise)));
            }
            // Reached after a failed attach as well, so the object must bear being used without a
            // host.
            fixture.ConnectPage();
            UseEverything(fixture);
            CHECK(host.OpenBrackets() == 0);
            failed = host.Failures() > 0;

            host.StopFailing();
            const Keys rows = fixture.Rows();
            // Compares the rows that the plug-in reaches by itself, now that calls work, with
            // those of a full rebuild.
            fixture.object->RebuildLists(TRUE);
            CHECK(rows == fixture.Rows());

            fixture.page.Reset();
            // Reset gives the count of references that remain. The page is released first, so 0
            // shows that nothing else keeps the object alive.
            CHECK(fixture.object.Reset() == 0);
            CHECK(host.HeldReferences() == 0);
            CHECK(memory.LiveBlocks() == 0);
            CHECK(memory.DoubleFrees() == 0);
        }
        // Without this the test would pass if no failure ever took place, as the loop would end
        // after one pass.
        CHECK(after > 100);
    }
}

TEST_CASE_FIXTURE(PluginFixture, "detaching closes open brackets and leaves an object that is safe to use")
{
    host.AddTrack({Marked(10, 1)});
    Open();
    {
        const ReadBracket bracket(object->Host());
        object->Detach();
        // Checked while the bracket is still in scope. Its destructor runs afterwards, on an
        // object that has already been detached.
        CHECK(host.OpenBrackets() == 0);
    }
    host.ResetCalls();
    page->Deactivate();
    UseEverything(*this);
    // Nothing may reach the host once the object is detached, edits included.
    CHECK(host.Calls() == 0);
    CHECK(Rows().empty());

    Attach();
    // Attaching again reads the song anew. Mark 1 alone shows that the edits tried in between left
    // no event behind.
    CHECK(Marks() == std::vector{1});
}
