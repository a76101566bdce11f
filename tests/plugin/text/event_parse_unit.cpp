// Typed text into events: stored, clamped or refused, and what is shown parsing back to itself.
#include "plugin/text/event_parse.h"

#include "plugin/text/event_time.h"
#include "plugin/text/event_values.h"
#include "support/language/language.h"
#include "tests/fixtures/user_locale.h"
#include "tests/plugin/text/text_fixture.h"

#include <random>

namespace
{

HRESULT Type(RZLMidiEvent& event, EventFieldFlags flags, const std::wstring& text)
{
    // A new song for each call, with no block start given, so times typed through this helper
    // count from the start of the song.
    CommonTime song;
    return MidiEventText_SetField(&song, event, flags, text.c_str());
}

// Types every field of `shown` that the grid edits, as its cell or its edit box has it, into `target`.
// Returns whether anything changed.
bool TypeFields(const RZLMidiEvent& shown, RZLMidiEvent& target, EventFieldFlags form)
{
    CommonTime song;
    // S_FALSE is the one answer that means "nothing changed". A refused text therefore counts as a
    // change too, and a test that expects false also proves that no text was refused.
    bool changed = false;
    for (const EventFieldFlags field : kDataFields)
    {
        // Whether a field is edited is asked of the event shown, not of the target, which may have
        // no data yet.
        if (MidiEventText_GetEditText(&song, shown, field, {}) == kEditInPlace)
            changed |= Type(target, field, FieldText(shown, field | form)) != S_FALSE;
    }
    return changed;
}

}  // namespace

TEST_CASE("typed text is stored, clamped or refused")
{
    // The decimal separator comes from the user's locale, so the texts below are fixed to one.
    const ScopedUserLocale english(LCID_ENGLISH);
    // The 12 in the signature is there to be replaced: typing 3 / 4 writes 24 and 8 behind the new
    // values.
    const Bytes kShort{1, 2, 3, 4}, kTempo{0x51, 1, 2, 3}, kSignature{0x58, 4, 2, 12, 8};
    // Taken, kept as it is (the field is not one of the kind's), or refused.
    constexpr HRESULT kTaken = S_OK, kNoField = S_FALSE, kRefused = kTextRefused;
    // The text may be right for its field and still fall outside the range. Plain numbers are then
    // clamped, as velocity 200 to 127, but a note is refused: 128 stays out, since another note
    // would be a surprise rather than a limit.
    const struct
    {
        // The kind decides what a field means. The second field of a note is a velocity in one
        // byte; that of an NRPN is a value in two, so 129 is stored as 1, 1 because 1 x 128 + 1 =
        // 129.
        RZLEventKind kind;
        // Several bytes differ from what is typed, so that a write to a neighbouring byte shows.
        Bytes before;
        // With kEditForm the text is taken as the edit box has it, which can change where it goes:
        // 9 for an RPN is clamped to 4 either way, but goes to the second byte with 0 in the
        // first, or in the edit form to the first byte alone.
        EventFieldFlags flags;
        // Note names are octave x 12 + step: c#4 is 4 x 12 + 1 = 49. Two numbers are chosen to
        // show up 32-bit overflow. 4294967356 is 2^32 + 60 and would wrap to a good note;
        // 4294967296 would wrap to velocity 0 instead of being clamped to 127.
        const wchar_t* text;
        // S_FALSE comes both for a field that the kind does not have and for text that leaves the
        // event as it was, such as an empty lyric.
        HRESULT result;
        // Empty where the event has to stay as it was. A tempo of .5 is raised to 40 BPM,
        // 1,500,000 microseconds or 0x16E360. A lyric keeps its leading blank and its percent sign
        // and is stored with a terminator.
        Bytes after;
    } cases[] = {
        {RZL_KIND_NOTE_ON, kShort, kField1, L" c#4 ", kTaken, {49, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"bb3", kTaken, {46, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"B9", kTaken, {119, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C05", kTaken, {60, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"G10", kTaken, {127, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L" 127 ", kTaken, {127, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"E#3", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"Cb3", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C-0", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C45", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"A10", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C#", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C 5", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C5x", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"H9", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"x60", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"-60", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"+60", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"128", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"4294967356", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L" 4294967296", kTaken, {1, 127, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField3, L"200 ", kTaken, {1, 2, 127, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"-5", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"1a2", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"vel 5", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"1.5", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField3, L"loud", kRefused},
        // A field's text as its cell shows it, and nothing else with letters.
        {RZL_KIND_NOTE_ON, kShort, kField2, L" On Velocity (77) ", kTaken, {1, 77, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"On Velocity (300)", kTaken, {1, 127, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField3 | kEditForm, L"Off Velocity (0)", kTaken, {1, 2, 0, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"on velocity (77)", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"Velocity (77)", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"On Velocity(77)", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"On Velocity (77", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"On Velocity ()", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"On Velocity ( 77)", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"On Velocity (+77)", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"Off Velocity (77)", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"On Velocity (77) (77)", kRefused},
        {RZL_KIND_BANK_PROGRAM, kShort, kField1, L"MSB: 5", kTaken, {5, 2, 3, 4}},
        {RZL_KIND_BANK_PROGRAM, kShort, kField2, L"LSB: 0", kTaken, {1, 0, 3, 4}},
        {RZL_KIND_BANK_PROGRAM, kShort, kField1, L"LSB: 5", kRefused},
        {RZL_KIND_BANK_PROGRAM, kShort, kField1, L"MSB:5", kRefused},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L"Value: 5", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kFieldChannel, L"5", kNoField},
        {RZL_KIND_POLY_PRESSURE, kShort, kField1, L"Db5", kTaken, {61, 2, 3, 4}},
        {RZL_KIND_POLY_PRESSURE, kShort, kField2, L"5x", kRefused},
        {RZL_KIND_POLY_PRESSURE, kShort, kField2, L"+5", kRefused},
        {RZL_KIND_POLY_PRESSURE, kShort, kField3, L"5", kNoField},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L" 5 ", kTaken, {1, 5, 3, 4}},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L"5x", kRefused},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField1, L"-1", kRefused},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField1, L"+1", kRefused},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L"", kRefused},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L"  ", kRefused},
        {RZL_KIND_PROGRAM_CHANGE, kShort, kField1, L"1a2", kRefused},
        {RZL_KIND_PROGRAM_CHANGE, kShort, kField2, L"5", kNoField},
        {RZL_KIND_BANK_PROGRAM, kShort, kField3, L"9", kTaken, {1, 2, 9, 4}},
        {RZL_KIND_AFTERTOUCH, kShort, kField1 | kEditForm, L"  200", kTaken, {127, 2, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"-8192", kTaken, {0, 0, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"8191", kTaken, {127, 127, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L" -9999 ", kTaken, {0, 0, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"9999", kTaken, {127, 127, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"-", kRefused},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"--1", kRefused},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"- 1", kRefused},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"1-", kRefused},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"+1", kRefused},
        {RZL_KIND_NRPN, kShort, kField2, L"129 ", kTaken, {1, 2, 1, 1}},
        {RZL_KIND_NRPN, kShort, kField2, L"-129", kRefused},
        {RZL_KIND_NRPN, kShort, kField2, L"+129", kRefused},
        {RZL_KIND_NRPN, kShort, kField3, L"9", kNoField},
        {RZL_KIND_NRPN, kShort, kField4 | kEditForm, L"129", kTaken, {1, 2, 3, 127}},
        {RZL_KIND_RPN, kShort, kField1, L"9", kTaken, {0, 4, 3, 4}},
        {RZL_KIND_RPN, kShort, kField1 | kEditForm, L"9", kTaken, {4, 2, 3, 4}},
        {RZL_KIND_RPN, kShort, kField1 | kEditForm, L"9;", kRefused},
        {RZL_KIND_META, {0x00}, kField1, L"300", kTaken, {0x00, 0, 127}},
        {RZL_KIND_META, {0x00}, kField1, L"no. 300", kRefused},
        {RZL_KIND_META, {0x20, 1}, kField1, L" 9 ", kTaken, {0x20, 9}},
        {RZL_KIND_META, {0x20, 1}, kField1, L"-9", kRefused},
        {RZL_KIND_META, kTempo, kField1, L"120", kTaken, {0x51, 0x07, 0xA1, 0x20}},
        {RZL_KIND_META, kTempo, kField1, L" 120.000 BPM ", kTaken, {0x51, 0x07, 0xA1, 0x20}},
        {RZL_KIND_META, kTempo, kField1, L"120bpm", kTaken, {0x51, 0x07, 0xA1, 0x20}},
        {RZL_KIND_META, kTempo, kField1, L".5", kTaken, {0x51, 0x16, 0xE3, 0x60}},
        {RZL_KIND_META, kTempo, kField1, L"fast", kRefused},
        {RZL_KIND_META, kTempo, kField1, L"-120", kRefused},
        {RZL_KIND_META, kTempo, kField1, L"120x", kRefused},
        {RZL_KIND_META, kTempo, kField1, L"120 BPM 4", kRefused},
        {RZL_KIND_META, kTempo, kField1, L"BPM", kRefused},
        {RZL_KIND_META, kTempo, kField1, L"at 120", kRefused},
        {RZL_KIND_META, kTempo, kField4, L"text", kNoField},
        {RZL_KIND_META, kSignature, kField1, L"3 / 4", kTaken, {0x58, 3, 2, 24, 8}},
        {RZL_KIND_META, kSignature, kField1, L"3/5", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"0/4", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"/4", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"3", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"3/4x", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"3/4/8", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"-3/4", kRefused},
        {RZL_KIND_META, {0x05, 'a'}, kField4, L" %n", kTaken, {0x05, ' ', '%', 'n', 0}},
        {RZL_KIND_META, {0x05, 'a'}, kField4, L"", kNoField},
        {RZL_KIND_META, {}, kField1, L"1", kNoField},
        {RZL_KIND_SYSEX, {0x01, 0xF7}, kField4, L"1", kNoField},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.kind);
        CAPTURE(std::wstring_view(c.text));
        Sample event(c.kind, c.before);
        // The result and the bytes are checked separately, since a refused text must not have
        // written part of its value.
        CHECK(Type(event, c.flags, c.text) == c.result);
        CHECK(event.Content() == (c.after.empty() ? c.before : c.after));
    }

    Sample lyric(RZL_KIND_META, {0x05});
    CHECK(Type(lyric, kField4, std::wstring(5000, L'x')) == S_OK);
    // The type byte, 255 characters and the terminator: longer text is cut, not refused.
    CHECK(lyric.length == 1 + 255 + 1);

    // The names of the notes are the same in every language.
    const ScopedLanguage german(LCID_GERMAN);
    Sample note(RZL_KIND_NOTE_ON, kShort);
    // H is the German name for the note B. It stays refused, and B3 stays 3 x 12 + 11 = 47, so
    // text written under one language reads the same under another.
    CHECK(Type(note, kField1, L"H3") == kTextRefused);
    CHECK(Type(note, kField1, L"B3") == S_OK);
    CHECK(note.Content() == Bytes{47, 2, 3, 4});
}

TEST_CASE("a plus may open a number that its field reads from the first digit, and blanks of any kind stand around")
{
    const ScopedUserLocale english(LCID_ENGLISH);
    const Bytes kShort{1, 2, 3, 4};
    const struct
    {
        RZLEventKind kind;
        Bytes before;
        EventFieldFlags flags;
        // Both numbers of a time signature may have a plus of their own, as in +6/+8. Aftertouch
        // and the edit form of an RPN take none, although their values are numbers as well.
        const wchar_t* text;
        Bytes after;  // Empty for a refused text.
    } cases[] = {
        {RZL_KIND_NOTE_ON, kShort, kField2, L"+5", {1, 5, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField3, L" +120 ", {1, 2, 120, 4}},
        {RZL_KIND_BANK_PROGRAM, kShort, kField1 | kEditForm, L"+5", {5, 2, 3, 4}},
        {RZL_KIND_BANK_PROGRAM, kShort, kField3, L"+200", {1, 2, 127, 4}},
        {RZL_KIND_PROGRAM_CHANGE, kShort, kField1, L"+9", {9, 2, 3, 4}},
        {RZL_KIND_META, {0x00}, kField1, L"+300", {0x00, 0, 127}},
        {RZL_KIND_META, {0x20, 1}, kField1, L"+9", {0x20, 9}},
        {RZL_KIND_META, {0x51, 1, 2, 3}, kField1, L"+120", {0x51, 0x07, 0xA1, 0x20}},
        {RZL_KIND_META, {0x51, 1, 2, 3}, kField1, L"+.5 BPM", {0x51, 0x16, 0xE3, 0x60}},
        {RZL_KIND_META, {0x58, 4, 2, 24, 8}, kField1, L"+3/4", {0x58, 3, 2, 24, 8}},
        {RZL_KIND_META, {0x58, 4, 2, 24, 8}, kField1, L"+6/+8", {0x58, 6, 3, 24, 8}},
        // One plus, right before the digits, and only where the digits may be led by something.
        {RZL_KIND_NOTE_ON, kShort, kField2, L"++5"},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"+ 5"},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"+-5"},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"5+"},
        {RZL_KIND_META, {0x51, 1, 2, 3}, kField1, L"++120"},
        {RZL_KIND_META, {0x51, 1, 2, 3}, kField1, L"+ 120"},
        {RZL_KIND_META, {0x51, 1, 2, 3}, kField1, L"+"},
        {RZL_KIND_META, {0x58, 4, 2, 24, 8}, kField1, L"3+/4"},
        {RZL_KIND_AFTERTOUCH, kShort, kField1, L"+5"},
        {RZL_KIND_RPN, kShort, kField1 | kEditForm, L"+1"},
    };
    // The space, a tab, a no-break space, a narrow one, an en space and the ideographic space of an input method.
    const std::wstring blanks[] = {L"", L" ", L"\t", L"\u00A0", L"\u202F", L"\u2002", L"\u3000", L" \t\u3000"};
    for (const auto& c : cases)
    {
        // Each text is tried bare and with each blank on both sides. A refused one has to stay
        // refused, so trimming must not make "+ 5" or "+" acceptable.
        for (const std::wstring& blank : blanks)
        {
            const std::wstring text = blank + c.text + blank;
            CAPTURE(text);
            Sample event(c.kind, c.before);
            // An empty `after` stands for a refusal, so no case here can expect an event without
            // bytes.
            CHECK(Type(event, c.flags, text) == (c.after.empty() ? kTextRefused : S_OK));
            CHECK(event.Content() == (c.after.empty() ? c.before : c.after));
        }
    }

    // Around every kind of value, and never inside one.
    const struct
    {
        RZLEventKind kind;
        Bytes before;
        EventFieldFlags flags;
        const wchar_t* text;
        Bytes after;
        bool splits = true;  // Whether a blank after the first character makes it no value.
    } values[] = {
        {RZL_KIND_NOTE_ON, kShort, kField1, L"c#4", {49, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"60", {60, 2, 3, 4}},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L"15", {1, 15, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"-8192", {0, 0, 3, 4}},
        {RZL_KIND_META, {0x51, 1, 2, 3}, kField1, L"120.000 BPM", {0x51, 0x07, 0xA1, 0x20}},
        {RZL_KIND_META, {0x58, 4, 2, 24, 8}, kField1, L"3/4", {0x58, 3, 2, 24, 8}, false},  // Blanks may frame each.
    };
    for (const auto& c : values)
    {
        for (const wchar_t* blank : {L"\t", L"\u00A0", L"\u3000"})
        {
            CAPTURE(std::wstring_view(c.text));
            Sample around(c.kind, c.before);
            CHECK(Type(around, c.flags, blank + std::wstring(c.text) + blank) == S_OK);
            CHECK(around.Content() == c.after);
            // The blank goes in after the first character: "60" becomes "6", blank, "0" and must
            // not be read as 6 or 60. "3/4" becomes "3", blank, "/4", which is still a signature.
            std::wstring inside = c.text;
            inside.insert(1, blank);
            Sample split(c.kind, c.before);
            CHECK(Type(split, c.flags, inside) == (c.splits ? kTextRefused : S_OK));
        }
    }

    CommonTime song;
    for (const wchar_t* text : {L"\t2.3.120\u3000", L"\u00A02.3.120", L"2.3.120\u202F"})
    {
        CAPTURE(std::wstring_view(text));
        Sample note(RZL_KIND_NOTE_ON, kShort);
        CHECK(MidiEventText_SetField(&song, note, kFieldStart, text) == S_OK);
        // Measure 2 starts after four beats and beat 3 is two further on: (4 + 2) x 960 + 120 =
        // 5880 ticks.
        CHECK(note.start == (4 + 2) * CommonTime::kBeat + 120);
    }
}

TEST_CASE("an octave beyond 0 to 10 is the nearest where a digit up to 8 or a minus opens it, and 2 at most follows")
{
    const struct
    {
        // The second character after the name decides. C13 is refused for its 3, and C23 likewise,
        // while C12 and C20 become octave 10. What comes after that may be any digits:
        // C1299999999999 is still C10, so the number must not overflow. A minus takes 1 or 2 next,
        // which makes C-29 octave 0 and leaves C-3 and C-0 refused.
        const wchar_t* text;
        // The octave is clamped first and the note checked after that: G11 becomes G10, 10 x 12 +
        // 7 = 127, but A11 becomes A10, which is 129 and refused.
        int note;  // -1 for a refused text.
    } cases[] = {
        // As typed.
        {L"C0", 0},
        {L"C05", 60},
        {L"C005", 60},
        {L"G9", 115},
        {L"B9", 119},
        {L"C10", 120},
        {L"G10", 127},
        {L"C010", 120},
        // The nearest octave.
        {L"C-1", 0},
        {L"D-1", 2},
        {L"B-2", 11},
        {L"C-10", 0},
        {L"C-29", 0},
        {L"G11", 127},
        {L"C#12", 121},
        {L"C11", 120},
        {L"C20", 120},
        {L"F#82", 126},
        {L"C100", 120},
        {L"C013", 120},
        {L"C1299999999999", 120},
        {L"c11 ", 120},
        // Refused, as the octave opens or goes on.
        {L"C13", -1},
        {L"C19", -1},
        {L"C23", -1},
        {L"C90", -1},
        {L"C92", -1},
        {L"C-0", -1},
        {L"C-01", -1},
        {L"C-3", -1},
        {L"C-", -1},
        {L"C--1", -1},
        {L"C+5", -1},
        {L"C1-", -1},
        {L"C11x", -1},
        {L"C-1 2", -1},
        // Refused, as the note is no MIDI note or no note at all.
        {L"A10", -1},
        {L"G#11", -1},
        {L"A11", -1},
        {L"H4", -1},
        {L"E#12", -1},
    };
    for (const auto& c : cases)
    {
        CAPTURE(std::wstring_view(c.text));
        // No accepted text in the table gives 64, so a refused one that writes to the note shows.
        BYTE note = 64;
        const HRESULT result = MidiEventText_ParseNoteName(note, c.text);
        CHECK(result == (c.note < 0 ? kTextRefused : S_OK));
        CHECK(note == (c.note < 0 ? 64 : c.note));
    }
}

TEST_CASE("a tempo has one decimal separator at most, and digits between its separators")
{
    const struct
    {
        LCID locale;
        // A dot is a decimal separator under the German locale too, because the cells show a tempo
        // with one: 120.000 is 120 there and not 120,000. A grouping comma in English has to have
        // digits on both sides.
        const wchar_t* text;
        // Values are clamped to 40 and 300, so .5 gives 40 and 1,000 gives 300.
        double bpm;  // 0 for a refused text.
    } cases[] = {
        {LCID_ENGLISH, L"120.000", 120},    {LCID_ENGLISH, L"93.5", 93.5},
        {LCID_ENGLISH, L"93.", 93},         {LCID_ENGLISH, L".5", 40},
        {LCID_ENGLISH, L"1,000", 300},      {LCID_ENGLISH, L"1,000.5 BPM", 300},
        {LCID_ENGLISH, L"1.2.3", 0},        {LCID_ENGLISH, L"120.000.000", 0},
        {LCID_ENGLISH, L"53,,", 0},         {LCID_ENGLISH, L",,78", 0},
        {LCID_ENGLISH, L",78", 0},          {LCID_ENGLISH, L"53,", 0},
        {LCID_ENGLISH, L"1,,000", 0},       {LCID_ENGLISH, L"1.000,5", 0},
        {LCID_ENGLISH, L"..5", 0},          {LCID_ENGLISH, L".", 0},
        {LCID_ENGLISH, L"5..", 0},          {LCID_GERMAN, L"93,75", 93.75},
        {LCID_GERMAN, L"120.000 BPM", 120}, {LCID_GERMAN, L",5", 40},
        {LCID_GERMAN, L"53,,", 0},          {LCID_GERMAN, L",,78", 0},
        {LCID_GERMAN, L"1,2,3", 0},         {LCID_GERMAN, L"93,75,", 0},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.locale);
        CAPTURE(std::wstring_view(c.text));
        const ScopedUserLocale locale(c.locale);
        // One microsecond for a beat, far from any tempo that can be typed, so a refused text that
        // writes shows.
        Sample tempo(RZL_KIND_META, {0x51, 0, 0, 1});
        CHECK(Type(tempo, kField1, c.text) == (c.bpm == 0 ? kTextRefused : S_OK));
        // A tempo is stored in whole microseconds, so 93.5 BPM cannot be kept exactly: 60,000,000
        // / 93.5 is about 641,711.2. Hence the tolerance.
        if (c.bpm != 0)
            CHECK(event_text::Meta::Of(tempo)->Bpm() == doctest::Approx(c.bpm).epsilon(0.0001));
        else
            CHECK(tempo.Content() == Bytes{0x51, 0, 0, 1});
    }
}

TEST_CASE("what the formatters show parses back to the same event")
{
    const struct
    {
        RZLEventKind kind;
        size_t byteCount;
    } kinds[] = {{RZL_KIND_NRPN, 4},           {RZL_KIND_RPN, 4},           {RZL_KIND_BANK_PROGRAM, 3},
                 {RZL_KIND_NOTE_ON, 3},        {RZL_KIND_POLY_PRESSURE, 2}, {RZL_KIND_CONTROL_CHANGE, 2},
                 {RZL_KIND_PROGRAM_CHANGE, 1}, {RZL_KIND_AFTERTOUCH, 1},    {RZL_KIND_PITCH_BEND, 2}};
    // Only values that come back exactly from the text shown: the tempos are 600,000, 480,000 and
    // 640,000 microseconds, which are 100, 125 and 93.75 BPM. The name has its terminator and the
    // signature its 24 and 8, because that is what typing writes.
    const Bytes metas[] = {{0x00, 0, 77},
                           {0x03, 'a', ' ', '$', 0},
                           {0x20, 15},
                           {0x51, 0x09, 0x27, 0xC0},
                           {0x51, 0x07, 0x53, 0x00},
                           {0x51, 0x09, 0xC4, 0x00},
                           {0x58, 7, 4, 24, 8}};

    // A fixed seed gives the same events on each run, so a failure can be repeated.
    std::mt19937 random(2112);
    for (const LCID lcid : {LCID_ENGLISH, LCID_GERMAN, LCID_JAPANESE})
    {
        CAPTURE(lcid);
        const ScopedUserLocale locale(lcid);
        const ScopedLanguage language(lcid);
        for (const auto& [kind, byteCount] : kinds)
        {
            // The first byte takes each value from 0 to 127; the others are random, with extra
            // zeros, as 0 is where a range ends.
            for (BYTE first = 0; first < 128; ++first)
            {
                Bytes bytes{first};
                while (bytes.size() < byteCount)
                    bytes.push_back(random() % 4 == 0 ? 0 : random() % 128);
                // Typing reaches only the parameters 0 to 4 with a first byte of 0. Others would
                // be clamped and not come back.
                if (kind == RZL_KIND_RPN)
                    bytes = {0, static_cast<BYTE>(first % 5), bytes[2], bytes[3]};
                Sample shown(kind, bytes);
                shown.duration = kind == RZL_KIND_NOTE_ON ? random() % 20'000 : 0;

                // As the edit box starts, and as the cell shows it, labels such as "On Velocity (64)" included.
                for (const EventFieldFlags form : {kEditForm, EventFieldFlags{0}})
                {
                    CAPTURE(form);
                    // Filled with 55, so that a field that was not typed keeps a value that is
                    // mostly not the one shown.
                    Sample target(kind, Bytes(byteCount, 55));
                    // The answer is not checked here: where the bytes shown happen to be 55
                    // already, nothing changes.
                    TypeFields(shown, target, form);
                    REQUIRE(target.Content() == shown.Content());
                    REQUIRE(target.duration == shown.duration);
                    // Typing the same texts again has to leave each field alone, so merely leaving
                    // an edit box is not reported as a change.
                    REQUIRE_FALSE(TypeFields(shown, target, form));
                }
            }
        }
        for (const Bytes& bytes : metas)
        {
            // The target has nothing but its type byte, so typing has to create the data and its
            // length as well.
            Sample target(RZL_KIND_META, {bytes[0]});
            CHECK(TypeFields(Sample(RZL_KIND_META, bytes), target, kEditForm));
            CHECK(target.Content() == bytes);
        }
    }

    const ScopedUserLocale german(LCID_GERMAN);
    Sample tempo(RZL_KIND_META, {0x51});
    Type(tempo, kField1, L"93,75");
    // The comma is read under the German locale, but the text is shown with a dot. This is why
    // both have to be accepted there.
    CHECK(FieldText(tempo, kField1) == L"93.750 BPM"sv);
}

TEST_CASE("a value typed back unchanged stays, even one that could not be typed anew")
{
    const struct
    {
        RZLEventKind kind;
        // Typed anew, each of these would turn into something else. 0x07A121 is 500,001
        // microseconds; it is shown as 120.000 and would come back as 500,000. 0x1E8480 is 30 BPM
        // and would be raised to 40. The 36 of a signature would become 24, the lyric would gain a
        // terminator, and 998 characters would be cut to 255. Comparing the parsed value with the
        // stored one is therefore not enough.
        Bytes bytes;
    } cases[] = {
        {RZL_KIND_RPN, {127, 127, 0, 0}},          {RZL_KIND_META, {0x00, 1, 44}},
        {RZL_KIND_META, {0x51, 0x1E, 0x84, 0x80}}, {RZL_KIND_META, {0x51, 0x07, 0xA1, 0x21}},
        {RZL_KIND_META, {0x58, 6, 3, 36, 8}},      {RZL_KIND_META, {0x58, 17, 3, 24, 8}},
        {RZL_KIND_META, {0x58, 4, 7, 24, 8}},      {RZL_KIND_META, {0x58, 0, 2, 24, 8}},
        {RZL_KIND_META, {0x58, 3, 9, 24, 8}},      {RZL_KIND_META, {0x05, 'l', 'a'}},
        {RZL_KIND_META, Bytes(999, 0x01)},
    };
    for (const auto& c : cases)
    {
        Sample event(c.kind, c.bytes);
        // The same event is both source and target, so one wrong write would also falsify the
        // texts of the fields after it.
        CHECK_FALSE(TypeFields(event, event, kEditForm));
        CHECK(event.Content() == c.bytes);
    }
}

TEST_CASE("measures, beats and ticks")
{
    const struct
    {
        const wchar_t* text;
        // Where zero is not allowed, 0.0.0 is raised to 1.1.0. Where it is, as for a duration,
        // 0.0.5 stays. A beat left out is 1 in both cases, so "0." gives 0.1.0.
        bool zeroAllowed;
        // S_FALSE means that the text was not used up, and the position then holds the parts read
        // before the trouble: "2.3.4 x" gives 2.3 and tick 0. One character of any sort may
        // separate or end the first parts, so 2x3 is fine, but two in a row are not.
        HRESULT result;
        // 4294967298 is 2^32 + 2. It has to fail and leave 1.1.0 rather than wrap to measure 2.
        MeasureBeatTick position;
    } cases[] = {
        {L" 2.3.120 ", false, S_OK, {2, 3, 120}}, {L"2. ", false, S_OK, {2, 1, 0}},
        {L"-2", false, S_FALSE, {1, 1, 0}},       {L"2.3.4 x", false, S_FALSE, {2, 3, 0}},
        {L"2:3,4", false, S_OK, {2, 3, 4}},       {L"2.", false, S_OK, {2, 1, 0}},
        {L"2x", false, S_OK, {2, 1, 0}},          {L"2x3", false, S_OK, {2, 3, 0}},
        {L"2.3.", false, S_OK, {2, 3, 0}},        {L" 2 ", false, S_OK, {2, 1, 0}},
        {L"0.", true, S_OK, {0, 1, 0}},           {L"2.3x\t", false, S_OK, {2, 3, 0}},
        {L"2..", false, S_FALSE, {2, 1, 0}},      {L"2.3..", false, S_FALSE, {2, 3, 0}},
        {L".", false, S_FALSE, {1, 1, 0}},        {L"2.3.x", false, S_FALSE, {2, 3, 0}},
        {L"0.0.0", false, S_OK, {1, 1, 0}},       {L"0.0.5", true, S_OK, {0, 0, 5}},
        {L"abc", false, S_FALSE, {1, 1, 0}},      {L"2..3", false, S_FALSE, {2, 1, 0}},
        {L"2.3.4x", false, S_FALSE, {2, 3, 0}},   {L"4294967298", false, S_FALSE, {1, 1, 0}},
    };
    for (const auto& c : cases)
    {
        CAPTURE(std::wstring_view(c.text));
        // None of the expected positions contains a 9, so a part that is not written shows.
        MeasureBeatTick position{9, 9, 9};
        CHECK(MidiEventText_ParseMBT(position, c.text, c.zeroAllowed) == c.result);
        CHECK(position == c.position);
    }
}

TEST_CASE("a start is typed as an absolute time, and unusable times change nothing")
{
    // The block starts with measure 2, at tick 3840. Starts are typed as song time but stored from
    // the start of the block: 2.2.005 is 4805, stored as 965.
    constexpr LONGLONG kBlockStart = 4 * CommonTime::kBeat;
    CommonTime song;
    Sample note(RZL_KIND_NOTE_ON, {});
    const auto type = [&](EventFieldFlags field, const wchar_t* text) {
        return MidiEventText_SetField(&song, note, field, text, kBlockStart);
    };

    CHECK(type(kFieldStart, L"2.2.005") == S_OK);
    // For a note the fourth field is the duration, counted from zero: 0.1.000 is one beat, 960
    // ticks.
    CHECK(type(kField4, L"0.1.000") == S_OK);
    CHECK(type(kFieldStart, L"2.2.005") == S_FALSE);
    // Tick 3 x 960 + 959 = 3839, the last one before the block, would give a start of -1.
    CHECK(type(kFieldStart, L"1.4.959") == kTextRefused);
    CHECK(type(kField4, L"999999999.0.0") == kTextRefused);
    song.result = E_FAIL;
    for (const EventFieldFlags field : {kFieldStart, kField4})
    {
        // The text is judged before the song is asked, so a bad one is refused as text even while
        // the song fails. A good one returns the song's own error.
        CHECK(type(field, L"3.x") == kTextRefused);
        CHECK(type(field, L"3.1.0") == E_FAIL);
    }
    // Still the values of the first two calls: neither the refusals nor the failing song have
    // written anything.
    CHECK(note.start == 965);
    CHECK(note.duration == 960);
}
