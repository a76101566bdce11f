// Tracks rendered as messages in time order.
#pragma once

#include "host/midi_message.h"
#include "host/song.h"

#include <span>

namespace host
{

struct TimedMessage
{
    Ticks time;  // From the start of the song.
    std::uint32_t order;
    RZLHandle track;
    Message message;
};

// Some tracks as one run of messages, for playing or saving.
struct Timeline
{
    std::vector<TimedMessage> messages;
    Ticks end = 0;
};

Timeline Render(const Song& song, std::span<const RZLItemKey> tracks);

}  // namespace host
