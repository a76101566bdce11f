// The parsers of the kinds that keep their data in the event's four bytes.
#include "plugin/text/event_parse.h"
#include "plugin/text/event_values.h"
#include "support/locale/number_parse.h"

#include <algorithm>

using namespace event_text;

namespace
{

using Typed = std::optional<int>;

// A text that is nothing but digits, after any blanks.
Typed OnlyDigits(const wchar_t* text)
{
    text = SkipBlanks(text);
    return *SkipDigits(text) == 0 ? FirstNumber(text) : Typed();
}

// What to store, if anything. The present value typed back stays, even where it lies outside the range.
Typed Change(Typed typed, int present, int lowest, int highest)
{
    if (!typed || *typed == present)
        return {};
    const int value = std::clamp(*typed, lowest, highest);
    return value == present ? Typed() : value;
}

HRESULT StoreByte(BYTE& byte, Typed typed, int highest = kHighestByte)
{
    const Typed value = Change(typed, byte, 0, highest);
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
    const Typed value = Change(typed, Pair(high, low) - bias, -bias, highest - bias);
    if (!value)
        return S_FALSE;
    high = static_cast<BYTE>((*value + bias) >> 7);
    low = (*value + bias) & kHighestByte;
    return S_OK;
}

HRESULT ParseParameter(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text, int highestParameter)
{
    const Typed typed = OnlyDigits(text);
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

// `text` starts with a note letter.
Typed NamedNote(const wchar_t* text, int presentOctave)
{
    constexpr int kHighestOctave = 10;

    const wchar_t accidental = text[1] == L'#' ? L'#' : NoteLetter(text[1]) == L'B' ? L'b' : 0;
    const wchar_t name[] = {NoteLetter(text[0]), accidental, 0};
    const NoteNames& names = accidental == L'b' ? kFlatNames : kSharpNames;
    const auto found = std::ranges::find(names, std::wstring_view(name));
    if (found == names.end())
        return {};

    // Octaves as other programs count them, from -2 to 12, are taken as the nearest that exists here.
    const wchar_t* octave = text + (accidental ? 2 : 1);
    if (!(IsDigit(octave[0]) || (octave[0] == L'-' && octave[1] != L'0')) || octave[1] > L'2')
        return {};
    return found - names.begin() +
           kNotesPerOctave * VqTextToLongTokenEx(octave, presentOctave, 0, kHighestOctave, nullptr);
}

}  // namespace

HRESULT MidiEventText_ParseNoteName(BYTE& note, const wchar_t* text)
{
    while (*text != 0 && !IsDigit(*text) && !NoteLetter(*text))
        ++text;
    const Typed typed = NoteLetter(*text) ? NamedNote(text, note / kNotesPerOctave) : FirstNumber(text);
    return typed > kHighestByte ? S_FALSE : StoreByte(note, typed);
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
    return StoreField(event, flags, event.kind == RZL_KIND_BANK_PROGRAM ? 3 : 1, FirstNumber(text));
}

HRESULT MidiEventText_ParseNote(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    if (WithoutEditForm(flags) == kField1)
        return MidiEventText_ParseNoteName(event.data[0], text);
    return StoreField(event, flags, 3, FirstNumber(text));
}

HRESULT MidiEventText_ParsePolyPressure(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    if (WithoutEditForm(flags) == kField1)
        return MidiEventText_ParseNoteName(event.data[0], text);
    return StoreField(event, flags, 2, OnlyDigits(text));
}

HRESULT MidiEventText_ParseControlChange(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    return StoreField(event, flags, 2, OnlyDigits(text));
}

HRESULT MidiEventText_ParseAftertouch(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    return StoreField(event, flags, 1, OnlyDigits(text));
}

HRESULT MidiEventText_ParsePitchBend(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    text = SkipBlanks(text);
    const bool negative = text[0] == L'-' && IsDigit(text[1]);
    const Typed size = OnlyDigits(negative ? text + 1 : text);
    if (WithoutEditForm(flags) != kField1 || !size)
        return S_FALSE;
    return StorePair(event.data[1], event.data[0], negative ? -*size : *size, kHighestPair, kBendCentre);
}
