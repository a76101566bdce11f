// Writing numbers: integers, doubles, the locale's form, and byte sizes.
#include "support/locale/number_text.h"

#include "support/language/language.h"
#include "support/locale/quantity_text.h"
#include "support/text/tidy.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/user_locale.h"

#include <limits>

namespace
{

// The text that `write` leaves, once the length it returns has been checked.
template <class Write>
std::wstring Written(Write write, int size = kNumberTextSize)
{
    GuardedBuffer<wchar_t> buffer(size);
    const int length = write(buffer.data());
    CHECK(length == lstrlenW(buffer.data()));
    return buffer.data();
}

}  // namespace

TEST_CASE("integers are written plainly, or grouped as the user's locale does")
{
    const struct
    {
        LONGLONG value;
        std::wstring plain, english, german;
    } cases[] = {
        {0, L"0", L"0", L"0"},
        {-7, L"-7", L"-7", L"-7"},
        {1000, L"1000", L"1,000", L"1.000"},
        {INT32_MIN, L"-2147483648", L"-2,147,483,648", L"-2.147.483.648"},
        {INT64_MIN, L"-9223372036854775808", L"-9,223,372,036,854,775,808", L"-9.223.372.036.854.775.808"},
    };
    for (const LCID lcid : {LCID_ENGLISH, LCID_GERMAN})
    {
        const ScopedUserLocale locale(lcid);
        for (const auto& c : cases)
        {
            CHECK(Written([&](wchar_t* b) { return VqLongLongToText(c.value, b, FALSE); }, c.plain.size() + 1) ==
                  c.plain);
            CHECK(Written([&](wchar_t* b) { return VqLongLongToText(c.value, b, TRUE); }) ==
                  (lcid == LCID_GERMAN ? c.german : c.english));
        }
    }
    CHECK(Written([](wchar_t* b) { return VqLongToText(0, b, FALSE); }) == L"0"sv);
    CHECK(Written([](wchar_t* b) { return VqLongToText(INT32_MIN, b, FALSE); }) == L"-2147483648"sv);
    CHECK(Written([](wchar_t* b) { return VqDWordToText(UINT32_MAX, b, FALSE); }) == L"4294967295"sv);
    CHECK(Written([](wchar_t* b) { return VqDWordLongToText(UINT64_MAX, b, FALSE); }) == L"18446744073709551615"sv);
}

TEST_CASE("doubles are rounded to their decimals")
{
    const ScopedUserLocale german(LCID_GERMAN);
    const struct
    {
        double value;
        int decimals;
        BOOL localise;
        std::wstring text;
    } cases[] = {
        {-0.0004, 3, FALSE, L"0.000"},
        {-0.0005, 3, FALSE, L"-0.001"},
        {2.5, 0, FALSE, L"3"},
        {9.9996, 3, FALSE, L"10.000"},
        {1.5, 12, FALSE, L"1.500000000"},
        {1.25, -3, FALSE, L"1"},
        {std::numeric_limits<double>::quiet_NaN(), 1, FALSE, L"0.0"},
        {-1234.05, 2, TRUE, L"-1.234,05"},
        {0.5, 1, TRUE, L"0,5"},
    };
    for (const auto& c : cases)
        CHECK(Written([&](wchar_t* b) { return VqDoubleToText(b, c.value, c.decimals, c.localise); }) == c.text);
}

TEST_CASE("locale formatting keeps what is not the number, and stays within the size")
{
    ScopedUserLocale german(LCID_GERMAN);
    const struct
    {
        const wchar_t* source;
        int size;
        std::wstring whole, decimal, grouped;
    } cases[] = {
        {L"-1234567", 64, L"-1.234.567", L"-1234567", L"-1.234.567"},
        {L"1234.250", 64, L"1.234", L"1234,250", L"1.234,250"},
        {L"Take 007", 64, L"Take 007", L"Take 007", L"Take 007"},
        {L"  001234.4", 64, L"  001.234", L"  001234,4", L"  001.234,4"},
        {L"12 apples", 64, L"12 apples", L"12 apples", L"12 apples"},
        {L"x1234567", 5, L"x1.2", L"x123", L"x1.2"},
        {L"no room 1", 3, L"no", L"no", L"no"},
    };
    for (const auto& c : cases)
    {
        CHECK(Written([&](wchar_t* b) { return VqFormatNumber(c.source, b, c.size); }, c.size) == c.whole);
        CHECK(Written([&](wchar_t* b) { return VqFormatDecimalNumber(c.source, b, c.size); }, c.size) == c.decimal);
        CHECK(Written([&](wchar_t* b) { return VqFormatGroupDecimalNumber(c.source, b, c.size, -1); }, c.size) ==
              c.grouped);
    }
    CHECK(Written([](wchar_t* b) { return VqFormatGroupDecimalNumber(L"1234.5", b, 64, 3); }) == L"1.234,500"sv);
    CHECK(VqFormatNumber(L"1", nullptr, 0) == 0);

    // Too long for the system to format safely: kept as it is, whatever the decimal count asked.
    const std::wstring huge(400, L'9'), many = L"1." + std::wstring(600, L'5');
    CHECK(Written([&](wchar_t* b) { return VqFormatNumber(huge.c_str(), b, 512); }, 512) == huge);
    CHECK(Written([&](wchar_t* b) { return VqFormatDecimalNumber(many.c_str(), b, 1024); }, 1024) == many);
    CHECK(Written([](wchar_t* b) { return VqFormatGroupDecimalNumber(L"12", b, 64, -7); }) == L"12"sv);

    german.Set(LOCALE_SNEGATIVESIGN, L"neg");
    german.Set(LOCALE_STHOUSAND, L"''");
    CHECK(Written([](wchar_t* b) { return VqLongToText(-1234, b, TRUE); }) == L"-1''234"sv);
}

TEST_CASE("byte sizes change their unit at the thresholds")
{
    const ScopedUserLocale english(LCID_ENGLISH);
    const struct
    {
        LONGLONG bytes;
        std::wstring tight, spaced;
    } cases[] = {
        {-0x1'0000'0005, L"-5", L"-5 bytes"},   {1023, L"1023", L"1023 bytes"},
        {1024, L"1.00KB", L"1.00 KB"},          {1'023'999, L"1,000.00KB", L"1,000.00 KB"},
        {1'024'000, L"0.98MB", L"0.98 MB"},     {1'024'000'000, L"0.95GB", L"0.95 GB"},
        {0x1'0000'0000, L"4.00GB", L"4.00 GB"},
    };
    for (const auto& c : cases)
    {
        wchar_t text[kNumberTextSize];
        VqGetByteSizeText(c.bytes, text);
        CHECK(c.tight == text);
        VqGetByteSizeText2(c.bytes, text);
        CHECK(c.spaced == text);
    }
}

TEST_CASE("labelled values and four-character codes")
{
    const ScopedUserLocale german(LCID_GERMAN);
    CHECK(VqGetLabeledStringFixed(1234, 2, 0, L" dB") == L"12,34 dB"sv);
    CHECK(VqGetLabeledStringFixed(-1234, 0, -2000, nullptr) == L"-1.234"sv);
    CHECK(VqGetLabeledStringFixed(2000, 2, 2000, L" dB") == L"-Inf."sv);
    CHECK(VqGetLabeledStringFloat(-2.75f, 0, 0, L"%d") == L"-2%d"sv);
    CHECK(VqGetLabeledStringFloat(0.5f, 20, 0, nullptr) == L"0,500000000"sv);

    const std::wstring label(100, L'x');
    const wchar_t* longOne = VqGetLabeledStringFixed(1, 0, 0, label.c_str());
    VqGetLabeledStringFixed(2, 0, 0, nullptr);
    CHECK(longOne == L"1" + label);
    CHECK(lstrlenW(VqGetLabeledStringFixed(1, 0, 0, std::wstring(20'000, L'x').c_str())) == 1023);

    GuardedBuffer<wchar_t> code(5);
    VqFourCCToString(0x7EC80041, code.data());
    CHECK(code.data() == L"A..~"sv);
}

TEST_CASE("names are tidied")
{
    wchar_t text[] = L" \t a-b-c \n";
    CHECK(VqStripWhiteSpace(text) == 5);
    CHECK(VqStringReplaceChars(text, L'-', L'&') == 5);
    CHECK(text == L"a&b&c"sv);
    CHECK(VqFixNameForMenu(text, text, std::size(text)) == 7);
    CHECK(text == L"a&&b&&c"sv);
    CHECK(Written([](wchar_t* b) { return VqFixNameForMenu(b, std::wstring(999, L'&').c_str(), 999); }, 999).size() ==
          259);

    GuardedBuffer<wchar_t> name(4);
    CHECK(VqPrepareName(L"  ab cd", name.data(), 4) == L"ab"sv);
    CHECK(!VqPrepareName(L"   ", name.data(), 4));
    CHECK(!VqPrepareName(nullptr, name.data(), 4));
}
