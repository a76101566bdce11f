// The texts of the kinds that keep their data in the event's four bytes.
#include "plugin/text/event_format.h"
#include "plugin/text/event_values.h"
#include "plugin/text/writer.h"
#include "resources/strings/controllers.h"
#include "resources/strings/programs.h"

using namespace event_text;

namespace
{

// Note 60 is C5. Notes beyond the MIDI range have no name.
HRESULT WriteNoteName(Writer& out, BYTE note, const NoteNames& names)
{
    // Nothing is written and S_OK comes back, so the caller's text simply goes without a name.
    if (note > kHighestByte)
        return S_OK;
    // The remainder picks the name and the quotient is the octave: 61 % 12 = 1 and 61 / 12 = 5
    // give "C#5".
    out.Text(names[note % kNotesPerOctave]);
    return out.Number(note / kNotesPerOctave);
}

// "On Velocity (64)" or "MSB: 1"; in the edit form the number alone.
HRESULT WriteNamedValue(Writer& out, EventFieldFlags flags, UINT name, UINT suffix, BYTE value)
{
    if (flags & kEditForm)
        return out.Format(IDS_EVENT_EDIT_NUMBER, value);
    // The writer moves past what it has written, so the suffix with the number lands right behind
    // the name.
    out.Name(name);
    return out.Format(suffix, value);
}

HRESULT WriteProgramName(Writer& out, EventFieldFlags flags, BYTE program)
{
    // The mask keeps the string id within the 128 program names: 200 becomes 72.
    program &= kHighestByte;
    if (!(flags & kEditForm))
        return out.Name(IDS_PROGRAM_0 + program);
    out.Text(L"0:");  // The bank of the General MIDI programs.
    return out.Number(program);
}

// What NRPN and RPN share. The edit form shows 14-bit numbers too, since that is how the grid stores them again.
HRESULT WriteParameterField(Writer& out, const RZLMidiEvent& event, EventFieldFlags field)
{
    // The callers have already removed the edit bit, so these cases match in both forms.
    switch (field)
    {
    case kFieldDescription:
    // The high byte comes first and counts 128 times: bytes 1 and 5 give 133.
    case kField1: return out.Format(IDS_EVENT_PARAMETER_NUMBER, Pair(event.data[0], event.data[1]));
    case kField2: return out.Format(IDS_EVENT_PARAMETER_VALUE, Pair(event.data[2], event.data[3]));
    default: return S_OK;
    }
}

// The program sits in the first byte here, yet its name stays in field 4, as for a bank program.
// Fields 2 and 3 are left empty. The whole flags are passed in because the name depends on the
// edit bit.
HRESULT WriteLoneProgram(Writer& out, const RZLMidiEvent& event, EventFieldFlags flags)
{
    switch (WithoutEditForm(flags))
    {
    case kField1: return out.Number(event.data[0]);
    case kField4: return WriteProgramName(out, flags, event.data[0]);
    case kLabel1: return out.Name(IDS_LABEL_PROGRAM);
    default: return S_OK;
    }
}

// The edit bit plays no part, so both forms read alike. For a field that the kind lacks, the
// writer has already emptied the buffer before S_FALSE is returned.
HRESULT FormatSingleValue(std::span<wchar_t> buffer, EventFieldFlags flags, UINT name, UINT label, int value)
{
    Writer out(buffer);
    switch (WithoutEditForm(flags))
    {
    case kFieldDescription: return out.Name(name);
    case kField1: return out.Number(value);
    case kLabel1: return out.Name(label);
    default: return S_FALSE;
    }
}

}  // namespace

HRESULT MidiEventText_FormatNrpn(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    constexpr UINT kDataEntryLsb = 38;
    Writer out(buffer);
    switch (const EventFieldFlags field = WithoutEditForm(flags))
    {
    // The labels name the four data bytes one by one, while the fields join them into two numbers.
    case kLabel1: return out.Name(IDS_LABEL_NRP_MSB);
    case kLabel2: return out.Name(IDS_LABEL_NRP_LSB);
    case kLabel3: return out.Name(IDS_LABEL_DATA_MSB);
    // Controller 38 is the low byte of data entry in MIDI, so its name in the controller table
    // serves as the label.
    case kLabel4: return out.Name(IDS_CONTROLLER_0 + kDataEntryLsb);
    default: return WriteParameterField(out, event, field);
    }
}

HRESULT MidiEventText_FormatRpn(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    Writer out(buffer);
    if (WithoutEditForm(flags) != kFieldDescription)
        return WriteParameterField(out, event, WithoutEditForm(flags));
    // Both tests guard the table of names: bytes 0 and 1 give the second name, bytes 1 and 0 the
    // unknown one.
    const bool known = event.data[0] == 0 && event.data[1] <= kHighestRpn;
    return out.Name(known ? IDS_RPN_0 + event.data[1] : IDS_RPN_UNKNOWN);
}

HRESULT MidiEventText_FormatProgram(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    Writer out(buffer);
    if (WithoutEditForm(flags) == kFieldDescription)
        return out.Name(IDS_KIND_PROGRAM_CHANGE);
    // Any kind but this one is taken to hold a lone program in its first byte.
    if (event.kind != RZL_KIND_BANK_PROGRAM)
        return WriteLoneProgram(out, event, flags);

    switch (WithoutEditForm(flags))
    {
    // MidiEventText_ParseProgram reads such a text back by formatting a 0 and taking the last
    // digit as the number's place, so what follows the number must hold no digit.
    case kField1: return WriteNamedValue(out, flags, IDS_EVENT_MSB, IDS_EVENT_AFTER_COLON, event.data[0]);
    case kField2: return WriteNamedValue(out, flags, IDS_EVENT_LSB, IDS_EVENT_AFTER_COLON, event.data[1]);
    case kField3: return out.Number(event.data[2]);
    case kField4: return WriteProgramName(out, flags, event.data[2]);
    case kLabel1: return out.Name(IDS_LABEL_BANK_MSB);
    case kLabel2: return out.Name(IDS_LABEL_BANK_LSB);
    case kLabel3: return out.Name(IDS_LABEL_PROGRAM);
    default: return S_OK;
    }
}

HRESULT MidiEventText_FormatNote(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    Writer out(buffer);
    const BYTE note = event.data[0];
    switch (WithoutEditForm(flags))
    {
    case kFieldDescription:
    {
        // The literal's size counts its terminator: five characters, enough for the longest name
        // in range, such as "C#10" for note 121.
        wchar_t name[std::size(L"C#10")];
        // The writer empties the array at once, so a note without a name still passes a valid
        // empty string to the format below.
        Writer nameOut(name);
        WriteNoteName(nameOut, note, kSharpNames);
        return out.Format(IDS_EVENT_NOTE_AND_NAME, note, name);
    }
    // MidiEventText_ParseNoteName takes either form back, the number or the name.
    case kField1: return flags & kEditForm ? out.Number(note) : WriteNoteName(out, note, kSharpNames);
    case kField2: return WriteNamedValue(out, flags, IDS_EVENT_ON_VELOCITY, IDS_EVENT_IN_BRACKETS, event.data[1]);
    case kField3: return WriteNamedValue(out, flags, IDS_EVENT_OFF_VELOCITY, IDS_EVENT_IN_BRACKETS, event.data[2]);
    case kLabel1: return out.Name(IDS_LABEL_NOTE);
    case kLabel2: return out.Name(IDS_LABEL_ON_VELOCITY);
    case kLabel3: return out.Name(IDS_LABEL_OFF_VELOCITY);
    // The duration has a label here but no text: field 4 ends in the default case.
    case kLabel4: return out.Name(IDS_LABEL_DURATION);
    default: return S_FALSE;
    }
}

HRESULT MidiEventText_FormatPolyPressure(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    Writer out(buffer);
    switch (WithoutEditForm(flags))
    {
    case kFieldDescription:
    // Flats are used here and sharps for notes, so 61 reads "Db5" rather than "C#5"; the parser
    // knows both spellings. The name is shown in the edit form too.
    case kField1: return WriteNoteName(out, event.data[0], kFlatNames);
    case kField2: return out.Number(event.data[1]);
    case kLabel1: return out.Name(IDS_LABEL_NOTE);
    case kLabel2: return out.Name(IDS_LABEL_PRESSURE);
    default: return S_FALSE;
    }
}

HRESULT MidiEventText_FormatControlChange(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    Writer out(buffer);
    const BYTE controller = event.data[0];
    switch (WithoutEditForm(flags))
    {
    case kFieldDescription:
        // The test keeps the id within the controller names, since a byte can hold up to 255.
        return out.Name(controller <= kHighestByte ? IDS_CONTROLLER_0 + controller : IDS_CONTROLLER_UNDEFINED);
    case kField1: return out.Number(controller);
    case kField2: return out.Number(event.data[1]);
    case kLabel1: return out.Name(IDS_LABEL_CONTROLLER);
    case kLabel2: return out.Name(IDS_LABEL_VALUE);
    default: return S_OK;
    }
}

HRESULT MidiEventText_FormatAftertouch(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    return FormatSingleValue(buffer, flags, IDS_KIND_AFTERTOUCH, IDS_LABEL_PRESSURE, event.data[0]);
}

HRESULT MidiEventText_FormatPitchBend(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags)
{
    // The number may be negative, which is why the shared helper takes an int.
    // MidiEventText_ParsePitchBend is the counterpart: it accepts a minus sign and adds
    // kBendCentre before it splits the value, high part in the second byte.
    return FormatSingleValue(buffer, flags, IDS_KIND_PITCH_BEND, IDS_LABEL_PITCH, PitchBend(event));
}
