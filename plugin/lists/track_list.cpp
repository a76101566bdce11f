// Reading the host's tracks and blocks, and answering for them by index and by key.
#include "plugin/lists/track_list.h"

#include "plugin/link/brackets.h"
#include "support/kit/result.h"
#include "support/kit/text.h"

#include <algorithm>

namespace plugin
{
namespace
{

// Keeps a cached list of the host's track handles, each with the keys of its blocks, and turns
// indexes into keys and keys back into indexes. Refresh fills the cache: the tracks first, because
// reading them replaces every entry along with its blocks, then the blocks of each track still
// marked invalid. Lookups by index or key use the cache alone, while infos and names are asked of
// the host on each call.
DWORD ChannelsOf(const RZLTrackInfo& track)
{
    if (track.channel == RZL_NO_CHANNEL)
        return (1u << RZL_CHANNEL_COUNT) - 1;
    // The range is tested before the shift, since shifting by a negative or too large count is
    // undefined. Channel 3 gives 1u << 3 = 8; a channel out of range adds no bit.
    return track.channel >= 0 && track.channel < RZL_CHANNEL_COUNT ? 1u << track.channel : 0;
}

template <typename Range, typename Projection>
int IndexOf(const Range& range, RZLHandle handle, Projection projection)
{
    // The first match wins, and an empty range gives -1.
    const auto found = std::ranges::find(range, handle, projection);
    return found != range.end() ? static_cast<int>(found - range.begin()) : -1;
}

}  // namespace

HRESULT TrackList::GetTrackKey(int index, RZLItemKey& key) const
{
    if (!HasTrack(index))
        return S_FALSE;
    key = {m_tracks[index].handle, 0, 0};
    return S_OK;
}

HRESULT TrackList::GetBlockKey(int trackIndex, int blockIndex, RZLItemKey& key) const
{
    // HasTrack has to come first, because the last test already indexes m_tracks. A track whose
    // blocks have not been read has an empty list, so any block index gives S_FALSE.
    if (!HasTrack(trackIndex) || blockIndex < 0 || blockIndex >= std::ssize(m_tracks[trackIndex].blocks))
        return S_FALSE;
    key = m_tracks[trackIndex].blocks[blockIndex];
    return S_OK;
}

HRESULT TrackList::GetTrackInfoByIndex(int index, TrackInfo& info) const
{
    RZLItemKey key;
    RETURN_UNLESS_OK(GetTrackKey(index, key));
    return m_host.GetTrackInfo(key, info, WithName::Yes);
}

HRESULT TrackList::GetTrackName(int index, std::span<wchar_t> name) const
{
    TrackInfo info;
    RETURN_UNLESS_OK(GetTrackInfoByIndex(index, info));
    CopyText(name, info.Name());
    return S_OK;
}

HRESULT TrackList::GetBlockName(int trackIndex, int blockIndex, std::span<wchar_t> name) const
{
    RZLItemKey key;
    RETURN_UNLESS_OK(GetBlockKey(trackIndex, blockIndex, key));
    BlockInfo info;
    RETURN_UNLESS_OK(m_host.GetBlockInfo(key, info, WithName::Yes));
    if (info.name)
        CopyText(name, info.Name());
    return S_OK;
}

int TrackList::FindTrack(const RZLItemKey& key) const
{
    return IndexOf(m_tracks, key.track, &Track::handle);
}

int TrackList::FindBlock(const RZLItemKey& key) const
{
    const int track = FindTrack(key);
    // Only the key's own track is searched, so a block key whose track is not listed gives -1 even
    // if the block is known elsewhere.
    return track >= 0 ? IndexOf(m_tracks[track].blocks, key.block, &RZLItemKey::block) : -1;
}

HRESULT TrackList::Refresh()
try
{
    if (!m_valid)
        RETURN_IF_FAILED(LoadTracks());
    for (Track& track : m_tracks)
    {
        // Tracks read before a failure stay valid. If the second of three fails, the next Refresh
        // skips the first and resumes at the second.
        if (!track.blocksValid)
            RETURN_IF_FAILED(LoadBlocks(track));
    }
    return S_OK;
}
CATCH_RETURN_HRESULT()

HRESULT TrackList::LoadTracks()
{
    // Read into a local list, so that a failure halfway leaves m_tracks whole.
    std::vector<Track> tracks;
    const auto append = [&](const RZLItemKey& key, const TrackInfo& info) {
        tracks.push_back({key.track});
        m_usedChannels |= ChannelsOf(info);
        return true;
    };
    RETURN_IF_FAILED(ReadBracket(m_host).ForEach<TrackInfo>({}, RZLItemLevel::Track, RZL_ITEM_MIDI, append));
    m_tracks = std::move(tracks);
    m_valid = true;
    return S_OK;
}

HRESULT TrackList::LoadBlocks(Track& track)
{
    std::vector<RZLItemKey> blocks;
    RETURN_IF_FAILED(ReadBlockKeys(m_host, track.handle, blocks));
    track.blocks = std::move(blocks);
    track.blocksValid = true;
    return S_OK;
}

void TrackList::Insert(RZLHandle handle)
{
    // A new track may have renumbered the others, so their numbers are not kept.
    const auto numberOf = [&](const Track& track) {
        TrackInfo info;
        if (m_host.GetTrackInfo({track.handle, 0, 0}, info) != S_OK)
            m_valid = false;
        return info.number;
    };
    const Track track{handle};
    // Each probe of the binary search asks the host for a number. With tracks numbered 1, 2 and 4,
    // a new number 3 lands at index 2, before the 4.
    const auto place = std::ranges::upper_bound(m_tracks, numberOf(track), {}, numberOf);
    // A failed probe has cleared m_valid and made the place meaningless. Nothing is inserted then,
    // as the next Refresh reads the new track with the rest.
    if (m_valid)
        m_tracks.insert(place, track);
}

HRESULT ReadBlockKeys(HostLink& host, RZLHandle track, std::vector<RZLItemKey>& blocks)
{
    const auto append = [&](const RZLItemKey& key, const BlockInfo&) {
        blocks.push_back(key);
        return true;
    };
    return ReadBracket(host).ForEach<BlockInfo>({track, 0, 0}, RZLItemLevel::Block, RZL_ITEM_MIDI, append);
}

}  // namespace plugin
