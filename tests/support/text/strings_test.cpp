// Strings: new blocks, bounded copies, comparisons and code-page conversions.
#include "support/memory/memory.h"
#include "support/text/strings.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"

#include <algorithm>

TEST_CASE("a new block is zero-filled, and one that cannot be had is null")
{
    constexpr size_t kSize = 5000;
    auto* block = static_cast<BYTE*>(VqMemAlloc(kSize));
    REQUIRE(block);
    CHECK(std::count(block, block + kSize, 0) == kSize);
    CHECK(VqMemFree(block) == nullptr);
    CHECK(VqMemAlloc(0xF0000000) == nullptr);
}

TEST_CASE("bounded copies and appends stay inside their buffer")
{
    const struct
    {
        int size;
        std::wstring_view copied;
        std::wstring_view appended;
    } cases[] = {{1, L"", L""}, {3, L"ab", L"ab"}, {5, L"abcd", L"abcd"}, {7, L"abcd", L"abcdXY"}};

    for (const auto& c : cases)
    {
        CAPTURE(c.size);
        GuardedBuffer<wchar_t> buffer(c.size);
        CHECK(VqStringCopyN(buffer.data(), L"abcd", c.size) == c.copied);
        CHECK(VqStrCopyLen(buffer.data(), L"abcd", c.size) == std::ssize(c.copied));
        CHECK(buffer.data() == c.copied);
        CHECK(VqStringCatN(buffer.data(), L"XYZ", c.size) == c.appended);
    }

    wchar_t kept[] = L"kept";
    CHECK(VqStringCopyN(kept, L"new", 0) == L"kept"sv);
    CHECK(VqStringCopyN(kept, L"new", -1) == L"kept"sv);
    CHECK(VqStrCopyLen(kept, L"new", 0) == 4);
    CHECK(VqStrCopyLen(kept, L"new", -1) == 0);
    CHECK(VqStringCatN(kept, L"new", 3) == L"kept"sv);
}

TEST_CASE("strings compare by their first characters, in the locale's order")
{
    CHECK(VqStringCompareN(L"abcX", L"abcY", 3) == 0);
    CHECK(VqStringCompareN(L"abcX", L"abcY", 4) < 0);
    CHECK(VqStringCompareN(L"a", L"B", 1) < 0);
    CHECK(VqStringCompareN(L"a", L"b", -1) == 0);
}

TEST_CASE("code-page conversions are always terminated")
{
    GuardedBuffer<char> narrow(4);
    GuardedBuffer<wchar_t> wide(4);
    CHECK(VqWideToMultiByte(narrow.data(), L"für", 4) == 3);
    CHECK(VqMultiByteToWide(wide.data(), narrow.data(), 4) == 3);
    CHECK(wide.data() == L"für"sv);

    CHECK(VqWideToMultiByte(narrow.data(), L"too long", 4) == 0);
    CHECK(narrow.back() == '\0');
    CHECK(VqMultiByteToWide(wide.data(), "too long", 4) == 0);
    CHECK(wide.back() == L'\0');

    narrow.data()[0] = 'x';
    CHECK(VqWideToMultiByte(narrow.data(), L"", 4) == 0);
    CHECK(narrow.data() == ""sv);
}

TEST_CASE("the next character stops on the terminator")
{
    const wchar_t* empty = L"";
    const wchar_t* text = L"ab";
    CHECK(VqStringNextChar(empty) == empty);
    CHECK(VqStringNextChar(text) == text + 1);
    CHECK(VqStringNextChar(text + 2) == text + 2);
}
