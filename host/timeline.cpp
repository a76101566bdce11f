// Rendering events as messages with their offs, in order, so that a moved note is not cut short by another's off.
#include "host/timeline.h"

#include <algorithm>
#include <set>

namespace host
{
namespace
{

using Stroke = std::tuple<Ticks, int, int>;  // Time, channel, note.

// Takes the channel from the status byte and the note from the first data byte, which a note-on
// and a note-off share, so the two give equal keys at one time and pitch.
Stroke StrokeOf(const TimedMessage& timed)
{
    return {timed.time, timed.message[0] & kChannelMask, timed.message[1]};
}

class Renderer
{
public:
    // Offs of positive length are held back until Finish, because the note they collide with may
    // be added later.
    void Add(RZLHandle track, Ticks time, const Event& event)
    {
        for (Message& message : EncodeEvent(event))
            m_messages.push_back({time, event.order, track, std::move(message)});
        if (event.kind != RZL_KIND_NOTE_ON || event.spelling.offIsMissing)
            return;
        // back() is this note's own last message, so EncodeEvent must yield at least one for a
        // note-on.
        if (event.spelling.offOrder == 0)
            m_editedStrokes.insert(StrokeOf(m_messages.back()));
        // Without a positive length the off shares the on's time. The larger order keeps it from
        // sorting first: orders 7 and 0 give 7, and the stable sort leaves the on, pushed earlier,
        // in front.
        if (event.duration > 0)
            m_laterOffs.push_back({time + event.duration, event.spelling.offOrder, track, EncodeNoteOff(event)});
        else
            m_messages.push_back({time, std::max(event.order, event.spelling.offOrder), track, EncodeNoteOff(event)});
    }

    // Call once, after the last Add, since it moves the messages out.
    std::vector<TimedMessage> Finish()
    {
        for (TimedMessage& off : m_laterOffs)
        {
            // A note that was moved to where another of its pitch ends must not be cut short by that one's off.
            if (m_editedStrokes.contains(StrokeOf(off)))
                off.order = 0;
            m_messages.push_back(std::move(off));
        }
        std::ranges::stable_sort(m_messages, {},
                                 [](const TimedMessage& timed) { return std::pair(timed.time, timed.order); });
        return std::move(m_messages);
    }

private:
    std::vector<TimedMessage> m_messages;
    std::vector<TimedMessage> m_laterOffs;
    std::set<Stroke> m_editedStrokes;
};

}  // namespace

Timeline Render(const Song& song, std::span<const RZLItemKey> tracks)
{
    Renderer renderer;
    Timeline timeline;
    for (const RZLItemKey& trackKey : tracks)
    {
        const Track& track = *song.Find<Track>(trackKey);
        timeline.end = std::max(timeline.end, track.end);
        for (const RZLItemKey& blockKey : song.Children(trackKey))
        {
            const Ticks blockStart = song.Find<Block>(blockKey)->start;
            for (const RZLItemKey& key : song.Children(blockKey))
            {
                // A copy, so that the track's channel can replace the event's without touching the
                // song.
                Event event = *song.Find<Event>(key);
                if (track.channel != RZL_NO_CHANNEL)
                    event.channel = track.channel;
                // A sum of -50 becomes 0, and the note's length then counts from 0.
                renderer.Add(key.track, std::max<Ticks>(blockStart + event.start, 0), event);
            }
        }
    }
    timeline.messages = renderer.Finish();
    // Offs can outlast their track; after the sort, back() has the latest time.
    if (!timeline.messages.empty())
        timeline.end = std::max(timeline.end, timeline.messages.back().time);
    return timeline;
}

}  // namespace host
