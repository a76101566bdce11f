// Copying, joining, comparing and measuring texts, converting between wide and 8-bit, and upper case.
#include "support/text/strings.h"

#include "support/kit/result.h"
#include "support/kit/text.h"

#include <cwctype>
#include <string>

namespace
{

// Reads no further than `limit`, so that the source needs no terminator there.
std::wstring_view Prefix(const wchar_t* text, int limit)
{
    return text && limit > 0 ? std::wstring_view(text, wcsnlen(text, limit)) : L"";
}

// Terminates a conversion's output, and turns its count, which includes the terminator, into a length.
template <class Char>
int FinishConversion(Char* destination, int size, int count)
{
    destination[size - 1] = 0;
    return std::max(count - 1, 0);
}

}  // namespace

wchar_t* WINAPI VqStringCopy(wchar_t* destination, const wchar_t* source)
{
    return wcscpy(destination, source);
}

wchar_t* WINAPI VqStringCopyN(wchar_t* destination, const wchar_t* source, int size)
{
    if (destination && size > 0)
    {
        CopyText(TextSpan(destination, size), Prefix(source, size - 1));
        destination[size - 1] = L'\0';
    }
    return destination;
}

int WINAPI VqStrCopyLen(wchar_t* destination, const wchar_t* source, int size)
{
    return size < 0 ? 0 : VqStringLength(VqStringCopyN(destination, source, size));
}

int WINAPI VqStringLength(const wchar_t* text)
{
    return static_cast<int>(TextView(text).size());
}

wchar_t* WINAPI VqStringNextChar(const wchar_t* text)
{
    return const_cast<wchar_t*>(*text ? text + 1 : text);
}

wchar_t* WINAPI VqStringCatN(wchar_t* destination, const wchar_t* source, int size)
{
    AppendText(TextSpan(destination, size), Prefix(source, size));
    return destination;
}

int WINAPI VqStringCompareN(const wchar_t* a, const wchar_t* b, int count)
try
{
    return lstrcmpW(std::wstring(Prefix(a, count)).c_str(), std::wstring(Prefix(b, count)).c_str());
}
CATCH_RETURN(wcsncmp(a, b, count))

int WINAPI VqWideToMultiByte(char* destination, const wchar_t* source, int size)
{
    if (!destination || size <= 0)
        return 0;
    destination[0] = '\0';
    return FinishConversion(destination, size,
                            WideCharToMultiByte(CP_ACP, 0, source, -1, destination, size, nullptr, nullptr));
}

int WINAPI VqMultiByteToWide(wchar_t* destination, const char* source, int size)
{
    if (!destination || size <= 0)
        return 0;
    destination[0] = L'\0';
    return FinishConversion(destination, size,
                            MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, source, -1, destination, size));
}

wchar_t* WINAPI VqStringToUpper(wchar_t* text)
{
    for (wchar_t* character = text; character && *character; ++character)
        *character = std::towupper(*character);
    return text;
}
