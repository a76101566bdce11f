// Sounding single events, as the plug-in asks to hear them.
#pragma once

#include "host/midi_devices.h"

namespace host
{

// Plays single events at once. One note sounds at a time: it ends after its length, or with the next event.
class Audition
{
public:
    explicit Audition(MidiDevices& devices);
    ~Audition();
    Audition(const Audition&) = delete;
    Audition& operator=(const Audition&) = delete;

    void Play(const Event& event, Nanos length);

private:
    static void CALLBACK OnTimer(PTP_CALLBACK_INSTANCE, void* context, PTP_TIMER);
    void EndNote();
    void SendOff();

    MidiDevices& m_devices;
    PTP_TIMER m_timer;
    LONG m_port = 0;
    Message m_off;  // Empty while nothing sounds.
};

}  // namespace host
