// What every test file includes: doctest, and how it prints and compares Windows' types.
#pragma once

#include <windows.h>

#define DOCTEST_CONFIG_SUPER_FAST_ASSERTS
#define DOCTEST_CONFIG_NO_WINDOWS_SEH
#include <doctest.h>

#include "support/kit/geometry.h"

#include <ostream>
#include <string>
#include <string_view>

using namespace std::literals;

// Teaches doctest to print wide text and Windows' structures: the StringMaker specialisations pass
// text through Utf8 and put it in quotes, while the structures go through the stream operators.
std::string Utf8(std::wstring_view text);

namespace doctest
{

template <>
struct StringMaker<std::wstring_view>
{
    static String convert(std::wstring_view text) { return ('"' + Utf8(text) + '"').c_str(); }
};

// A wstring converts to the view that the inherited function takes.
template <>
struct StringMaker<std::wstring> : StringMaker<std::wstring_view>
{};

template <size_t Size>
struct StringMaker<wchar_t[Size]>
{
    static String convert(const wchar_t* text)
    {
        // The length stops at the array's size, so a full array without a terminating null can be
        // printed too.
        return StringMaker<std::wstring_view>::convert({text, wcsnlen(text, Size)});
    }
};

}  // namespace doctest

std::ostream& operator<<(std::ostream& stream, const POINT& point);
std::ostream& operator<<(std::ostream& stream, const SIZE& size);
std::ostream& operator<<(std::ostream& stream, const RECT& rect);
