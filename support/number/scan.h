// Stepping through typed text.
#pragma once

#include <cwctype>

constexpr bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

inline bool IsWhiteSpace(wchar_t character)
{
    return std::iswspace(character) != 0;
}

// The first character that is not white space.
inline const wchar_t* VqSkipWhiteSpace(const wchar_t* text)
{
    while (IsWhiteSpace(*text))
        ++text;
    return text;
}

// The first character that is not a space.
constexpr const wchar_t* SkipBlanks(const wchar_t* text)
{
    while (*text == L' ')
        ++text;
    return text;
}

// The first character that is not a digit.
constexpr const wchar_t* SkipDigits(const wchar_t* text)
{
    while (IsDigit(*text))
        ++text;
    return text;
}

// The first digit, or the terminator.
constexpr const wchar_t* SkipToDigit(const wchar_t* text)
{
    while (*text != 0 && !IsDigit(*text))
        ++text;
    return text;
}
