// Reading decimal, hexadecimal and real numbers, with or without the locale's separators, into each integer type.
#include "support/locale/number_parse.h"

#include "support/locale/locale.h"
#include "support/locale/number_text.h"

#include <array>
#include <charconv>
#include <cwchar>
#include <limits>
#include <string_view>

namespace number
{
namespace
{

// The number at the start of a text without the locale's marks: an optional "-", then digits and points.
class NeutralNumber
{
public:
    // Rewrites the number in one neutral form while m_end moves along the source. With "." for
    // thousands and "," for decimals, "-1.234,5" is stored as "-1234.5". Thousands marks are
    // dropped wherever they stand, so their positions are not checked.
    NeutralNumber(const wchar_t* text, bool localised) : m_end(VqSkipWhiteSpace(text))
    {
        const std::wstring_view thousands = localised ? Internationals().thousandsSeparator.View() : L",";
        const std::wstring_view decimal = localised ? Internationals().decimalSeparator.View() : L".";
        // Only a hyphen counts as a sign, which is what the library's own number formatting writes
        // in place of the locale's negative sign.
        if (Consume(L"-"))
            Store('-');
        for (;;)
        {
            // Tried before the decimal mark, which is why the record must not let the decimal mark
            // begin with this one.
            if (Consume(thousands))
                continue;
            if (Consume(decimal))
                Store('.');
            else if (IsDigit(*m_end))
                Store(static_cast<char>(*m_end++));
            else
                break;
        }
    }

    // Stops at the first character that is no digit, so a stored "-" gives 0 and a point ends the
    // value. Overflow wraps: "4294967297" as a DWORD gives 1.
    template <typename T>
    Token<T> Wrapped() const
    {
        T value = 0;
        for (const char* digit = m_text.data(); IsDigit(*digit); ++digit)
            value = value * 10 + (*digit - '0');
        return {value, m_end};
    }

    // from_chars, because the host may have given the C runtime a locale of its own.
    template <typename T>
    Token<T> Saturated() const
    {
        // from_chars leaves the value alone when it fails, so a text without digits stays 0, and
        // one out of range needs its limit chosen by the sign: "-3000000000" as a LONG gives
        // -2147483648. For an integer it stops at the point, so "12.9" gives 12.
        T value = 0;
        if (std::from_chars(m_text.data(), m_text.data() + m_length, value).ec == std::errc::result_out_of_range)
            value = m_text[0] == '-' ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
        return {value, m_end};
    }

private:
    // An empty mark must not match: it would move nothing, and the constructor's loop would never
    // end.
    bool Consume(std::wstring_view mark)
    {
        if (mark.empty() || std::wcsncmp(m_end, mark.data(), mark.size()) != 0)
            return false;
        m_end += mark.size();
        return true;
    }

    // Keeps the last element zero, which ends the loop in Wrapped. Characters beyond the first 63
    // are not stored, though m_end still passes them.
    void Store(char character)
    {
        if (m_length + 1 < m_text.size())
            m_text[m_length++] = character;
    }

    std::array<char, kNumberTextSize> m_text{};
    size_t m_length = 0;
    // Just past the last source character consumed, including marks that were not stored.
    const wchar_t* m_end;
};

// A double is not unsigned, so it takes the saturating path along with the signed integers.
template <typename T>
Token<T> ReadDecimal(const wchar_t* text, bool localised = true)
{
    const NeutralNumber number(text, localised);
    if constexpr (std::is_unsigned_v<T>)
        return number.Wrapped<T>();
    else
        return number.Saturated<T>();
}

// The digit's value, or -1.
int HexDigit(wchar_t character)
{
    if (IsDigit(character))
        return character - L'0';
    if (character >= L'a' && character <= L'f')
        return character - L'a' + 10;
    if (character >= L'A' && character <= L'F')
        return character - L'A' + 10;
    return -1;
}

template <typename T>
Token<T> ReadHex(const wchar_t* text)
{
    text = VqSkipWhiteSpace(text);
    // The second character is looked at only after a "0", so an empty text is not read past its
    // terminator. "0x" without digits gives 0 and ends after the "x".
    if (text[0] == L'0' && (text[1] == L'x' || text[1] == L'X'))
        text += 2;
    T value = 0;
    // The terminator is no hexadecimal digit and ends the loop. Overflow drops the highest digits:
    // "123456789" as a DWORD gives 0x23456789.
    for (; HexDigit(*text) >= 0; ++text)
        value = value * 16 + HexDigit(*text);
    return {value, text};
}

}  // namespace
}  // namespace number

using number::ReadDecimal;
using number::ReadHex;

DWORD WINAPI VqTextToDWordToken(const wchar_t* text, const wchar_t** stop)
{
    return ReadDecimal<DWORD>(text).Deliver(stop);
}

// "abc" gives the fallback, but "12abc" gives 12, and an empty text gives 0. The fallback is
// clamped too: 500 with a maximum of 100 becomes 100.
DWORD WINAPI VqTextToDWordTokenEx(const wchar_t* text, DWORD fallback, DWORD minimum, DWORD maximum,
                                  const wchar_t** stop)
{
    return ReadDecimal<DWORD>(text).Limited(fallback, minimum, maximum).Deliver(stop);
}

DWORDLONG WINAPI VqTextToDWordLongToken(const wchar_t* text, const wchar_t** stop)
{
    return ReadDecimal<DWORDLONG>(text).Deliver(stop);
}

DWORDLONG WINAPI VqTextToDWordLongTokenEx(const wchar_t* text, DWORDLONG fallback, DWORDLONG minimum, DWORDLONG maximum,
                                          const wchar_t** stop)
{
    return ReadDecimal<DWORDLONG>(text).Limited(fallback, minimum, maximum).Deliver(stop);
}

// For "12.9" the value is 12, but `stop` points behind the 9, as the fraction has been consumed.
LONG WINAPI VqTextToLongToken(const wchar_t* text, const wchar_t** stop)
{
    return ReadDecimal<LONG>(text).Deliver(stop);
}

LONG WINAPI VqTextToLongTokenEx(const wchar_t* text, LONG fallback, LONG minimum, LONG maximum, const wchar_t** stop)
{
    return ReadDecimal<LONG>(text).Limited(fallback, minimum, maximum).Deliver(stop);
}

LONGLONG WINAPI VqTextToLongLongToken(const wchar_t* text, const wchar_t** stop)
{
    return ReadDecimal<LONGLONG>(text).Deliver(stop);
}

// A value too large for the type is first held at the type's limit, then at the caller's maximum.
LONGLONG WINAPI VqTextToLongLongTokenEx(const wchar_t* text, LONGLONG fallback, LONGLONG minimum, LONGLONG maximum,
                                        const wchar_t** stop)
{
    return ReadDecimal<LONGLONG>(text).Limited(fallback, minimum, maximum).Deliver(stop);
}

DWORD WINAPI VqHexToDWordToken(const wchar_t* text, const wchar_t** stop)
{
    return ReadHex<DWORD>(text).Deliver(stop);
}

// Neither a sign nor a separator is read here: "-5" stops at the hyphen with 0 and so gives the
// fallback.
DWORD WINAPI VqHexToDWordTokenEx(const wchar_t* text, DWORD fallback, DWORD minimum, DWORD maximum,
                                 const wchar_t** stop)
{
    return ReadHex<DWORD>(text).Limited(fallback, minimum, maximum).Deliver(stop);
}

DWORDLONG WINAPI VqHexToDWordLongToken(const wchar_t* text, const wchar_t** stop)
{
    return ReadHex<DWORDLONG>(text).Deliver(stop);
}

DWORDLONG WINAPI VqHexToDWordLongTokenEx(const wchar_t* text, DWORDLONG fallback, DWORDLONG minimum, DWORDLONG maximum,
                                         const wchar_t** stop)
{
    return ReadHex<DWORDLONG>(text).Limited(fallback, minimum, maximum).Deliver(stop);
}

// Where "." separates thousands, "1.5" reads as 15 when localised and as 1.5 when not.
double WINAPI VqTextToDoubleToken(const wchar_t* text, const wchar_t** stop, BOOL localised)
{
    return ReadDecimal<double>(text, localised).Deliver(stop);
}

double WINAPI VqTextToDoubleTokenEx(const wchar_t* text, double fallback, double minimum, double maximum,
                                    const wchar_t** stop, BOOL localised)
{
    return ReadDecimal<double>(text, localised).Limited(fallback, minimum, maximum).Deliver(stop);
}
