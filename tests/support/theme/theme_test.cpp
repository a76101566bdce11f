// Themes without a complete theme library.
#include "support/theme/theme.h"
#include "tests/fixtures/import_hook.h"
#include "tests/fixtures/test.h"

namespace
{

HMODULE WINAPI LoadNothing(const wchar_t*, HANDLE, DWORD)
{
    return nullptr;
}

FARPROC WINAPI FindAllButTheLast(HMODULE module, const char* name)
{
    return name == "EnableTheming"sv ? nullptr : GetProcAddress(module, name);
}

}  // namespace

TEST_CASE("without a complete theme library the record stays empty")
{
    ScopedTheme working, theme;
    REQUIRE(XPTheme_Initialize(&working, nullptr, TRUE) == S_OK);
    SUBCASE("there is none")
    {
        const ImportHook hook("LoadLibraryExW", LoadNothing);
        CHECK(XPTheme_Initialize(&theme, nullptr, TRUE) == S_FALSE);
        CHECK(XPTheme_GetDefault() == &working);
    }
    SUBCASE("it lacks an entry point")
    {
        const ImportHook hook("GetProcAddress", FindAllButTheLast);
        CHECK(XPTheme_Initialize(&theme, nullptr, TRUE) == E_UNEXPECTED);
        CHECK(XPTheme_GetDefault() == nullptr);
    }
    CHECK(theme.module == nullptr);
    CHECK((theme.OpenThemeData == nullptr));
}
