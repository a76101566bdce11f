// The parsers of the kinds that keep their data in the event's four bytes.
#include "plugin/text/event_format.h"
#include "plugin/text/event_parse.h"
#include "plugin/text/event_values.h"
#include "support/locale/number_parse.h"

#include <algorithm>
#include <array>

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

using Formatter = HRESULT (*)(const RZLMidiEvent&, std::span<wchar_t>, EventFieldFlags);

// A data byte's number: as typed, or as the field's cell shows it, such as "On Velocity (100)" in the language of
// the moment. Only the formatter's own text around the digits is taken so.
Typed ByteNumber(const RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text, Sign sign, Formatter format)
{
    constexpr std::wstring_view kDigits = L"0123456789";
    constexpr size_t kLongestShown = 64;

    const size_t index = FieldIndex(flags);
    if (const Typed typed = WholeNumber(text, sign); typed || index >= kDataFields.size())
        return typed;

    // The field's text for a 0 gives what stands before and after the number.
    RZLMidiEvent sample = event;
    sample.data[index] = 0;
    std::array<wchar_t, kLongestShown> written{};
    format(sample, written, WithoutEditForm(flags));
    const std::wstring_view label = written.data();
    const size_t zero = label.find_last_of(kDigits);
    if (zero == label.npos)
        return {};
    const std::wstring_view before = label.substr(0, zero), after = label.substr(zero + 1);

    const std::wstring_view shown = TrimBlanks(text);
    if (shown.size() <= before.size() + after.size() || !shown.starts_with(before) || !shown.ends_with(after))
        return {};
    const std::wstring_view digits = shown.substr(before.size(), shown.size() - before.size() - after.size());
    return std::ranges::all_of(digits, IsDigit) ? WholeNumber(digits) : Typed();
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

// The octave that follows a note's name, to the end of the text, blanks after it aside. Octaves 0 to 10 are taken
// as typed, "05" and 9 included. Beyond them, as other programs count octaves from -2 to 12, the nearest is taken
// where a "-" or a digit up to 8 opens the octave and a digit up to 2 or nothing follows that: "-1" and "-2" are 0,
// "11", "12" and "20" are 10. Anything else is refused: "-0", "-3", "13", "90", "1x".
Typed Octave(std::wstring_view text)
{
    constexpr int kHighestOctave = 10;

    text = TrimBlanks(text);
    const bool negative = text.starts_with(L'-');
    const std::wstring_view digits = negative ? text.substr(1) : text;
    const Typed size = !digits.empty() && IsDigit(digits.front()) ? WholeNumber(digits) : Typed();
    if (!size)
        return {};
    if (!negative && *size <= kHighestOctave)
        return size;
    const bool opensRange = negative ? text[1] != L'0' : text[0] <= L'8';
    const bool secondInRange = text.size() < 2 || text[1] <= L'2';
    if (!opensRange || !secondInRange)
        return {};
    return negative ? 0 : kHighestOctave;
}

// `text` starts with a note letter, and must hold nothing but a note's name and its octave, blanks after them aside.
Typed NamedNote(const wchar_t* text)
{
    const wchar_t accidental = text[1] == L'#' ? L'#' : NoteLetter(text[1]) == L'B' ? L'b' : 0;
    const wchar_t name[] = {NoteLetter(text[0]), accidental, 0};
    const NoteNames& names = accidental == L'b' ? kFlatNames : kSharpNames;
    const auto found = std::ranges::find(names, std::wstring_view(name));
    const wchar_t* octaveText = text + (accidental ? 2 : 1);
    if (found == names.end() || !(IsDigit(*octaveText) || *octaveText == L'-'))
        return {};
    const Typed octave = Octave(octaveText);
    if (!octave)
        return {};
    return static_cast<int>(found - names.begin()) + kNotesPerOctave * *octave;
}

}  // namespace

HRESULT MidiEventText_ParseNoteName(BYTE& note, const wchar_t* text)
{
    text = PastBlanks(text);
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
    return StoreField(event, flags, event.kind == RZL_KIND_BANK_PROGRAM ? 3 : 1,
                      ByteNumber(event, flags, text, Sign::Plus, MidiEventText_FormatProgram));
}

HRESULT MidiEventText_ParseNote(RZLMidiEvent& event, EventFieldFlags flags, const wchar_t* text)
{
    if (WithoutEditForm(flags) == kField1)
        return MidiEventText_ParseNoteName(event.data[0], text);
    return StoreField(event, flags, 3, ByteNumber(event, flags, text, Sign::Plus, MidiEventText_FormatNote));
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
    return StorePair(event.data[1], event.data[0], WholeNumber(text, Sign::Minus), kHighestPair, kBendCentre);
}
