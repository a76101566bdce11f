// The events of the selected track and block that pass the filter, ordered by absolute time, track number and
// channel. Row numbers change whenever the host's data does: whatever outlives a message should hold a key.
#pragma once

#include "plugin/lists/row_reader.h"
#include "plugin/lists/track_list.h"

namespace plugin
{

constexpr int kAllTracks = -1;
constexpr int kAllBlocks = -1;

// Events that are to be listed, each with a number that is higher the later it was reported.
using Arrivals = std::unordered_map<RZLItemKey, DWORD, KeyHash>;

class EventList
{
public:
    EventList(HostLink& host, TrackList& tracks) : m_host(host), m_tracks(tracks) {}

    // The indexes follow their track and block when others come or go.
    int SelectedTrack() const { return m_trackIndex; }
    int SelectedBlock() const { return m_blockIndex; }
    // The rows follow these two when they are next asked for.
    void Select(int trackIndex, int blockIndex = kAllBlocks);
    void SetFilter(const EventFilter& filter);
    const EventFilter& Filter() const { return m_filter; }

    // Brings the rows up to date, as each of the queries below does. After a failure there are no rows.
    HRESULT Update();

    int GetEventCount();
    // A row out of range answers S_FALSE and leaves the output alone.
    HRESULT GetEventKey(int row, RZLItemKey& key);
    HRESULT GetEventAt(int row, OwnedEvent& event);
    // The keys of all rows.
    HRESULT GetEventKeys(std::vector<RZLItemKey>& keys);
    // -1 when the event is not listed.
    int FindRow(const RZLItemKey& key);
    // The row of each key, the same way. Costs about as much as one pass over the rows, however many keys there are.
    std::vector<int> FindRows(std::span<const RZLItemKey> keys);

    // Times from the start of the song. Neither asks the host.
    std::optional<LONGLONG> GetEventTime(int row);
    // The first row at or after a time; the number of rows when there is none.
    int FindRowAtTime(LONGLONG time);

    // Drops the rows, and reads the tracks and blocks if they are not known yet or if `reset` says so.
    HRESULT RebuildLists(bool reset);
    // Reads the rows again if they include those of a track.
    HRESULT ReloadTrack(int trackIndex);
    // Drops the rows and the tracks, but keeps the selection and the filter.
    void Clear();

private:
    // The other half of the list, beside it in this folder: it applies the host's reports to the rows and the tracks.
    friend class ListPatcher;

    const std::vector<Row>& CurrentRows();
    const Row* RowAt(int row);
    bool ShowsTrack(int index) const { return m_trackIndex < 0 || m_trackIndex == index; }
    void Invalidate();
    HRESULT ReadRows();

    // Changes of the track list, which take the selection along.
    HRESULT RefreshTracks();
    void InsertTrack(RZLHandle handle);
    void RemoveTrack(int index);
    void InvalidateTracks();
    void InvalidateBlocks(int trackIndex);
    RZLItemKey SelectedKey() const;
    void Reselect(const RZLItemKey& key);

    // Lists events that are not listed, whatever their channels.
    HRESULT Place(const Arrivals& arrivals);
    bool TryPlace(const RowReader& reader, DWORD source, std::span<const RZLHandle> events);

    HostLink& m_host;
    TrackList& m_tracks;
    int m_trackIndex = kAllTracks;
    int m_blockIndex = kAllBlocks;
    EventFilter m_filter;
    RowTable m_table;
    bool m_valid = false;
    bool m_reading = false;  // Calls to the host are under way, from within which it may notify.
};

}  // namespace plugin
