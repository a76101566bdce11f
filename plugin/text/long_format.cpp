// The texts of meta and system-exclusive events.
#include "plugin/event/event.h"
#include "plugin/text/event_format.h"
#include "plugin/text/event_values.h"
#include "plugin/text/writer.h"
#include "resources/strings/meta_events.h"

#include <algorithm>
#include <cstdlib>

using namespace event_text;

namespace
{

struct NamedCode
{
    BYTE code;
    UINT name;
};

// The string id, or 0.
UINT FindName(std::span<const NamedCode> names, BYTE code)
{
    const auto found = std::ranges::find(names, code, &NamedCode::code);
    // An id of 0 tells the callers that there is no name, so no table entry may use it.
    return found == names.end() ? 0 : found->name;
}

// "0x01,0x02", ending in "..." where the rest does not fit.
HRESULT WriteHexDump(Writer& out, std::span<const BYTE> bytes)
{
    constexpr std::wstring_view kEllipsis = L"...";
    // The width of one more byte with its comma, 5 characters. It must follow the format of
    // IDS_META_HEX_BYTE.
    constexpr size_t kByteWidth = std::size(L",0x00") - 1;
    for (size_t index = 0; index < bytes.size(); ++index)
    {
        if (index > 0)
        {
            // A byte that is not the last must leave 3 characters for the dots, so the dots always
            // fit when the next byte does not. With room for 7, a last byte is still written,
            // while one with others after it gives way to "...".
            const bool isLast = index + 1 == bytes.size();
            if (out.Room() < kByteWidth + (isLast ? 0 : kEllipsis.size()))
                return out.Text(kEllipsis);
            out.Text(L",");
        }
        out.Format(IDS_META_HEX_BYTE, bytes[index]);
    }
    return S_OK;
}

HRESULT WriteNumber(Writer& out, const Meta& meta)
{
    const auto number = meta.Number();
    // S_FALSE leaves the field without a text when the data is too short for the type; the other
    // writers answer alike.
    return number ? out.Number(*number) : S_FALSE;
}

HRESULT WriteText(Writer& out, const Meta& meta)
{
    Meta::TextBuffer text;
    return out.Text(meta.Text(text));
}

HRESULT WriteTempo(Writer& out, const Meta& meta)
{
    const auto bpm = meta.Bpm();
    return bpm ? out.Format(IDS_META_TEMPO_VALUE, *bpm) : S_FALSE;
}

HRESULT WriteSmpteOffset(Writer& out, const Meta& meta)
{
    const auto time = meta.bytes;
    // The five bytes are shown as stored, with no check of their ranges.
    return time.size() >= 5 ? out.Format(IDS_META_SMPTE_VALUE, time[0], time[1], time[2], time[3], time[4]) : S_FALSE;
}

HRESULT WriteTimeSignature(Writer& out, const Meta& meta)
{
    const auto signature = meta.Signature();
    return signature ? out.Format(IDS_META_TIME_SIGNATURE_VALUE, signature->numerator, signature->denominator)
                     : S_FALSE;
}

HRESULT WriteKey(Writer& out, const Meta& meta)
{
    // The circle of fifths: the major keys from seven flats to seven sharps. A minor key lies three steps on.
    static constexpr const wchar_t* kFifths[] = {L"Cb", L"Gb", L"Db", L"Ab", L"Eb", L"Bb", L"F",  L"C",  L"G",
                                                 L"D",  L"A",  L"E",  L"B",  L"F#", L"C#", L"G#", L"D#", L"A#"};
    constexpr int kMostAccidentals = 7;
    constexpr int kStepsToMinor = 3;
    if (meta.bytes.size() < 2)
        return S_FALSE;
    // The count is signed, flats being negative: 0xFD is -3. Read as unsigned it would be 253 and
    // fail the check below.
    const int sharps = static_cast<signed char>(meta.bytes[0]);
    if (std::abs(sharps) > kMostAccidentals)
        return S_FALSE;
    // Three flats give index 7 - 3 = 4, Eb, and in minor index 7, C. The extremes are 0 and 7 + 7
    // + 3 = 17, the first and last names, so the check above also guards this index.
    return out.Text(kFifths[kMostAccidentals + sharps + (meta.bytes[1] != 0 ? kStepsToMinor : 0)]);
}

HRESULT WriteMode(Writer& out, const Meta& meta)
{
    // Any mode but 0 is minor, as in WriteKey, so that the key and its mode agree.
    return meta.bytes.size() >= 2 ? out.Name(meta.bytes[1] == 0 ? IDS_META_MAJOR : IDS_META_MINOR) : S_FALSE;
}

// A field of a known meta type. The first entry of a type gives its name.
struct MetaField
{
    BYTE type;
    UINT name;
    EventFieldFlags field;
    UINT label;
    HRESULT (*write)(Writer&, const Meta&);
};

// A type listed here is handled by WriteKnownMeta, any other but the sequencer-specific one by
// WriteUnknownMeta. A type with several fields has an entry for each, and a request that none of
// them matches gets no text.
constexpr MetaField kMetaFields[] = {
    {RZL_META_SEQUENCE_NUMBER, IDS_META_SEQUENCE_NUMBER, kField1, IDS_LABEL_SEQUENCE_NUMBER, WriteNumber},
    {RZL_META_TEXT, IDS_META_TEXT, kField4, IDS_LABEL_TEXT, WriteText},
    {RZL_META_COPYRIGHT, IDS_META_COPYRIGHT, kField4, IDS_LABEL_COPYRIGHT, WriteText},
    {RZL_META_TRACK_NAME, IDS_META_SEQUENCE_NAME, kField4, IDS_LABEL_TRACK_NAME, WriteText},
    {RZL_META_INSTRUMENT_NAME, IDS_META_INSTRUMENT_NAME, kField4, IDS_META_INSTRUMENT_NAME, WriteText},
    {RZL_META_LYRIC, IDS_META_LYRIC, kField4, IDS_META_LYRIC, WriteText},
    {RZL_META_MARKER, IDS_META_MARKER, kField4, IDS_META_MARKER, WriteText},
    {RZL_META_CUE_POINT, IDS_META_CUE_POINT, kField4, IDS_META_CUE_POINT, WriteText},
    {RZL_META_CHANNEL_PREFIX, IDS_META_CHANNEL_PREFIX, kField1, IDS_LABEL_CHANNEL_PREFIX, WriteNumber},
    {RZL_META_TEMPO, IDS_META_TEMPO, kField1, IDS_LABEL_TEMPO, WriteTempo},
    {RZL_META_SMPTE_OFFSET, IDS_META_SMPTE_OFFSET, kField1, IDS_LABEL_SMPTE, WriteSmpteOffset},
    {RZL_META_TIME_SIGNATURE, IDS_META_TIME_SIGNATURE, kField1, IDS_LABEL_TIME_SIGNATURE, WriteTimeSignature},
    {RZL_META_KEY_SIGNATURE, IDS_META_KEY_SIGNATURE, kField1, IDS_LABEL_KEY_SIGNATURE, WriteKey},
    {RZL_META_KEY_SIGNATURE, IDS_META_KEY_SIGNATURE, kField2, IDS_LABEL_MODE, WriteMode},
};

HRESULT WriteKnownMeta(Writer& out, const Meta& meta, EventFieldFlags request)
{
    // The search goes on past entries of the right type whose field is another: the mode of a key
    // signature is found in its second entry. Requests are compared whole, so the edit form must
    // have been taken off before.
    for (const MetaField& entry : kMetaFields)
    {
        if (entry.type != meta.type)
            continue;
        if (request == kFieldDescription)
            return out.Name(entry.name);
        if (request == entry.field)
            return entry.write(out, meta);
        if (request == LabelOf(entry.field))
            return out.Name(entry.label);
    }
    return S_FALSE;
}

// Up to four bytes get a field each; more are dumped in the last one.
HRESULT WriteUnknownMeta(Writer& out, const Meta& meta, EventFieldFlags request)
{
    if (request == kFieldDescription)
        return out.Format(IDS_META_UNKNOWN, meta.type);
    // With more bytes than fields, the first three fields stay without a text and the dump starts
    // at the first byte, not the fourth.
    if (meta.bytes.size() > kDataFields.size())
        return request == kField4 ? WriteHexDump(out, meta.bytes) : S_FALSE;
    const size_t index = FieldIndex(request);
    // A field past the data has no text: of two bytes, the third and fourth fields show nothing.
    return index < meta.bytes.size() ? out.Number(meta.bytes[index]) : S_FALSE;
}

HRESULT MidiEventText_FormatSequencerSpecific(Writer& out, std::span<const BYTE> bytes, EventFieldFlags request)
{
    static constexpr BYTE kOwnId[] = {0x00, 0x01, 0x0B};
    static constexpr NamedCode kOwnBlocks[] = {
        {1, IDS_META_DLS_FILE}, {3, IDS_META_KEYNOTE}, {4, IDS_META_TRACK_ATTRIBUTES}, {5, IDS_META_SUMMARY_INFO}};

    if (request == kFieldDescription)
        return out.Name(IDS_META_SEQUENCER_SPECIFIC);
    if (request != kField4 && request != kLabel4)
        return S_FALSE;
    // The size must exceed the id's, so that a block number follows it. 0x00, 0x01, 0x0B, 0x03 is
    // named by IDS_META_KEYNOTE, and 0x09 in the last place is reported as an undefined block 9;
    // the three id bytes alone are dumped like foreign data.
    if (bytes.size() > sizeof kOwnId && std::ranges::equal(bytes.first(sizeof kOwnId), kOwnId))
    {
        const BYTE block = bytes[sizeof kOwnId];
        const UINT name = FindName(kOwnBlocks, block);
        // The field and its label both get this text; only data without the id has a dump in one
        // and a general name in the other.
        return name ? out.Name(name) : out.Format(IDS_META_UNDEFINED_BLOCK, block);
    }
    return request == kField4 ? WriteHexDump(out, bytes) : out.Name(IDS_META_SEQUENCER_SPECIFIC);
}

// Names for command codes only; MidiEventText_FormatSysex shows a code that is not listed as a
// number.
constexpr NamedCode kMmcCommands[] = {
    {0x01, IDS_MMC_STOP},
    {0x02, IDS_MMC_PLAY},
    {0x03, IDS_MMC_DEFERRED_PLAY},
    {0x04, IDS_MMC_FAST_FORWARD},
    {0x05, IDS_MMC_REWIND},
    {0x06, IDS_MMC_RECORD_STROBE},
    {0x07, IDS_MMC_RECORD_EXIT},
    {0x08, IDS_MMC_RECORD_PAUSE},
    {0x09, IDS_MMC_PAUSE},
    {0x0A, IDS_MMC_EJECT},
    {0x0B, IDS_MMC_CHASE},
    {0x0C, IDS_MMC_COMMAND_ERROR_RESET},
    {0x0D, IDS_MMC_RESET},
    {0x44, IDS_MMC_LOCATE},
    {0x45, IDS_MMC_VARIABLE_PLAY},
    {0x46, IDS_MMC_SEARCH},
    {0x47, IDS_MMC_SHUTTLE},
    {0x48, IDS_MMC_STEP},
    {0x54, IDS_MMC_DEFERRED_VARIABLE_PLAY},
    {0x55, IDS_MMC_RECORD_STROBE_VARIABLE},
};

}  // namespace

HRESULT MidiEventText_FormatMeta(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    Writer out(buffer);
    const auto meta = Meta::Of(event);
    if (!meta)
        return S_FALSE;
    // The writers compare the request for equality, so a request for the edit form would match
    // none of them. Without it, the cell and the edit text are the same.
    const EventFieldFlags request = WithoutEditForm(flags);
    // This type has no entry in kMetaFields, so without this test it would be shown as an unknown
    // one.
    if (meta->type == RZL_META_SEQUENCER_SPECIFIC)
        return MidiEventText_FormatSequencerSpecific(out, meta->bytes, request);
    if (std::ranges::count(kMetaFields, meta->type, &MetaField::type) > 0)
        return WriteKnownMeta(out, *meta, request);
    return WriteUnknownMeta(out, *meta, request);
}

// The flags are ignored: every field gets the same text.
HRESULT MidiEventText_FormatSysex(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags)
{
    // MIDI Machine Control: real-time id, device, command or response, code, end.
    constexpr BYTE kRealTime = 0x7F, kCommand = 6, kResponse = 7, kEnd = 0xF7;

    Writer out(buffer);
    const std::span<const BYTE> data = plugin::LongData(event);
    // The size is tested first, as it guards the indexes after it. The end byte must be the fifth,
    // so a command that carries data of its own gets the general name, as does any other message.
    if (data.size() < 5 || data[0] != kRealTime || data[4] != kEnd || (data[2] != kCommand && data[2] != kResponse))
        return out.Name(event.kind == RZL_KIND_SYSEX_CONTINUE ? IDS_KIND_SYSEX_CONTINUE : IDS_KIND_SYSEX);
    // Responses are not looked up, because the table names commands: 0x7F, 0x7F, 0x06, 0x02, 0xF7
    // is shown by the name of its command, and with 0x07 in the third place as number 2.
    const UINT name = data[2] == kCommand ? FindName(kMmcCommands, data[3]) : 0;
    return name ? out.Format(IDS_MMC_NAMED, LibraryString(name)) : out.Format(IDS_MMC_NUMBERED, data[3]);
}
