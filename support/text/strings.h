// The library's string helpers. Sizes count characters (bytes for 8-bit text) and include the terminator.
#pragma once

#include "support/kit/api.h"

// Unbounded, so not for use inside the module. Returns the destination.
VQAPI wchar_t* WINAPI VqStringCopy(wchar_t* destination, const wchar_t* source);

// Cuts to fit and terminates; a size below 1 leaves the destination alone. Returns the destination.
VQAPI wchar_t* WINAPI VqStringCopyN(wchar_t* destination, const wchar_t* source, int size);

// As VqStringCopyN, but returns the destination's length afterwards; 0 for a negative size.
VQAPI int WINAPI VqStrCopyLen(wchar_t* destination, const wchar_t* source, int size);

// 0 for null.
VQAPI int WINAPI VqStringLength(const wchar_t* text);

// Steps on by one character, but never past the terminator.
VQAPI wchar_t* WINAPI VqStringNextChar(const wchar_t* text);

// Appends what fits into a destination of `size` characters. Returns the destination.
VQAPI wchar_t* WINAPI VqStringCatN(wchar_t* destination, const wchar_t* source, int size);

// Compares the first `count` characters as lstrcmpW does; a negative count compares equal.
VQAPI int WINAPI VqStringCompareN(const wchar_t* a, const wchar_t* b, int count);

// To and from the system's ANSI code page. They return the length, or 0 when the text does not fit.
VQAPI int WINAPI VqWideToMultiByte(char* destination, const wchar_t* source, int size);
VQAPI int WINAPI VqMultiByteToWide(wchar_t* destination, const char* source, int size);

// In place. Returns the text.
VQAPI wchar_t* WINAPI VqStringToUpper(wchar_t* text);
