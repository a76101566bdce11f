// The language that was chosen for an application, in the machine's registry.
#include "support/kit/handle.h"
#include "support/language/language.h"
#include "support/text/format.h"

namespace
{

constexpr wchar_t kValueName[] = L"ULangID";

UniqueKey OpenLanguageKey(const wchar_t* application, DWORD version, REGSAM access)
{
    UniqueKey key;
    wchar_t path[MAX_PATH + 1];
    // A path that was cut short would name another key.
    if (FormatText(path, L"Software\\Orva Soundworks\\%s\\%d.%d\\Lang", application, HIBYTE(HIWORD(version)),
                   LOBYTE(HIWORD(version))) < MAX_PATH)
    {
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, access, nullptr, key.Put(), nullptr);
    }
    return key;
}

}  // namespace

BOOL WINAPI VqLang_LoadUserLCIDMetric(const wchar_t* application, DWORD version, LANGID* language)
{
    const UniqueKey key = OpenLanguageKey(application, version, KEY_READ);
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!key || !language ||
        RegQueryValueExW(key.Get(), kValueName, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
    {
        return FALSE;
    }
    *language = LOWORD(value);
    return TRUE;
}

BOOL WINAPI VqLang_SaveUserLCIDMetric(const wchar_t* application, DWORD version, LANGID language)
{
    const UniqueKey key = OpenLanguageKey(application, version, KEY_WRITE);
    const DWORD value = language;
    return key && RegSetValueExW(key.Get(), kValueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                 sizeof value) == ERROR_SUCCESS;
}
