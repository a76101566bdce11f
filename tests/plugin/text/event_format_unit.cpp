// Events as text: each kind, the fields' labels, short buffers and data, and times.
#include "plugin/text/event_parse.h"
#include "plugin/text/event_time.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/plugin/text/text_fixture.h"

namespace
{

std::wstring Message(const RZLMidiEvent& event, EventFieldFlags flags)
{
    // Old text in the buffer shows up a formatter that returns without writing; a kind that has no
    // text must leave an empty string.
    wchar_t text[256] = L"stale";
    MidiEventText_FormatMessage(event, text, flags);
    return text;
}

// The four fields, or their labels, with "|" between them.
std::wstring Fields(const RZLMidiEvent& event, EventFieldFlags first = kField1, EventFieldFlags form = 0)
{
    std::wstring row = FieldText(event, first | form);
    // The flags of the four fields are neighbouring bits, and so are those of the labels: shifting
    // the first by `index` gives the others. The shift is done before the form is added.
    for (int index = 1; index < 4; ++index)
        row += L"|" + FieldText(event, first << index | form);
    return row;
}

// Numbers of two bytes are put together in different ways. NRPN 1, 2, 3, 4 is 1 x 128 + 2 = 130
// and 3 x 128 + 4 = 388. Pitch bend has the low byte first and its middle at 8192, so 0, 0x40 is
// 0x40 x 128 - 8192 = 0. The sequence number uses whole bytes: 1 x 256 + 2 = 258.
const struct Row
{
    // 0x1000 is no kind the formatters know: it leaves all texts empty and is not an error.
    RZLEventKind kind;
    // Bytes left out count as 0, as in the RPN row with two bytes, whose value is 0. Some rows go
    // past the range on purpose: note 128 has a number but no name, and program 200 gets the name
    // of 200 - 128 = 72, Piccolo.
    Bytes bytes;
    // Tempo 0x07A120 is 500,000 microseconds for a beat, and 60,000,000 / 500,000 = 120 BPM; a
    // tempo of 0 shows nothing. The second byte of a time signature is a power of two, so 6, 3 is
    // 6/8. The sharps or flats of a key are a signed byte: 0xFD is -3, C minor, and beyond 7
    // either way there is no name. The lyric %s$d has to come out as it is, not be taken for a
    // format.
    std::wstring name, description, fields;
} kRows[] = {
    {RZL_KIND_NRPN, {1, 2, 3, 4}, L"Packed NRPN", L"130", L"130|388||"},
    {RZL_KIND_RPN, {0, 2, 64, 0}, L"Packed RPN", L"Coarse Tuning", L"2|8192||"},
    {RZL_KIND_RPN, {1, 2}, L"Packed RPN", L"Unknown RPN", L"130|0||"},
    {RZL_KIND_BANK_PROGRAM, {1, 2, 127}, L"Program Change", L"Program Change", L"MSB: 1|LSB: 2|127|Gunshot"},
    {RZL_KIND_PROGRAM_CHANGE, {0}, L"Program Change", L"0", L"0|||Acoustic Grand Piano"},
    {RZL_KIND_BANK_PROGRAM, {0, 0, 200}, L"Program Change", L"Program Change", L"MSB: 0|LSB: 0|200|Piccolo"},
    {RZL_KIND_NOTE_ON, {61, 100, 5}, L"Note On", L"61 (C#5)", L"C#5|On Velocity (100)|Off Velocity (5)|0.0.000"},
    {RZL_KIND_NOTE_OFF, {127}, L"Note Off", L"127 (G10)", L"G10|G10|G10|G10"},
    {RZL_KIND_NOTE_OFF, {128}, L"Note Off", L"128 ()", L"|||"},
    {RZL_KIND_POLY_PRESSURE, {61, 9}, L"Poly Pressure", L"Db5", L"Db5|9||"},
    {RZL_KIND_CONTROL_CHANGE, {64, 127}, L"Control Change", L"Damper Pedal", L"64|127||"},
    {RZL_KIND_CONTROL_CHANGE, {128}, L"Control Change", L"Undefined CC", L"128|0||"},
    {RZL_KIND_CONTROL_CHANGE, {0}, L"Control Change", L"Bank MSB", L"0|0||"},
    {RZL_KIND_CONTROL_CHANGE, {32}, L"Control Change", L"Bank LSB", L"32|0||"},
    {RZL_KIND_CONTROL_CHANGE, {97}, L"Control Change", L"Data Deccrement", L"97|0||"},
    {RZL_KIND_CONTROL_CHANGE, {101}, L"Control Change", L"Registered Param MSB", L"101|0||"},
    {RZL_KIND_CONTROL_CHANGE, {127}, L"Control Change", L"Poly Mode On", L"127|0||"},
    {RZL_KIND_AFTERTOUCH, {7}, L"Aftertouch", L"Aftertouch", L"7|||"},
    {RZL_KIND_PITCH_BEND, {0, 0}, L"Pitch Bend", L"Pitch Bend", L"-8192|||"},
    {RZL_KIND_PITCH_BEND, {0, 0x40}, L"Pitch Bend", L"Pitch Bend", L"0|||"},
    {RZL_KIND_PITCH_BEND, {0x7F, 0x7F}, L"Pitch Bend", L"Pitch Bend", L"8191|||"},
    {RZL_KIND_SYSEX, {0x7F, 0x7F, 6, 2, 0xF7}, L"MMC Play", L"MMC Play", L"|||"},
    {RZL_KIND_SYSEX, {0x7F, 0x7F, 7, 2, 0xF7}, L"MMC 0x02", L"MMC 0x02", L"|||"},
    {RZL_KIND_SYSEX_CONTINUE, {0x7F, 0x7F, 6, 2}, L"Sysex Continue", L"Sysex Continue", L"|||"},
    {RZL_KIND_MCI, {1}, L"MCI", L"MCI", L"|||"},
    {0x1000, {}, L"", L"", L"|||"},
    {RZL_KIND_META, {}, L"Meta", L"", L"|||"},
    {RZL_KIND_META, {0x00, 1, 2}, L"Meta", L"Sequence Number", L"258|||"},
    {RZL_KIND_META, {0x05, '%', 's', '$', 'd'}, L"Meta", L"Lyric", L"|||%s$d"},
    {RZL_KIND_META, {0x20, 9}, L"Meta", L"Channel Prefix", L"9|||"},
    {RZL_KIND_META, {0x51, 0x07, 0xA1, 0x20}, L"Meta", L"Tempo", L"120.000 BPM|||"},
    {RZL_KIND_META, {0x51, 0, 0, 0}, L"Meta", L"Tempo", L"|||"},
    {RZL_KIND_META, {0x54, 1, 2, 3, 4, 5}, L"Meta", L"SMPTE Offset", L"01:02:03.04.05|||"},
    {RZL_KIND_META, {0x58, 6, 3, 24, 8}, L"Meta", L"Time Signature", L"6/8|||"},
    {RZL_KIND_META, {0x58, 17, 0}, L"Meta", L"Time Signature", L"4/4|||"},
    {RZL_KIND_META, {0x58, 4, 200}, L"Meta", L"Time Signature", L"|||"},
    {RZL_KIND_META, {0x59, 0xFD, 1}, L"Meta", L"Key Signature", L"C|Minor||"},
    {RZL_KIND_META, {0x59, 0xF9, 0}, L"Meta", L"Key Signature", L"Cb|Major||"},
    {RZL_KIND_META, {0x59, 2, 0}, L"Meta", L"Key Signature", L"D|Major||"},
    {RZL_KIND_META, {0x59, 7, 1}, L"Meta", L"Key Signature", L"A#|Minor||"},
    {RZL_KIND_META, {0x59, 8, 1}, L"Meta", L"Key Signature", L"|Minor||"},
    {RZL_KIND_META, {0x59, 0xF8, 0}, L"Meta", L"Key Signature", L"|Major||"},
    {RZL_KIND_META, {0x7F, 0, 1, 0x0B, 3}, L"Meta", L"Sequencer Specific", L"|||TANO 3 Keynote"},
    {RZL_KIND_META, {0x7F, 0, 1, 0x0B}, L"Meta", L"Sequencer Specific", L"|||0x00,0x01,0x0B"},
    {RZL_KIND_META, {0x7F, 0, 1, 0x0B, 9}, L"Meta", L"Sequencer Specific", L"|||Orva Undefined 0x09"},
    {RZL_KIND_META, {0x2F}, L"Meta", L"Unknown Meta: 47", L"|||"},
    {RZL_KIND_META, {0x21, 1, 2}, L"Meta", L"Unknown Meta: 33", L"1|2||"},
    {RZL_KIND_META, {0x21, 1, 2, 3, 4, 255}, L"Meta", L"Unknown Meta: 33", L"|||0x01,0x02,0x03,0x04,0xFF"},
};

}  // namespace

TEST_CASE("each kind of event has its row")
{
    for (const Row& row : kRows)
    {
        const Sample event(row.kind, row.bytes);
        CHECK(Message(event, kFieldKindName) == row.name);
        CHECK(Message(event, kFieldDescription) == row.description);
        CHECK(Fields(event) == row.fields);
    }
    // The edit form leaves out what only explains a value: the cell shows "MSB: 1" where the edit
    // box starts with 1.
    CHECK(Fields(Sample(RZL_KIND_BANK_PROGRAM, {1, 2, 3}), kField1, kEditForm) == L"1|2|3|0:3"sv);
    // An ampersand marks the letter that reaches the field by keyboard in the dialog.
    CHECK(Fields(Sample(RZL_KIND_NRPN, {}), kLabel1) == L"N&RP MSB:|NR&P LSB:|&Data MSB:|Data LSB"sv);
    CHECK(Fields(Sample(RZL_KIND_META, {0x01}), kLabel1) == L"|||Te&xt event:"sv);
    CHECK(Fields(Sample(RZL_KIND_META, {0x59}), kLabel1) == L"&Key sig:|&Major/Minor:||"sv);

    COLORREF color = 1;
    MidiEventText_GetKindColor(Sample(RZL_KIND_MCI, {}), color);
    // A kind without a colour of its own leaves the variable alone, so the caller has to set a
    // colour before it asks. The 1 is not among the colours expected, which tells "kept" from
    // "set".
    CHECK(color == 1);
    MidiEventText_GetKindColor(Sample(RZL_KIND_META, {}), color);
    // A COLORREF has blue in its high byte and red in its low one: this is red 0xA3, green 0x51,
    // blue 0x60.
    CHECK(color == 0x6051A3);

    // 1 for a kind that keeps the colour it is given.
    const std::pair<RZLEventKind, COLORREF> colors[] = {
        {RZL_KIND_NRPN, 0xB88256},
        {RZL_KIND_RPN, 0xB88256},
        {RZL_KIND_BANK_PROGRAM, 0x429600},
        {RZL_KIND_PROGRAM_CHANGE, 0x429600},
        {RZL_KIND_NOTE_ON, 0},
        {RZL_KIND_NOTE_OFF, 0},
        {RZL_KIND_POLY_PRESSURE, 0xB43400},
        {RZL_KIND_AFTERTOUCH, 0xB43400},
        {RZL_KIND_CONTROL_CHANGE, 0x96580A},
        {RZL_KIND_PITCH_BEND, 0x965063},
        {RZL_KIND_SYSEX, 0x5B8700},
        {RZL_KIND_SYSEX_CONTINUE, 0x5B8700},
        {RZL_KIND_NONE, 1},
        {RZL_KIND_SHORT_MESSAGE, 1},
        {RZL_KIND_LONG_MESSAGE, 1},
        {RZL_KIND_WAVE_DATA, 1},
    };
    for (const auto& [kind, expected] : colors)
    {
        CAPTURE(kind);
        // Set again in each round, or the colour of the kind before would still be there for one
        // that sets none.
        color = 1;
        MidiEventText_GetKindColor(Sample(kind, {}), color);
        CHECK(color == expected);
    }
}

TEST_CASE("each field has its label in the event dialog, and a label that is not there may say so")
{
    using Formatter = HRESULT(const RZLMidiEvent&, std::span<wchar_t>, EventFieldFlags);
    // The four labels with "|" between them; "~" after one whose formatter answered that it has none.
    const struct
    {
        // The formatters are called directly, because their result, and not only their text, is
        // what this test is about.
        Formatter* format;
        RZLEventKind kind;
        Bytes bytes;
        std::wstring labels;
    } cases[] = {
        {MidiEventText_FormatRpn, RZL_KIND_RPN, {}, L"|||"},
        {MidiEventText_FormatProgram, RZL_KIND_BANK_PROGRAM, {}, L"Bank &MSB:|&Bank LSB:|&Program:|"},
        {MidiEventText_FormatProgram, RZL_KIND_PROGRAM_CHANGE, {}, L"&Program:|||"},
        {MidiEventText_FormatNote, RZL_KIND_NOTE_ON, {}, L"N&ote:|On &velocity:|O&ff velocity:|&Duration:"},
        {MidiEventText_FormatPolyPressure, RZL_KIND_POLY_PRESSURE, {}, L"N&ote:|&Pressure:|~|~"},
        {MidiEventText_FormatControlChange, RZL_KIND_CONTROL_CHANGE, {}, L"Co&ntroller:|&Value:||"},
        {MidiEventText_FormatAftertouch, RZL_KIND_AFTERTOUCH, {}, L"&Pressure:|~|~|~"},
        {MidiEventText_FormatPitchBend, RZL_KIND_PITCH_BEND, {}, L"&Pitch +/-:|~|~|~"},
        {MidiEventText_FormatMeta, RZL_KIND_META, {0x02}, L"~|~|~|&Copyright:"},
        {MidiEventText_FormatMeta, RZL_KIND_META, {0x03}, L"~|~|~|Track Name"},
        {MidiEventText_FormatMeta, RZL_KIND_META, {0x06}, L"~|~|~|Marker"},
        {MidiEventText_FormatMeta, RZL_KIND_META, {0x20}, L"Channel &prefix:|~|~|~"},
        {MidiEventText_FormatMeta, RZL_KIND_META, {0x51}, L"Te&mpo:|~|~|~"},
        {MidiEventText_FormatMeta, RZL_KIND_META, {0x54}, L"S&MPTE:|~|~|~"},
        {MidiEventText_FormatMeta, RZL_KIND_META, {0x58}, L"Ti&me sig:|~|~|~"},
        {MidiEventText_FormatMeta, RZL_KIND_META, {0x7F, 0, 1, 0x0B, 5}, L"~|~|~|Orva Summary Info"},
        {MidiEventText_FormatMeta, RZL_KIND_META, {0x7F, 1}, L"~|~|~|Sequencer Specific"},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.labels);
        const Sample event(c.kind, c.bytes);
        std::wstring labels;
        for (int index = 0; index < 4; ++index)
        {
            wchar_t text[64] = L"stale";
            // `kLabel1 << index` asks for the label of each field in turn.
            const HRESULT result = c.format(event, std::span(text), kLabel1 << index);
            // An empty label and a missing one differ. RPN answers all four with empty text and no
            // S_FALSE, giving "|||", while poly pressure has two labels and returns S_FALSE for
            // the other two, giving "~|~" at the end.
            labels += (index ? L"|" : L"") + std::wstring(text) + (result == S_FALSE ? L"~" : L"");
        }
        CHECK(labels == c.labels);
    }
}

TEST_CASE("formatters stay within a short buffer and within short data")
{
    CommonTime song;
    for (const Row& row : kRows)
    {
        const Sample whole(row.kind, row.bytes);
        // From a buffer that holds nothing but the terminator up to one with room for four
        // characters.
        for (size_t size = 1; size <= 5; ++size)
        {
            RZLMidiEvent event = whole;
            // A block of just the bytes that the event claims to have, so that reading on past its
            // length leaves the buffer.
            GuardedBuffer<BYTE> data(std::min(size, row.bytes.size()));
            // Only kinds with long data point to bytes outside the event. The others carry them
            // inside and keep them whole; for them only the text buffer is short.
            if (whole.HasLongData())
            {
                std::copy_n(row.bytes.begin(), data.size(), data.begin());
                event.longData = data.data();
                event.length = data.size();
            }
            GuardedBuffer<wchar_t> text(size);
            for (const EventFieldFlags flags : {kFieldDescription, kField1, kField2, kField3, kField4})
            {
                MidiEventText_FormatField(&song, event, text, flags);
                // The expected text is made from the shortened event, not taken from the row,
                // since fewer bytes may read differently. What fits is the start of the full text
                // less one place for the terminator: "61 (C#5)" becomes "61 (" at size 5.
                CHECK(text.data() == FieldText(event, flags).substr(0, size - 1));
                MidiEventText_FormatMessage(event, text, flags);
                CHECK(text.data() == Message(event, flags).substr(0, size - 1));
            }
        }
    }
    // Too many bytes for the buffer end in dots after a complete value, not in the middle of one.
    CHECK(FieldText(Sample(RZL_KIND_META, Bytes(999, 0x7F)), kField4).ends_with(L"0x7F..."));
    // The first byte is the type, so there are 998 characters of text, of which 255 are shown.
    CHECK(FieldText(Sample(RZL_KIND_META, Bytes(999, 0x01)), kField4).size() == 255);
}

TEST_CASE("times are shown as time code or as measures")
{
    CommonTime song;
    wchar_t text[32];
    const auto shown = [&](LONGLONG time, RZLTimeUnit unit, EventTimeFormat format, bool fromZero = false,
                           bool brief = false) {
        MidiEventText_FormatTime(&song, time, unit, format, fromZero, text, brief);
        return std::wstring(text);
    };
    // 2880 ticks are three beats of 960. At half a second each that makes 1.5 seconds, shown as
    // second 1 and frame 15 of 30.
    CHECK(shown(2880, RZL_TIME_HOST, EventTimeFormat::TimeCode) == L"00:00:01:15"sv);
    // The unit counts steps of 100 nanoseconds: 20,000,000 of them are two seconds.
    CHECK(shown(20'000'000, RZL_TIME_NANO, EventTimeFormat::TimeCode) == L"00:00:02:00"sv);
    // 4805 is five beats of 960 and 5 ticks. Four beats fill measure 1, which leaves measure 2,
    // beat 2, tick 5. Counted from zero the same time is 1.1, and the brief form drops the ticks.
    CHECK(shown(4805, RZL_TIME_HOST, EventTimeFormat::Measures) == L"2.2.005"sv);
    CHECK(shown(4805, RZL_TIME_HOST, EventTimeFormat::Measures, true, true) == L"1.1"sv);
    // A unit that is not known is answered with S_FALSE, not with an error.
    CHECK(MidiEventText_FormatTime(&song, 0, RZLTimeUnit{3}, EventTimeFormat::Measures, false, text) == S_FALSE);

    // From here on the song refuses to convert. Its error has to come back unchanged and the
    // buffer has to be empty, so that a caller who ignores the result does not show an old time.
    song.result = E_FAIL;
    for (const EventTimeFormat format : {EventTimeFormat::TimeCode, EventTimeFormat::Measures})
    {
        CHECK(MidiEventText_FormatTime(&song, 0, RZL_TIME_HOST, format, false, text) == E_FAIL);
        CHECK(text[0] == 0);
    }
}

TEST_CASE("which fields are edited in place")
{
    // For the description and the four fields: in (p)lace, (n)ot in place, (e)lsewhere.
    const struct
    {
        RZLEventKind kind;
        Bytes bytes;
        // One letter for each of the five fields asked for below, in that order. The tempo,
        // "npnnn", can be edited in its first field only, and meta 0x07 in its fourth, where its
        // text is.
        std::string answers;
    } cases[] = {
        {RZL_KIND_NOTE_ON, {}, "npppp"},        {RZL_KIND_BANK_PROGRAM, {}, "npppe"},
        {RZL_KIND_CONTROL_CHANGE, {}, "nppee"}, {RZL_KIND_PITCH_BEND, {}, "npeee"},
        {RZL_KIND_META, {0x51}, "npnnn"},       {RZL_KIND_META, {0x07}, "nnnnp"},
        {RZL_KIND_META, {0x20}, "epeee"},       {RZL_KIND_META, {0x59}, "eeeee"},
        {RZL_KIND_META, {}, "eeeee"},           {RZL_KIND_NOTE_OFF, {}, "eeeee"},
    };
    CommonTime song;
    for (const auto& c : cases)
    {
        std::string answers;
        for (const EventFieldFlags field : {kFieldDescription, kField1, kField2, kField3, kField4})
        {
            // An empty buffer is enough here: only the answer is wanted, not the text.
            const HRESULT answer = MidiEventText_GetEditText(&song, Sample(c.kind, c.bytes), field, {});
            // All three answers are success codes, so SUCCEEDED() cannot tell them apart and they
            // have to be compared one by one.
            answers += answer == 0 ? 'p' : answer == 1 ? 'n' : answer == 0x0004E001 ? 'e' : '?';
        }
        CHECK(answers == c.answers);
    }
}
