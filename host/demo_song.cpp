// The demo song's conductor track and its four parts, made from tables of chords, tones and a drum pattern.
#include "host/demo_song.h"

#include "host/midi_message.h"

#include <span>

namespace host
{
namespace
{

using Events = std::vector<Event>;

constexpr LONG kBeat = Song::kDefaultResolution;
constexpr LONG kEighth = kBeat / 2;
constexpr LONG kMeasure = 4 * kBeat;
constexpr LONG kBreath = 20;  // Between one note and the next.

constexpr BYTE kVolume = 7;
constexpr BYTE kPan = 10;
// The upper seven bits of a bend at rest: 64 * 128 is 8192, the middle of the 14-bit range.
constexpr BYTE kBendCentre = 64;

// Counted from 0, so the drums' 9 is what General MIDI calls channel 10.
enum Channel : LONG
{
    kPiano = 0,
    kBass = 1,
    kFlute = 2,
    kDrums = 9,
};

// Bass plays the root, Piano the voices, which are listed from low to high.
struct Chord
{
    BYTE root;
    BYTE voices[3];
};

// One chord a measure: D minor, B flat, F and C here, then G minor, B flat, A and D minor. The two
// halves fill the song's eight measures.
constexpr Chord kFirstHalf[] = {{38, {57, 62, 65}}, {34, {58, 62, 65}}, {41, {57, 60, 65}}, {36, {55, 60, 64}}};
constexpr Chord kSecondHalf[] = {{43, {58, 62, 67}}, {34, {58, 62, 65}}, {33, {57, 61, 64}}, {38, {57, 62, 65}}};

struct Tone
{
    BYTE note;
    LONG eighths;
    const char* syllable = nullptr;
};

// The eighths add up to 16, two measures, which ends the call just where the answer's block
// starts.
constexpr Tone kCall[] = {{69, 3, "Lamps "}, {72, 1, "a"},   {77, 2, "long "}, {76, 1, "the "},
                          {74, 1, "qui"},    {76, 2, "et "}, {67, 6, "quay"}};
// These add up to 32 eighths, the four measures that are left.
constexpr Tone kAnswer[] = {{70, 3}, {74, 1}, {79, 2}, {77, 1}, {76, 1}, {77, 3}, {74, 1},
                            {70, 4}, {69, 2}, {73, 2}, {79, 3}, {76, 1}, {74, 8}};

Events Conductor()
{
    // The key signature counts flats as negative sharps, and 0xFF is -1 as a signed byte. One flat
    // and minor make D minor.
    constexpr BYTE kOneFlat = 0xFF;
    constexpr BYTE kMinor = 1;
    // Order matters among events of the same time: the second packet of the master volume must
    // directly follow the first, which has no closing 0xF7. Tempos are in microseconds per beat,
    // so the song slows from 100 beats a minute to 90 and then 80 in its last two measures. The
    // cue point has to agree with the measure of the flute's first block in DemoSong.
    return {
        MetaEvent(0, RZL_META_SEQUENCE_NUMBER, {0, 1}),
        TextEvent(0, RZL_META_TRACK_NAME, "Harbour Lamps"),
        TextEvent(0, RZL_META_COPYRIGHT, "Written for the List Editor"),
        TextEvent(0, RZL_META_TEXT, "Gently"),
        MetaEvent(0, RZL_META_SMPTE_OFFSET, {1, 0, 0, 0, 0}),
        TimeSignatureEvent(0, 4, 2),
        MetaEvent(0, RZL_META_KEY_SIGNATURE, {kOneFlat, kMinor}),
        TempoEvent(0, 600'000),
        MetaEvent(0, RZL_META_SEQUENCER_SPECIFIC, {0x7D, 1, 2, 3}),
        SysexEvent(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}),  // General MIDI on.
        SysexEvent(0, {0x7F, 0x7F, 0x04, 0x01}),        // Master volume, in two packets.
        {.kind = RZL_KIND_SYSEX_CONTINUE, .bytes{0x00, 0x70, 0xF7}},
        TextEvent(0, RZL_META_MARKER, "Dusk"),
        TextEvent(2 * kMeasure, RZL_META_CUE_POINT, "Flute enters"),
        TextEvent(4 * kMeasure, RZL_META_MARKER, "Night"),
        TempoEvent(6 * kMeasure, 666'667),
        TempoEvent(7 * kMeasure, 750'000),
    };
}

Events SetUp(const char* name, Channel channel, BYTE program, BYTE pan)
{
    return {
        TextEvent(0, RZL_META_TRACK_NAME, name),
        MetaEvent(0, RZL_META_CHANNEL_PREFIX, {LOBYTE(channel)}),
        TextEvent(0, RZL_META_INSTRUMENT_NAME, name),
        ShortEvent(0, channel == kPiano ? RZL_KIND_BANK_PROGRAM : RZL_KIND_PROGRAM_CHANGE, {program}, channel),
        ControlEvent(0, kVolume, 100, channel),
        ControlEvent(0, kPan, pan, channel),
    };
}

// Appends to the events passed in, so a set-up can open the same block. Times count from the
// block's start, not the song's.
Events Piano(std::span<const Chord> chords, Events events = {})
{
    Ticks start = 0;
    for (const Chord& chord : chords)
    {
        events.push_back(ControlEvent(start, kDamperPedal, 127, kPiano));
        Ticks time = start;
        // The first note is followed by a step of a whole beat, the others by an eighth, so the
        // notes start at beats 0, 1, 1.5, 2, 2.5 and 3. Each is only an eighth long; the pedal
        // carries the sound on. The first has velocity 84, the rest 62, 67 or 72 by voice.
        for (const int voice : {0, 1, 2, 1, 2, 0})
        {
            events.push_back(
                NoteEvent(time, chord.voices[voice], kEighth, time == start ? 84 : 62 + 5 * voice, kPiano));
            time += time == start ? kBeat : kEighth;
        }
        start += kMeasure;
        // The start has already moved to the next chord, so the pedal rises just before it and the
        // harmonies do not blur.
        events.push_back(ControlEvent(start - kBreath, kDamperPedal, 0, kPiano));
    }
    return events;
}

Events Bass(std::span<const Chord> chords, Events events = {})
{
    constexpr BYTE kFifth = 7;
    events.push_back(ShortEvent(0, RZL_KIND_RPN, {0, 0, 2, 0}, kBass));  // Bends reach two semitones.
    Ticks start = 0;
    for (const Chord& chord : chords)
    {
        const Ticks slide = start + 3 * kBeat;
        events.push_back(NoteEvent(start, chord.root, 3 * kBeat - kBreath, 96, kBass));
        // The bend precedes the note at the same time, so the note starts bent. Half the centre
        // value is half of the two semitones down: over root 38 the fifth, 45, starts out sounding
        // as 44 and slides up when the bend returns to the centre.
        events.push_back(ShortEvent(slide, RZL_KIND_PITCH_BEND, {0, kBendCentre / 2}, kBass));
        events.push_back(NoteEvent(slide, chord.root + kFifth, kBeat - kBreath, 80, kBass));
        events.push_back(ShortEvent(slide + kEighth / 4, RZL_KIND_PITCH_BEND, {0, kBendCentre}, kBass));
        start += kMeasure;
    }
    return events;
}

Events Flute(std::span<const Tone> tones)
{
    Events events{ShortEvent(0, RZL_KIND_NRPN, {1, 8, 70, 0}, kFlute)};
    Ticks time = 0;
    for (const Tone& tone : tones)
    {
        if (tone.syllable)
            events.push_back(TextEvent(time, RZL_META_LYRIC, tone.syllable));
        // The breath shortens the sound but not the step to the next tone. Longer tones are
        // louder: one eighth has velocity 82, eight have 96.
        events.push_back(NoteEvent(time, tone.note, tone.eighths * kEighth - kBreath, 80 + 2 * tone.eighths, kFlute));
        time += tone.eighths * kEighth;
    }
    // The time is now the end of the last tone, so the pressures are counted back from there. That
    // tone must last at least two beats, as it does in both tables, and the list must not be
    // empty. The final 0 releases the channel's pressure.
    events.push_back(ShortEvent(time - 2 * kBeat, RZL_KIND_POLY_PRESSURE, {tones.back().note, 50}, kFlute));
    events.push_back(ShortEvent(time - kBeat, RZL_KIND_AFTERTOUCH, {40}, kFlute));
    events.push_back(ShortEvent(time, RZL_KIND_AFTERTOUCH, {0}, kFlute));
    return events;
}

Events Drums(int measures)
{
    constexpr BYTE kKick = 36;
    constexpr BYTE kSideStick = 37;
    constexpr BYTE kHiHat = 42;
    Events events{ShortEvent(0, RZL_KIND_NOTE_OFF, {kHiHat}, kDrums)};
    for (Ticks time = 0; time < measures * kMeasure; time += kBeat)
    {
        // The remainder is 0 on beats 0 and 2 of a measure, which get the kick; beats 1 and 3 get
        // the side stick. The hi-hat falls halfway between beats.
        events.push_back(NoteEvent(time, time % (2 * kBeat) ? kSideStick : kKick, kEighth / 2, 78, kDrums));
        events.push_back(NoteEvent(time + kEighth, kHiHat, kEighth / 2, 56, kDrums));
    }
    return events;
}

}  // namespace

Song DemoSong()
{
    constexpr BYTE kFingeredBassProgram = 33;
    constexpr BYTE kFluteProgram = 73;

    // Each block with the number of measures before it.
    const std::vector<std::pair<int, Events>> tracks[] = {
        {{0, Conductor()}},
        {{0, Piano(kFirstHalf, SetUp("Piano", kPiano, 0, 48))}, {4, Piano(kSecondHalf)}},
        {{0, Bass(kFirstHalf, SetUp("Bass", kBass, kFingeredBassProgram, 64))}, {4, Bass(kSecondHalf)}},
        {{0, SetUp("Flute", kFlute, kFluteProgram, 80)}, {2, Flute(kCall)}, {4, Flute(kAnswer)}},
        {{0, SetUp("Drums", kDrums, 0, 64)}, {3, Drums(4)}},
    };
    Song song;
    DWORD number = 0;
    for (const auto& blocks : tracks)
    {
        // A track must be in the song before its blocks, and a block before its events, as each
        // insertion needs the key of its parent. Tracks are numbered from 1, the conductor's.
        const RZLItemKey track = song.Insert(kRoot, Track{.number = ++number, .end = 8 * kMeasure});
        for (const auto& [measures, events] : blocks)
        {
            // The block carries the offset for its events: the answer's first tone, at time 0 in a
            // block after 4 measures, sounds at the start of the fifth.
            const RZLItemKey block = song.Insert(track, Block{measures * kMeasure});
            for (const Event& event : events)
                song.Insert(block, event);
        }
    }
    return song;
}

}  // namespace host
