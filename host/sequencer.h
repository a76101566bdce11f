// Sending a song's messages to the output as time passes.
#pragma once

#include "host/midi_devices.h"
#include "host/timeline.h"
#include "host/transport.h"

#include <set>

namespace host
{

// Sends a song to the default output as it is told that time has passed. It has no clock and no thread.
class Sequencer
{
public:
    explicit Sequencer(MidiDevices& devices) : m_devices(devices) {}

    // Takes a copy of what there is to play, and keeps its place. While any track is solo, the others play no notes.
    void Load(const Song& song);

    // Goes to a time, and sends the programs and controllers that hold there.
    void Seek(Ticks time);

    // False when the song is over.
    bool Advance(Nanos elapsed, const TransportState& transport);

    // Ends what is sounding.
    void Silence();

    Ticks Position() const { return m_tempo.FromNanos(m_now).value_or(0); }

private:
    Nanos ClockTime(Ticks time) const;
    void MoveTo(Ticks time);
    void PlayBefore(Ticks time);
    void Play(const Message& message);
    void EndNotes();

    MidiDevices& m_devices;
    TempoMap m_tempo{Song::kDefaultResolution};
    Timeline m_timeline;
    Nanos m_now = 0;
    Ticks m_unplayed = 0;                             // The first tick whose messages have not been sent...
    std::size_t m_next = 0;                           // ...and the first of them.
    std::multiset<std::pair<BYTE, BYTE>> m_sounding;  // Channel and note.
    std::set<BYTE> m_pedalled;
};

}  // namespace host
