// The key of an application's version that keeps its language, and reading and writing it there.
#include "support/settings/language_setting.h"

#include "support/locale/format.h"
#include "support/registry/key.h"

namespace
{

constexpr wchar_t kValueName[] = L"ULangID";

UniqueKey OpenLanguageKey(const wchar_t* application, DWORD version, REGSAM access)
{
    wchar_t path[MAX_PATH + 1];
    const int length = FormatText(path, VQ_COMPANY_KEY L"\\%s\\%d.%d\\Lang", application, HIBYTE(HIWORD(version)),
                                  LOBYTE(HIWORD(version)));
    // A path that was cut short would name another key.
    return length < MAX_PATH ? CreateKey(HKEY_LOCAL_MACHINE, path, access) : UniqueKey();
}

}  // namespace

BOOL WINAPI VqLang_LoadUserLCIDMetric(const wchar_t* application, DWORD version, LANGID* language)
{
    const auto value = ReadNumber(OpenLanguageKey(application, version, KEY_READ).Get(), kValueName);
    if (!value || !language)
        return FALSE;
    *language = LOWORD(*value);
    return TRUE;
}

BOOL WINAPI VqLang_SaveUserLCIDMetric(const wchar_t* application, DWORD version, LANGID language)
{
    return SUCCEEDED(WriteNumber(OpenLanguageKey(application, version, KEY_WRITE).Get(), kValueName, language));
}
