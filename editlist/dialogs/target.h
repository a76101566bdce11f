// Where a dialog's events go. It is held by key, since the host may add and remove tracks while the dialog is open.
#pragma once

#include "plugin/object/plugin.h"

#include <optional>
#include <vector>

namespace editlist
{

struct Target
{
    RZLItemKey block{};  // Names only the track when that has no block, and nothing when the host has neither.
    LONGLONG start = 0;  // Of the block. No event can be placed before it.
    std::optional<LONG> channel;

    // The block that a key names or lies in.
    static Target Block(CVqRZLPlugin& plugin, const RZLItemKey& key);
    // The first block of the key's track, which takes all new events.
    static Target Track(CVqRZLPlugin& plugin, const RZLItemKey& key);

    bool Exists() const { return block.block != 0; }

    // Dialogs count an event's start from the start of the song, and the host from that of its block.
    // The copy borrows any long data.
    RZLMidiEvent ForHost(RZLMidiEvent event) const;
};

// The tracks that a dialog lists, by the indexes that they had when it opened.
class TrackKeys
{
public:
    explicit TrackKeys(const plugin::TrackList& tracks);

    int Count() const { return static_cast<int>(m_keys.size()); }
    RZLItemKey At(int index) const { return index >= 0 && index < Count() ? m_keys[index] : RZLItemKey{}; }
    void Append(const RZLItemKey& key) { m_keys.push_back(key); }

private:
    std::vector<RZLItemKey> m_keys;
};

// The channel that new events in the target's track take: the track's own, else that of the event at the list's
// cursor when the event lies in that track and has a channel.
std::optional<LONG> ChannelForNewEvents(CVqRZLPlugin& plugin, const Target& target,
                                        const std::optional<RZLItemKey>& cursor);

// The index of the track that the list shows, or of the first after the conductor track while it shows all.
int TrackForNewEvents(CVqRZLPlugin& plugin);

}  // namespace editlist
