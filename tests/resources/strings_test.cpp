// The string tables: an id and three texts for every string, served in every language.
#include "support/language/language.h"
#include "tests/fixtures/test.h"

#include <regex>
#include <set>

namespace
{

struct Row
{
    UINT id;
    const wchar_t* texts[3];
};

constexpr LCID kLanguages[] = {LCID_ENGLISH, LCID_GERMAN, LCID_JAPANESE};

const Row kRows[] = {
#define UI_STRING(name, id, en, de, ja) {id, {L"" en, L"" de, L"" ja}},
#include "resources/all_strings.h"
};

// The conversions and tokens of a format, in their order.
std::wstring Conversions(const wchar_t* text)
{
    static const std::wregex conversion(LR"(\$\([^)]*\)|[%$][%$]|[%$][-+#0-9.]*(I64|[lh])?[!&*,:EGXcdefgiosuxz])");
    std::wstring found;
    for (std::wcregex_iterator match(text, text + lstrlenW(text), conversion), end; match != end; ++match)
        found += match->str() + L' ';
    return found;
}

}  // namespace

TEST_CASE("every string has an id of its own, three texts, and the same conversions in each")
{
    std::set<UINT> ids;
    for (const Row& row : kRows)
    {
        CAPTURE(row.id);
        CHECK(ids.insert(row.id).second);
        for (const wchar_t* text : row.texts)
        {
            CHECK(*text != L'\0');
            CHECK(Conversions(text) == Conversions(row.texts[0]));
        }
    }
}

TEST_CASE("the DLL serves every string in every language")
{
    HVQLANG lang = nullptr;
    REQUIRE(VqLang_Open(&lang, GetModuleHandleW(L"listeditor.dll"), 0, 0) == S_OK);
    for (size_t language = 0; language < std::size(kLanguages); ++language)
    {
        VqLang_UpdateKernelLCID(lang, kLanguages[language], 0);
        for (const Row& row : kRows)
            CHECK(VqGetString(lang, row.id) == std::wstring_view(row.texts[language]));
    }
    VqLang_UpdateKernelLCID(lang, LCID_ENGLISH, 0);
    VqLang_Close(lang);
}
