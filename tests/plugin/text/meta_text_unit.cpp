// Meta texts and track names in the song's code page: cut to whole characters, refused where one has no exact place.
#include "plugin/text/event_values.h"

#include "tests/fixtures/test.h"

#include <string>

TEST_CASE("a text goes into a code page whole characters at a time, and only as exactly as it can")
{
    constexpr UINT kWestern = 1252, kJapanese = 932;
    constexpr size_t kRoom = 255;
    constexpr std::optional<std::string> kRefused;
    const struct
    {
        UINT codePage;
        std::wstring text;
        size_t room;
        std::optional<std::string> bytes;
    } cases[] = {
        {kWestern, L"Fl\u00F6te", kRoom, "Fl\xF6te"},
        {kWestern, L"\u7B1BA", kRoom, kRefused},
        {kWestern, L"\u0100nne", kRoom, kRefused},  // Not the look-alike "Anne".
        {kWestern, L"?", kRoom, "?"},
        {kWestern, L"abc", 2, "ab"},
        {kWestern, L"ab\u7B1B", 2, "ab"},  // What is cut off is not stored, and so not looked at.
        {kWestern, L"", kRoom, ""},
        {kJapanese, L"\u7B1BA", kRoom, "\x93JA"},
        {kJapanese, L"Fl\u00F6te", kRoom, kRefused},
        {kJapanese, L"\u7B1B\u7B1B", 3, "\x93\x4A"},  // No half of a character's two bytes.
        {kJapanese, std::wstring(200, L'\u7B1B'), kRoom,
         [] {
             std::string pairs;
             for (int count = 0; count < 127; ++count)
                 pairs += "\x93\x4A";
             return pairs;
         }()},
        {CP_UTF8, L"\u7B1BA", kRoom, "\xE7\xAC\x9B\x41"},
        {CP_UTF8, L"a\U0001F3B5", 4, "a"},  // Nor half of a surrogate pair.
        {CP_UTF8, L"a\xD83C-", kRoom, kRefused},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.codePage);
        CAPTURE(c.text);
        std::string bytes(c.room, '\0');
        const std::optional<size_t> count = event_text::ToCodePage(c.codePage, c.text, bytes);
        REQUIRE(count.has_value() == c.bytes.has_value());
        if (count)
            CHECK(bytes.substr(0, *count) == *c.bytes);
    }
}
