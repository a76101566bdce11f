// Each change as one labelled edit of events, blocks and tracks, and the queued modifications and deletions.
#include "plugin/edit/song_editor.h"

#include "plugin/text/event_parse.h"
#include "support/kit/result.h"
#include "support/language/language.h"
#include "support/locale/format.h"

namespace plugin
{
namespace
{

// S_FALSE for a track without a name, and for one that the song's code page cannot hold: the track's record has the
// name all the same, and a name event would have another.
HRESULT MakeTrackNameEvent(const RZLTrackInfo& track, OwnedEvent& event)
{
    event.kind = RZL_KIND_META;
    event.port = track.port;
    event.channel = track.channel;
    event.timeUnit = RZL_TIME_HOST;
    const HRESULT named = MidiEventText_SetMetaText(event, RZL_META_TRACK_NAME, track.name);
    // The refusal becomes a success code so that InsertTrack can go on without a name event; other
    // failures stop it.
    return named == kTextRefused ? S_FALSE : named;
}

}  // namespace

HRESULT SongEditor::ModifyEvent(const RZLItemKey& key, const RZLMidiEvent& event, DWORD fields)
{
    return Modify(IDS_UNDO_EDIT_EVENT, key, RZLItemLevel::Event, &event, fields);
}

HRESULT SongEditor::ModifyEventAt(int row, const RZLMidiEvent& event, DWORD fields)
{
    RZLItemKey key;
    // This also leaves on S_FALSE, so a row out of range opens no edit.
    RETURN_UNLESS_OK(m_events.GetEventKey(row, key));
    return ModifyEvent(key, event, fields);
}

HRESULT SongEditor::SetTrackInfoAt(int trackIndex, const RZLTrackInfo& info, DWORD fields, UINT labelId)
{
    RZLItemKey key;
    RETURN_UNLESS_OK(m_tracks.GetTrackKey(trackIndex, key));
    return Modify(labelId, key, RZLItemLevel::Track, &info, fields);
}

HRESULT SongEditor::InsertEvent(RZLItemKey& key, const RZLMidiEvent& event)
{
    return Insert(IDS_UNDO_INSERT_EVENT, key, RZLItemLevel::Event, &event);
}

HRESULT SongEditor::InsertBlock(RZLItemKey& key, const RZLBlockInfo& block)
{
    return Insert(IDS_UNDO_INSERT_BLOCK, key, RZLItemLevel::Block, &block);
}

HRESULT SongEditor::InsertTrack(RZLItemKey& key, const RZLTrackInfo& track)
{
    wchar_t blockName[MAX_PATH];
    FormatText(blockName, LibraryString(IDS_NEW_BLOCK_NAME), 1);
    const RZLBlockInfo block = NewBlock(blockName);

    OwnedEvent nameEvent;
    // Made before the edit opens, so that a failure here leaves the host untouched.
    const HRESULT named = MakeTrackNameEvent(track, nameEvent);
    RETURN_IF_FAILED(named);

    HostEdit edit(m_host, IDS_UNDO_INSERT_TRACK);
    RETURN_IF_FAILED(edit.Status());
    // A track has no parent to name, so its key goes in zeroed, and what the caller's key held is
    // not read.
    RZLItemKey newTrack{};
    // From here on a failure returns without Commit, unlike in InsertEventList, which commits what
    // it has.
    RETURN_IF_FAILED(edit->InsertItem(&newTrack, RZLItemLevel::Track, &track));
    // One key serves twice: it goes in naming the track and comes out naming the new block, which
    // is then the parent of the name event.
    RZLItemKey item = TrackOf(newTrack);
    RETURN_IF_FAILED(edit->InsertItem(&item, RZLItemLevel::Block, &block));
    if (named == S_OK)
        RETURN_IF_FAILED(edit->InsertItem(&item, RZLItemLevel::Event, &nameEvent));
    RETURN_IF_FAILED(edit.Commit());
    // Set only after the commit, so that a failure leaves the caller's key as it was.
    key = newTrack;
    return S_OK;
}

HRESULT SongEditor::InsertEventList(const RZLItemKey& block, std::span<const RZLMidiEvent> events, UINT labelId)
{
    // Checked before the HostEdit, so that an empty list opens no edit.
    if (events.empty())
        return S_FALSE;
    HostEdit edit(m_host, labelId);
    RETURN_IF_FAILED(edit.Status());
    for (const RZLMidiEvent& event : events)
    {
        // InsertItem changes the key to name the new event, so each event starts from a fresh key
        // of the block.
        RZLItemKey key = BlockOf(block);
        // If the first event is refused there is nothing to keep, and no commit. If the third of
        // five is refused, the first two are committed and the failure is still the answer.
        if (const HRESULT result = edit->InsertItem(&key, RZLItemLevel::Event, &event); FAILED(result))
            return &event == &events.front() ? result : edit.CommitWith(result);
    }
    return edit.Commit();
}

HRESULT SongEditor::QueueEventModification(const RZLItemKey& key, const RZLMidiEvent& event, DWORD fields)
{
    return m_pending.Modify(key, event, fields);
}

HRESULT SongEditor::GetModificationAt(int index, RZLItemKey& key, OwnedEvent& event) const
{
    if (index < 0 || index >= std::ssize(m_pending.Modifications()))
        return S_FALSE;
    // The list has no random access, so this walks from the front. The index counts in the order
    // in which the events were first queued.
    const RZLEventModification& entry = *std::next(m_pending.Modifications().begin(), index);
    key = entry.key;
    return event.CopyFrom(entry.event);
}

HRESULT SongEditor::MarkEventForDeletion(int row)
{
    RZLItemKey key;
    // The row becomes a key at once, as rows may shift before DeleteMarkedEvents runs.
    RETURN_UNLESS_OK(m_events.GetEventKey(row, key));
    return m_pending.Delete(key);
}

HRESULT SongEditor::DeleteMarkedEvents(bool discard)
{
    const std::vector<RZLItemKey> keys = m_pending.TakeDeletions();
    // Without marks even a discard goes on to DeleteEvents, which answers S_FALSE for no keys;
    // S_OK thus tells that marks were dropped.
    return discard && !keys.empty() ? S_OK : DeleteEvents(keys);
}

HRESULT SongEditor::DeleteEvents(std::span<const RZLItemKey> keys)
{
    if (keys.empty())
        return S_FALSE;
    HostEdit edit(m_host, IDS_UNDO_DELETE_EVENT);
    RETURN_IF_FAILED(edit.Status());
    for (const RZLItemKey& key : keys)
    {
        if (const HRESULT result = edit->DeleteItem(RZLItemLevel::Event, &key); FAILED(result))
            return edit.CommitWith(result);
    }
    return edit.Commit();
}

// `record` has no type to check, so it must fit `level`: an RZLMidiEvent for Event, an
// RZLTrackInfo for Track.
HRESULT SongEditor::Modify(UINT labelId, const RZLItemKey& key, RZLItemLevel level, const void* record, DWORD fields)
{
    HostEdit edit(m_host, labelId);
    RETURN_IF_FAILED(edit.Status());
    const HRESULT result = edit->ModifyItem(&key, level, record, fields);
    // CommitWith is given the host's own result, so that a success such as S_FALSE is not
    // flattened to S_OK.
    return FAILED(result) ? result : edit.CommitWith(result);
}

// The record must fit the level as in Modify, with an RZLBlockInfo for Block. The host gets the
// caller's key itself, so the key may change before the commit.
HRESULT SongEditor::Insert(UINT labelId, RZLItemKey& key, RZLItemLevel level, const void* record)
{
    HostEdit edit(m_host, labelId);
    RETURN_IF_FAILED(edit.Status());
    const HRESULT result = edit->InsertItem(&key, level, record);
    return FAILED(result) ? result : edit.CommitWith(result);
}

}  // namespace plugin
