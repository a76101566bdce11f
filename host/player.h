// The host's playback: a thread that drives the sequencer as the transport says.
#pragma once

#include "host/host.h"
#include "host/sequencer.h"

#include <thread>

namespace host
{

// The thread that plays a host's song while its transport says so, and moves the cursor.
class Player
{
public:
    explicit Player(Host& host);
    ~Player();

private:
    void Run(std::stop_token stop);
    void PlayRun(const TransportState& start, const std::stop_token& stop);
    bool CatchUpWithSong();

    Host& m_host;
    Sequencer m_sequencer;
    std::optional<unsigned> m_revision;  // Of the song that the sequencer holds.
    std::jthread m_thread;
};

}  // namespace host
