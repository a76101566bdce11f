// The player's thread: waiting for the transport, following the clock, and taking up a song that has changed.
#include "host/player.h"

#include <mmsystem.h>

#include <chrono>
#include <utility>

namespace host
{
namespace
{

using Clock = std::chrono::steady_clock;
using NanoDuration = std::chrono::duration<Nanos, std::ratio<1, 10'000'000>>;

constexpr UINT kStepMilliseconds = 1;
constexpr std::chrono::milliseconds kReportInterval{30};

}  // namespace

Player::Player(Host& host)
    : m_host(host), m_sequencer(host.Devices()), m_thread([this](std::stop_token stop) { Run(stop); })
{}

Player::~Player()
{
    m_thread.request_stop();
    m_host.GetTransport().Wake();
}

void Player::Run(std::stop_token stop)
{
    Transport& transport = m_host.GetTransport();
    while (const std::optional<TransportState> start = transport.WaitUntilPlaying(stop))
    {
        timeBeginPeriod(kStepMilliseconds);
        try
        {
            PlayRun(*start, stop);
        }
        catch (const std::bad_alloc&)
        {
            transport.Finish(start->run);  // The song itself is unharmed, and can still be saved.
        }
        m_sequencer.Silence();
        timeEndPeriod(kStepMilliseconds);
    }
}

void Player::PlayRun(const TransportState& start, const std::stop_token& stop)
{
    while (!CatchUpWithSong() && !stop.stop_requested())
        Sleep(kStepMilliseconds);
    m_sequencer.Seek(start.cursor);

    Transport& transport = m_host.GetTransport();
    const Clock::time_point began = Clock::now();
    NanoDuration played{};
    NanoDuration reported{};
    for (TransportState state = start; state.run == start.run && !stop.stop_requested(); state = transport.State())
    {
        CatchUpWithSong();
        const auto now = std::chrono::floor<NanoDuration>(Clock::now() - began);
        if (!m_sequencer.Advance((now - std::exchange(played, now)).count(), state))
            return transport.Finish(start.run);
        if (now - reported >= kReportInterval)
        {
            reported = now;
            transport.Advance(start.run, m_sequencer.Position());
        }
        Sleep(kStepMilliseconds);
    }
}

// Does not wait for a song that is in use: the music goes on from the old copy.
bool Player::CatchUpWithSong()
{
    const std::unique_lock lock(m_host.SongLock(), std::try_to_lock);
    if (lock && m_revision != m_host.GetSong().Revision())
    {
        m_sequencer.Load(m_host.GetSong());
        m_revision = m_host.GetSong().Revision();
    }
    return lock.owns_lock();
}

}  // namespace host
