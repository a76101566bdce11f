// The list's view of an event: which formatter serves which column, and the row's colour.
#include "plugin/text/event_format.h"
#include "plugin/text/event_time.h"
#include "plugin/text/writer.h"

#include <algorithm>
#include <optional>

using event_text::Writer;

namespace
{

using Formatter = HRESULT(const RZLMidiEvent&, std::span<wchar_t>, EventFieldFlags);

// One row for each kind. A null `format` means that the kind has only its name to show, and an
// empty `color` that the row keeps the colour the caller already has.
struct KindText
{
    RZLEventKind kind;
    UINT name;
    Formatter* format = nullptr;
    std::optional<COLORREF> color = {};
};

constexpr COLORREF kParameterColor = RGB(0x56, 0x82, 0xB8);
constexpr COLORREF kProgramColor = RGB(0x00, 0x96, 0x42);
constexpr COLORREF kNoteColor = RGB(0x00, 0x00, 0x00);
constexpr COLORREF kPressureColor = RGB(0x00, 0x34, 0xB4);
constexpr COLORREF kControllerColor = RGB(0x0A, 0x58, 0x96);
constexpr COLORREF kBendColor = RGB(0x63, 0x50, 0x96);
constexpr COLORREF kSysexColor = RGB(0x00, 0x87, 0x5B);
constexpr COLORREF kMetaColor = RGB(0xA3, 0x51, 0x60);

// FindKind searches by value, so the order of the rows carries no meaning. A kind missing here
// gets S_FALSE from FormatMessage and no colour. The rows without a formatter are also those
// without a colour.
constexpr KindText kKinds[] = {
    {RZL_KIND_NONE, IDS_KIND_NONE},
    {RZL_KIND_NRPN, IDS_KIND_NRPN, MidiEventText_FormatNrpn, kParameterColor},
    {RZL_KIND_RPN, IDS_KIND_RPN, MidiEventText_FormatRpn, kParameterColor},
    {RZL_KIND_BANK_PROGRAM, IDS_KIND_BANK_PROGRAM, MidiEventText_FormatProgram, kProgramColor},
    {RZL_KIND_SHORT_MESSAGE, IDS_KIND_SHORT_MESSAGE},
    {RZL_KIND_NOTE_OFF, IDS_KIND_NOTE_OFF, MidiEventText_FormatNote, kNoteColor},
    {RZL_KIND_NOTE_ON, IDS_KIND_NOTE_ON, MidiEventText_FormatNote, kNoteColor},
    {RZL_KIND_POLY_PRESSURE, IDS_KIND_POLY_PRESSURE, MidiEventText_FormatPolyPressure, kPressureColor},
    {RZL_KIND_CONTROL_CHANGE, IDS_KIND_CONTROL_CHANGE, MidiEventText_FormatControlChange, kControllerColor},
    {RZL_KIND_PROGRAM_CHANGE, IDS_KIND_PROGRAM_CHANGE, MidiEventText_FormatProgram, kProgramColor},
    {RZL_KIND_AFTERTOUCH, IDS_KIND_AFTERTOUCH, MidiEventText_FormatAftertouch, kPressureColor},
    {RZL_KIND_PITCH_BEND, IDS_KIND_PITCH_BEND, MidiEventText_FormatPitchBend, kBendColor},
    {RZL_KIND_SYSEX, IDS_KIND_SYSEX, MidiEventText_FormatSysex, kSysexColor},
    {RZL_KIND_SYSEX_CONTINUE, IDS_KIND_SYSEX_CONTINUE, MidiEventText_FormatSysex, kSysexColor},
    {RZL_KIND_MCI, IDS_KIND_MCI},
    {RZL_KIND_LONG_MESSAGE, IDS_KIND_LONG_MESSAGE},
    {RZL_KIND_META, IDS_KIND_META, MidiEventText_FormatMeta, kMetaColor},
    {RZL_KIND_WAVE_DATA, IDS_KIND_WAVE_DATA},
};

const KindText* FindKind(RZLEventKind kind)
{
    // The whole value is compared, not single bits, so a mask of several kinds finds no row unless
    // it has one of its own.
    const KindText* found = std::ranges::find(kKinds, kind, &KindText::kind);
    return found == std::end(kKinds) ? nullptr : found;
}

// Both kinds have a formatter that serves the Message column alone: FormatField keeps them out of
// the data columns.
bool IsSysex(const RZLMidiEvent& event)
{
    return event.kind == RZL_KIND_SYSEX || event.kind == RZL_KIND_SYSEX_CONTINUE;
}

}  // namespace

HRESULT MidiEventText_FormatMessage(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    Writer out(buffer);
    const KindText* kind = FindKind(event.kind);
    if (!kind)
        return S_FALSE;
    // The table's name is used when there is no formatter, or when the name was asked for, with or
    // without kEditForm. System exclusive events are the exception: their formatter gets the
    // request for the name too.
    if (!kind->format || (WithoutEditForm(flags) == kFieldKindName && !IsSysex(event)))
        return out.Name(kind->name);
    // The Message column shows the bare data byte here; the program formatter serves this kind's
    // data columns.
    if (event.kind == RZL_KIND_PROGRAM_CHANGE)
        return out.Number(event.data[0]);
    // A meta event gets its description whatever was asked, so kEditForm is dropped as well. The
    // other kinds see the flags unchanged.
    return kind->format(event, buffer, event.kind == RZL_KIND_META ? kFieldDescription : flags);
}

HRESULT MidiEventText_FormatField(IRZLTimeConverter* converter, const RZLMidiEvent& event, std::span<wchar_t> buffer,
                                  EventFieldFlags flags)
{
    Writer out(buffer);
    // Keeps the four data bits alone. A description, a label or the kind's name leaves 0, as in
    // 0x10 & 0xF, and kEditForm does not disturb the comparisons below.
    const EventFieldFlags field = flags & (kField1 | kField2 | kField3 | kField4);
    switch (event.kind)
    {
    // Each data column of a note-off gets field 1, whichever was asked for.
    case RZL_KIND_NOTE_OFF: return MidiEventText_FormatNote(event, buffer, kField1);
    case RZL_KIND_NOTE_ON:
        // The duration is the one field that needs the converter, which the table's formatters do
        // not take, so it is handled before them.
        if (field == kField4)
            return MidiEventText_FormatTime(converter, event.duration, event.timeUnit, EventTimeFormat::Measures, true,
                                            buffer);
        // Fields 1 to 3 of a note-on go on to the check for 0 and then, by way of the break, to
        // the table's formatter.
        [[fallthrough]];
    case RZL_KIND_BANK_PROGRAM:
        if (field == 0)
            return out.Name(IDS_KIND_NONE);
        break;
    case RZL_KIND_PROGRAM_CHANGE:
    case RZL_KIND_AFTERTOUCH:
    case RZL_KIND_PITCH_BEND:
        // Without a data field these kinds answer S_FALSE, where the two above write the name of
        // the empty kind.
        if (field == 0)
            return S_FALSE;
        break;
    }
    const KindText* kind = FindKind(event.kind);
    // Meta events and the kinds with no case above come straight here. The row is tested before
    // its formatter, as either may be null.
    return kind && kind->format && !IsSysex(event) ? kind->format(event, buffer, flags) : S_FALSE;
}

void MidiEventText_GetKindColor(const RZLMidiEvent& event, COLORREF& color)
{
    if (const KindText* kind = FindKind(event.kind))
        color = kind->color.value_or(color);
}

void MidiEventText_GetLongestMessageName(std::span<wchar_t> buffer)
{
    // The text is a resource of its own and not worked out from kKinds, so a longer name in the
    // table does not widen it.
    Writer(buffer).Name(IDS_EVENT_LONGEST_MESSAGE);
}
