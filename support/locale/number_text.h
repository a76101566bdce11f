// Numbers as text, plain or in the form of the user's locale.
#pragma once

#include "support/kit/api.h"

#include <span>

// Characters that a buffer of the Vq...ToText functions must hold.
constexpr int kNumberTextSize = 64;

// The most decimals that VqDoubleToText and the labelled strings show.
constexpr int kMostDecimals = 9;

// As a decimal count: as many decimals as the source text has.
constexpr int kDecimalsOfSource = -1;

// Decimal digits, grouped when localised. These and the formatters below return the text's length.
VQAPI int WINAPI VqLongToText(LONG value, wchar_t* buffer, BOOL localise);
VQAPI int WINAPI VqDWordToText(DWORD value, wchar_t* buffer, BOOL localise);
VQAPI int WINAPI VqLongLongToText(LONGLONG value, wchar_t* buffer, BOOL localise);
VQAPI int WINAPI VqDWordLongToText(DWORDLONG value, wchar_t* buffer, BOOL localise);

// Fixed point with 0 to 9 decimals. What rounds to zero has no sign.
VQAPI int WINAPI VqDoubleToText(wchar_t* buffer, double value, int decimals, BOOL localise);

// Rewrite the number that ends `source` ("-1234.5") in the locale's form. What stands before the number,
// leading zeros included, is kept, and so is a rest that the system can't read as a number.
VQAPI int WINAPI VqFormatNumber(const wchar_t* source, wchar_t* buffer, int size);         // Grouped, whole.
VQAPI int WINAPI VqFormatDecimalNumber(const wchar_t* source, wchar_t* buffer, int size);  // Not grouped.
VQAPI int WINAPI VqFormatGroupDecimalNumber(const wchar_t* source, wchar_t* buffer, int size, int decimals);

// The same for use inside the module: the text is cut to fit and terminated, and the length stored returned.
namespace number
{

int SignedToText(std::span<wchar_t> buffer, LONGLONG value, bool localise);
int UnsignedToText(std::span<wchar_t> buffer, DWORDLONG value, bool localise);
int FormatWhole(std::span<wchar_t> buffer, const wchar_t* source);
int FormatDecimal(std::span<wchar_t> buffer, const wchar_t* source);
int FormatGroupDecimal(std::span<wchar_t> buffer, const wchar_t* source, int decimals = kDecimalsOfSource);

}  // namespace number
