// MIDI channels, as tracks impose them and as the user counts them.
#pragma once

#include "plugin/link/host_link.h"

#include <optional>

namespace editlist
{

constexpr bool IsChannel(LONG channel)
{
    return channel >= 0 && channel < RZL_CHANNEL_COUNT;
}

// Channels are counted from 1 for the user.
constexpr LONG ChannelNumber(LONG channel)
{
    return static_cast<LONG>(static_cast<DWORD>(channel) + 1);
}

// The channel that a track gives all its events, if it has one.
inline std::optional<LONG> TrackChannel(plugin::HostLink& host, const RZLItemKey& key)
{
    plugin::TrackInfo track;
    if (host.GetTrackInfo(key, track) != S_OK || !IsChannel(track.channel))
        return std::nullopt;
    return track.channel;
}

}  // namespace editlist
