// How the host's reports patch the track and event lists: at once within a sink call, or at a drain.
#include "plugin/lists/list_patcher.h"

#include "support/kit/result.h"

#include <utility>

namespace plugin
{
namespace
{

enum class Change
{
    None,
    Added,
    Removed,
    Replaced,
    Changed,
    Attributes,
};

constexpr size_t kMostKeysToPlace = 512;

constexpr SinkVerdict kQueue{S_OK, true};
constexpr SinkVerdict kHandled{S_OK, false};
constexpr SinkVerdict kNothingToDo{S_FALSE, false};

// Reduces the flags to one change, the first match in the table, so a report flagged both added
// and changed counts as Added. None means that no listed flag is set.
Change ChangeOf(const RZLNotification& report)
{
    constexpr std::pair<DWORD, Change> kByPrecedence[] = {
        {RZL_CHANGE_ADDED | RZL_CHANGE_ADDED_COPY, Change::Added},
        {RZL_CHANGE_REMOVED, Change::Removed},
        {RZL_CHANGE_REPLACED, Change::Replaced},
        {RZL_CHANGE_CHANGED, Change::Changed},
        {RZL_CHANGE_ATTRIBUTES, Change::Attributes},
    };
    for (const auto& [bits, change] : kByPrecedence)
    {
        if (report.flags & bits)
            return change;
    }
    return Change::None;
}

// The new key of a changed event may leave out the handles that stayed.
RZLItemKey ChangedKey(const RZLNotification& report)
{
    const RZLItemKey& was = report.oldKey;
    const RZLItemKey& is = report.newKey;
    return {is.track ? is.track : was.track, is.block ? is.block : was.block, is.event ? is.event : was.event};
}

// True when a new handle is all the row needs: no change of order is reported and the event stays
// in its block.
bool KeepsItsRow(const RZLNotification& report)
{
    return !(report.flags & RZL_CHANGE_ORDER) && BlockOf(ChangedKey(report)) == BlockOf(report.oldKey);
}

}  // namespace

// Judges by the report alone and reads no list, which is what lets other threads call it. A
// replaced track or block is not queued, since neither ReplayTrack nor ReplayBlock acts on that
// change.
SinkVerdict ListPatcher::Defer(const RZLNotification& report)
{
    const Change change = ChangeOf(report);
    const bool isContainer = report.level == RZLItemLevel::Track || report.level == RZLItemLevel::Block;
    const bool matters = isContainer ? change != Change::Replaced : report.level == RZLItemLevel::Event;
    return matters && change != Change::None ? kQueue : kNothingToDo;
}

SinkVerdict ListPatcher::ApplyAtOnce(const RZLNotification& report, bool queueEmpty)
try
{
    if (m_replaying || m_events.m_reading)
        return Defer(report);
    if (report.level == RZLItemLevel::Event)
        return ApplyEventAtOnce(report, queueEmpty);
    if (report.level == RZLItemLevel::Track && ChangeOf(report) == Change::Removed)
    {
        // A removed track is queued as well, because ReplayTrack still has to check the selection.
        // An unknown track is queued only behind waiting reports, one of which may add it; with an
        // empty queue the caller gets E_UNEXPECTED.
        const HRESULT result = RemoveTrack(report.oldKey);
        return {result, SUCCEEDED(result) || !queueEmpty};
    }
    return Defer(report);
}
CATCH_RETURN(kQueue)

// A report must not overtake a waiting one that may be about the same event under another key.
SinkVerdict ListPatcher::ApplyEventAtOnce(const RZLNotification& report, bool queueEmpty)
{
    RowTable& table = m_events.m_table;
    // With nothing waiting, an event that is not listed needs no work. Otherwise a waiting report
    // may be the one that lists it, so this one waits its turn.
    const SinkVerdict notListed = queueEmpty ? kNothingToDo : kQueue;
    switch (ChangeOf(report))
    {
    case Change::Removed: return table.Remove(report.oldKey) ? kHandled : notListed;
    case Change::Replaced: table.Remove(report.oldKey); return kQueue;
    case Change::Changed:
        if (!table.Contains(report.oldKey))
            return notListed;
        // A change of order or block needs a new place among the rows, and a new handle must wait
        // behind older reports. If the key stays the same, Rename has nothing to do, so the queue
        // does not matter.
        if (!KeepsItsRow(report) || (!queueEmpty && ChangedKey(report) != report.oldKey))
            return kQueue;
        table.Rename(report.oldKey, ChangedKey(report).event);
        return kHandled;
    default: return Defer(report);
    }
}

HRESULT ListPatcher::Replay(const RZLNotification& report)
try
{
    // Stays set until Finish, so that reports coming in between two replays are queued too.
    m_replaying = true;
    switch (report.level)
    {
    case RZLItemLevel::Track: return ReplayTrack(report);
    case RZLItemLevel::Block: return ReplayBlock(report);
    case RZLItemLevel::Event: return ReplayEvent(report);
    }
    return S_FALSE;
}
catch (...)
{
    m_events.InvalidateTracks();
    return ResultFromCaughtException();
}

void ListPatcher::Finish()
{
    // Taken out first, so that the next batch starts empty. The numbering can restart, as no older
    // number is left to compare with.
    const Arrivals arrivals = std::exchange(m_toPlace, {});
    m_lastArrival = 0;
    // However many replays set the flag, the tracks are refreshed once, and before any event is
    // placed. Rows that are not valid get no placing, as they are read afresh when next asked for.
    HRESULT result = std::exchange(m_tracksChanged, false) ? m_events.RefreshTracks() : S_OK;
    if (SUCCEEDED(result) && m_events.m_valid && !arrivals.empty())
        result = m_events.Place(arrivals);
    if (FAILED(result))
        m_events.Invalidate();
    // Cleared last: a report that arrives during the calls above is still queued rather than
    // applied to rows that are being changed.
    m_replaying = false;
}

HRESULT ListPatcher::ReplayEvent(const RZLNotification& report)
{
    switch (ChangeOf(report))
    {
    case Change::Added: return Relist(report.newKey);
    case Change::Removed: return Unlist(report.oldKey) ? S_OK : S_FALSE;
    // The result of Unlist is ignored, since the sink call may have taken the old row out already.
    case Change::Replaced: Unlist(report.oldKey); return Relist(report.newKey);
    case Change::Changed: return ReplayEventChange(report);
    default: return S_FALSE;
    }
}

HRESULT ListPatcher::ReplayEventChange(const RZLNotification& report)
{
    RowTable& table = m_events.m_table;
    const RZLItemKey key = ChangedKey(report);
    if (KeepsItsRow(report) && table.Contains(report.oldKey))
    {
        table.Rename(report.oldKey, key.event);
        // The new key may also be waiting to be placed from an earlier report. Left there, the
        // event would be listed twice.
        m_toPlace.erase(key);
        return S_OK;
    }
    // An event may also have moved here from a block that is not shown.
    if (!Unlist(report.oldKey) && BlockOf(key) == BlockOf(report.oldKey))
        return S_FALSE;
    return Relist(key);
}

HRESULT ListPatcher::ReplayBlock(const RZLNotification& report)
{
    const Change change = ChangeOf(report);
    // A changed block matters here only with one of the two order flags.
    const bool moved = change == Change::Changed && (report.flags & (RZL_CHANGE_ORDER | RZL_CHANGE_BLOCK_ORDER));
    if (!moved && change != Change::Added && change != Change::Removed && change != Change::Attributes)
        return S_FALSE;

    const int track = m_tracks.FindTrack(change == Change::Added ? report.newKey : report.oldKey);
    if (track < 0)
        return E_UNEXPECTED;
    m_events.InvalidateBlocks(track);
    m_tracksChanged = true;
    return m_events.ShowsTrack(track) || change == Change::Removed ? S_OK : S_FALSE;
}

HRESULT ListPatcher::ReplayTrack(const RZLNotification& report)
{
    switch (ChangeOf(report))
    {
    case Change::Added:
        if (report.newKey.track == 0)
            return S_FALSE;
        if (m_tracks.FindTrack(report.newKey) < 0)
            m_events.InsertTrack(report.newKey.track);
        m_tracksChanged = true;
        return S_OK;
    case Change::Removed:
        // The result is ignored, because ApplyAtOnce may have removed the track already. The
        // selection check is still due: with index 3 selected and three tracks left, 3 >= 3
        // selects track 0, while kAllTracks is kept.
        RemoveTrack(report.oldKey);
        if (m_events.SelectedTrack() < kAllTracks || m_events.SelectedTrack() >= m_tracks.GetTrackCount())
            m_events.Select(0);
        return S_OK;
    case Change::Changed:
        // Its number or its channel may have changed, and the rows are sorted and filtered by those.
        if (m_events.ShowsTrack(m_tracks.FindTrack(report.oldKey)))
            m_events.Invalidate();
        return S_FALSE;
    case Change::Attributes:
        m_events.InvalidateTracks();
        // Select without a block argument falls back to kAllBlocks, so a block index from before
        // the tracks were dropped is not carried over.
        m_events.Select(m_events.SelectedTrack());
        m_tracksChanged = true;
        return S_FALSE;
    default: return S_FALSE;
    }
}

HRESULT ListPatcher::RemoveTrack(const RZLItemKey& key)
{
    const int index = m_tracks.FindTrack(key);
    if (index < 0)
        return E_UNEXPECTED;
    m_events.RemoveTrack(index);
    return S_OK;
}

bool ListPatcher::Unlist(const RZLItemKey& key)
{
    // Relist takes an event out of the table before noting it, so the waiting keys matter only
    // when the table has no such row.
    return m_events.m_table.Remove(key) || m_toPlace.erase(key) != 0;
}

// A rebuild may have listed the event already, ahead of its report.
HRESULT ListPatcher::Relist(const RZLItemKey& key)
{
    if (!m_events.m_table.FindSource(key))
        return S_FALSE;
    m_events.m_table.Remove(key);
    // A repeated report renews the number: an event reported second and again fifth keeps 5. The
    // key that makes the count 513 is the first to trigger the rebuild below.
    m_toPlace[key] = ++m_lastArrival;

    // A rebuild would drop the added events of hidden channels, and is otherwise the cheaper way through a long queue.
    if (m_toPlace.size() > kMostKeysToPlace && m_events.Filter().channels == kAllChannels)
        m_events.Invalidate();
    return S_OK;
}

}  // namespace plugin
