// The handles of the host's tracks and of their blocks.
#pragma once

#include "plugin/link/host_link.h"

#include <span>
#include <vector>

namespace plugin
{

class TrackList
{
public:
    explicit TrackList(HostLink& host) : m_host(host) {}

    // An index out of range answers S_FALSE and leaves the output alone.
    int GetTrackCount() const { return static_cast<int>(m_tracks.size()); }
    HRESULT GetTrackKey(int index, RZLItemKey& key) const;
    HRESULT GetBlockKey(int trackIndex, int blockIndex, RZLItemKey& key) const;
    // With the name.
    HRESULT GetTrackInfoByIndex(int index, TrackInfo& info) const;
    HRESULT GetTrackName(int index, std::span<wchar_t> name) const;
    // A block without a name leaves the buffer alone.
    HRESULT GetBlockName(int trackIndex, int blockIndex, std::span<wchar_t> name) const;

    // The index of the key's track, or of its block within that track; -1 when it is not listed.
    int FindTrack(const RZLItemKey& key) const;
    int FindBlock(const RZLItemKey& key) const;

    // A bit for each channel that a loaded track has had; a track without a channel of its own counts for all.
    DWORD GetUsedChannelMask() const { return m_usedChannels; }

private:
    // Whatever moves tracks or blocks has to carry the event list's selection along.
    friend class EventList;

    struct Track
    {
        RZLHandle handle;
        std::vector<RZLItemKey> blocks{};
        bool blocksValid = false;
    };

    bool HasTrack(int index) const { return index >= 0 && index < GetTrackCount(); }

    // Reads whatever is not valid. What fails stays as it was, to be tried again.
    HRESULT Refresh();
    HRESULT LoadTracks();
    HRESULT LoadBlocks(Track& track);
    // Lists a new track by its number. When the host cannot tell its place, the whole list is to be read again.
    void Insert(RZLHandle handle);

    HostLink& m_host;
    std::vector<Track> m_tracks;
    bool m_valid = false;
    DWORD m_usedChannels = 0;
};

// The keys of a track's blocks, in the host's order.
HRESULT ReadBlockKeys(HostLink& host, RZLHandle track, std::vector<RZLItemKey>& blocks);

}  // namespace plugin
