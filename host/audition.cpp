// Sending an event at once, and ending its note from a thread-pool timer or before the next event.
#include "host/audition.h"

#include <algorithm>
#include <bit>
#include <new>
#include <utility>

namespace host
{

Audition::Audition(MidiDevices& devices) : m_devices(devices), m_timer(CreateThreadpoolTimer(OnTimer, this, nullptr))
{
    if (!m_timer)
        throw std::bad_alloc();
}

Audition::~Audition()
{
    EndNote();
    CloseThreadpoolTimer(m_timer);
}

void Audition::Play(const Event& event, Nanos length)
{
    EndNote();
    for (const Message& message : EncodeEvent(event))
        m_devices.Play(event.port, message);
    if (event.kind != RZL_KIND_NOTE_ON)
        return;
    m_port = event.port;
    m_off = EncodeNoteOff(event);
    auto fromNow = std::bit_cast<FILETIME>(-std::max<Nanos>(length, 1));
    SetThreadpoolTimer(m_timer, &fromNow, 0, 0);
}

void CALLBACK Audition::OnTimer(PTP_CALLBACK_INSTANCE, void* context, PTP_TIMER)
{
    static_cast<Audition*>(context)->SendOff();
}

// Afterwards the timer's thread is out of the way, so the members need no lock.
void Audition::EndNote()
{
    SetThreadpoolTimer(m_timer, nullptr, 0, 0);
    WaitForThreadpoolTimerCallbacks(m_timer, TRUE);
    SendOff();
}

void Audition::SendOff()
{
    if (!m_off.empty())
        m_devices.Play(m_port, std::exchange(m_off, {}));
}

}  // namespace host
