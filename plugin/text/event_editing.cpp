// Which fields of an event can be typed into, and which parser takes the text.
#include "plugin/text/event_format.h"
#include "plugin/text/event_parse.h"
#include "plugin/text/event_time.h"
#include "plugin/text/event_values.h"

using namespace event_text;

namespace
{

// Takes each kind that SetField has no case for, so the event may not be a meta event at all.
// Field 1 is parsed according to the meta type, field 4 is open to text types only, and the rest
// answers S_FALSE with the event untouched.
HRESULT SetMetaField(RZLMidiEvent& event, EventFieldFlags field, const wchar_t* text)
{
    const auto meta = Meta::Of(event);
    if (meta && field == kField1)
        return MidiEventText_ParseMetaData(event, meta->type, text);
    if (meta && field == kField4 && IsTextMeta(meta->type))
        return MidiEventText_SetMetaText(event, meta->type, text);
    return S_FALSE;
}

// `inPlace` is a mask of the data fields that can be typed into. The two results are the answers
// for a field outside the mask and for the description. An empty rule allows nothing and sends
// both elsewhere.
struct EditRule
{
    EventFieldFlags inPlace = 0;
    HRESULT otherFields = kEditElsewhere;
    HRESULT description = kEditElsewhere;
};

EditRule MetaEditRule(BYTE type)
{
    switch (type)
    {
    case RZL_META_SEQUENCE_NUMBER:
    case RZL_META_TEMPO:
    case RZL_META_TIME_SIGNATURE: return {kField1, kEditNotInPlace, kEditNotInPlace};
    // Only the mask is given, so other fields and the description keep kEditElsewhere, unlike for
    // the types above.
    case RZL_META_CHANNEL_PREFIX: return {kField1};
    default: return IsTextMeta(type) ? EditRule{kField4, kEditNotInPlace, kEditNotInPlace} : EditRule{};
    }
}

// Gives the rule for the event's kind. Kinds without a case, note-off among them, go on to the
// meta test and get the empty rule if that finds nothing.
EditRule EditRuleOf(const RZLMidiEvent& event)
{
    // The kinds listed below differ only in their mask; other fields are edited elsewhere, and the
    // description not in place.
    const auto shortKind = [](EventFieldFlags inPlace) { return EditRule{inPlace, kEditElsewhere, kEditNotInPlace}; };
    switch (event.kind)
    {
    case RZL_KIND_NRPN:
    case RZL_KIND_RPN:
    case RZL_KIND_NOTE_ON: return shortKind(kField1 | kField2 | kField3 | kField4);
    case RZL_KIND_BANK_PROGRAM: return shortKind(kField1 | kField2 | kField3);
    case RZL_KIND_POLY_PRESSURE:
    case RZL_KIND_CONTROL_CHANGE: return shortKind(kField1 | kField2);
    case RZL_KIND_PROGRAM_CHANGE:
    case RZL_KIND_AFTERTOUCH:
    case RZL_KIND_PITCH_BEND: return shortKind(kField1);
    }
    const auto meta = Meta::Of(event);
    return meta ? MetaEditRule(meta->type) : EditRule{};
}

}  // namespace

HRESULT MidiEventText_SetField(IRZLTimeConverter* converter, RZLMidiEvent& event, EventFieldFlags flags,
                               const wchar_t* text, LONGLONG blockStart)
{
    // The comparisons here need the bare field, but the parsers get `flags` whole, because
    // kEditForm changes how the NRPN and RPN parsers read the text.
    const EventFieldFlags field = WithoutEditForm(flags);
    // The start time is common to all kinds, so it is dealt with before the kind is looked at.
    // Only this branch uses blockStart.
    if (field == kFieldStart)
        return MidiEventText_ParseTime(converter, text, event.timeUnit, blockStart, event.start);

    switch (event.kind)
    {
    case RZL_KIND_NRPN: return MidiEventText_ParseNrpn(event, flags, text);
    case RZL_KIND_RPN: return MidiEventText_ParseRpn(event, flags, text);
    case RZL_KIND_BANK_PROGRAM:
    case RZL_KIND_PROGRAM_CHANGE: return MidiEventText_ParseProgram(event, flags, text);
    case RZL_KIND_NOTE_ON:
    case RZL_KIND_NOTE_OFF:
        // Field 4 of a note is its duration, a time that needs the converter; the note parser
        // takes the other fields.
        return field == kField4 ? MidiEventText_ParseDuration(converter, text, event.duration)
                                : MidiEventText_ParseNote(event, flags, text);
    case RZL_KIND_POLY_PRESSURE: return MidiEventText_ParsePolyPressure(event, flags, text);
    case RZL_KIND_CONTROL_CHANGE: return MidiEventText_ParseControlChange(event, flags, text);
    case RZL_KIND_AFTERTOUCH: return MidiEventText_ParseAftertouch(event, flags, text);
    case RZL_KIND_PITCH_BEND: return MidiEventText_ParsePitchBend(event, flags, text);
    default: return SetMetaField(event, field, text);
    }
}

HRESULT MidiEventText_GetEditText(IRZLTimeConverter* converter, const RZLMidiEvent& event, EventFieldFlags field,
                                  std::span<wchar_t> buffer)
{
    const EditRule rule = EditRuleOf(event);
    // kFieldDescription is 0 and would fail any mask test, so it must be picked out first.
    // Otherwise a note-on's description would answer kEditElsewhere instead of kEditNotInPlace.
    if (field == kFieldDescription)
        return rule.description;
    // Field 2 of a program change, for example, gives 0x2 & 0x1 = 0 and so kEditElsewhere. The
    // buffer is not written in that case.
    if (!(field & rule.inPlace))
        return rule.otherFields;
    // kEditForm asks for plain numbers in place of names. The formatter's result is not passed on:
    // the rule alone decides the answer.
    MidiEventText_FormatField(converter, event, buffer, field | kEditForm);
    return kEditInPlace;
}
