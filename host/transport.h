// The transport's state, and the object that changes it and wakes the player.
#pragma once

#include "host/items.h"
#include "plugin/wire/host.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>

namespace host
{

struct TransportState
{
    RZLTransportFlags flags = 0;
    Ticks loopStart = 0;
    Ticks loopEnd = 0;
    Ticks cursor = 0;
    unsigned run = 0;  // Differs whenever playback has to start afresh from the cursor, or to stop.

    bool IsPlaying() const { return flags & RZL_TRANSPORT_PLAYING; }
    bool IsLooping() const { return flags & RZL_TRANSPORT_LOOP && loopStart < loopEnd; }
};

// The play switch, the loop and the cursor, for any thread. Stopping returns the cursor to where it was last put.
class Transport
{
public:
    // Called on the thread that made the change, with no lock held.
    struct Observer
    {
        virtual void OnTransportChanged(bool jumped) = 0;
        virtual void OnCursorMoved(Ticks cursor) = 0;

    protected:
        ~Observer() = default;
    };

    explicit Transport(Observer& observer) : m_observer(observer) {}

    TransportState State() const;
    void SetFlags(RZLTransportFlags flags);
    void SetLoop(Ticks start, Ticks end);
    void SetCursor(Ticks cursor);

    // For the player. Both do nothing once the run it is playing has been overtaken.
    void Advance(unsigned run, Ticks cursor);
    void Finish(unsigned run);

    // Nothing once a stop is requested; whoever requests it calls Wake afterwards. The standard wait that wakes by
    // itself needs a stop_callback, whose destructor can hang in GCC 12 when it meets the request.
    std::optional<TransportState> WaitUntilPlaying(const std::stop_token& stop) const;
    void Wake() const;

private:
    void ApplyFlags(std::unique_lock<std::mutex> lock, RZLTransportFlags flags);

    Observer& m_observer;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_started;
    TransportState m_state;
    Ticks m_home = 0;
};

}  // namespace host
