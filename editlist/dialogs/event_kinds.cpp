// The table of kinds with their formatters, fields and first values, and the layouts and sub-types of meta events.
#include "editlist/dialogs/event_kinds.h"

#include "plugin/text/event_values.h"

#include <numeric>

namespace editlist
{
namespace
{

// Works by two lookups: a short kind is looked up in kKinds, and a meta event goes by the type in
// its data. LayoutOf tries the meta reading first and falls back on the kind. SetKind and
// SetSubType write starting values into an event, and FormatSubType fills a sample event that way
// so that the ordinary formatters can name a sub-type. No state is kept between calls.
constexpr EventFieldFlags kTwoFields = kField1 | kField2;
constexpr EventFieldFlags kFourFields = kTwoFields | kField3 | kField4;
constexpr BYTE kMiddleC = 60;
constexpr BYTE kMiddleValue = 64;

struct KindInfo
{
    RZLEventKind kind;
    decltype(&MidiEventText_FormatNote) format;
    FieldLayout layout;
    BYTE firstValues[4] = {};
};

// InfoOf compares for equality, so a mask of several kinds finds no row. The second value of a
// layout marks shown fields as read-only. Pitch bend starts at 0 and 64, low and high seven bits:
// 64 * 128 = 8192, the centre.
constexpr KindInfo kKinds[] = {
    {RZL_KIND_NRPN, MidiEventText_FormatNrpn, {kFourFields}},
    {RZL_KIND_RPN, MidiEventText_FormatNrpn, {kFourFields, kTwoFields}},
    {RZL_KIND_BANK_PROGRAM, MidiEventText_FormatProgram, {kTwoFields | kField3}},
    {RZL_KIND_NOTE_ON, MidiEventText_FormatNote, {kFourFields}, {kMiddleC, kMiddleValue}},
    {RZL_KIND_POLY_PRESSURE, MidiEventText_FormatPolyPressure, {kTwoFields}, {kMiddleC}},
    {RZL_KIND_CONTROL_CHANGE, MidiEventText_FormatControlChange, {kTwoFields, kField1}},
    {RZL_KIND_PROGRAM_CHANGE, MidiEventText_FormatProgram, {kField1}},
    {RZL_KIND_AFTERTOUCH, MidiEventText_FormatAftertouch, {kField1}},
    {RZL_KIND_PITCH_BEND, MidiEventText_FormatPitchBend, {kField1}, {0, kMiddleValue}},
};

// Both results are static, so the reference stays valid.
const KindInfo& InfoOf(RZLEventKind kind)
{
    // A meta event's layout goes by its type. The remaining kinds have no fields here.
    static constexpr KindInfo kOther{RZL_KIND_META, MidiEventText_FormatMeta, {}};
    const auto found = std::ranges::find(kKinds, kind, &KindInfo::kind);
    return found != std::end(kKinds) ? *found : kOther;
}

// The highest number is included: 2 gives 0, 1 and 2. Above 255 the bytes would wrap.
std::vector<BYTE> NumbersUpTo(int highest)
{
    std::vector<BYTE> numbers(highest + 1);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

std::vector<BYTE> FirstMetaData(BYTE type)
{
    switch (type)
    {
    case RZL_META_SEQUENCE_NUMBER: return {type, 0, 0};
    // 0x07A120 is 500000 microseconds for a quarter note, and 60000000 / 500000 = 120.
    case RZL_META_TEMPO: return {type, 0x07, 0xA1, 0x20};      // 120 BPM.
    // The denominator is a power of two: 2 stands for 4. Then come 24 clocks to a click and 8
    // thirty-seconds to a quarter note.
    case RZL_META_TIME_SIGNATURE: return {type, 4, 2, 24, 8};  // 4/4, with a click on each beat.
    default: return {type, 0};                                 // An empty text, or the first channel.
    }
}

// Covers more types than SubTypesOf offers: an SMPTE offset or a key signature has a layout, but
// cannot be chosen as a new type.
FieldLayout MetaLayout(BYTE type)
{
    switch (type)
    {
    case RZL_META_SEQUENCE_NUMBER:
    case RZL_META_CHANNEL_PREFIX:
    case RZL_META_TEMPO:
    case RZL_META_SMPTE_OFFSET:
    case RZL_META_TIME_SIGNATURE: return {kField1};
    case RZL_META_KEY_SIGNATURE: return {kTwoFields};
    default: return {.hasText = event_text::IsTextMeta(type)};
    }
}

}  // namespace

void SetKind(CVqRZLPlugin& plugin, RZLMidiEvent& event, RZLEventKind kind)
{
    event.kind = kind;
    // All four values are written, zeros included, so that none of the former kind's is left in
    // them.
    std::ranges::copy(InfoOf(kind).firstValues, event.data);
    event.duration = kind == RZL_KIND_NOTE_ON ? static_cast<LONG>(plugin.Time().FirstBeatLength().value_or(0)) : 0;
}

std::vector<BYTE> SubTypesOf(RZLEventKind kind)
{
    switch (kind)
    {
    case RZL_KIND_RPN: return NumbersUpTo(event_text::kHighestRpn);
    case RZL_KIND_CONTROL_CHANGE: return NumbersUpTo(event_text::kHighestByte);
    case RZL_KIND_META:
        return {RZL_META_SEQUENCE_NUMBER, RZL_META_TEXT,  RZL_META_COPYRIGHT,     RZL_META_TRACK_NAME,
                RZL_META_INSTRUMENT_NAME, RZL_META_LYRIC, RZL_META_MARKER,        RZL_META_CUE_POINT,
                RZL_META_CHANNEL_PREFIX,  RZL_META_TEMPO, RZL_META_TIME_SIGNATURE};
    default: return {};
    }
}

std::optional<BYTE> SubTypeOf(const RZLMidiEvent& event)
{
    if (event.kind == RZL_KIND_RPN)
        return event.data[1];
    if (event.kind == RZL_KIND_CONTROL_CHANGE)
        return event.data[0];
    const auto meta = event_text::Meta::Of(event);
    return meta ? std::optional(meta->type) : std::nullopt;
}

void FormatSubType(RZLEventKind kind, BYTE subType, std::span<wchar_t> name)
{
    plugin::OwnedEvent sample;
    // The kind must be set first, because SetSubType switches on it.
    sample.kind = kind;
    SetSubType(sample, subType);
    const auto formatName = kind == RZL_KIND_RPN ? MidiEventText_FormatRpn : InfoOf(kind).format;
    formatName(sample, name, kFieldDescription);
}

// An RPN's first byte is cleared, as the sub-type fits in the second. A kind without sub-types is
// left unchanged.
void SetSubType(RZLMidiEvent& event, BYTE subType)
{
    switch (event.kind)
    {
    case RZL_KIND_RPN:
        event.data[0] = 0;
        event.data[1] = subType;
        break;
    case RZL_KIND_CONTROL_CHANGE: event.data[0] = subType; break;
    case RZL_KIND_META: plugin::SetLongData(event, FirstMetaData(subType)); break;
    }
}

FieldLayout LayoutOf(const RZLMidiEvent& event)
{
    const auto meta = event_text::Meta::Of(event);
    return meta ? MetaLayout(meta->type) : InfoOf(event.kind).layout;
}

void FormatLabel(const RZLMidiEvent& event, EventFieldFlags dataField, std::span<wchar_t> label)
{
    InfoOf(event.kind).format(event, label, LabelOf(dataField));
}

}  // namespace editlist
