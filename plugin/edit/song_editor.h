// Changes to the song. Each is one labelled, undoable edit of the host; put a HostEdit around several to join them.
// Records and their long data and names stay the caller's. A row or index out of range answers S_FALSE.
#pragma once

#include "plugin/edit/pending_edits.h"
#include "plugin/lists/event_list.h"
#include "resources/strings/edits.h"

namespace plugin
{

class SongEditor
{
public:
    SongEditor(HostLink& host, TrackList& tracks, EventList& events, PendingEdits& pending)
        : m_host(host), m_tracks(tracks), m_events(events), m_pending(pending)
    {}

    HRESULT ModifyEvent(const RZLItemKey& key, const RZLMidiEvent& event, DWORD fields = RZL_FIELD_ALL);
    HRESULT ModifyEventAt(int row, const RZLMidiEvent& event, DWORD fields = RZL_FIELD_ALL);
    HRESULT SetTrackInfoAt(int trackIndex, const RZLTrackInfo& info, DWORD fields, UINT labelId = IDS_UNDO_EDIT_TRACK);

    // The key comes in naming the parent and goes out naming the new item.
    HRESULT InsertEvent(RZLItemKey& key, const RZLMidiEvent& event);
    HRESULT InsertBlock(RZLItemKey& key, const RZLBlockInfo& block);
    // A track with a first block, which holds the track's name as an event if it has one.
    HRESULT InsertTrack(RZLItemKey& key, const RZLTrackInfo& track);
    // Stops at the first event that the host refuses and answers that failure, but keeps those before it.
    // S_FALSE for no events.
    HRESULT InsertEventList(const RZLItemKey& block, std::span<const RZLMidiEvent> events, UINT labelId);

    // For Quantizer::QuantizeQueuedEvents.
    HRESULT QueueEventModification(const RZLItemKey& key, const RZLMidiEvent& event, DWORD fields = RZL_FIELD_ALL);
    HRESULT GetModificationAt(int index, RZLItemKey& key, OwnedEvent& event) const;

    // A row may be marked more than once.
    HRESULT MarkEventForDeletion(int row);
    // Stops at a failure and keeps the deletions before it. The marks are always dropped; S_FALSE without any.
    HRESULT DeleteMarkedEvents(bool discard = false);
    // The same for events that are named by their keys, each once.
    HRESULT DeleteEvents(std::span<const RZLItemKey> keys);

private:
    HRESULT Modify(UINT labelId, const RZLItemKey& key, RZLItemLevel level, const void* record, DWORD fields);
    HRESULT Insert(UINT labelId, RZLItemKey& key, RZLItemLevel level, const void* record);

    HostLink& m_host;
    TrackList& m_tracks;
    EventList& m_events;
    PendingEdits& m_pending;
};

}  // namespace plugin
