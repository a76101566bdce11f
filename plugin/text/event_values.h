// The values in an event's bytes and in typed text, as both the formatters and the parsers see them.
#pragma once

#include "plugin/wire/records.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace event_text
{

constexpr int kHighestByte = 0x7F;
constexpr int kHighestPair = 0x3FFF;
constexpr int kHighestRpn = 4;  // The last registered parameter with a name.
constexpr int kBendCentre = 0x2000;
constexpr double kMicrosecondsPerMinute = 60'000'000;

constexpr int kNotesPerOctave = 12;
using NoteNames = std::array<const wchar_t*, kNotesPerOctave>;
constexpr NoteNames kSharpNames{L"C", L"C#", L"D", L"D#", L"E", L"F", L"F#", L"G", L"G#", L"A", L"A#", L"B"};
constexpr NoteNames kFlatNames{L"C", L"Db", L"D", L"Eb", L"E", L"F", L"Gb", L"G", L"Ab", L"A", L"Bb", L"B"};

// The 14-bit number in two data bytes.
constexpr int Pair(BYTE high, BYTE low)
{
    return (high & kHighestByte) << 7 | (low & kHighestByte);
}

constexpr int PitchBend(const RZLMidiEvent& event)
{
    return Pair(event.data[1], event.data[0]) - kBendCentre;
}

// A character of Unicode's white space, which may stand around a typed value: the space, a tab, a no-break space,
// the ideographic space of an input method and the like.
bool IsBlank(wchar_t character);

// The first character that is no blank.
const wchar_t* PastBlanks(const wchar_t* text);

// Without the blanks at either end.
std::wstring_view TrimBlanks(std::wstring_view text);

// What may come before the digits of a number.
enum class Sign
{
    None,
    Minus,  // For a range with negatives.
    Plus,   // For a field whose number is read from its first digit.
};

// The number that a text holds with nothing but blanks around it: digits, after one `sign` character where one is
// allowed. One too large for an int gives the int's end of the range, which the caller's clamp then brings in.
std::optional<int> WholeNumber(std::wstring_view text, Sign sign = Sign::None);

constexpr bool IsTextMeta(BYTE type)
{
    return type >= RZL_META_TEXT && type <= RZL_META_CUE_POINT;
}

struct TimeSignature
{
    int numerator;
    int denominator;

    friend bool operator==(const TimeSignature&, const TimeSignature&) = default;
};

// A view of a meta event. The readers give what is shown, and nothing when the bytes are too few or make no sense.
struct Meta
{
    static constexpr size_t kLongestText = 259;
    using TextBuffer = std::array<wchar_t, kLongestText + 1>;

    BYTE type;
    std::span<const BYTE> bytes;  // After the type.

    // Nothing for another kind, or without data.
    static std::optional<Meta> Of(const RZLMidiEvent& event);

    std::optional<int> Number() const;  // Of a sequence number or a channel prefix.
    std::optional<double> Bpm() const;  // Rounded to thousandths.
    std::optional<TimeSignature> Signature() const;
    std::wstring_view Text(TextBuffer& buffer) const;
};

// As much of a text as fits `bytes` in `codePage`, whole characters dropped from its end, so that none of two bytes is
// cut in half. Gives the count of bytes written, or nothing when a character kept has no bytes of its own there: the
// default character or a look-alike in its place would make it another text.
std::optional<size_t> ToCodePage(UINT codePage, std::wstring_view text, std::span<char> bytes);

}  // namespace event_text
