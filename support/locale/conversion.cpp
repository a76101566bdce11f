// Taking a conversion apart and writing each kind of value through it: integers, reals, scaled integers, texts.
#include "support/locale/conversion.h"

#include "support/locale/format.h"
#include "support/locale/number_text.h"
#include "support/text/tidy.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace format
{
namespace
{

// Splits a conversion into flags, width, precision and size, then picks a writer by its letter.
// Each writer takes its argument through the shared `va_list` reference, so the type it reads must
// match what the caller passed, or the conversions that follow read from the wrong place. Most
// numbers are printed by the runtime from a rebuilt pattern and then localised as text; strings
// and characters are padded here. The flag string also sets the order in which flags enter that
// pattern.
constexpr std::wstring_view kFlags = L"-+ #0";
constexpr std::wstring_view kSizes[] = {L"", L"h", L"l", L"L", L"w", L"I32", L"I64", L"ll"};

// With these limits the longest number, a double's 309 digits and its decimals, fits a Text.
constexpr int kMostWidth = kFormatBufferSize - 1;
constexpr int kMostPrecision = 512;
using Text = wchar_t[kFormatBufferSize];

std::wstring_view TakeWhile(std::wstring_view& text, std::wstring_view characters)
{
    const std::wstring_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

int TakeNumber(std::wstring_view& text)
{
    // No digits give 0, so "%.f" has a precision of 0, as in printf. Limiting the value at each
    // digit, not at the end, keeps a long run of digits from overflowing.
    int value = 0;
    for (const wchar_t digit : TakeWhile(text, L"0123456789"))
        value = std::min(value * 10 + (digit - L'0'), kMostWidth);
    return value;
}

bool HasFlag(const Conversion& conversion, wchar_t flag)
{
    return conversion.flags.find(flag) != std::wstring_view::npos;
}

bool IsBare(const Conversion& conversion)
{
    // The precision is left out on purpose of this test: WriteInteger wants it absent, while
    // WriteScaled needs it.
    return conversion.flags.empty() && conversion.width == 0 && conversion.size.empty();
}

template <class Value>
void PrintWithRuntime(Text& text, const Conversion& conversion, std::wstring_view size, Value value)
{
    // The longest pattern is "%", five flags, "*.*", "I64" and the letter: 13 characters, or 14
    // with the terminator.
    wchar_t pattern[16];
    TextWriter writer(pattern);
    writer << L'%';
    // Walking the known flags writes a repeated one once, so "--00" becomes "-0" and the pattern
    // stays within its bound.
    for (const wchar_t flag : kFlags)
    {
        if (HasFlag(conversion, flag))
            writer << flag;
    }
    writer << L"*.*" << size << conversion.letter;

    // The runtime treats a negative precision passed for "*" as if none had been given.
    constexpr int kNoPrecision = -1;
    const int precision = std::min(conversion.precision.value_or(kNoPrecision), kMostPrecision);
    // _snwprintf adds no terminator when the text fills or exceeds the count, so the last element
    // is set beforehand and kept out of the count.
    text[std::size(text) - 1] = L'\0';
    _snwprintf(text, std::size(text) - 1, pattern, conversion.width, precision, value);

    // The runtime is shared with the host and its other plug-ins, any of which may have given it a locale.
    if constexpr (std::is_floating_point_v<Value>)
        VqStringReplaceChars(text, static_cast<BYTE>(*std::localeconv()->decimal_point), L'.');
}

void WriteInteger(TextWriter& out, const Conversion& conversion, va_list& arguments)
{
    const bool isSigned = conversion.letter == L'd' || conversion.letter == L'i';
    const bool isDecimal = isSigned || conversion.letter == L'u';
    Text text;
    if (isDecimal && IsBare(conversion) && !conversion.precision)
    {
        const int value = va_arg(arguments, int);
        // Going through DWORD keeps the sign from spreading when the value widens to 64 bits: -1
        // under "u" comes out as 4294967295.
        number::SignedToText(text, isSigned ? LONGLONG{value} : static_cast<DWORD>(value), conversion.localised);
        out << text;
        return;
    }

    // These two sizes read eight bytes, the rest an int. A short arrives promoted to int, and the
    // "h" in the pattern makes the runtime cut it back to 16 bits.
    if (conversion.size == L"I64" || conversion.size == L"ll")
        PrintWithRuntime(text, conversion, L"I64", va_arg(arguments, LONGLONG));
    else
        PrintWithRuntime(text, conversion, conversion.size == L"h" ? L"h" : L"", va_arg(arguments, int));

    Text grouped;
    const bool group = isDecimal && conversion.localised;
    if (group)
        number::FormatWhole(grouped, text);
    out << (group ? grouped : text);
}

void WriteReal(TextWriter& out, const Conversion& conversion, double value)
{
    Text text, localised;
    PrintWithRuntime(text, conversion, L"", value);
    // A text with an exponent, such as 1.5e+10, is written as the runtime made it.
    if (!conversion.localised || std::wcspbrk(text, L"eE"))
    {
        out << text;
        return;
    }
    if (conversion.letter == L'f')
        number::FormatGroupDecimal(localised, text);
    else
        number::FormatDecimal(localised, text);
    out << localised;
}

// An integer that counts in units of 10^-precision.
void WriteScaled(TextWriter& out, Conversion conversion, va_list& arguments)
{
    const int decimals = conversion.precision.value_or(0);
    // With flags, a width or a size, or with no decimals, the value is written as a plain "d"
    // integer, unscaled.
    if (!IsBare(conversion) || decimals == 0)
    {
        conversion.letter = L'd';
        WriteInteger(out, conversion, arguments);
        return;
    }

    Text text, localised;
    conversion.letter = L'f';
    // With a precision of 2, the argument 12345 becomes 123.45.
    PrintWithRuntime(text, conversion, L"", va_arg(arguments, int) / std::pow(10.0, decimals));
    if (conversion.localised)
        number::FormatGroupDecimal(localised, text, decimals);
    else
        number::FormatDecimal(localised, text);
    out << localised;
}

void WritePadded(TextWriter& out, const Conversion& conversion, std::wstring_view text)
{
    const bool padAfter = HasFlag(conversion, L'-');
    // Left alignment overrides "0", since zeros after a number would change its value.
    const wchar_t padding = !padAfter && HasFlag(conversion, L'0') ? L'0' : L' ';
    if (padAfter)
        out << text;
    for (int length = static_cast<int>(text.size()); length < conversion.width; ++length)
        out << padding;
    if (!padAfter)
        out << text;
}

void WriteNarrow(TextWriter& out, const Conversion& conversion, const char* text, size_t limit)
{
    Text wide;
    // For narrow text the precision counts bytes, not characters. The limit also means that a text
    // with a precision needs no terminator within it. Zero bytes make the conversion return 0,
    // which leaves just the padding.
    const int bytes = static_cast<int>(strnlen(text, std::min(limit, std::size(wide))));
    const size_t length = MultiByteToWideChar(CP_ACP, 0, text, bytes, wide, std::size(wide));
    WritePadded(out, conversion, {wide, length});
}

void WriteString(TextWriter& out, const Conversion& conversion, const void* text)
{
    const size_t limit = conversion.precision.value_or(INT_MAX);
    const auto* wide = static_cast<const wchar_t*>(text);
    if (!text)
        WritePadded(out, conversion, L"");
    else if (conversion.size == L"h")
        WriteNarrow(out, conversion, static_cast<const char*>(text), limit);
    else
        WritePadded(out, conversion, {wide, wcsnlen(wide, limit)});
}

void WriteCharacter(TextWriter& out, const Conversion& conversion, int value)
{
    const char narrow = static_cast<char>(value);
    const wchar_t wide = static_cast<wchar_t>(value);
    if (conversion.size == L"h")
        WriteNarrow(out, conversion, &narrow, 1);
    else
        WritePadded(out, conversion, {&wide, 1});
}

}  // namespace

std::optional<Conversion> ParseConversion(std::wstring_view modifiers, wchar_t letter, bool localised)
{
    Conversion conversion{.letter = letter, .localised = localised};
    // Each step consumes the front of `modifiers`, so the order is fixed: "-08.3I64" gives flags
    // "-0", width 8, precision 3 and size "I64". Flags and size are views into the format, which
    // must outlive the conversion.
    conversion.flags = TakeWhile(modifiers, kFlags);
    conversion.width = TakeNumber(modifiers);
    if (modifiers.starts_with(L'.'))
    {
        modifiers.remove_prefix(1);
        conversion.precision = TakeNumber(modifiers);
    }
    conversion.size = modifiers;
    // Whatever was not understood ends up in the size, so "5q" leaves "q" and is refused here.
    if (std::ranges::find(kSizes, conversion.size) == std::end(kSizes))
        return std::nullopt;
    return conversion;
}

void WriteConversion(TextWriter& out, const Conversion& conversion, va_list& arguments)
{
    switch (conversion.letter)
    {
    case L'c': return WriteCharacter(out, conversion, va_arg(arguments, int));
    case L's': return WriteString(out, conversion, va_arg(arguments, const void*));
    case L'z': return WriteScaled(out, conversion, arguments);
    case L'e':
    case L'E':
    case L'f':
    case L'g':
    case L'G': return WriteReal(out, conversion, va_arg(arguments, double));
    // The formatter lets d, i, o, u, x and X through to here. A new letter whose argument is not
    // an integer needs a case of its own.
    default: return WriteInteger(out, conversion, arguments);
    }
}

}  // namespace format
