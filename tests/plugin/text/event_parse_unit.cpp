// Typed text into events: stored, clamped or refused, and what is shown parsing back to itself.
#include "plugin/text/event_parse.h"

#include "plugin/text/event_time.h"
#include "support/language/language.h"
#include "tests/kit/user_locale.h"
#include "tests/plugin/text/text_fixture.h"

#include <random>

namespace
{

HRESULT Type(RZLMidiEvent& event, EventFieldFlags flags, const std::wstring& text)
{
    CommonTime song;
    return MidiEventText_SetField(&song, event, flags, text.c_str());
}

// Types every field of `shown` that the grid edits, as its cell or its edit box has it, into `target`.
// Returns whether anything changed.
bool TypeFields(const RZLMidiEvent& shown, RZLMidiEvent& target, EventFieldFlags form)
{
    CommonTime song;
    bool changed = false;
    for (const EventFieldFlags field : kDataFields)
    {
        if (MidiEventText_GetEditText(&song, shown, field, {}) == kEditInPlace)
            changed |= Type(target, field, FieldText(shown, field | form)) != S_FALSE;
    }
    return changed;
}

}  // namespace

TEST_CASE("typed text is stored, clamped or refused")
{
    const ScopedUserLocale english(LCID_ENGLISH);
    const Bytes kShort{1, 2, 3, 4}, kTempo{0x51, 1, 2, 3}, kSignature{0x58, 4, 2, 12, 8};
    // Taken, kept as it is (the field is not one of the kind's), or refused.
    constexpr HRESULT kTaken = S_OK, kNoField = S_FALSE, kRefused = kTextRefused;
    const struct
    {
        RZLEventKind kind;
        Bytes before;
        EventFieldFlags flags;
        const wchar_t* text;
        HRESULT result;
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
        {RZL_KIND_NOTE_ON, kShort, kField1, L"D-1", kRefused},  // No octave below 0 or above 10 is taken as another.
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C11", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C45", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"A10", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C#", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C 5", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C5x", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"H9", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"x60", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"-60", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"128", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"4294967356", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L" 4294967296", kTaken, {1, 127, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField3, L"200 ", kTaken, {1, 2, 127, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"-5", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"1a2", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"vel 5", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"1.5", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField3, L"loud", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kFieldChannel, L"5", kNoField},
        {RZL_KIND_POLY_PRESSURE, kShort, kField1, L"Db5", kTaken, {61, 2, 3, 4}},
        {RZL_KIND_POLY_PRESSURE, kShort, kField2, L"5x", kRefused},
        {RZL_KIND_POLY_PRESSURE, kShort, kField3, L"5", kNoField},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L" 5 ", kTaken, {1, 5, 3, 4}},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L"5x", kRefused},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField1, L"-1", kRefused},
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
        {RZL_KIND_NRPN, kShort, kField2, L"129 ", kTaken, {1, 2, 1, 1}},
        {RZL_KIND_NRPN, kShort, kField2, L"-129", kRefused},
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
        CHECK(Type(event, c.flags, c.text) == c.result);
        CHECK(event.Content() == (c.after.empty() ? c.before : c.after));
    }

    Sample lyric(RZL_KIND_META, {0x05});
    CHECK(Type(lyric, kField4, std::wstring(5000, L'x')) == S_OK);
    CHECK(lyric.length == 1 + 255 + 1);

    // The names of the notes are the same in every language.
    const ScopedLanguage german(LCID_GERMAN);
    Sample note(RZL_KIND_NOTE_ON, kShort);
    CHECK(Type(note, kField1, L"H3") == kTextRefused);
    CHECK(Type(note, kField1, L"B3") == S_OK);
    CHECK(note.Content() == Bytes{47, 2, 3, 4});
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
    const Bytes metas[] = {{0x00, 0, 77},
                           {0x03, 'a', ' ', '$', 0},
                           {0x20, 15},
                           {0x51, 0x09, 0x27, 0xC0},
                           {0x51, 0x07, 0x53, 0x00},
                           {0x51, 0x09, 0xC4, 0x00},
                           {0x58, 7, 4, 24, 8}};

    std::mt19937 random(2112);
    for (const LCID lcid : {LCID_ENGLISH, LCID_GERMAN})
    {
        const ScopedUserLocale locale(lcid);
        for (const auto& [kind, byteCount] : kinds)
        {
            for (BYTE first = 0; first < 128; ++first)
            {
                Bytes bytes{first};
                while (bytes.size() < byteCount)
                    bytes.push_back(random() % 4 == 0 ? 0 : random() % 128);
                if (kind == RZL_KIND_RPN)
                    bytes = {0, static_cast<BYTE>(first % 5), bytes[2], bytes[3]};
                Sample shown(kind, bytes);
                shown.duration = kind == RZL_KIND_NOTE_ON ? random() % 20'000 : 0;
                Sample target(kind, Bytes(byteCount, 55));
                TypeFields(shown, target, kEditForm);
                REQUIRE(target.Content() == shown.Content());
                REQUIRE(target.duration == shown.duration);
                REQUIRE_FALSE(TypeFields(shown, target, kEditForm));

                // What a cell shows of the first field is a value as well, such as a note's name; a bank's has a
                // label, and the other labelled texts are not what is edited.
                Bytes otherFirst = bytes;
                otherFirst[0] = 55;
                Sample named(kind, otherFirst);
                const HRESULT typed = Type(named, kField1, FieldText(shown, kField1));
                REQUIRE(typed == (kind == RZL_KIND_BANK_PROGRAM ? kTextRefused : bytes == otherFirst ? S_FALSE : S_OK));
                if (kind != RZL_KIND_BANK_PROGRAM)
                    REQUIRE(named.Content() == shown.Content());
            }
        }
        for (const Bytes& bytes : metas)
        {
            Sample target(RZL_KIND_META, {bytes[0]});
            CHECK(TypeFields(Sample(RZL_KIND_META, bytes), target, kEditForm));
            CHECK(target.Content() == bytes);
        }
    }

    const ScopedUserLocale german(LCID_GERMAN);
    Sample tempo(RZL_KIND_META, {0x51});
    Type(tempo, kField1, L"93,75");
    CHECK(FieldText(tempo, kField1) == L"93.750 BPM"sv);
}

TEST_CASE("a value typed back unchanged stays, even one that could not be typed anew")
{
    const struct
    {
        RZLEventKind kind;
        Bytes bytes;
    } cases[] = {
        {RZL_KIND_RPN, {127, 127, 0, 0}},          {RZL_KIND_META, {0x00, 1, 44}},
        {RZL_KIND_META, {0x51, 0x1E, 0x84, 0x80}}, {RZL_KIND_META, {0x51, 0x07, 0xA1, 0x21}},
        {RZL_KIND_META, {0x58, 6, 3, 36, 8}},      {RZL_KIND_META, {0x58, 17, 3, 24, 8}},
        {RZL_KIND_META, {0x05, 'l', 'a'}},         {RZL_KIND_META, Bytes(999, 0x01)},
    };
    for (const auto& c : cases)
    {
        Sample event(c.kind, c.bytes);
        CHECK_FALSE(TypeFields(event, event, kEditForm));
        CHECK(event.Content() == c.bytes);
    }
}

TEST_CASE("measures, beats and ticks")
{
    const struct
    {
        const wchar_t* text;
        bool zeroAllowed;
        HRESULT result;
        MeasureBeatTick position;
    } cases[] = {
        {L" 2.3.120 ", false, S_OK, {2, 3, 120}}, {L"2. ", false, S_FALSE, {2, 1, 0}},
        {L"-2", false, S_FALSE, {1, 1, 0}},       {L"2.3.4 x", false, S_FALSE, {2, 3, 0}},
        {L"2:3,4", false, S_OK, {2, 3, 4}},       {L"2.", false, S_FALSE, {2, 1, 0}},
        {L"2x", false, S_FALSE, {2, 1, 0}},       {L"2x3", false, S_OK, {2, 3, 0}},
        {L"2.3.", false, S_FALSE, {2, 3, 0}},     {L" 2 ", false, S_OK, {2, 1, 0}},
        {L"0.0.0", false, S_OK, {1, 1, 0}},       {L"0.0.5", true, S_OK, {0, 0, 5}},
        {L"abc", false, S_FALSE, {1, 1, 0}},      {L"2..3", false, S_FALSE, {2, 1, 0}},
        {L"2.3.4x", false, S_FALSE, {2, 3, 0}},   {L"4294967298", false, S_FALSE, {1, 1, 0}},
    };
    for (const auto& c : cases)
    {
        CAPTURE(std::wstring_view(c.text));
        MeasureBeatTick position{9, 9, 9};
        CHECK(MidiEventText_ParseMBT(position, c.text, c.zeroAllowed) == c.result);
        CHECK(position == c.position);
    }
}

TEST_CASE("a start is typed as an absolute time, and unusable times change nothing")
{
    constexpr LONGLONG kBlockStart = 4 * CommonTime::kBeat;
    CommonTime song;
    Sample note(RZL_KIND_NOTE_ON, {});
    const auto type = [&](EventFieldFlags field, const wchar_t* text) {
        return MidiEventText_SetField(&song, note, field, text, kBlockStart);
    };

    CHECK(type(kFieldStart, L"2.2.005") == S_OK);
    CHECK(type(kField4, L"0.1.000") == S_OK);
    CHECK(type(kFieldStart, L"2.2.005") == S_FALSE);
    CHECK(type(kFieldStart, L"1.4.959") == kTextRefused);
    CHECK(type(kField4, L"999999999.0.0") == kTextRefused);
    song.result = E_FAIL;
    for (const EventFieldFlags field : {kFieldStart, kField4})
    {
        CHECK(type(field, L"3.x") == kTextRefused);
        CHECK(type(field, L"3.1.0") == E_FAIL);
    }
    CHECK(note.start == 965);
    CHECK(note.duration == 960);
}
