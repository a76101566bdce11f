// Changing the transport's state under its lock, waking the player, and telling the observer afterwards.
#include "host/transport.h"

#include <utility>

namespace host
{

TransportState Transport::State() const
{
    const std::scoped_lock lock(m_mutex);
    return m_state;
}

void Transport::SetFlags(RZLTransportFlags flags)
{
    // The lock is handed over, since ApplyFlags has to release it before it calls the observer.
    ApplyFlags(std::unique_lock(m_mutex), flags);
}

void Transport::SetLoop(Ticks start, Ticks end)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_state.loopStart = start;
        m_state.loopEnd = end;
    }
    m_observer.OnTransportChanged(false);
}

void Transport::SetCursor(Ticks cursor)
{
    std::unique_lock lock(m_mutex);
    // Also sets the place to which ApplyFlags returns the cursor on each start and stop.
    m_state.cursor = m_home = cursor;
    // Makes reports from the player's current run stale, so Advance cannot overwrite the new
    // cursor.
    ++m_state.run;
    const bool playing = m_state.IsPlaying();
    lock.unlock();
    if (playing)
        m_observer.OnTransportChanged(true);
    m_observer.OnCursorMoved(cursor);
}

void Transport::Advance(unsigned run, Ticks cursor)
{
    std::unique_lock lock(m_mutex);
    if (run != m_state.run)
        return;
    // A cursor that goes backwards within a run is taken as a loop's wrap: from 1900 to 480 counts
    // as a jump.
    const bool wrapped = cursor < std::exchange(m_state.cursor, cursor);
    lock.unlock();
    if (wrapped)
        m_observer.OnTransportChanged(true);
    m_observer.OnCursorMoved(cursor);
}

void Transport::Finish(unsigned run)
{
    std::unique_lock lock(m_mutex);
    const RZLTransportFlags flags = m_state.flags & ~RZL_TRANSPORT_PLAYING;
    // Moving the lock keeps the test of the run and the change of flags in one critical section.
    if (run == m_state.run)
        ApplyFlags(std::move(lock), flags);
}

std::optional<TransportState> Transport::WaitUntilPlaying(const std::stop_token& stop) const
{
    std::unique_lock lock(m_mutex);
    m_started.wait(lock, [&] { return m_state.IsPlaying() || stop.stop_requested(); });
    return stop.stop_requested() ? std::nullopt : std::optional(m_state);
}

void Transport::Wake() const
{
    // Without the lock, a stop requested between a waiter's test and its sleep could have its
    // notification lost.
    const std::scoped_lock lock(m_mutex);
    m_started.notify_all();
}

void Transport::ApplyFlags(std::unique_lock<std::mutex> lock, RZLTransportFlags flags)
{
    // Only a change of the play bit counts: going from playing to playing with loop gives false
    // and leaves the cursor and run alone.
    const bool switched = (std::exchange(m_state.flags, flags) ^ flags) & RZL_TRANSPORT_PLAYING;
    if (switched)
    {
        m_state.cursor = m_home;
        ++m_state.run;
    }
    const Ticks cursor = m_state.cursor;
    lock.unlock();
    m_started.notify_all();
    m_observer.OnTransportChanged(switched);
    if (switched)
        m_observer.OnCursorMoved(cursor);
}

}  // namespace host
