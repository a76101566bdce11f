// A host for the tests: a song built in place, edited, undone and read back.
#include "tests/kit/test_host.h"

#include <stdexcept>

// Gives tests a host whose song they can change and whose calls they can count or fail. Changes
// are made under the song's lock; Admit judges each call; Notify passes a notification on at once
// or queues it for Deliver or the second thread. The queue's lock is never held while the sinks
// are called. The module is looked up once and stays loaded for the whole run.
HMODULE PluginModule()
{
    const HMODULE program = GetModuleHandleW(nullptr);
    static const HMODULE module =
        GetProcAddress(program, "VqRZLPlug_CreateRZLObject") ? program : LoadLibraryW(L"listeditor.dll");
    return module;
}

TestHost::TestHost(host::Song song) : Host(std::move(song), *this) {}

RZLItemKey TestHost::AddTrack(const std::vector<host::Event>& events, host::Track track)
{
    const std::scoped_lock lock(SongLock());
    if (track.number == 0)
    {
        const auto* last = GetSong().Find<host::Track>(GetSong().Items().Last(host::kRoot));
        // After tracks 1 and 5 the next is 6; an empty song starts at 1.
        track.number = last ? last->number + 1 : 1;
    }
    // AddBlock takes the song's lock again on this thread, so that lock has to be recursive.
    return AddBlock(GetSong().Insert(host::kRoot, track).track, 0, events);
}

RZLItemKey TestHost::AddBlock(RZLHandle track, host::Ticks start, const std::vector<host::Event>& events)
{
    const std::scoped_lock lock(SongLock());
    const RZLItemKey block = GetSong().Insert({track}, host::Block{start});
    for (const host::Event& event : events)
        GetSong().Insert(block, event);
    return block;
}

RZLItemKey TestHost::AddEvent(const RZLItemKey& block, const host::Event& event)
{
    const std::scoped_lock lock(SongLock());
    return GetSong().Insert(block, event);
}

void TestHost::Edit(const std::function<void(host::Song&)>& change)
{
    const std::scoped_lock lock(SongLock());
    GetSong().BeginEdit(L"Host Edit");
    change(GetSong());
    GetSong().EndEdit(true);
}

bool TestHost::Undo()
{
    const std::scoped_lock lock(SongLock());
    return GetSong().Undo();
}

bool TestHost::Redo()
{
    const std::scoped_lock lock(SongLock());
    return GetSong().Redo();
}

const host::Event& TestHost::EventAt(const RZLItemKey& key)
{
    const auto* event = GetSong().Find<host::Event>(key);
    if (!event)
        throw std::out_of_range("the song has no such event");
    return *event;
}

std::vector<host::Event> TestHost::EventsOf(const RZLItemKey& block)
{
    std::vector<host::Event> events;
    for (const RZLItemKey& key : GetSong().Children(block))
        events.push_back(EventAt(key));
    return events;
}

void TestHost::ResetCalls()
{
    for (std::atomic<int>& count : m_calls)
        count = 0;
}

void TestHost::Fail(HostCall call, int after, int times)
{
    m_failing = call;
    m_callsBeforeFailure = after;
    m_failuresWanted = times;
    m_failures = 0;
}

HRESULT TestHost::Admit(HostCall call)
{
    ++m_calls[static_cast<int>(HostCall::Any)];
    // Each call counts twice, under its own kind and under Any, which therefore holds the total.
    ++m_calls[static_cast<int>(call)];
    // The countdown moves only for calls that match while failures are still wanted. After
    // Fail(call, 2, 1) it goes 1, 0, -1: the third call fails, and the fourth passes.
    if (m_failures < m_failuresWanted && (m_failing == call || m_failing == HostCall::Any) &&
        --m_callsBeforeFailure < 0)
    {
        ++m_failures;
        return E_FAIL;
    }
    return onCall ? onCall(call) : S_OK;
}

void TestHost::SetDelivery(Delivery delivery)
{
    // What is queued is delivered in the old way before the mode changes.
    Deliver();
    m_delivery = delivery;
    EndSecondThread();
    if (delivery == Delivery::SecondThread)
        m_secondThread = std::jthread([this](std::stop_token stop) { RunSecondThread(stop); });
}

void TestHost::Deliver()
{
    std::unique_lock lock(m_queueMutex);
    // With a second thread the loop is skipped and the wait below lasts until that thread has
    // emptied the queue. The caller must not hold the song's lock then, as the thread needs it to
    // deliver.
    while (m_delivery == Delivery::Held && !m_queue.empty())
        DeliverOldest(lock);
    m_queueChanged.wait(lock, [this] { return m_queue.empty(); });
}

void TestHost::Notify(const RZLNotification& notification)
{
    if (m_delivery == Delivery::AtOnce)
        return Host::Notify(notification);
    const std::scoped_lock lock(m_queueMutex);
    m_queue.push_back(notification);
    m_queueChanged.notify_all();
}

void TestHost::NotifyOf(REFGUID id, DWORD flags)
{
    Notify({.id = id, .flags = flags});
}

void TestHost::DeliverOldest(std::unique_lock<std::mutex>& lock)
{
    const RZLNotification oldest = m_queue.front();
    // A sink may cause another notification, and Notify would then lock this mutex a second time.
    // New entries go to the back, so the front is still the one to remove afterwards.
    lock.unlock();
    {
        const std::scoped_lock songLock(SongLock());
        Host::Notify(oldest);
    }
    lock.lock();
    // Removed only after delivery, so that an empty queue means that nothing is still under way.
    m_queue.pop_front();
    if (m_queue.empty())
        m_queueChanged.notify_all();
}

void TestHost::RunSecondThread(std::stop_token stop)
{
    std::unique_lock lock(m_queueMutex);
    // A stop request does not drop what is queued; the thread ends once the queue is empty.
    while (!m_queue.empty() || !stop.stop_requested())
    {
        if (m_queue.empty())
            m_queueChanged.wait(lock);
        else
            DeliverOldest(lock);
    }
}

// Woken by hand, for the reason given at Transport::WaitUntilPlaying.
void TestHost::EndSecondThread()
{
    {
        const std::scoped_lock lock(m_queueMutex);
        // Under the mutex, the request cannot fall between the thread's test and its wait, where
        // the wake-up would be lost.
        m_secondThread.request_stop();
        m_queueChanged.notify_all();
    }
    // The assignment joins the old thread. The mutex has to be free by now, as the thread needs it
    // to finish.
    m_secondThread = {};
}

LONG TestHost::HeldReferences() const
{
    return References() + m_notifyPoint.References() + m_positionPoint.References();
}

HRESULT TestHost::Send(const RZLMidiEvent* event, BOOL immediate)
{
    // A call that fails is not recorded.
    RETURN_ON_FAILURE(Host::Send(event, immediate));
    auditioned.push_back(*event);
    // The copy would otherwise keep a pointer to data that belongs to the caller.
    if (event->kind & RZL_KINDS_WITH_DATA)
        auditioned.back().longData = nullptr;
    return S_OK;
}
