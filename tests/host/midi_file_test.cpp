// Reading and writing Standard MIDI Files: notes, formats, the liberties of other writers, and the editor's kinds.
#include "host/midi_file.h"

#include "host/demo_song.h"
#include "host/failure.h"
#include "tests/fixtures/test.h"

#include <algorithm>
#include <sstream>

using namespace host;

namespace
{

// Takes bytes as hexadecimal numbers between any amount of space, so double spaces can set events
// apart. It stops at the first thing that is no such number.
Bytes Hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream stream(text);
    for (unsigned byte; stream >> std::hex >> byte;)
        bytes.push_back(LOBYTE(byte));
    return bytes;
}

// At 96 ticks to the quarter. Each track is shorter than 256 bytes.
Bytes File(BYTE format, const std::vector<std::string>& tracks)
{
    // The header takes 14 bytes, with the format at offset 9, the number of tracks at 11 and the
    // timing at 12 and 13. The first track's length starts at 18. Tests below change or insert
    // bytes by these offsets.
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, format, 0, LOBYTE(tracks.size()), 0, 96};
    for (const std::string& track : tracks)
    {
        const Bytes events = Hex(track);
        for (const Bytes& piece : {Bytes{'M', 'T', 'r', 'k', 0, 0, 0, LOBYTE(events.size())}, events})
            std::ranges::copy(piece, std::back_inserter(file));
    }
    return file;
}

// Looks only into the track's first block, and at() throws when there is no such track.
std::vector<RZLItemKey> KeysOf(const Song& song, int track)
{
    return song.Children(song.Items().First(song.Children(kRoot).at(track)));
}

// Kind, start, duration and data bytes.
using Summary = std::tuple<RZLEventKind, Ticks, LONG, std::array<BYTE, 4>>;

// Channels and long data are left out, so tests that need them compare the written bytes as well.
std::vector<Summary> Summaries(const Song& song, int track)
{
    std::vector<Summary> summaries;
    for (const RZLItemKey& key : KeysOf(song, track))
    {
        const Event& event = *song.Find<Event>(key);
        summaries.emplace_back(event.kind, event.start, event.duration, event.data);
    }
    return summaries;
}

// Uses the same 96 ticks as File, so that starts and written times agree without conversion.
Song SongOf(const std::vector<Event>& events, Track track = {}, Ticks blockStart = 0)
{
    Song song(96);
    const RZLItemKey block = song.Insert(song.Insert(kRoot, track), Block{blockStart});
    for (const Event& event : events)
        song.Insert(block, event);
    return song;
}

// The extras must go along, since they hold what the file had besides its song.
Bytes Rewritten(std::span<const BYTE> bytes)
{
    const MidiFile file = ReadMidiFile(bytes);
    return WriteMidiFile(file.song, file.extras);
}

// Gives nothing when the action succeeds. An exception other than Failure passes through and fails
// the test.
std::optional<Problem> ProblemOf(const std::function<void()>& action)
{
    try
    {
        action();
        return std::nullopt;
    }
    catch (const Failure& failure)
    {
        return failure.problem;
    }
}

}  // namespace

TEST_CASE("ons and offs pair up, and the file is saved as it was read")
{
    // An off ends the oldest open note of its pitch and channel. In the second case, notes of
    // pitch 60 start at 0 and 1, and offs come at 3 and 4, so both last 3 ticks. The off at 2 is
    // on the other channel and ends only the note there.
    const struct
    {
        const char* what;
        std::string track;
        std::vector<Summary> events;
    } cases[] = {
        {"both kinds of off",
         "00 90 3C 64  10 80 3C 21  00 90 3E 50  81 00 3E 00  00 FF 2F 00",
         {{RZL_KIND_NOTE_ON, 0, 16, {60, 100, 33}}, {RZL_KIND_NOTE_ON, 16, 128, {62, 80, 0}}}},
        {"one pitch overlapping itself, and on another channel",
         "00 90 3C 01  01 3C 02  00 91 3C 03  01 81 3C 00  01 80 3C 04  01 3C 05  00 FF 2F 00",
         {{RZL_KIND_NOTE_ON, 0, 3, {60, 1, 4}},
          {RZL_KIND_NOTE_ON, 1, 3, {60, 2, 5}},
          {RZL_KIND_NOTE_ON, 1, 1, {60, 3}}}},
        {"offs after other events of their tick, one of them of no length",
         "00 90 3C 01  05 3E 01  00 B0 40 7F  00 80 3E 00  00 3C 00  00 FF 2F 00",
         {{RZL_KIND_NOTE_ON, 0, 5, {60, 1}},
          {RZL_KIND_NOTE_ON, 5, 0, {62, 1}},
          {RZL_KIND_CONTROL_CHANGE, 5, 0, {64, 127}}}},
        {"offs without an on, an on without an off, and a late end",
         "00 80 3C 09  00 90 3D 00  02 3E 01  40 FF 2F 00",
         {{RZL_KIND_NOTE_OFF, 0, 0, {60, 0, 9}}, {RZL_KIND_NOTE_OFF, 0, 0, {61}}, {RZL_KIND_NOTE_ON, 2, 64, {62, 1}}}},
        {"the other channel messages",
         "00 A1 3C 02  00 C2 05  00 06  00 D3 07  00 EF 01 40  00 FF 2F 00",
         {{RZL_KIND_POLY_PRESSURE, 0, 0, {60, 2}},
          {RZL_KIND_PROGRAM_CHANGE, 0, 0, {5}},
          {RZL_KIND_PROGRAM_CHANGE, 0, 0, {6}},
          {RZL_KIND_AFTERTOUCH, 0, 0, {7}},
          {RZL_KIND_PITCH_BEND, 0, 0, {1, 64}}}},
        {"long data, with a text that ends in a zero and someone else's non-commercial event",
         "00 F0 02 7E 01  00 F7 01 F7  00 FF 01 02 41 00  00 FF 7F 02 7D 01  FF FF FF 7F FF 2F 00",
         {{RZL_KIND_SYSEX, 0, 0, {}},
          {RZL_KIND_SYSEX_CONTINUE, 0, 0, {}},
          {RZL_KIND_META, 0, 0, {}},
          {RZL_KIND_META, 0, 0, {}}}},
    };
    for (const auto& test : cases)
    {
        INFO(std::string(test.what));
        const Bytes bytes = File(1, {test.track});
        // A note without an off lasts until the end of its track: in the fourth case it starts at
        // 2, the end comes 64 ticks later, and its length is 64. Offs that end nothing are kept as
        // events.
        CHECK(Summaries(ReadMidiFile(bytes).song, 0) == test.events);
        // This holds more than the summaries do. An off of velocity 0 is an 8n message in one case
        // and an on of velocity 0 in another, and each must come back in its own form.
        CHECK(Rewritten(bytes) == bytes);
    }
}

TEST_CASE("a format 0 file becomes a conductor track and one track, and format 0 again while it has no more")
{
    const Bytes bytes = File(0, {"00 F0 02 7E F7  00 FF 51 03 07 A1 20  00 C0 05  00 FF 03 01 41  00 FF 2F 00"});
    MidiFile file = ReadMidiFile(bytes);
    REQUIRE(file.song.Children(kRoot).size() == 2);
    CHECK(file.song.TrackName(file.song.Items().First(kRoot)) == L"A");
    // A long message keeps its data without the F0 and the length, but with the closing F7.
    CHECK(file.song.Find<Event>(KeysOf(file.song, 1).at(0))->bytes == Bytes{0x7E, 0xF7});
    // The four events share tick 0 and now lie in two tracks, yet they must be written in the
    // order in which they were read.
    CHECK(WriteMidiFile(file.song, file.extras) == bytes);

    // A third track, even an empty one, makes the file format 1. The tempo and the name then stay
    // in the conductor track, and the other two events in the second.
    file.song.Insert(kRoot, Track{.number = 3});
    CHECK(WriteMidiFile(file.song, file.extras) == File(1, {"00 FF 51 03 07 A1 20  00 FF 03 01 41  00 FF 2F 00",
                                                            "00 F0 02 7E F7  00 C0 05  00 FF 2F 00", "00 FF 2F 00"}));
}

TEST_CASE("common liberties are accepted: other chunks, running status across a meta event, no end of track")
{
    Bytes bytes = File(1, {"00 C0 05  00 FF 01 00  00 06"});
    const Bytes alien{'A', 'l', 'i', 'n', 0, 0, 0, 1, 9};
    // The unknown chunk of nine bytes goes between the header and the track, so the reader must
    // skip it by its length.
    bytes.insert(bytes.begin() + 14, alien.begin(), alien.end());
    // The last 06 is read as another program change although a meta event came between. The writer
    // repeats the status after the meta event and adds the end of track.
    CHECK(Rewritten(bytes) == File(1, {"00 C0 05  00 FF 01 00  00 C0 06  00 FF 2F 00"}));
}

TEST_CASE("what the editor makes is written as MIDI")
{
    // One event may become several messages, as with the parameter numbers and the bank. A
    // velocity of 0 is written as 1, since an on with 0 would be an off. Where one note ends as
    // the next of its pitch begins, the off comes first.
    const std::pair<Song, const char*> cases[] = {
        {SongOf({ShortEvent(0, RZL_KIND_NRPN, {1, 2, 3, 4}, 5)}), "00 B5 63 01  00 62 02  00 06 03  00 26 04"},
        {SongOf({ShortEvent(0, RZL_KIND_RPN, {0, 2, 3, 4})}), "00 B0 65 00  00 64 02  00 06 03  00 26 04"},
        {SongOf({ShortEvent(0, RZL_KIND_BANK_PROGRAM, {1, 2, 3})}), "00 B0 00 01  00 20 02  00 C0 03"},
        {SongOf({MetaEvent(0, RZL_META_MARKER, {'A', 0})}), "00 FF 06 01 41"},
        {SongOf({NoteEvent(0, 60, 0, 0, RZL_NO_CHANNEL)}), "00 90 3C 01  00 80 3C 00"},
        {SongOf({NoteEvent(4, 60, 4), NoteEvent(0, 60, 4)}), "00 90 3C 64  04 80 3C 00  00 90 3C 64  04 80 3C 00"},
        {SongOf({ControlEvent(1, 7, 8, 2)}, {.channel = 9}, 16), "11 B9 07 08"},
    };
    for (const auto& [song, track] : cases)
    {
        INFO(std::string(track));
        // The last case adds up two starts and prefers the track's channel: 16 of the block and 1
        // of the event make 17, or 11 in hexadecimal, and channel 9 of the track replaces 2.
        CHECK(WriteMidiFile(song, {}) == File(1, {track + " 00 FF 2F 00"s}));
    }
    // A time in the file has four groups of seven bits, so 268,435,455 is the largest step, and
    // this is one more.
    CHECK(ProblemOf([] { WriteMidiFile(SongOf({ControlEvent(1 << 28, 7, 8)}), {}); }) == Problem::TooLarge);
}

TEST_CASE("a note moved to where another of its pitch ends is not cut short")
{
    MidiFile file = ReadMidiFile(File(1, {"00 90 3C 01  01 3C 00  01 3C 02  01 3C 00"}));
    const RZLItemKey first = KeysOf(file.song, 0).at(0);
    // The note moves to tick 3, where the other ends. That off must be written before the new on,
    // or it would end the note just begun.
    file.song.Modify(first, NoteEvent(3, 60, 1, 1));
    CHECK(WriteMidiFile(file.song, {}) == File(1, {"02 90 3C 02  01 3C 00  00 3C 01  01 3C 00  00 FF 2F 00"}));
}

TEST_CASE("the plug-in's settings are saved once, and are no event of the song")
{
    const Song song = SongOf({MetaEvent(0, RZL_META_SEQUENCE_NUMBER, {0, 1}), ControlEvent(0, 7, 8)});
    const Bytes saved = WriteMidiFile(song, {.settings{0xAA, 0xBB}});
    // The settings come after the sequence number, which has to stay ahead of everything else, and
    // before the first channel message. The length 13 is hexadecimal for the 19 bytes that follow,
    // with the settings at the end.
    CHECK(saved == File(1, {"00 FF 00 02 00 01  00 FF 7F 13 7D 7A F2 9E 98 96 47 B9 4F 85 CB A1 51 D8 9A 2B D8 AA BB "
                            "00 B0 07 08  00 FF 2F 00"}));
    const MidiFile file = ReadMidiFile(saved);
    CHECK(file.extras.settings == Bytes{0xAA, 0xBB});
    // Reading takes the settings out of the song and into the extras, so saving again cannot write
    // them twice.
    CHECK(Summaries(file.song, 0) == Summaries(song, 0));
}

TEST_CASE("files that cannot be used say why")
{
    // Changes one byte of a file that is otherwise good, so that nothing else can be the cause of
    // the problem.
    const auto withByte = [](std::size_t offset, BYTE value) {
        Bytes bytes = File(1, {"00 FF 2F 00"});
        bytes[offset] = value;
        return bytes;
    };
    // Nine of the longest steps make 2,415,919,095 ticks, which a signed number of 32 bits cannot
    // hold; eight make 2,147,483,640 and would still fit.
    std::string endless;
    for (int i = 0; i < 9; ++i)
        endless += "FF FF FF 7F C0 00 ";
    // The tracks in the later rows fail by a data byte before any status, a data byte above 7F, a
    // status that has no place in a file, a length beyond the end, and a time of five bytes.
    const std::pair<Bytes, Problem> cases[] = {
        {{}, Problem::NotMidi},
        {withByte(0, 'R'), Problem::NotMidi},
        {withByte(9, 2), Problem::UnsupportedFormat},
        {withByte(12, 0xE7), Problem::UnsupportedTiming},
        {withByte(13, 0), Problem::Damaged},     // No resolution.
        {withByte(11, 2), Problem::Damaged},     // A track too few.
        {withByte(18, 0xFF), Problem::Damaged},  // A chunk longer than the file.
        {File(1, {"00 3C 40"}), Problem::Damaged},
        {File(1, {"00 90 3C 90"}), Problem::Damaged},
        {File(1, {"00 F3 01"}), Problem::Damaged},
        {File(1, {"00 F0 FF FF FF 7F 00"}), Problem::Damaged},
        {File(1, {"80 80 80 80 00 C0 00"}), Problem::Damaged},
        {File(1, {endless}), Problem::TooLarge},
    };
    for (const auto& test : cases)
    {
        // The cases have no names, so the index tells which one failed.
        CAPTURE(&test - cases);
        CHECK(ProblemOf([&] { ReadMidiFile(test.first); }) == test.second);
    }
}
