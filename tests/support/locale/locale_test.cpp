// The locale record, and separators that would be confused.
#include "support/language/language.h"
#include "support/locale/locale.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/user_locale.h"

TEST_CASE("the locale record is copied out as far as it is asked for")
{
    GuardedBuffer<VqInternationals> copy(1);
    VqLang_GetInternationals(copy.data(), 1000);
    const VqInternationals& whole = copy[0];
    CHECK(whole.size == 796);
    CHECK(whole.languageNumber == 409);
    CHECK(whole.englishLanguageName.View() == L"English");
    CHECK(whole.grouping == 3);

    GuardedBuffer<DWORD> start(2);
    VqLang_GetInternationals(reinterpret_cast<VqInternationals*>(start.data()), 8);
    CHECK(start[0] == 8);
    CHECK(start[1] == GetSystemDefaultLCID());
}

TEST_CASE("a decimal separator that equals the thousands separator is replaced")
{
    ScopedUserLocale locale(LCID_ENGLISH);
    locale.Set(LOCALE_STHOUSAND, L".");
    wchar_t text[8];
    CHECK(VqGetInat(VQINAT_DECIMAL, text) == 1);
    CHECK(text == L","sv);

    CHECK(VqGetInat(static_cast<VQINATID>(99), text) == 0);
    CHECK(text == L""sv);
}
