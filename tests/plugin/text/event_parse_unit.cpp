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
    const Bytes kShort{1, 2, 3, 4}, kTempo{0x51, 1, 2, 3}, kSignature{0x58, 4, 2, 12, 8}, kRefused;
    const struct
    {
        RZLEventKind kind;
        Bytes before;
        EventFieldFlags flags;
        const wchar_t* text;
        Bytes after;
    } cases[] = {
        {RZL_KIND_NOTE_ON, kShort, kField1, L" c#4", {49, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"bb3", {46, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"B9", {119, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"D-1", {2, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"E#3", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"Cb3", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C-0", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C45", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"G10", {127, 2, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"A10", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"C", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField1, L"4294967356", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kField2, L"vel 4294967296", {1, 127, 3, 4}},
        {RZL_KIND_NOTE_ON, kShort, kField3, L"loud", kRefused},
        {RZL_KIND_NOTE_ON, kShort, kFieldChannel, L"5", kRefused},
        {RZL_KIND_POLY_PRESSURE, kShort, kField3, L"5", kRefused},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L"5x", kRefused},
        {RZL_KIND_CONTROL_CHANGE, kShort, kField2, L"", kRefused},
        {RZL_KIND_PROGRAM_CHANGE, kShort, kField2, L"5", kRefused},
        {RZL_KIND_AFTERTOUCH, kShort, kField1 | kEditForm, L"  200", {127, 2, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"-8192", {0, 0, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"8191", {127, 127, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"-9999", {0, 0, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"9999", {127, 127, 3, 4}},
        {RZL_KIND_PITCH_BEND, kShort, kField1, L"-", kRefused},
        {RZL_KIND_NRPN, kShort, kField2, L"129", {1, 2, 1, 1}},
        {RZL_KIND_NRPN, kShort, kField3, L"9", kRefused},
        {RZL_KIND_NRPN, kShort, kField4 | kEditForm, L"129", {1, 2, 3, 127}},
        {RZL_KIND_RPN, kShort, kField1, L"9", {0, 4, 3, 4}},
        {RZL_KIND_RPN, kShort, kField1 | kEditForm, L"9", {4, 2, 3, 4}},
        {RZL_KIND_META, {0x00}, kField1, L"no. 300", {0x00, 0, 127}},
        {RZL_KIND_META, {0x20, 1}, kField1, L"9", {0x20, 9}},
        {RZL_KIND_META, kTempo, kField1, L"120", {0x51, 0x07, 0xA1, 0x20}},
        {RZL_KIND_META, kTempo, kField1, L".5", {0x51, 0x16, 0xE3, 0x60}},
        {RZL_KIND_META, kTempo, kField1, L"fast", kRefused},
        {RZL_KIND_META, kTempo, kField4, L"text", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"3 / 4", {0x58, 3, 2, 24, 8}},
        {RZL_KIND_META, kSignature, kField1, L"3/5", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"0/4", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"/4", kRefused},
        {RZL_KIND_META, kSignature, kField1, L"3", kRefused},
        {RZL_KIND_META, {0x05, 'a'}, kField4, L" %n", {0x05, ' ', '%', 'n', 0}},
        {RZL_KIND_META, {0x05, 'a'}, kField4, L"", kRefused},
        {RZL_KIND_META, {}, kField1, L"1", kRefused},
        {RZL_KIND_SYSEX, {0x01, 0xF7}, kField4, L"1", kRefused},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.kind);
        CAPTURE(std::wstring_view(c.text));
        Sample event(c.kind, c.before);
        CHECK(Type(event, c.flags, c.text) == (c.after.empty() ? S_FALSE : S_OK));
        CHECK(event.Content() == (c.after.empty() ? c.before : c.after));
    }

    Sample lyric(RZL_KIND_META, {0x05});
    CHECK(Type(lyric, kField4, std::wstring(5000, L'x')) == S_OK);
    CHECK(lyric.length == 1 + 255 + 1);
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
                for (const EventFieldFlags form : {0UL, kEditForm})
                {
                    Sample target(kind, Bytes(byteCount, 55));
                    TypeFields(shown, target, form);
                    REQUIRE(target.Content() == shown.Content());
                    REQUIRE(target.duration == shown.duration);
                    REQUIRE_FALSE(TypeFields(shown, target, form));
                }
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
        {L" 2.3.120", false, S_OK, {2, 3, 120}},
        {L"2:3,4", false, S_OK, {2, 3, 4}},
        {L"2.", false, S_OK, {2, 1, 0}},
        {L"0.0.0", false, S_OK, {1, 1, 0}},
        {L"0.0.5", true, S_OK, {0, 0, 5}},
        {L"abc", false, S_FALSE, {1, 1, 0}},
        {L"2..3", false, S_FALSE, {2, 1, 0}},
        {L"2.3.4x", false, S_FALSE, {2, 3, 0}},
        {L"4294967298", false, S_FALSE, {1, 1, 0}},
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
    CHECK(type(kFieldStart, L"1.4.959") == S_FALSE);
    CHECK(type(kField4, L"999999999.0.0") == S_FALSE);
    song.result = E_FAIL;
    for (const EventFieldFlags field : {kFieldStart, kField4})
    {
        CHECK(type(field, L"3.x") == S_FALSE);
        CHECK(type(field, L"3.1.0") == E_FAIL);
    }
    CHECK(note.start == 965);
    CHECK(note.duration == 960);
}
