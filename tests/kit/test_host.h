// The real host, whose gate counts its calls and makes them fail, and which chooses how its notifications arrive.
//
//     TestHost host;
//     host.AddTrack({TempoEvent(0, 500'000)});
//     const RZLItemKey block = host.AddTrack({NoteEvent(0, 60, 480), ControlEvent(480, 7, 100)});
//     host::PluginObject plugin;
//     plugin.Open(PluginModule(), host);
//
// Nothing plays it: the transport's cursor moves only when a test or the plug-in moves it.
#pragma once

#include "host/plugin_object.h"
#include "tests/kit/test_devices.h"

#include <climits>
#include <deque>
#include <thread>

using host::ControlEvent;
using host::MetaEvent;
using host::NoteEvent;
using host::ShortEvent;
using host::SysexEvent;
using host::TempoEvent;
using host::TextEvent;
using host::TimeSignatureEvent;

// The program itself where the module is linked in, else the DLL.
HMODULE PluginModule();

using host::HostCall;

enum class Delivery
{
    AtOnce,        // On the thread that makes the change.
    Held,          // On the thread that calls Deliver.
    SecondThread,  // As soon as that thread gets the song's lock, which it holds meanwhile.
};

class TestHost : public TestDevices, public host::Host
{
public:
    explicit TestHost(host::Song song = host::Song());
    ~TestHost() override { EndSecondThread(); }

    // Building songs. Tracks are numbered from 1 unless they bring a number. Within Edit, these can be undone.
    // AddTrack adds a track with one block at 0; like AddBlock, it returns the key of the block.
    RZLItemKey AddTrack(const std::vector<host::Event>& events = {}, host::Track track = {});
    RZLItemKey AddBlock(RZLHandle track, host::Ticks start, const std::vector<host::Event>& events = {});
    RZLItemKey AddEvent(const RZLItemKey& block, const host::Event& event);

    // Changes the song as the application would: under the lock, as one step of the history.
    void Edit(const std::function<void(host::Song&)>& change);
    bool Undo();
    bool Redo();

    const host::Event& EventAt(const RZLItemKey& key);  // Throws when there is none.
    std::vector<host::Event> EventsOf(const RZLItemKey& block);

    int Calls(HostCall call = HostCall::Any) const { return m_calls[static_cast<int>(call)]; }
    void ResetCalls();

    // Lets `after` such calls through, then fails `times` of them with E_FAIL. Replaces any earlier order.
    void Fail(HostCall call, int after = 0, int times = INT_MAX);
    void StopFailing() { Fail(HostCall::Any, 0, 0); }
    int Failures() const { return m_failures; }  // Since Fail.

    // Runs before each call; a failure that it returns is the call's result.
    std::function<HRESULT(HostCall call)> onCall;

    // What has been sent for auditioning, without its long data.
    std::vector<RZLMidiEvent> auditioned;

    void SetDelivery(Delivery delivery);
    void Deliver();  // Returns when every notification so far has reached the sinks.
    void Notify(const RZLNotification& notification) override;
    void NotifyOf(REFGUID id, DWORD flags = 0);

    std::vector<host::Ref<IRZLNotifySink>> NotifySinks() const { return m_notifyPoint.Sinks(); }
    std::vector<host::Ref<IRZLPositionSink>> PositionSinks() const { return m_positionPoint.Sinks(); }

    // References held on the host and its connection points; 0 once a plug-in has detached.
    LONG HeldReferences() const;

    // Adds what it has played to `auditioned`.
    STDMETHODIMP Send(const RZLMidiEvent* event, BOOL immediate) override;

private:
    HRESULT Admit(HostCall call) override;
    void DeliverOldest(std::unique_lock<std::mutex>& lock);
    void RunSecondThread(std::stop_token stop);
    void EndSecondThread();

    std::atomic<int> m_calls[host::kHostCallCount]{};
    HostCall m_failing = HostCall::Any;
    std::atomic<int> m_callsBeforeFailure = 0;
    int m_failuresWanted = 0;
    std::atomic<int> m_failures = 0;

    Delivery m_delivery = Delivery::AtOnce;
    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<RZLNotification> m_queue;  // The oldest stays here while it is being delivered.
    std::jthread m_secondThread;
};
