// The parsers of the kinds that keep their data in the event's four bytes.
#include "plugin/text/event_parse.h"
#include "plugin/text/event_values.h"
#include "support/locale/number_parse.h"

#include <algorithm>

using namespace event_text;

namespace
{

using Typed = std::optional<int>;

// What to store, if anything. The present value typed back stays, even where it lies outside the range.
Typed Change(int typed, int present, int lowest, int highest)
{
    if (typed == present)
        return {};
    const int value = std::clamp(typed, lowest, highest);
    return value == present ? Typed() : value;
}

HRESULT StoreByte(BYTE& byte, Typed typed, int highest = kHighestByte)
{
    if (!typed)
        return kTextRefused;
    const Typed value = Change(*typed, byte, 0, highest);
    if (!value)
        return S_FALSE;
    byte = static_cast<BYTE>(*value);
    return S_OK;
}

// The data byte that `flags` names, among the first `fieldCount`.
HRESULT StoreField(RZLMidiEvent& event, EventFieldFlags flags, size_t fieldCount, Typed typed)
{
    const size_t index = FieldIndex(flags);
    return index < fieldCount ? StoreByte(event.data[index], typed) : S_FALSE;
}

// A number in two data bytes, which hold it with `bias` added.
HRESULT StorePair(BYTE& high, BYTE& low, Typed typed, int highest, int bias = 0)
{
    if (!typed)
        return kTextRefused;
    const Typed value = Change(*typed, Pair(high, low) - bias, -bias, highest - bias);
    if (!value)
        return S_FALSE;
    high = static_cast<BYTE>((*value + bias) >> 7);
    low = (*value + bias) & kHighestByte;
    return S_OK;
}

HRESULT ParseParameter(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text, int highestParameter)
{
    const Typed typed = WholeNumber(text);
    switch (flags)
    {
    case kField1: return StorePair(event.data[0], event.data[1], typed, highestParameter);
    case kField2: return StorePair(event.data[2], event.data[3], typed, kHighestPair);
    case kField1 | kEditForm: return StoreByte(event.data[0], typed, std::min(highestParameter, kHighestByte));
    default: return flags & kEditForm ? StoreField(event, flags, kDataFields.size(), typed) : S_FALSE;
    }
}

// "A" to "G" in either case, as a capital; else 0.
wchar_t NoteLetter(wchar_t character)
{
    if (character >= L'a' && character <= L'g')
        return character - L'a' + L'A';
    return character >= L'A' && character <= L'G' ? character : 0;
}

// `text` starts with a note letter, and must hold nothing but a note's name and its octave, blanks after them aside.
Typed NamedNote(const wchar_t* text)
{
    constexpr int kHighestOctave = 10;

    const wchar_t accidental = text[1] == L'#' ? L'#' : NoteLetter(text[1]) == L'B' ? L'b' : 0;
    const wchar_t name[] = {NoteLetter(text[0]), accidental, 0};
    const NoteNames& names = accidental == L'b' ? kFlatNames : kSharpNames;
    const auto found = std::ranges::find(names, std::wstring_view(name));
    if (found == names.end())
        return {};

    const wchar_t* octaveText = text + (accidental ? 2 : 1);
    const Typed octave = IsDigit(*octaveText) ? WholeNumber(octaveText) : Typed();
    if (!octave || *octave > kHighestOctave)
        return {};
    return static_cast<int>(found - names.begin()) + kNotesPerOctave * *octave;
}

}  // namespace

HRESULT MidiEventText_ParseNoteName(BYTE& note, const wchar_t* text)
{
    text = SkipBlanks(text);
    const Typed typed = NoteLetter(*text) ? NamedNote(text) : WholeNumber(text);
    return typed > kHighestByte ? kTextRefused : StoreByte(note, typed);
}

HRESULT MidiEventText_ParseNrpn(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    return ParseParameter(event, flags, text, kHighestPair);
}

HRESULT MidiEventText_ParseRpn(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    return ParseParameter(event, flags, text, kHighestRpn);
}

HRESULT MidiEventText_ParseProgram(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    return StoreField(event, flags, event.kind == RZL_KIND_BANK_PROGRAM ? 3 : 1, WholeNumber(text));
}

HRESULT MidiEventText_ParseNote(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    if (WithoutEditForm(flags) == kField1)
        return MidiEventText_ParseNoteName(event.data[0], text);
    return StoreField(event, flags, 3, WholeNumber(text));
}

HRESULT MidiEventText_ParsePolyPressure(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    if (WithoutEditForm(flags) == kField1)
        return MidiEventText_ParseNoteName(event.data[0], text);
    return StoreField(event, flags, 2, WholeNumber(text));
}

HRESULT MidiEventText_ParseControlChange(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    return StoreField(event, flags, 2, WholeNumber(text));
}

HRESULT MidiEventText_ParseAftertouch(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    return StoreField(event, flags, 1, WholeNumber(text));
}

HRESULT MidiEventText_ParsePitchBend(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    if (WithoutEditForm(flags) != kField1)
        return S_FALSE;
    return StorePair(event.data[1], event.data[0], WholeNumber(text, true), kHighestPair, kBendCentre);
}
