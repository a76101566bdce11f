// Another locale's conventions and another language for the library, for a scope.
#include "tests/kit/user_locale.h"

#include "support/language/language.h"
#include "support/locale/locale.h"

#include <ranges>

namespace
{

// Changes conventions in the user's own locale settings and has the library read them again after
// each change. Set notes the earlier value first, and the destructor puts all of them back. The
// language is changed separately, through a short-lived handle.
std::wstring Convention(LCID lcid, LCTYPE type)
{
    wchar_t text[MAX_PATH] = L"";
    GetLocaleInfoW(lcid, type, text, MAX_PATH);
    return text;
}

// The library's own handle follows any other.
void SetLibraryLanguage(LCID lcid)
{
    HVQLANG lang = nullptr;
    VqLang_Open(&lang, GetModuleHandleW(nullptr), 0, 0);
    VqLang_UpdateKernelLCID(lang, lcid, 0);
    VqLang_Close(lang);
}

}  // namespace

ScopedUserLocale::ScopedUserLocale(LCID lcid)
{
    for (const LCTYPE type : {LOCALE_SDECIMAL, LOCALE_STHOUSAND, LOCALE_SGROUPING, LOCALE_SNEGATIVESIGN, LOCALE_ILZERO,
                              LOCALE_SLIST, LOCALE_STIME})
    {
        // LOCALE_NOUSEROVERRIDE asks for the locale's own defaults, not for what the user has
        // customised.
        Set(type, Convention(lcid, type | LOCALE_NOUSEROVERRIDE).c_str());
    }
}

ScopedUserLocale::~ScopedUserLocale()
{
    // Backwards, because a type may have been set twice: its oldest value has to be written last.
    for (const auto& [type, value] : m_previous | std::views::reverse)
        SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value.c_str());
    VqLang_GetInternationals(nullptr, 0);
}

void ScopedUserLocale::Set(LCTYPE type, const wchar_t* value)
{
    m_previous.emplace_back(type, Convention(LOCALE_USER_DEFAULT, type));
    SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value);
    VqLang_GetInternationals(nullptr, 0);
}

ScopedLanguage::ScopedLanguage(LCID lcid)
{
    SetLibraryLanguage(lcid);
}

ScopedLanguage::~ScopedLanguage()
{
    SetLibraryLanguage(LCID_ENGLISH);
}
