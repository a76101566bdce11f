// Loading the messages, seeking with the controllers that hold there, playing in time, and ending the notes.
#include "host/sequencer.h"

#include <algorithm>
#include <ranges>

namespace host
{
namespace
{

// Walks a time-ordered list of messages with a cursor and sends those that fall due as the caller
// reports elapsed time. MoveTo sets the clock, the first unsent tick and the cursor together;
// PlayBefore moves the cursor on. Messages go out through Play, which tracks sounding notes and
// held pedals so that EndNotes and Silence can release them. A note-on with velocity 0 counts as
// an off.
bool IsNoteOn(const Message& message)
{
    return (message[0] & kCommandMask) == kNoteOn && message[2] != 0;
}

bool IsNoteOnOrOff(const Message& message)
{
    return (message[0] & kCommandMask) == kNoteOn || (message[0] & kCommandMask) == kNoteOff;
}

// These mean something only in sequence.
bool IsParameterController(BYTE controller)
{
    return controller == kDataMsb || controller == kDataLsb || (controller >= kDataIncrement && controller <= kRpnMsb);
}

// The messages that still have an effect after all of these, last first.
std::vector<const Message*> LastingMessages(std::span<const TimedMessage> played)
{
    std::vector<const Message*> lasting;
    std::set<std::pair<BYTE, BYTE>> settled;
    for (const TimedMessage& timed : std::views::reverse(played))
    {
        const Message& message = timed.message;
        // Statuses below control change are notes and key pressure, which leave nothing to
        // restore.
        if (!IsChannelStatus(message[0]) || message[0] < kControlChange)
            continue;
        const BYTE controller = (message[0] & kCommandMask) == kControlChange ? message[1] : 0;
        // Reading backwards, the first message seen for a status and controller wins: of volume
        // 100 and then 80 on one channel, only 80 is kept. Parameter controllers skip the set, so
        // all of them stay.
        if (IsParameterController(controller) || settled.insert({message[0], controller}).second)
            lasting.push_back(&message);
    }
    return lasting;
}

}  // namespace

void Sequencer::Load(const Song& song)
{
    const std::vector<RZLItemKey> tracks = song.Children(kRoot);
    std::set<RZLHandle> soloists;
    for (const RZLItemKey& key : tracks)
    {
        if (song.Find<Track>(key)->flags & RZL_TRACK_SOLO)
            soloists.insert(key.track);
    }
    m_timeline = Render(song, tracks);
    // Only notes are dropped, so the other tracks' controllers and programs still go out.
    std::erase_if(m_timeline.messages, [&](const TimedMessage& timed) {
        return !soloists.empty() && !soloists.contains(timed.track) && IsNoteOnOrOff(timed.message);
    });
    m_tempo = song.Tempo();
    EndNotes();  // Their offs may be gone.
    // The place is kept in ticks and must be converted after the new tempo map is in.
    MoveTo(m_unplayed);
}

void Sequencer::Seek(Ticks time)
{
    // Silence comes first, because the messages sent below may press a pedal again.
    Silence();
    MoveTo(time);
    // Messages exactly at the target time are left for the next PlayBefore.
    const std::vector<const Message*> lasting = LastingMessages(std::span(m_timeline.messages).first(m_next));
    for (const Message* message : std::views::reverse(lasting))
        Play(*message);
}

bool Sequencer::Advance(Nanos elapsed, const TransportState& transport)
{
    const Nanos loopEnd = ClockTime(transport.loopEnd);
    const Nanos loopLength = loopEnd - ClockTime(transport.loopStart);
    const bool looping = transport.IsLooping() && loopLength > 0;
    if (looping && m_now + elapsed >= loopEnd)
    {
        // Keeps what runs past the loop end, less whole rounds. With a loop from 1000 to 5000, the
        // clock at 4900 and 4350 elapsed, 4250 is left over and 250 remains, so the clock ends at
        // 1250. Must be worked out before Seek moves the clock.
        elapsed = (elapsed - std::max<Nanos>(loopEnd - m_now, 0)) % loopLength;
        PlayBefore(transport.loopEnd);
        Seek(transport.loopStart);
    }
    m_now += elapsed;
    // The bound is exclusive, so the added 1 takes in the current tick.
    PlayBefore(Position() + 1);
    return looping || m_unplayed <= m_timeline.end;
}

void Sequencer::Silence()
{
    EndNotes();
    // Play removes the channel from the set when it sends the 0, which ends the loop.
    while (!m_pedalled.empty())
        Play({LOBYTE(kControlChange | *m_pedalled.begin()), kDamperPedal, 0});
}

Nanos Sequencer::ClockTime(Ticks time) const
{
    return m_tempo.ToNanos(time).value_or(0);
}

void Sequencer::MoveTo(Ticks time)
{
    m_now = ClockTime(time);
    m_unplayed = time;
    m_next = std::ranges::lower_bound(m_timeline.messages, time, {}, &TimedMessage::time) - m_timeline.messages.begin();
}

void Sequencer::PlayBefore(Ticks time)
{
    for (; m_next < m_timeline.messages.size() && m_timeline.messages[m_next].time < time; ++m_next)
        Play(m_timeline.messages[m_next].message);
    m_unplayed = std::max(m_unplayed, time);
}

void Sequencer::Play(const Message& message)
{
    const BYTE channel = message[0] & kChannelMask;
    if (IsNoteOn(message))
    {
        // A note struck twice is counted twice and needs two offs.
        m_sounding.insert({channel, message[1]});
    }
    else if (IsNoteOnOrOff(message))
    {
        // An off without a counted note-on is not sent, such as one whose note began before the
        // place sought.
        if (!m_sounding.extract({channel, message[1]}))
            return;
    }
    else if ((message[0] & kCommandMask) == kControlChange && message[1] == kDamperPedal)
    {
        if (message[2] != 0)
            m_pedalled.insert(channel);
        else
            m_pedalled.erase(channel);
    }
    m_devices.Play(MidiDevices::kDefaultOutput, message);
}

void Sequencer::EndNotes()
{
    while (!m_sounding.empty())
    {
        // Copied rather than referenced, since Play erases this entry.
        const auto [channel, note] = *m_sounding.begin();
        Play({LOBYTE(kNoteOff | channel), note, 0});
    }
}

}  // namespace host
