// The link to the host's transport, loop region and ports.
#include "tests/plugin/fixture.h"

// Checks the plug-in's view of the host's transport, loop region and ports against the state that
// the test host holds. Most steps change the host or make one of its calls fail, then call the
// plug-in and count the property writes or look at the host's state. Calls made before the list is
// opened show what happens without a host. The port tests change the host's lists behind the
// plug-in and expect it to follow.
TEST_CASE_FIXTURE(PluginFixture, "transport flags are changed one by one, and not at all when they cannot be read")
{
    const HostTransport& transport = object->Transport();
    // Nothing is attached yet, so there is no transport to change.
    CHECK(transport.SetTransportFlags(RZL_TRANSPORT_PLAYING) == S_FALSE);
    Open();
    // The extra bit 0x100 has to survive: setting one flag and clearing another ends at 0x101,
    // with the loop bit gone and the rest kept.
    host.GetTransport().SetFlags(0x100 | RZL_TRANSPORT_LOOP);
    CHECK(transport.QueryTransport() == S_OK);
    CHECK(transport.SetTransportFlags(RZL_TRANSPORT_PLAYING) == S_OK);
    CHECK(transport.IsPlaying());
    CHECK(transport.ClearTransportFlags(RZL_TRANSPORT_LOOP) == S_OK);
    CHECK(host.GetTransport().State().flags == 0x101);

    host.ResetCalls();
    // Flags are changed by reading them and writing them back. Without the reading, a write would
    // wipe out the other bits, so none may follow.
    host.Fail(HostCall::GetProperty);
    CHECK(transport.SetTransportFlags(RZL_TRANSPORT_LOOP) == E_FAIL);
    CHECK(transport.ClearTransportFlags(RZL_TRANSPORT_LOOP) == E_FAIL);
    // One reading passes and the next fails. With -1 for both start and length there is no region
    // to write, so no write happens at all.
    host.Fail(HostCall::GetProperty, 1);
    CHECK(transport.SetLoopRegion(-1, -1, true) == E_FAIL);
    CHECK(host.Calls(HostCall::SetProperty) == 0);

    // The region is written; the flags, which could not be read, are not.
    host.Fail(HostCall::GetProperty, 1);
    CHECK(transport.SetLoopRegion(200, 50, true) == E_FAIL);
    CHECK(host.Calls(HostCall::SetProperty) == 1);
    // The end is the start plus the length, 200 + 50.
    CHECK(host.GetTransport().State().loopEnd == 250);
    CHECK(host.GetTransport().State().flags == 0x101);
}

TEST_CASE_FIXTURE(PluginFixture, "the loop region is written only where it differs")
{
    Open();
    // Each case begins with a loop from 100 to 400, switched off. -1 keeps the present value: with
    // start 200 the end stays at 400, which leaves 200. Region and flag are written separately, so
    // {-1, 50, true} takes two writes and {100, 300, false} none. A start of 500 lies past the
    // end, so the length read back is 500.
    const struct
    {
        LONGLONG start, length;
        bool on;
        int writes;
        LONGLONG newStart, newLength;
    } cases[] = {{-1, -1, true, 1, 100, 300}, {100, 300, false, 0, 100, 300}, {200, -1, false, 1, 200, 200},
                 {-1, 50, true, 2, 100, 50},  {0, 300, false, 1, 0, 300},     {500, -1, false, 1, 500, 500}};
    for (const auto& [start, length, on, writes, newStart, newLength] : cases)
    {
        CAPTURE(start);
        host.GetTransport().SetFlags(0);
        host.GetTransport().SetLoop(100, 400);
        host.ResetCalls();
        CHECK(object->Transport().SetLoopRegion(start, length, on) == S_OK);
        CHECK(host.Calls(HostCall::SetProperty) == writes);
        LONGLONG readStart, readLength;
        // The region is read in both cases; the result tells whether the loop is on.
        CHECK(object->Transport().GetLoopRegion(readStart, readLength) == (on ? S_OK : S_FALSE));
        CHECK(readStart == newStart);
        CHECK(readLength == newLength);
    }
    // One that ends before it starts is as long as its start.
    host.GetTransport().SetLoop(300, 100);
    LONGLONG start, length;
    object->Transport().GetLoopRegion(start, length);
    CHECK(length == 300);

    host.Fail(HostCall::SetProperty);
    CHECK(object->Transport().SetLoopRegion(0, 10, false) == E_FAIL);
}

TEST_CASE_FIXTURE(PluginFixture, "a selected port stays selected by its GUID")
{
    // -1 stands for no port, as nothing has been read from the host yet.
    CHECK(object->GetPortId(RZLPortKind::Output) == -1);
    Open();
    CHECK(object->GetPortId(RZLPortKind::Output) == 1);
    CHECK(object->GetPortId(RZLPortKind::Input) == 11);
    object->SetPortId(RZLPortKind::Output, 2);
    object->SetPortId(RZLPortKind::Input, 12);

    // The selected output gets a new id, and the selection follows it to 7. The selected input
    // disappears, so the choice falls back to 11.
    host.outputs[1].id = 7;
    host.inputs.pop_back();
    SUBCASE("same thread")
    {
        host.NotifyOf(RZL_NOTIFY_PORTS);
    }
    SUBCASE("second thread, while the page is closed")
    {
        // With the page closed and the notice coming from another thread, the change has to be
        // picked up no later than when the page is opened again.
        page->Deactivate();
        host.SetDelivery(Delivery::SecondThread);
        host.NotifyOf(RZL_NOTIFY_PORTS);
        host.Deliver();
        Activate();
    }
    CHECK(object->GetPortId(RZLPortKind::Output) == 7);
    CHECK(object->GetPortId(RZLPortKind::Input) == 11);
    CHECK(object->Ports().Outputs().FindPortById(7)->name == L"Sampler"sv);

    CHECK(!object->Ports().HasNoMidiOutput());
    host.outputs.clear();
    object->Ports().Reload();
    CHECK(object->Ports().HasNoMidiOutput());
    // With no outputs left, the old selection must go too.
    CHECK(!object->Ports().Outputs().HasSelection());
}

TEST_CASE_FIXTURE(PluginFixture, "an event without a port is played on the selected one")
{
    RZLMidiEvent event{.kind = RZL_KIND_CONTROL_CHANGE, .context = 5, .timeUnit = RZL_TIME_HOST};
    // There is no host yet, so nothing can be played.
    CHECK(object->Ports().SendMidiEvent(event, true) == S_FALSE);
    // Ports without an output to play them on.
    REQUIRE(object->Attach(host.Identity(), nullptr, RZL_ATTACH_MIDI, 0, nullptr) == S_OK);
    CHECK(object->Ports().HasNoMidiOutput());
    CHECK(object->Ports().SendMidiEvent(event, true) == S_FALSE);
    Open();
    object->SetPortId(RZLPortKind::Output, 2);
    CHECK(object->Ports().SendMidiEvent(event, true) == S_OK);
    // A port of the event's own wins over the selected one.
    event.port = 1;
    CHECK(object->Ports().SendMidiEvent(event, true) == S_OK);
    REQUIRE(host.auditioned.size() == 2);
    CHECK(host.auditioned[0].port == 2);
    // The context of 5 was not passed on to the host.
    CHECK(host.auditioned[0].context == 0);
    CHECK(host.auditioned[1].port == 1);
}
