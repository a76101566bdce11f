// Writing a MIDI file: the header, a chunk for each track or one for all, running status and the settings.
#include "host/failure.h"
#include "host/midi_file.h"
#include "host/midi_file_format.h"
#include "host/timeline.h"

#include <algorithm>

namespace host
{
namespace
{

// Writes a song as a header chunk and one chunk per track, or a single chunk for all tracks.
// Render supplies messages with absolute times, and TrackChunk turns these into delta times and
// running status. Each chunk is built completely before PutChunk appends it, because its length
// stands ahead of its data.
constexpr std::size_t kTracksOfSingleTrackFile = 2;

void Put(Bytes& out, std::span<const BYTE> bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

template <class T>
void PutNumber(Bytes& out, T value)
{
    // The most significant byte goes first: the WORD 480 becomes 01 E0.
    for (int i = sizeof(T) - 1; i >= 0; --i)
        out.push_back(LOBYTE(value >> i * CHAR_BIT));
}

void PutQuantity(Bytes& out, std::int64_t value)
{
    // More than 28 bits do not fit. A negative value, as from messages out of time order, stays
    // nonzero when shifted and is refused too.
    if (value >> kLongestQuantity * kQuantityBits)
        throw Failure{Problem::TooLarge};
    // Only leading zero groups are left out, since `high` holds all the bits from group i up: 200
    // becomes 81 48, and 16384 becomes 81 80 00.
    for (int i = kLongestQuantity - 1; i > 0; --i)
    {
        if (const std::int64_t high = value >> i * kQuantityBits)
            out.push_back(LOBYTE(high | kStatusBit));
    }
    out.push_back(value & kDataMask);
}

void PutChunk(Bytes& out, DWORD type, const Bytes& chunk)
{
    PutNumber(out, type);
    PutNumber<DWORD>(out, chunk.size());
    Put(out, chunk);
}

// `status` is the running status.
void PutMessage(Bytes& out, std::span<const BYTE> message, BYTE& status)
{
    if (IsChannelStatus(message[0]))
    {
        Put(out, message.subspan(message[0] == status ? 1 : 0));
    }
    else
    {
        // The type byte of a meta event stands before the length and is not counted in it.
        const std::size_t lead = message[0] == kMeta ? 2 : 1;
        Put(out, message.first(lead));
        PutQuantity(out, message.size() - lead);
        Put(out, message.subspan(lead));
    }
    // Set for long messages as well, so that the next channel message spells out its status again.
    status = message[0];
}

Bytes TrackChunk(Timeline timeline)
{
    if (timeline.end > kLatestFileTime)
        throw Failure{Problem::TooLarge};
    timeline.messages.push_back({.time = timeline.end, .message{kMeta, RZL_META_END_OF_TRACK}});
    Bytes chunk;
    Ticks time = 0;
    BYTE status = 0;
    for (const TimedMessage& timed : timeline.messages)
    {
        PutQuantity(chunk, timed.time - time);
        PutMessage(chunk, timed.message, status);
        time = timed.time;
    }
    return chunk;
}

// After the meta events at the start, some of which have to come first.
void AddSettings(Timeline& timeline, const Bytes& settings)
{
    Message message{kMeta};
    Put(message, SettingsPrefix());
    Put(message, settings);
    const auto place = std::ranges::find_if(
        timeline.messages, [](const TimedMessage& timed) { return timed.time > 0 || timed.message[0] != kMeta; });
    timeline.messages.insert(place, {.message = std::move(message)});
}

}  // namespace

Bytes WriteMidiFile(const Song& song, const FileExtras& extras)
{
    const std::vector<RZLItemKey> tracks = song.Children(kRoot);
    // An empty song still gets one chunk, as the reader refuses a file without tracks. Two is the
    // number of tracks that the reader makes of a single-track file.
    const bool merge = tracks.empty() || (extras.singleTrack && tracks.size() <= kTracksOfSingleTrackFile);
    const std::size_t chunkCount = merge ? 1 : tracks.size();
    if (chunkCount > USHRT_MAX)
        throw Failure{Problem::TooLarge};

    Bytes header;
    // PutNumber writes as many bytes as its argument's type has, so each of the three fields has
    // to be a WORD.
    PutNumber(header, merge ? kSingleTrackFormat : kMultiTrackFormat);
    PutNumber(header, static_cast<WORD>(chunkCount));
    PutNumber(header, song.Resolution());
    Bytes file;
    PutChunk(file, kHeaderChunk, header);
    for (std::size_t i = 0; i < chunkCount; ++i)
    {
        Timeline timeline = Render(song, std::span(tracks).subspan(i, merge ? tracks.size() : 1));
        if (i == 0 && !extras.settings.empty())
            AddSettings(timeline, extras.settings);
        PutChunk(file, kTrackChunk, TrackChunk(std::move(timeline)));
    }
    return file;
}

}  // namespace host
