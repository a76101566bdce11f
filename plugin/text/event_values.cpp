// Blanks, whole numbers, and a meta event's number, tempo, time signature and text.
#include "plugin/text/event_values.h"

#include "plugin/event/event.h"
#include "support/locale/number_parse.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace event_text
{

// The terminating zero is no blank, which is what stops PastBlanks at the end of a text.
bool IsBlank(wchar_t character)
{
    switch (character)
    {
    case L'\t':
    case L'\n':
    case L'\v':
    case L'\f':
    case L'\r':
    case L' ':
    case 0x0085:  // Next line.
    case 0x00A0:  // No-break space.
    case 0x1680:  // Ogham space mark.
    case 0x2028:  // Line separator.
    case 0x2029:  // Paragraph separator.
    case 0x202F:  // Narrow no-break space.
    case 0x205F:  // Medium mathematical space.
    case 0x3000:  // Ideographic space.
        return true;
    default: return character >= 0x2000 && character <= 0x200A;  // The typographic spaces, from en quad to hair space.
    }
}

const wchar_t* PastBlanks(const wchar_t* text)
{
    while (IsBlank(*text))
        ++text;
    return text;
}

// The result points into the same characters, and ParseMBT walks on from there. A text of blanks
// alone gives an empty view at its end, not a null one.
std::wstring_view TrimBlanks(std::wstring_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<int> WholeNumber(std::wstring_view text, Sign sign)
{
    constexpr LONGLONG kLargest = std::numeric_limits<int>::max(), kDecimal = 10;
    text = TrimBlanks(text);
    // Only the sign that the caller allows is taken off, and blanks are trimmed before it, not
    // after: "- 5" is refused, as is "+5" under Sign::Minus.
    const bool negative = sign == Sign::Minus && text.starts_with(L'-');
    if (negative || (sign == Sign::Plus && text.starts_with(L'+')))
        text.remove_prefix(1);
    // all_of holds for an empty text, so a lone sign or a blank text needs the check of its own.
    if (text.empty() || !std::ranges::all_of(text, IsDigit))
        return {};

    LONGLONG value = 0;
    // Capping at each digit keeps the product within 64 bits. "99999999999" gives 2147483647, and
    // with a minus -2147483647, so the cast below loses nothing.
    for (const wchar_t digit : text)
        value = std::min(value * kDecimal + (digit - L'0'), kLargest);
    return static_cast<int>(negative ? -value : value);
}

// The result borrows the event's bytes, so it must not be used after the event's long data is
// replaced or freed.
std::optional<Meta> Meta::Of(const RZLMidiEvent& event)
{
    const std::span<const BYTE> data = plugin::LongData(event);
    if (event.kind != RZL_KIND_META || data.empty())
        return {};
    return Meta{data[0], data.subspan(1)};
}

std::optional<int> Meta::Number() const
{
    // The high byte comes first: 0x01, 0x02 is 258.
    if (type == RZL_META_SEQUENCE_NUMBER && bytes.size() >= 2)
        return bytes[0] << 8 | bytes[1];
    if (type == RZL_META_CHANNEL_PREFIX && !bytes.empty())
        return bytes[0];
    return {};
}

std::optional<double> Meta::Bpm() const
{
    // Too few bytes count as 0 microseconds, so one test covers them and the division by zero.
    const int microseconds = bytes.size() >= 3 ? bytes[0] << 16 | bytes[1] << 8 | bytes[2] : 0;
    if (microseconds == 0)
        return {};
    // The bytes 0x06, 0x00, 0x00 are 393216 microseconds, or 152.588 BPM. ParseTempo compares
    // typed numbers with this rounded value to tell an unchanged tempo.
    return std::floor(kMicrosecondsPerMinute / microseconds * 1000 + 0.5) / 1000;
}

std::optional<TimeSignature> Meta::Signature() const
{
    constexpr int kHighestNumerator = 16;
    constexpr int kHighestExponent = 30;
    constexpr int kCommonTime = 4;
    // The second byte is a power of two, and 1 << 30 is the largest that an int holds.
    if (bytes.size() < 2 || bytes[1] > kHighestExponent)
        return {};
    // 6 and 3 give 6/8. A numerator above 16 shows as 4, and an exponent of 0 as a denominator of
    // 4, so 17 and 0 give 4/4.
    return TimeSignature{bytes[0] > kHighestNumerator ? kCommonTime : bytes[0],
                         bytes[1] == 0 ? kCommonTime : 1 << bytes[1]};
}

std::wstring_view Meta::Text(TextBuffer& buffer) const
{
    const int count = static_cast<int>(std::min(bytes.size(), kLongestText));
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    // The call returns 0 for empty data or on failure, which leaves an empty text. The view
    // returned ends at the first zero, so a terminator stored with the text is not part of it, and
    // it lives only as long as `buffer`.
    buffer[MultiByteToWideChar(CP_ACP, 0, text, count, buffer.data(), kLongestText)] = 0;
    return buffer.data();
}

}  // namespace event_text
