// Reading a number from the start of a text.
//
// Leading white space is skipped, and `stop`, when given, receives the position where reading ended. Text that is
// no number reads as 0. The Ex forms give `fallback` for a 0 that ends at anything but white space or the end of
// the text, and then clamp.
#pragma once

#include "support/kit/api.h"
#include "support/number/scan.h"

// Decimal, with the locale's separators; a fraction is passed over. Unsigned values wrap and read a negative
// number as 0; signed ones stop at the ends of their range.
VQAPI DWORD WINAPI VqTextToDWordToken(const wchar_t* text, const wchar_t** stop);
VQAPI DWORD WINAPI VqTextToDWordTokenEx(const wchar_t* text, DWORD fallback, DWORD minimum, DWORD maximum,
                                        const wchar_t** stop);
VQAPI DWORDLONG WINAPI VqTextToDWordLongToken(const wchar_t* text, const wchar_t** stop);
VQAPI DWORDLONG WINAPI VqTextToDWordLongTokenEx(const wchar_t* text, DWORDLONG fallback, DWORDLONG minimum,
                                                DWORDLONG maximum, const wchar_t** stop);
VQAPI LONG WINAPI VqTextToLongToken(const wchar_t* text, const wchar_t** stop);
VQAPI LONG WINAPI VqTextToLongTokenEx(const wchar_t* text, LONG fallback, LONG minimum, LONG maximum,
                                      const wchar_t** stop);
VQAPI LONGLONG WINAPI VqTextToLongLongToken(const wchar_t* text, const wchar_t** stop);
VQAPI LONGLONG WINAPI VqTextToLongLongTokenEx(const wchar_t* text, LONGLONG fallback, LONGLONG minimum,
                                              LONGLONG maximum, const wchar_t** stop);

// Hexadecimal, with or without "0x"; wraps.
VQAPI DWORD WINAPI VqHexToDWordToken(const wchar_t* text, const wchar_t** stop);
VQAPI DWORD WINAPI VqHexToDWordTokenEx(const wchar_t* text, DWORD fallback, DWORD minimum, DWORD maximum,
                                       const wchar_t** stop);
VQAPI DWORDLONG WINAPI VqHexToDWordLongToken(const wchar_t* text, const wchar_t** stop);
VQAPI DWORDLONG WINAPI VqHexToDWordLongTokenEx(const wchar_t* text, DWORDLONG fallback, DWORDLONG minimum,
                                               DWORDLONG maximum, const wchar_t** stop);

// Fixed-point notation, with the locale's separators or else in the form "1,234.5".
VQAPI double WINAPI VqTextToDoubleToken(const wchar_t* text, const wchar_t** stop, BOOL localised);
VQAPI double WINAPI VqTextToDoubleTokenEx(const wchar_t* text, double fallback, double minimum, double maximum,
                                          const wchar_t** stop, BOOL localised);

namespace number
{

// A value read from text, and where reading ended.
template <typename T>
struct Token
{
    T value;
    const wchar_t* end;

    // The value, with the end handed out through an optional pointer.
    T Deliver(const wchar_t** stop) const
    {
        if (stop)
            *stop = end;
        return value;
    }

    // The rule of the Ex forms.
    Token Limited(T fallback, T minimum, T maximum) const
    {
        const T chosen = value == 0 && *end != 0 && !IsWhiteSpace(*end) ? fallback : value;
        return {chosen < minimum ? minimum : chosen > maximum ? maximum : chosen, end};
    }
};

}  // namespace number
