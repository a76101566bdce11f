// The formatter's walk through a format: conversions, separators, named tokens and localised numbers.
#include "support/locale/format.h"

#include "support/locale/conversion.h"
#include "support/locale/locale.h"
#include "support/locale/number_text.h"
#include "support/locale/tokens.h"

#include <climits>

namespace
{

// Copies a format to a bounded writer, alternating between plain stretches and directives that
// start with "%" or "$". WriteDirective tells escapes, "$(...)" references, separators and
// conversions apart, and each helper returns how many characters it used, at least one, so that
// the walk in VFormatText moves on. Conversions advance one shared argument list; the other
// directives leave it alone. ExpandTokens is a smaller walk that replaces named tokens and copies
// everything else.
constexpr std::wstring_view kConversionLetters = L"!&*,:EGXcdefgiosuxz";
constexpr std::wstring_view kSeparatorLetters = L"!&*,:";  // Those of them that take no argument.
constexpr size_t kLongestName = 260;
constexpr size_t kLongestConversion = 259;

struct Separator
{
    std::wstring_view spelling;
    VQINATID id;
};

// Matched by prefix, first hit wins. No spelling is the start of another, so the order is free; a
// new entry must keep that true or put the longer one first.
constexpr Separator kSeparators[] = {
    {L"*", VQINAT_DECIMAL},
    {L",", VQINAT_LIST},
    {L":", VQINAT_TIME},
    {L"!:", VQINAT_SMPTE_WHOLE},
    {L"!.", VQINAT_SMPTE_NON_DROP},
    {L"!,", VQINAT_SMPTE_DROP},
    {L"&:", VQINAT_MEASURES_BEATS},
    {L"&.", VQINAT_BEATS_TICKS},
};

// The name in "$(Name)", which is the text up to `end`. It is closed when it is not too long and ")" follows.
class Reference
{
public:
    Reference(std::wstring_view text, size_t end) : m_closed(end < text.size() && text[end] == L')')
    {
        m_length = CopyText(m_name, text.substr(0, end));
        // A name that was cut to fit has a length other than `end`, so it does not count as closed
        // and is never looked up in part.
        m_closed &= m_length == end;
    }

    bool IsClosed() const { return m_closed; }
    const wchar_t* Name() const { return m_name; }

    // How much of the text after "$(" it takes.
    size_t Length() const { return m_length + m_closed; }

private:
    wchar_t m_name[kLongestName + 1];
    size_t m_length;
    bool m_closed;
};

// Each of the Write functions gets the rest of the format, and returns how much of it it has read.

size_t WriteReference(TextWriter& out, std::wstring_view rest)
{
    const std::wstring_view inside = rest.substr(2);
    const bool isNumber = inside.find_first_of(L"0123456789-.") == 0;
    // A number ends at the first character that cannot belong to it, and ")" must stand right
    // there. The search starts at 1 to step over a leading minus. "$(12ab)" is therefore not
    // closed: "$(12" is written as it stands, and the walk goes on at "ab)".
    const Reference reference(inside, isNumber ? inside.find_first_not_of(L"0123456789.,", 1) : inside.find(L')'));
    const size_t length = 2 + reference.Length();

    if (reference.IsClosed() && isNumber)
    {
        wchar_t grouped[2 * kLongestName];
        number::FormatGroupDecimal(grouped, reference.Name());
        out << grouped;
    }
    else if (!reference.IsClosed() || !WriteToken(out, reference.Name()))
    {
        // An unclosed reference or an unknown token stays visible in the output.
        out << rest.substr(0, length);
    }
    return length;
}

size_t WriteSeparator(TextWriter& out, std::wstring_view rest)
{
    for (const Separator& separator : kSeparators)
    {
        if (rest.starts_with(separator.spelling))
        {
            out << LocaleText(separator.id);
            return separator.spelling.size();
        }
    }
    // A "!" or "&" that begins none of the spellings is skipped without output.
    return 1;
}

size_t WriteDirective(TextWriter& out, std::wstring_view rest, va_list& arguments)
{
    if (rest.starts_with(L"$$") || rest.starts_with(L"%%") || rest.starts_with(L"$%"))
    {
        out << rest[1];
        return 2;
    }
    if (rest.starts_with(L"$("))
        return WriteReference(out, rest);

    const std::wstring_view text = rest.substr(0, kLongestConversion);
    const size_t letter = text.find_first_of(kConversionLetters);
    if (letter == text.npos)
    {
        out << L'%' << text.substr(1);
        return text.size();
    }
    // Modifiers in front of a separator are skipped. The full `rest` is passed, so that a
    // two-character spelling is not cut at the length limit.
    if (kSeparatorLetters.find(text[letter]) != text.npos)
        return letter + WriteSeparator(out, rest.substr(letter));

    const auto conversion = format::ParseConversion(text.substr(1, letter - 1), text[letter], text[0] == L'$');
    // Just the introducer is written and no argument is taken; the walk then reads on behind it.
    // So "%$d" gives "%" followed by the localised conversion "$d".
    if (!conversion)
    {
        out << text[0];
        return 1;
    }
    format::WriteConversion(out, *conversion, arguments);
    return letter + 1;
}

}  // namespace

int VFormatText(std::span<wchar_t> buffer, const wchar_t* format, va_list arguments)
{
    TextWriter out(buffer);
    for (std::wstring_view rest = TextView(format); !rest.empty();)
    {
        const std::wstring_view plain = rest.substr(0, rest.find_first_of(L"%$"));
        out << plain;
        // An empty stretch means that `rest` starts with "%" or "$", which is what WriteDirective
        // expects.
        rest.remove_prefix(plain.empty() ? WriteDirective(out, rest, arguments) : plain.size());
    }
    return out.Length();
}

int FormatText(std::span<wchar_t> buffer, const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = VFormatText(buffer, format, arguments);
    va_end(arguments);
    return length;
}

int ExpandTokens(std::span<wchar_t> buffer, const wchar_t* text)
{
    TextWriter out(buffer);
    for (std::wstring_view rest = TextView(text); !rest.empty();)
    {
        if (rest.starts_with(L"$("))
        {
            const std::wstring_view inside = rest.substr(2);
            const Reference reference(inside, inside.find(L')'));
            if (reference.IsClosed() && WriteToken(out, reference.Name()))
            {
                rest = inside.substr(reference.Length());
                continue;
            }
        }
        // Advancing by one character gives a later "$(" its own chance: in "$(a$(Name)" the first
        // attempt looks up "a$(Name" and, if that is unknown, the inner reference is still found.
        out << rest[0];
        rest.remove_prefix(1);
    }
    return out.Length();
}

int WINAPI VqVPrintF(wchar_t* destination, const wchar_t* format, va_list arguments)
{
    // The caller vouches for the room.
    return VFormatText(TextSpan(destination, INT_MAX / sizeof(wchar_t)), format, arguments);
}

int __cdecl VqPrintF(wchar_t* destination, const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = VqVPrintF(destination, format, arguments);
    va_end(arguments);
    return length;
}

DWORD __cdecl VqComposeStr(wchar_t* buffer, DWORD size, const wchar_t* source, ...)
{
    va_list inserts;
    va_start(inserts, source);
    // The source uses the system's numbered inserts, such as %1, not printf conversions. The size
    // is in characters, and a result of 0 means failure.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_STRING, source, 0, 0, buffer, size, &inserts);
    va_end(inserts);
    return length;
}
