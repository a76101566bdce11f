// Writing integers and reals as text, and grouping a plain number the way the user's locale does.
#include "support/locale/number_text.h"

#include "support/kit/text.h"
#include "support/locale/locale.h"
#include "support/number/saturate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace number
{
namespace
{

constexpr UINT kSignBeforeNumber = 1;  // NUMBERFMTW::NegativeOrder

// Builds a plain number text from its last character to its first.
class Digits
{
public:
    void Prepend(wchar_t character) { m_text[--m_start] = character; }

    void PrependNumber(DWORDLONG value, int minimumDigits = 1)
    {
        for (int count = 0; value != 0 || count < minimumDigits; ++count, value /= 10)
            Prepend(static_cast<wchar_t>(L'0' + value % 10));
    }

    const wchar_t* Text() const { return &m_text[m_start]; }

private:
    std::array<wchar_t, kNumberTextSize> m_text{};
    size_t m_start = kNumberTextSize - 1;
};

int IntegerToText(std::span<wchar_t> buffer, DWORDLONG magnitude, bool negative, bool localise)
{
    Digits digits;
    digits.PrependNumber(magnitude);
    if (negative)
        digits.Prepend(L'-');
    return localise ? FormatWhole(buffer, digits.Text()) : CopyText(buffer, digits.Text());
}

// Whether the character at `text` stands before the number, as a label, padding or a leading zero does.
bool VqIsNumberPrefixChar(const wchar_t* text)
{
    if (*text == L'0')
        return text[1] != L'.';
    return *text != 0 && *text != L'-' && *text != L'.' && (*text < L'1' || *text > L'9');
}

int CountDecimals(std::wstring_view source)
{
    const size_t point = source.rfind(L'.');
    return point == source.npos ? 0 : static_cast<int>(source.size() - point - 1);
}

// Wine's GetNumberFormatW builds its result in a buffer of its own, which a few hundred digits overrun whatever
// size it is given. No number that the library makes comes near this; longer ones are not sent there.
constexpr size_t kMostFormattedDigits = 64;

bool IsShortEnoughToFormat(std::wstring_view plain, UINT decimals)
{
    const size_t whole = plain.substr(0, plain.find(L'.')).size();
    return decimals <= kMostFormattedDigits && whole + decimals <= kMostFormattedDigits;
}

// The system's formatting of `plain`, kept in `work`, with a hyphen for the locale's negative sign so that
// the parsers can read it back. What the system refuses, or is not given, is returned as it is.
std::wstring_view VqLocaleNumberFormat(std::span<wchar_t> work, const wchar_t* plain, const NUMBERFMTW& format)
{
    if (!IsShortEnoughToFormat(plain, format.NumDigits) ||
        !GetNumberFormatW(LOCALE_USER_DEFAULT, 0, plain, &format, work.data(), static_cast<int>(work.size())))
    {
        return plain;
    }

    std::wstring_view text = work.data();
    const std::wstring_view sign = Internationals().negativeSign.View();
    if (!sign.empty() && text.starts_with(sign))
    {
        work[sign.size() - 1] = L'-';
        text.remove_prefix(sign.size() - 1);
    }
    return text;
}

int FormatForLocale(std::span<wchar_t> buffer, const wchar_t* source, int decimals, int grouping)
{
    const VqInternationals& locale = Internationals();
    const NUMBERFMTW format{
        .NumDigits = static_cast<UINT>(decimals),
        .LeadingZero = static_cast<UINT>(locale.leadingZero),
        .Grouping = static_cast<UINT>(grouping),
        .lpDecimalSep = const_cast<wchar_t*>(decimals == 0 ? L"" : locale.decimalSeparator.text),
        .lpThousandSep = const_cast<wchar_t*>(locale.thousandsSeparator.text),
        .NegativeOrder = kSignBeforeNumber,
    };

    const wchar_t* start = source;
    while (VqIsNumberPrefixChar(start))
        ++start;

    wchar_t work[256];  // Room for the longest number formatted, with the longest separators.
    const std::wstring_view formatted = *start != 0 ? VqLocaleNumberFormat(work, start, format) : L"";
    const int prefixLength = CopyText(buffer, std::wstring_view(source, start));
    return prefixLength + CopyText(buffer.subspan(prefixLength), formatted);
}

}  // namespace

int SignedToText(std::span<wchar_t> buffer, LONGLONG value, bool localise)
{
    const auto bits = static_cast<DWORDLONG>(value);
    return IntegerToText(buffer, value < 0 ? 0 - bits : bits, value < 0, localise);
}

int UnsignedToText(std::span<wchar_t> buffer, DWORDLONG value, bool localise)
{
    return IntegerToText(buffer, value, false, localise);
}

int FormatWhole(std::span<wchar_t> buffer, const wchar_t* source)
{
    return FormatGroupDecimal(buffer, source, 0);
}

int FormatDecimal(std::span<wchar_t> buffer, const wchar_t* source)
{
    return FormatForLocale(buffer, source, CountDecimals(source), 0);
}

int FormatGroupDecimal(std::span<wchar_t> buffer, const wchar_t* source, int decimals)
{
    if (decimals == kDecimalsOfSource)
        decimals = CountDecimals(source);
    return FormatForLocale(buffer, source, decimals, Internationals().grouping);
}

}  // namespace number

int WINAPI VqLongToText(LONG value, wchar_t* buffer, BOOL localise)
{
    return VqLongLongToText(value, buffer, localise);
}

int WINAPI VqDWordToText(DWORD value, wchar_t* buffer, BOOL localise)
{
    return VqDWordLongToText(value, buffer, localise);
}

int WINAPI VqLongLongToText(LONGLONG value, wchar_t* buffer, BOOL localise)
{
    return number::SignedToText({buffer, kNumberTextSize}, value, localise);
}

int WINAPI VqDWordLongToText(DWORDLONG value, wchar_t* buffer, BOOL localise)
{
    return number::UnsignedToText({buffer, kNumberTextSize}, value, localise);
}

int WINAPI VqDoubleToText(wchar_t* buffer, double value, int decimals, BOOL localise)
{
    static constexpr int kScales[] = {1,       10,        100,        1'000,       10'000,
                                      100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};
    // Single precision on purpose: it decides which way an exact half goes.
    static constexpr float kLastPlaces[] = {1.0f, 1e-1f, 1e-2f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};

    decimals = std::clamp(decimals, 0, kMostDecimals);
    const long double rounded = std::fabs(value) + 0.5L * kLastPlaces[decimals];
    const int64_t whole = number::Truncate(rounded);
    const int64_t fraction = number::Truncate((rounded - std::trunc(rounded)) * kScales[decimals]);

    number::Digits digits;
    if (decimals > 0)
    {
        digits.PrependNumber(fraction, decimals);
        digits.Prepend(L'.');
    }
    digits.PrependNumber(whole);
    if (value < 0 && (whole != 0 || fraction != 0))
        digits.Prepend(L'-');

    const std::span<wchar_t> text(buffer, kNumberTextSize);
    return localise ? number::FormatGroupDecimal(text, digits.Text(), decimals) : CopyText(text, digits.Text());
}

int WINAPI VqFormatNumber(const wchar_t* source, wchar_t* buffer, int size)
{
    return number::FormatWhole(TextSpan(buffer, size), source);
}

int WINAPI VqFormatDecimalNumber(const wchar_t* source, wchar_t* buffer, int size)
{
    return number::FormatDecimal(TextSpan(buffer, size), source);
}

int WINAPI VqFormatGroupDecimalNumber(const wchar_t* source, wchar_t* buffer, int size, int decimals)
{
    return number::FormatGroupDecimal(TextSpan(buffer, size), source, decimals);
}
