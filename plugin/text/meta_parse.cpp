// The parsers that give a meta event new data.
#include "plugin/event/event.h"
#include "plugin/text/event_parse.h"
#include "plugin/text/event_values.h"
#include "support/locale/locale.h"
#include "support/locale/number_parse.h"

#include <algorithm>
#include <bit>
#include <cwctype>

using namespace event_text;

namespace
{

constexpr size_t kLongestStoredText = 255;

// The event's bytes if it is of `type` already, else none.
Meta Present(const RZLMidiEvent& event, BYTE type)
{
    const auto meta = Meta::Of(event);
    return meta && meta->type == type ? *meta : Meta{type, {}};
}

HRESULT Store(RZLMidiEvent& event, BYTE type, std::span<const BYTE> bytes)
{
    if (event.kind != RZL_KIND_META || std::ranges::equal(Present(event, type).bytes, bytes))
        return S_FALSE;
    BYTE data[1 + kLongestStoredText + 1] = {type};  // With room for a text's terminator.
    std::ranges::copy(bytes, data + 1);
    return plugin::SetLongData(event, std::span(data).first(1 + bytes.size()));
}

BYTE ToDataByte(int number)
{
    return static_cast<BYTE>(std::min(number, kHighestByte));
}

HRESULT ParseNumber(RZLMidiEvent& event, BYTE type, const wchar_t* text)
{
    const auto number = WholeNumber(text, Sign::Plus);
    if (!number)
        return kTextRefused;
    if (number == Present(event, type).Number())
        return S_FALSE;
    const BYTE bytes[] = {0, ToDataByte(*number)};
    return Store(event, type, std::span(bytes).last(type == RZL_META_SEQUENCE_NUMBER ? 2 : 1));
}

// What follows a tempo's number, as the formatter writes it in every language; it may be typed back or left out.
bool IsTempoUnit(std::wstring_view text)
{
    constexpr std::wstring_view kUnit = L"BPM";
    return text.empty() || (text.size() == kUnit.size() &&
                            std::ranges::equal(text, kUnit, {}, [](wchar_t c) { return std::towupper(c); }));
}

// The end of the number that opens a tempo's text, or null when its digits and separators make no number: a second
// decimal separator, two separators side by side, and a group mark that opens the number or follows its decimal
// separator make none. `localised` tells which separators the number is read with: the locale's, or the full stop
// that the formatter writes in every language, with commas grouping.
const wchar_t* EndOfTempo(const wchar_t* number, bool localised)
{
    const std::wstring_view decimal = localised ? Internationals().decimalSeparator.View() : L".";
    const std::wstring_view group = localised ? Internationals().thousandsSeparator.View() : L",";
    const auto opensWith = [](const wchar_t* text, std::wstring_view mark) {
        return !mark.empty() && std::wstring_view(text).starts_with(mark);
    };

    bool afterDigit = false, inFraction = false;
    const wchar_t* end = number;
    for (;;)
    {
        if (IsDigit(*end))
        {
            afterDigit = true;
            ++end;
        }
        else if (opensWith(end, group) && IsDigit(end[group.size()]))
        {
            // A group mark only stands between digits; one that no digit follows ends the number, as a blank may.
            if (!afterDigit || inFraction)
                return nullptr;
            afterDigit = false;
            end += group.size();
        }
        else if (opensWith(end, decimal))
        {
            if (inFraction || (end > number && !afterDigit))
                return nullptr;
            inFraction = true;
            afterDigit = false;
            end += decimal.size();
        }
        else
            break;
    }
    const bool hasDigit = std::find_if(number, end, IsDigit) != end;
    return hasDigit && (afterDigit || inFraction) ? end : nullptr;
}

HRESULT ParseTempo(RZLMidiEvent& event, const wchar_t* text)
{
    constexpr double kSlowest = 40, kFastest = 300;

    // A tempo is shown with a full stop in every locale, and must not read as thousands where that groups digits.
    const wchar_t* sign = PastBlanks(text);
    const wchar_t* number = *sign == L'+' ? sign + 1 : sign;
    const bool localised = *SkipDigits(number) != L'.';
    const wchar_t* end = EndOfTempo(number, localised);
    if (!end || !IsTempoUnit(TrimBlanks(end)))
        return kTextRefused;
    const double bpm = VqTextToDoubleToken(number, nullptr, localised);
    if (bpm == Present(event, RZL_META_TEMPO).Bpm())
        return S_FALSE;

    const auto microseconds = static_cast<DWORD>(kMicrosecondsPerMinute / std::clamp(bpm, kSlowest, kFastest) + 0.5);
    const BYTE bytes[] = {static_cast<BYTE>(microseconds >> 16), static_cast<BYTE>(microseconds >> 8),
                          static_cast<BYTE>(microseconds)};
    return Store(event, RZL_META_TEMPO, bytes);
}

HRESULT ParseTimeSignature(RZLMidiEvent& event, const wchar_t* text)
{
    constexpr BYTE kClocksPerClick = 24, kThirtySecondsPerQuarter = 8;

    const std::wstring_view whole = text;
    const size_t slash = whole.find(L'/');
    const auto numerator = WholeNumber(whole.substr(0, slash), Sign::Plus);
    const auto typedDenominator = slash == whole.npos ? std::nullopt : WholeNumber(whole.substr(slash + 1), Sign::Plus);
    if (!numerator || !typedDenominator)
        return kTextRefused;
    // What the cell shows stays, though it may lie beyond what can be typed anew: "4/128" or "0/4".
    const TimeSignature typed{*numerator, *typedDenominator};
    if (typed == Present(event, RZL_META_TIME_SIGNATURE).Signature())
        return S_FALSE;
    const BYTE denominator = ToDataByte(typed.denominator);
    if (typed.numerator == 0 || denominator == 0 || denominator % 2 != 0)
        return kTextRefused;

    const BYTE bytes[] = {ToDataByte(typed.numerator), static_cast<BYTE>(std::bit_width(denominator) - 1),
                          kClocksPerClick, kThirtySecondsPerQuarter};
    return Store(event, RZL_META_TIME_SIGNATURE, bytes);
}

}  // namespace

HRESULT MidiEventText_ParseMetaData(RZLMidiEvent& event, BYTE type, const wchar_t* text)
{
    switch (type)
    {
    case RZL_META_SEQUENCE_NUMBER:
    case RZL_META_CHANNEL_PREFIX: return ParseNumber(event, type, text);
    case RZL_META_TEMPO: return ParseTempo(event, text);
    case RZL_META_TIME_SIGNATURE: return ParseTimeSignature(event, text);
    default: return S_FALSE;
    }
}

HRESULT MidiEventText_SetMetaText(RZLMidiEvent& event, BYTE type, const wchar_t* text)
{
    if (!text || *text == 0)
        return S_FALSE;

    // Storing the shown text again would lose whatever of a longer one is not shown.
    Meta::TextBuffer shown;
    const std::wstring_view typed = std::wstring_view(text).substr(0, kLongestStoredText);
    if (typed == Present(event, type).Text(shown).substr(0, kLongestStoredText))
        return S_FALSE;

    // The song keeps its texts in the system's code page, as the formatters read them back.
    BYTE bytes[kLongestStoredText + 1];
    const auto count = ToCodePage(GetACP(), typed, std::span(reinterpret_cast<char*>(bytes), kLongestStoredText));
    if (!count)
        return kTextRefused;
    if (*count == 0)
        return S_FALSE;
    bytes[*count] = 0;
    return Store(event, type, {bytes, *count + 1});
}

namespace event_text
{

std::optional<size_t> ToCodePage(UINT codePage, std::wstring_view text, std::span<char> bytes)
{
    // Unicode holds every character; there a lone half of a surrogate pair is what cannot be stored.
    const bool isUnicode = codePage == CP_UTF8;
    const DWORD flags = isUnicode ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    for (;; text.remove_suffix(1))
    {
        if (text.empty())
            return 0;
        // A text cut short may end in the first half of a pair, which is no character.
        if (IS_HIGH_SURROGATE(text.back()))
            continue;
        BOOL usedDefault = FALSE;
        const int count =
            WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), bytes.data(),
                                static_cast<int>(bytes.size()), nullptr, isUnicode ? nullptr : &usedDefault);
        if (count > 0)
            return usedDefault ? std::nullopt : std::optional<size_t>(count);
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return std::nullopt;
    }
}

}  // namespace event_text
