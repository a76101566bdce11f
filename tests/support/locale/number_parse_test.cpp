// Reading numbers in decimal and hexadecimal, and the default for no number.
#include "support/locale/number_parse.h"

#include "support/language/language.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/user_locale.h"

TEST_CASE("decimal parsers read the locale's form and tell where they stopped")
{
    const struct
    {
        LCID lcid;
        std::wstring text;
        DWORD dword;
        LONG asLong;
        LONGLONG longLong;
        double real;
        size_t stop;
    } cases[] = {
        {LCID_ENGLISH, L" 1,234.5 x", 1234, 1234, 1234, 1234.5, 8},
        {LCID_GERMAN, L"1.234,5", 1234, 1234, 1234, 1234.5, 7},
        {LCID_ENGLISH, L"-12", 0, -12, -12, -12, 3},
        {LCID_ENGLISH, L"-.5", 0, 0, 0, -0.5, 3},
        {LCID_ENGLISH, L"1.5.7e3", 1, 1, 1, 1.5, 5},
        {LCID_ENGLISH, L"\t+5", 0, 0, 0, 0, 1},
        {LCID_ENGLISH, L"4294967301", 5, INT32_MAX, 4294967301, 4294967301, 10},
        {LCID_ENGLISH, L"-1" + std::wstring(5000, L'0'), 0, INT32_MIN, INT64_MIN, -1e61, 5002},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.text);
        const ScopedUserLocale locale(c.lcid);
        const wchar_t* text = c.text.c_str();
        const wchar_t* stop = nullptr;
        CHECK(VqTextToDWordToken(text, nullptr) == c.dword);
        CHECK(VqTextToLongToken(text, nullptr) == c.asLong);
        CHECK(VqTextToLongLongToken(text, nullptr) == c.longLong);
        CHECK(VqTextToDoubleToken(text, &stop, TRUE) == c.real);
        CHECK(stop == text + c.stop);
    }
    ScopedUserLocale german(LCID_GERMAN);
    CHECK(VqTextToDoubleToken(L"1,234.5", nullptr, FALSE) == 1234.5);
    CHECK(VqTextToDWordLongToken(L"18446744073709551615", nullptr) == UINT64_MAX);
    german.Set(LOCALE_STHOUSAND, L"''");
    CHECK(VqTextToLongToken(L"1''234'5", nullptr) == 1234);
    german.Set(LOCALE_STHOUSAND, L"");
    CHECK(VqTextToLongToken(L"12.5", nullptr) == 12);
}

TEST_CASE("hexadecimal parsers")
{
    const wchar_t* stop = nullptr;
    CHECK(VqHexToDWordToken(L" 0XfFg", &stop) == 255);
    CHECK(stop == L"g"sv);
    CHECK(VqHexToDWordToken(L"0x", &stop) == 0);
    CHECK(*stop == 0);
    CHECK(VqHexToDWordToken(L"123456789aB", nullptr) == 0x456789AB);
    CHECK(VqHexToDWordLongToken(L"123456789aB", nullptr) == 0x123456789AB);
}

TEST_CASE("the default replaces only a zero that is no number, and is clamped too")
{
    const struct
    {
        const wchar_t* text;
        int fallback, expected;
    } cases[] = {{L"x", 5, 5},   {L"x", 50, 8}, {L"0x!", 5, 5}, {L"0", 5, 1},
                 {L"0 x", 5, 1}, {L"", 5, 1},   {L"3x", 5, 3},  {L"9", 5, 8}};
    for (const auto& c : cases)
    {
        CAPTURE(std::wstring_view(c.text));
        CHECK(VqTextToDWordTokenEx(c.text, c.fallback, 1, 8, nullptr) == c.expected);
        CHECK(VqTextToDWordLongTokenEx(c.text, c.fallback, 1, 8, nullptr) == c.expected);
        CHECK(VqTextToLongTokenEx(c.text, c.fallback, 1, 8, nullptr) == c.expected);
        CHECK(VqTextToLongLongTokenEx(c.text, c.fallback, 1, 8, nullptr) == c.expected);
        CHECK(VqHexToDWordTokenEx(c.text, c.fallback, 1, 8, nullptr) == c.expected);
        CHECK(VqHexToDWordLongTokenEx(c.text, c.fallback, 1, 8, nullptr) == c.expected);
        CHECK(VqTextToDoubleTokenEx(c.text, c.fallback, 1, 8, nullptr, TRUE) == c.expected);
    }
    CHECK(VqTextToDWordTokenEx(L"3000000000", 0, 1, UINT32_MAX, nullptr) == 3'000'000'000);
    const wchar_t* const word = L" ab";
    const wchar_t* stop = nullptr;
    CHECK(VqTextToDWordTokenEx(word, 5, 0, 10, &stop) == 5);
    CHECK(stop == word + 1);
}
