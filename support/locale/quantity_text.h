// Values shown with their unit: byte sizes, labelled values and four-character codes.
#pragma once

#include "support/kit/api.h"

// "512", "1.50KB", "2.00MB", "4.00GB"; the second form writes "512 bytes", "1.50 KB" and so on.
VQAPI void WINAPI VqGetByteSizeText(LONGLONG bytes, wchar_t* buffer);
VQAPI void WINAPI VqGetByteSizeText2(LONGLONG bytes, wchar_t* buffer);

// The four bytes, lowest first, with "." for any that is not printable ASCII. `buffer` holds 5 characters.
VQAPI void WINAPI VqFourCCToString(DWORD code, wchar_t* buffer);

// The value followed by `label` (may be null), or "-Inf." at or below a `floor` other than 0. The fixed form takes
// a value with `decimals` implied decimals. The result is temporary text of the library's language handle.
VQAPI const wchar_t* WINAPI VqGetLabeledStringFixed(LONG value, int decimals, LONG floor, const wchar_t* label);
VQAPI const wchar_t* WINAPI VqGetLabeledStringFloat(float value, int decimals, float floor, const wchar_t* label);

namespace number
{

// VqFourCCToString with another stand-in for what is not printable.
void FourCCToText(DWORD code, wchar_t* buffer, wchar_t unprintable);

}  // namespace number
