// The library's formatter: printf, and beyond it
//   $d $u $f $g     as with %, but with the locale's separators
//   $(Name)         the text of a named token
//   $(1234.5)       that number with the locale's separators
//   %.2z            an integer divided by 10^2
//   %* %, %:        the decimal, list and time separators
//   %!: %!. %!,     the SMPTE separators: whole-frame, non-drop, drop-frame
//   %&: %&.         the separators between measures and beats, and between beats and ticks
#pragma once

#include "support/kit/api.h"

#include <cstdarg>
#include <cwchar>
#include <span>

// The room that callers give VqPrintF, and that the library formats its own texts in.
constexpr int kFormatBufferSize = 2048;

// Take no size, so are not for use inside the module. They return the result's length.
VQAPI int __cdecl VqPrintF(wchar_t* destination, const wchar_t* format, ...);
VQAPI int WINAPI VqVPrintF(wchar_t* destination, const wchar_t* format, va_list arguments);

// FormatMessageW over `source`, with the arguments as its inserts %1, %2 and so on.
VQAPI DWORD __cdecl VqComposeStr(wchar_t* buffer, DWORD size, const wchar_t* source, ...);

// The bounded forms: the result is cut to fit and terminated. They return the length stored.
int FormatText(std::span<wchar_t> buffer, const wchar_t* format, ...);
int VFormatText(std::span<wchar_t> buffer, const wchar_t* format, va_list arguments);

// A text with nothing to format in it is used as it stands, at any length.
inline const wchar_t* FormattedOrPlain(const wchar_t* format, const wchar_t* formatted)
{
    return format && std::wcspbrk(format, L"%$") ? formatted : format;
}

// For a text that is not a format: replaces the named tokens that are known, and copies all else as it stands.
int ExpandTokens(std::span<wchar_t> buffer, const wchar_t* text);

// In a variadic function: declares `text`, and formats into it the arguments that follow the parameter `last`.
#define FORMAT_ARGUMENTS(text, format, last)                                                                           \
    wchar_t text[kFormatBufferSize];                                                                                   \
    {                                                                                                                  \
        va_list arguments_;                                                                                            \
        va_start(arguments_, last);                                                                                    \
        VFormatText(text, format, arguments_);                                                                         \
        va_end(arguments_);                                                                                            \
    }
