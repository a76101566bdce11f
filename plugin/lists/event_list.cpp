// Choosing the track, block and filter of the event list, and answering for its rows by number, key and time.
#include "plugin/lists/event_list.h"

#include "support/kit/result.h"
#include "support/kit/scope.h"

#include <algorithm>
#include <map>
#include <set>

namespace plugin
{
namespace
{

// Beyond this many events it is their blocks that are read, once each.
constexpr size_t kMostSingleReads = 32;

}  // namespace

// A change only drops the rows; the next call that needs them reads them again through Update. A
// negative block index takes in every block of the tracks shown.
void EventList::Select(int trackIndex, int blockIndex)
{
    if (trackIndex != m_trackIndex || blockIndex != m_blockIndex)
        Invalidate();
    m_trackIndex = trackIndex;
    m_blockIndex = blockIndex;
}

void EventList::SetFilter(const EventFilter& filter)
{
    if (filter != m_filter)
        Invalidate();
    m_filter = filter;
}

HRESULT EventList::Update()
{
    if (m_valid)
        return S_OK;
    const ScopedValue reading(m_reading, true);
    const HRESULT result = ReadRows();
    // A failed read may have left sources in the table without their rows, so the table is
    // dropped. The list stays invalid, and the next call tries again.
    if (FAILED(result))
        Invalidate();
    else
        m_valid = true;
    return result;
}

int EventList::GetEventCount()
{
    // A failed update leaves an empty table, which counts as 0 rows.
    return static_cast<int>(CurrentRows().size());
}

HRESULT EventList::GetEventKey(int row, RZLItemKey& key)
{
    // Called here although RowAt updates too, because RowAt can only answer null. This way a
    // failed read is reported as such, and S_FALSE is left to mean that there is no such row.
    RETURN_IF_FAILED(Update());
    const Row* found = RowAt(row);
    if (!found)
        return S_FALSE;
    key = m_table.KeyOf(*found);
    return S_OK;
}

HRESULT EventList::GetEventAt(int row, OwnedEvent& event)
{
    RZLItemKey key;
    RETURN_UNLESS_OK(GetEventKey(row, key));
    return m_host.ReadEvent(key, event);
}

HRESULT EventList::GetEventKeys(std::vector<RZLItemKey>& keys)
try
{
    RETURN_IF_FAILED(Update());
    keys = m_table.Keys();
    return S_OK;
}
CATCH_RETURN_HRESULT()

int EventList::FindRow(const RZLItemKey& key)
{
    const std::vector<Row>& rows = CurrentRows();
    // The rows are ordered by time and not by key, so they are searched one after another.
    const auto found = std::ranges::find(rows, key, [&](const Row& row) { return m_table.KeyOf(row); });
    return found != rows.end() ? static_cast<int>(found - rows.begin()) : -1;
}

std::vector<int> EventList::FindRows(std::span<const RZLItemKey> keys)
{
    Update();
    return m_table.PositionsOf(keys);
}

std::optional<LONGLONG> EventList::GetEventTime(int row)
{
    const Row* found = RowAt(row);
    return found ? std::optional(found->time) : std::nullopt;
}

// Gives the first row at or after the time, or the row count if all are earlier. With rows at 0,
// 480, 480 and 960, time 480 gives 1 and time 961 gives 4. The search relies on the rows being
// sorted by time.
int EventList::FindRowAtTime(LONGLONG time)
{
    const std::vector<Row>& rows = CurrentRows();
    return static_cast<int>(std::ranges::lower_bound(rows, time, {}, &Row::time) - rows.begin());
}

HRESULT EventList::RebuildLists(bool reset)
{
    Invalidate();
    if (reset)
        InvalidateTracks();
    // Reads the tracks only. The rows wait until something asks for them.
    return RefreshTracks();
}

HRESULT EventList::ReloadTrack(int trackIndex)
{
    // A track that is not shown has no rows here, so its change costs no reading.
    if (!ShowsTrack(trackIndex))
        return S_OK;
    Invalidate();
    return Update();
}

void EventList::Clear()
{
    InvalidateTracks();
    m_tracks.m_tracks.clear();
}

const std::vector<Row>& EventList::CurrentRows()
{
    Update();
    return m_table.Rows();
}

const Row* EventList::RowAt(int row)
{
    const std::vector<Row>& rows = CurrentRows();
    // The pointer leads into the table and holds only until the rows next change.
    return row >= 0 && row < std::ssize(rows) ? &rows[row] : nullptr;
}

void EventList::Invalidate()
{
    m_valid = false;
    m_table = {};
}

// The tracks and blocks are read again under the rows' bracket, so that all of it belongs to one state of the song.
// Those listed before may name a track or a block that another thread of the host has removed since, whose report is
// still on its way, and whose rows cannot be read.
HRESULT EventList::ReadRows()
try
{
    RowReader reader(m_host, m_table, m_filter);
    m_tracks.m_valid = false;
    RETURN_IF_FAILED(RefreshTracks());
    // Collected apart and merged once at the end, so that a failure halfway adds no rows to the
    // table.
    std::vector<Row> rows;
    for (int track = 0; track < m_tracks.GetTrackCount(); ++track)
    {
        RZLItemKey key;
        // A track that is not shown ends this loop at once; otherwise it ends at the first index
        // without a block.
        for (int block = 0; ShowsTrack(track) && m_tracks.GetBlockKey(track, block, key) == S_OK; ++block)
        {
            if (m_blockIndex >= 0 && m_blockIndex != block)
                continue;
            DWORD source;
            RETURN_IF_FAILED(reader.AddSource(key, source));
            RETURN_IF_FAILED(reader.ReadBlock(source, rows));
        }
    }
    m_table.Merge(std::move(rows));
    return S_OK;
}
CATCH_RETURN_HRESULT()

HRESULT EventList::RefreshTracks()
{
    const ScopedValue reading(m_reading, true);
    // Indices shift when tracks come and go, so the selection is carried across the refresh as
    // handles. It is restored even if the refresh failed.
    const RZLItemKey selected = SelectedKey();
    const HRESULT result = m_tracks.Refresh();
    Reselect(selected);
    return result;
}

void EventList::InsertTrack(RZLHandle handle)
{
    const RZLItemKey selected = SelectedKey();
    m_tracks.Insert(handle);
    Reselect(selected);
    // Only a list of all tracks lacks the new track's rows. A single selected track keeps its own,
    // as Reselect has already corrected its index.
    if (m_trackIndex < 0)
        Invalidate();
}

void EventList::RemoveTrack(int index)
{
    const RZLItemKey selected = SelectedKey();
    // Taken before the erase, because the rows are matched by it afterwards.
    const RZLHandle handle = m_tracks.m_tracks[index].handle;
    m_tracks.m_tracks.erase(m_tracks.m_tracks.begin() + index);
    Reselect(selected);
    m_table.RemoveIf([&](const Row& row) { return m_table.KeyOf(row).track == handle; });
}

void EventList::InvalidateTracks()
{
    m_tracks.m_valid = false;
    Invalidate();
}

void EventList::InvalidateBlocks(int trackIndex)
{
    m_tracks.m_tracks[trackIndex].blocksValid = false;
    if (ShowsTrack(trackIndex))
        Invalidate();
}

// Zero handles stand for "all", and for an index that names nothing.
RZLItemKey EventList::SelectedKey() const
{
    RZLItemKey key{};
    // Without a block to name, the key falls back to the track alone, and without a track it stays
    // zero.
    if (m_tracks.GetBlockKey(m_trackIndex, m_blockIndex, key) != S_OK)
        m_tracks.GetTrackKey(m_trackIndex, key);
    return key;
}

void EventList::Reselect(const RZLItemKey& key)
{
    if (const int track = m_tracks.FindTrack(key); track >= 0)
        m_trackIndex = track;
    if (const int block = m_tracks.FindBlock(key); block >= 0)
        m_blockIndex = block;
    // Catches a selection that is gone. If track 2 is selected and removed, it is not found, index
    // 2 now names the following track or none, the keys differ, and the rows are dropped.
    if (SelectedKey() != key)
        Invalidate();
}

// Each event goes after its equals. False when the block has to be read after all: there are too many ties to ask the
// host about, or it has another order.
bool EventList::TryPlace(const RowReader& reader, DWORD source, std::span<const RZLHandle> events)
{
    std::optional<Row> tie;
    for (const RZLHandle event : events)
    {
        Row row;
        RZLEventKind kind;
        if (reader.ReadRow(source, event, row, kind) != S_OK)
            return false;
        // An event that the filter hides needs no row and is no reason to read the block.
        if (!(kind & m_filter.kinds))
            continue;
        // Asked before the insertion, after which the row would be among its own equals.
        if (!m_table.EqualsOf(row).empty())
        {
            // Only one group of equals is checked at the end, so events that tie at two different
            // places send the block to be read.
            if (tie && (ComesBefore(*tie, row) || ComesBefore(row, *tie)))
                return false;
            tie = row;
        }
        // Rows placed here stay in the table if a later event gives false. Place then removes all
        // rows of this source before it merges those read anew.
        m_table.Insert(row);
    }
    if (!tie)
        return true;
    const std::span<const Row> equals = m_table.EqualsOf(*tie);
    // A group of 32 equals is still checked with the host; one of 33 is not.
    return equals.size() <= kMostSingleReads && !reader.DisputesOrder(equals);
}

HRESULT EventList::Place(const Arrivals& arrivals)
try
{
    std::vector<std::pair<RZLItemKey, DWORD>> inOrder(arrivals.begin(), arrivals.end());
    // Sorted by the number given to each arrival, since events that tie are placed one after the
    // other and so keep this order.
    std::ranges::sort(inOrder, {}, &std::pair<RZLItemKey, DWORD>::second);

    std::map<DWORD, std::vector<RZLHandle>> bySource;
    for (const auto& [key, number] : inOrder)
    {
        // An arrival whose source the table does not have is passed over.
        if (const std::optional<DWORD> source = m_table.FindSource(key))
            bySource[*source].push_back(key.event);
    }

    const RowReader reader(m_host, m_table, m_filter);
    std::set<DWORD> toReread;
    for (const auto& [source, events] : bySource)
    {
        // The limit applies to all arrivals together: 33 events spread over three blocks cause
        // those three to be read, and none is placed singly.
        if (arrivals.size() > kMostSingleReads || !TryPlace(reader, source, events))
            toReread.insert(source);
    }
    if (toReread.empty())
        return S_OK;

    // Restricts the reading to events that are listed or have just arrived. One that the host
    // already holds but has not reported is left for its own arrival.
    const RowReader::KeyTest isListed = [&](const RZLItemKey& key) {
        return arrivals.contains(key) || m_table.Contains(key);
    };
    std::vector<Row> rows;
    for (const DWORD source : toReread)
        RETURN_IF_FAILED(reader.ReadBlock(source, rows, isListed));
    // Done only after every block was read: the test above looks up the old rows, and a failed
    // read must not cost the list the rows that it had.
    m_table.RemoveIf([&](const Row& row) { return toReread.contains(row.source); });
    m_table.Merge(std::move(rows));
    return S_OK;
}
CATCH_RETURN_HRESULT()

}  // namespace plugin
