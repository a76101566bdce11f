// A block or a track as a target, the keys of the tracks, and the channel and track that new events take.
#include "editlist/dialogs/target.h"

#include "editlist/common/channels.h"
#include "plugin/object/settings.h"

namespace editlist
{

Target Target::Block(CVqRZLPlugin& plugin, const RZLItemKey& key)
{
    const auto start = key.block ? plugin.Time().ToAbsolute(key, 0) : std::nullopt;
    return {start ? plugin::BlockOf(key) : plugin::TrackOf(key), start.value_or(0), TrackChannel(plugin.Host(), key)};
}

Target Target::Track(CVqRZLPlugin& plugin, const RZLItemKey& key)
{
    if (!key.track)
        return {};
    std::vector<RZLItemKey> blocks;
    plugin::ReadBlockKeys(plugin.Host(), key.track, blocks);
    return Block(plugin, blocks.empty() ? plugin::TrackOf(key) : blocks.front());
}

RZLMidiEvent Target::ForHost(RZLMidiEvent event) const
{
    event.start = plugin::SubtractTimes(event.start, start);
    return event;
}

TrackKeys::TrackKeys(const plugin::TrackList& tracks) : m_keys(tracks.GetTrackCount())
{
    for (int index = 0; index < Count(); ++index)
        tracks.GetTrackKey(index, m_keys[index]);
}

std::optional<LONG> ChannelForNewEvents(CVqRZLPlugin& plugin, const Target& target,
                                        const std::optional<RZLItemKey>& cursor)
{
    if (target.channel || !cursor || !target.block.track || cursor->track != target.block.track)
        return target.channel;
    // A system-exclusive or meta event has no channel, whatever its record holds there.
    plugin::OwnedEvent event;
    if (plugin.Host().ReadEvent(*cursor, event) != S_OK || (event.kind & RZL_KINDS_LONG) || !IsChannel(event.channel))
        return std::nullopt;
    return event.channel;
}

int TrackForNewEvents(CVqRZLPlugin& plugin)
{
    const int shown = plugin.Events().SelectedTrack();
    return shown == plugin::kAllTracks ? plugin::kDefaultTrackIndex : shown;
}

}  // namespace editlist
