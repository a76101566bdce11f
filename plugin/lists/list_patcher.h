// Brings the track and event lists into line with the host's reports about tracks, blocks and events.
// Belongs to the editor's thread.
#pragma once

#include "plugin/lists/event_list.h"
#include "plugin/wire/notification.h"

namespace plugin
{

// What is left to do for a report that has just come in.
struct SinkVerdict
{
    HRESULT result;  // Unless it is queued.
    bool queue;
};

class ListPatcher
{
public:
    ListPatcher(TrackList& tracks, EventList& events) : m_tracks(tracks), m_events(events) {}

    // The verdict for a report that must not touch the lists now. Any thread may ask.
    static SinkVerdict Defer(const RZLNotification& report);

    // Applies removals and changes of key at once. `queueEmpty` says that no earlier report is waiting.
    SinkVerdict ApplyAtOnce(const RZLNotification& report, bool queueEmpty);

    // Replaying only notes what has to be read again; Finish reads it, once for any number of reports.
    HRESULT Replay(const RZLNotification& report);
    void Finish();

private:
    SinkVerdict ApplyEventAtOnce(const RZLNotification& report, bool queueEmpty);
    HRESULT ReplayEvent(const RZLNotification& report);
    HRESULT ReplayEventChange(const RZLNotification& report);
    HRESULT ReplayBlock(const RZLNotification& report);
    HRESULT ReplayTrack(const RZLNotification& report);
    HRESULT RemoveTrack(const RZLItemKey& key);
    bool Unlist(const RZLItemKey& key);
    HRESULT Relist(const RZLItemKey& key);

    TrackList& m_tracks;
    EventList& m_events;
    Arrivals m_toPlace;
    DWORD m_lastArrival = 0;
    bool m_tracksChanged = false;
    bool m_replaying = false;
};

}  // namespace plugin
