// Reading a MIDI file: chunks, running status, notes paired with their offs, and the plug-in's settings.
#include "host/failure.h"
#include "host/midi_file.h"
#include "host/midi_file_format.h"

#include <algorithm>
#include <list>

namespace host
{
namespace
{

// Turns the bytes of a file into a song: the header is checked, each track chunk is decoded into a
// flat list of events, and that list is moved into the single block of a new track. The bytes are
// consumed front to back through ByteReader, whose bounds check turns a length beyond the data
// into a Failure. One order counter runs on through all the chunks, so the order of the file's
// events can still be told after they are spread over tracks. The settings are lifted out of the
// list before a track is built from it.
constexpr WORD kSmpteDivision = 0x8000;

// Running out of bytes is damage.
class ByteReader
{
public:
    explicit ByteReader(std::span<const BYTE> bytes) : m_rest(bytes) {}

    std::size_t Left() const { return m_rest.size(); }

    std::span<const BYTE> Take(std::size_t count)
    {
        // Checked before slicing, because first() and subspan() are undefined for a count beyond
        // the end.
        if (count > Left())
            throw Failure{Problem::Damaged};
        const std::span taken = m_rest.first(count);
        m_rest = m_rest.subspan(count);
        return taken;
    }

    template <class T>
    T Number()
    {
        // The most significant byte comes first: 01 E0 gives 1, then 1 << 8 | 0xE0 = 480. T can
        // have at most the four bytes of a DWORD.
        DWORD value = 0;
        for (const BYTE byte : Take(sizeof(T)))
            value = value << CHAR_BIT | byte;
        return static_cast<T>(value);
    }

    BYTE DataByte()
    {
        const BYTE byte = Number<BYTE>();
        if (byte & kStatusBit)
            throw Failure{Problem::Damaged};
        return byte;
    }

    DWORD Quantity()
    {
        // A set top bit means that another byte follows: 81 48 gives 1, then 1 << 7 | 0x48 = 200.
        // A fourth byte with that bit set is damage, so a result never exceeds 0x0FFFFFFF.
        DWORD value = 0;
        for (int i = 0; i < kLongestQuantity; ++i)
        {
            const BYTE byte = Number<BYTE>();
            value = value << kQuantityBits | (byte & kDataMask);
            if (!(byte & kStatusBit))
                return value;
        }
        throw Failure{Problem::Damaged};
    }

    Bytes CountedBytes()
    {
        const std::span bytes = Take(Quantity());
        return {bytes.begin(), bytes.end()};
    }

private:
    std::span<const BYTE> m_rest;
};

class TrackReader
{
public:
    // `order` counts the messages of the whole file.
    TrackReader(std::span<const BYTE> chunk, std::uint32_t& order) : m_bytes(chunk)
    {
        // Delta times add up in `end`, including the one before End of Track, so a track can last
        // beyond its last event. A chunk that runs out without an End of Track is accepted, and
        // bytes after one are ignored.
        while (m_bytes.Left())
        {
            end += m_bytes.Quantity();
            // Keeps the casts of durations to LONG lossless: no time is above LONG_MAX, so no
            // difference between two is either.
            if (end > kLatestFileTime)
                throw Failure{Problem::TooLarge};
            Event event = ReadEvent();
            if (event.IsMeta(RZL_META_END_OF_TRACK))
                break;
            event.start = end;
            event.order = ++order;
            Add(std::move(event));
        }
        // A note without an off lasts until the end of the track, and is marked so that its end
        // can be told from a real off.
        for (const auto& [pitch, notes] : m_sounding)
        {
            for (const std::size_t index : notes)
            {
                events[index].duration = static_cast<LONG>(end - events[index].start);
                events[index].spelling.offIsMissing = true;
            }
        }
    }

    std::vector<Event> events;
    Ticks end = 0;

private:
    Event ReadEvent()
    {
        const BYTE lead = m_bytes.Number<BYTE>();
        if (lead == kMeta)
        {
            const BYTE type = m_bytes.Number<BYTE>();
            Event event = MetaEvent(0, type, m_bytes.CountedBytes());
            // Keeps MetaMessage from taking a final zero of the file's own text for the editor's
            // terminator.
            event.spelling.exactBytes = true;
            return event;
        }
        if (lead == kSysex || lead == kEscape)
            return {.kind = lead == kSysex ? RZL_KIND_SYSEX : RZL_KIND_SYSEX_CONTINUE, .bytes = m_bytes.CountedBytes()};

        // The events above should end a running status, but some files carry it across them.
        if (lead & kStatusBit)
            m_status = lead;
        // Also catches a chunk that starts with a data byte, as m_status is 0 until a status has
        // been read.
        if (!IsChannelStatus(m_status))
            throw Failure{Problem::Damaged};
        // Under a running status the lead is already the first data byte: in 90 3C 40 3E 40, the
        // 3E starts a second Note On. It gets a statement of its own because the order in which
        // arguments are evaluated is not fixed, and the second byte has to be read after it.
        const BYTE first = lead & kStatusBit ? m_bytes.DataByte() : lead;
        return DecodeChannelMessage(m_status, first, DataByteCount(m_status) == 2 ? m_bytes.DataByte() : 0);
    }

    // An off ends the oldest note of its pitch.
    void Add(Event event)
    {
        if (event.kind & (RZL_KIND_NOTE_ON | RZL_KIND_NOTE_OFF))
        {
            // Holds indices, as pointers would dangle when `events` grows.
            std::list<std::size_t>& notes = m_sounding[{event.channel, event.data[0]}];
            if (event.kind == RZL_KIND_NOTE_ON)
            {
                notes.push_back(events.size());
            }
            else if (!notes.empty())
            {
                // The off is folded into its note and not stored. Ons of one pitch at 0 and 10
                // with offs at 20 and 30 become two notes of 20 ticks each.
                Event& note = events[notes.front()];
                notes.pop_front();
                note.duration = static_cast<LONG>(event.start - note.start);
                note.data[2] = event.data[2];
                note.spelling = {.offOrder = event.order, .offIsNoteOn = event.spelling.offIsNoteOn};
                return;
            }
        }
        events.push_back(std::move(event));
    }

    ByteReader m_bytes;
    BYTE m_status = 0;
    std::map<std::pair<LONG, BYTE>, std::list<std::size_t>> m_sounding;
};

// Chunks of other types are passed over.
std::span<const BYTE> NextTrackChunk(ByteReader& file)
{
    for (;;)
    {
        // Ends only with a track chunk or a Failure, so a header that promises more tracks than
        // the file has is damage.
        const DWORD type = file.Number<DWORD>();
        const std::span chunk = file.Take(file.Number<DWORD>());
        if (type == kTrackChunk)
            return chunk;
    }
}

void TakeSettings(std::vector<Event>& events, Bytes& settings)
{
    const Bytes prefix = SettingsPrefix();
    // An event shorter than the prefix leaves inPrefix before its end and is kept. Settings in a
    // later track replace those of an earlier one.
    std::erase_if(events, [&](const Event& event) {
        const auto [inPrefix, rest] = std::ranges::mismatch(prefix, event.bytes);
        if (event.kind != RZL_KIND_META || inPrefix != prefix.end())
            return false;
        settings.assign(rest, event.bytes.end());
        return true;
    });
}

bool BelongsToConductor(const Event& event)
{
    return event.kind == RZL_KIND_META && !event.IsMeta(RZL_META_INSTRUMENT_NAME) && !event.IsMeta(RZL_META_LYRIC) &&
           !event.IsMeta(RZL_META_CHANNEL_PREFIX);
}

void AppendTrack(Song& song, std::span<Event> events, Ticks end)
{
    const Track* last = song.Find<Track>(song.Items().Last(kRoot));
    const RZLItemKey track = song.Insert(kRoot, Track{.number = last ? last->number + 1 : 1, .end = end});
    const RZLItemKey block = song.Insert(track, Block{});
    for (Event& event : events)
        song.Insert(block, std::move(event));
}

}  // namespace

MidiFile ReadMidiFile(std::span<const BYTE> bytes)
{
    ByteReader file(bytes);
    // The length is tested first, so that a file of under four bytes is reported as not MIDI
    // instead of damaged.
    if (file.Left() < sizeof kHeaderChunk || file.Number<DWORD>() != kHeaderChunk)
        throw Failure{Problem::NotMidi};
    // Takes the header at its stated length, so extra fields are skipped and the tracks are looked
    // for after them.
    ByteReader header(file.Take(file.Number<DWORD>()));
    const WORD format = header.Number<WORD>();
    const WORD trackCount = header.Number<WORD>();
    const WORD division = header.Number<WORD>();
    if (format > kMultiTrackFormat)
        throw Failure{Problem::UnsupportedFormat};
    if (division & kSmpteDivision)
        throw Failure{Problem::UnsupportedTiming};
    if (division == 0 || trackCount == 0)
        throw Failure{Problem::Damaged};

    MidiFile result{Song(division), {.singleTrack = format == kSingleTrackFormat && trackCount == 1}};
    std::uint32_t order = 0;
    for (int i = 0; i < trackCount; ++i)
    {
        TrackReader track(NextTrackChunk(file), order);
        TakeSettings(track.events, result.extras.settings);
        std::span events(track.events);
        if (result.extras.singleTrack)
        {
            // The partition returns the events that do not belong to the conductor, which now
            // stand last. With 10 events of which 3 are the conductor's, `others` is 7: the first
            // 3 go to one track and the last 7 to the next. Stability keeps the file's order in
            // both, and both tracks are made even if one is empty.
            const std::size_t others = std::ranges::stable_partition(events, BelongsToConductor).size();
            AppendTrack(result.song, events.first(events.size() - others), track.end);
            events = events.last(others);
        }
        AppendTrack(result.song, events, track.end);
    }
    return result;
}

}  // namespace host
