// A language handle's life and its language.
#include "support/language/language.h"

#include "support/instance/instance.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/language/language_record.h"

#include <climits>
#include <memory>
#include <shlwapi.h>

namespace
{

constexpr DWORD kDefaultRingSize = 8192;
constexpr DWORD kSmallestRingSize = 2048;

// Loaded as data: it carries resources only, and no code of it runs.
UniqueLibrary LoadResourceModule(HINSTANCE module)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || !PathRenameExtensionW(path, L".LNG") || !PathFileExistsW(path))
        return {};
    return UniqueLibrary(LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

void UseOwnLanguageInstance(tVQLANG& lang)
{
    lang.languageInstance = lang.resourceModule ? lang.resourceModule.Get() : lang.module;
}

void SetLanguage(tVQLANG& lang, LCID lcid)
{
    LockGuard lock(lang.lock);
    const bool useLanguage = !VqLang_IsLCIDEnglish(lcid);
    // A handle that was opened with this LCID has been caching the module's default texts until now.
    if (lang.lcid != lcid || lang.useLanguage != useLanguage)
        lang.strings.clear();
    lang.lcid = lcid;
    lang.useLanguage = useLanguage;
}

bool GetAbbreviation(LCID lcid, std::span<wchar_t> buffer)
{
    if (buffer.empty())
        return false;
    if (GetLocaleInfoW(lcid, LOCALE_SABBREVLANGNAME, buffer.data(), static_cast<int>(buffer.size())))
        return true;
    buffer[0] = L'\0';
    return false;
}

BOOL CALLBACK ListLanguage(HMODULE, const wchar_t*, const wchar_t*, WORD language, LONG_PTR context)
try
{
    auto& list = *reinterpret_cast<std::wstring*>(context);
    wchar_t abbreviation[8];
    if (GetAbbreviation(language, abbreviation))
        list.append(list.empty() ? L"" : L",").append(abbreviation);
    return TRUE;
}
CATCH_RETURN(FALSE)

}  // namespace

HRESULT WINAPI VqLang_Open(HVQLANG* lang, HINSTANCE module, LCID lcid, DWORD ringSize)
try
{
    if (!lang)
        return E_POINTER;
    *lang = nullptr;
    if (ringSize > INT_MAX / sizeof(wchar_t))
        return E_OUTOFMEMORY;

    auto record = std::make_unique<tVQLANG>();
    record->module = module;
    record->lcid = lcid;
    record->ringSize = ringSize ? std::max(ringSize, kSmallestRingSize) : kDefaultRingSize;
    // One more, for the terminator of a full slot at the very end.
    record->ring.Reset(static_cast<wchar_t*>(VqMemAlloc((record->ringSize + 1) * sizeof(wchar_t))));
    if (!record->ring)
        return E_OUTOFMEMORY;

    record->resourceModule = LoadResourceModule(module);
    UseOwnLanguageInstance(*record);
    *lang = record.release();
    return S_OK;
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqLang_Close(HVQLANG lang)
{
    // The library's handle must not be left looking into an instance that goes now.
    const HVQLANG library = LibraryLang();
    if (lang && library && lang != library && lang->resourceModule &&
        library->languageInstance == lang->resourceModule.Get())
    {
        UseOwnLanguageInstance(*library);
    }
    delete lang;
    return S_OK;
}

HINSTANCE WINAPI VqLang_InstFromLang(HVQLANG lang)
{
    const HINSTANCE instance = language::InstanceInUse(lang);
    return instance ? instance : language::ModuleOf(lang);
}

LCID WINAPI VqLang_GetLCID(HVQLANG lang)
{
    return lang ? lang->lcid : 0;
}

BOOL WINAPI VqLang_UpdateKernelLCID(HVQLANG lang, LCID lcid, DWORD)
{
    if (!lang || !LibraryLang())
        return FALSE;
    if (lcid == 0)
        lcid = LCID_ENGLISH;

    SetLanguage(*lang, lcid);
    SetLanguage(*LibraryLang(), lcid);
    SetThreadLocale(lcid);
    if (VqLang_UseRTL(lang))
        VqLang_EnableProcessMirroring();
    return TRUE;
}

BOOL WINAPI VqLang_ChangeLangInst(HVQLANG lang, HINSTANCE instance)
{
    const HVQLANG library = LibraryLang();
    if (!lang || !library)
        return FALSE;
    if (!instance)
        return TRUE;

    // The handle takes the instance over, and frees it when it closes. The library's handle only borrows it.
    lang->resourceModule.Release();
    if (instance != lang->module)
        lang->resourceModule.Reset(instance);
    lang->languageInstance = library->languageInstance = instance;
    return TRUE;
}

BOOL WINAPI VqLang_IsLCIDEnglish(LCID lcid)
{
    return PRIMARYLANGID(lcid) == LANG_ENGLISH;
}

BOOL WINAPI VqLang_UseRTL(HVQLANG lang)
{
    const WORD primary = PRIMARYLANGID(VqLang_GetLCID(lang));
    return primary == LANG_ARABIC || primary == LANG_HEBREW || primary == LANG_URDU || primary == LANG_FARSI;
}

BOOL WINAPI VqLang_EnableProcessMirroring()
{
    return SetProcessDefaultLayout(LAYOUT_RTL);
}

BOOL WINAPI VqLang_DisableProcessMirroring()
{
    return SetProcessDefaultLayout(0);
}

BOOL WINAPI VqLang_UpdateThreadLocale(HVQLANG lang)
{
    return SetThreadLocale(VqLang_GetLCID(lang));
}

BOOL WINAPI VqLang_GetLangAbbrev(HVQLANG lang, wchar_t* buffer, int size)
{
    return lang && GetAbbreviation(lang->lcid, TextSpan(buffer, size));
}

BOOL WINAPI VqLang_IsNameOrderReversed(HVQLANG lang)
{
    return VqLang_GetLCID(lang) == LCID_JAPANESE;
}

int WINAPI VqLang_LocalizeUserName(HVQLANG lang, const wchar_t* firstName, const wchar_t* lastName, wchar_t* buffer,
                                   int size)
{
    if (VqLang_IsNameOrderReversed(lang))
        std::swap(firstName, lastName);
    return (TextWriter(TextSpan(buffer, size)) << TextView(firstName) << L' ' << TextView(lastName)).Length();
}

DWORD WINAPI VqLang_GetUserDefaultUILanguage()
{
    return GetUserDefaultUILanguage();
}

int WINAPI VqEnumResourceLanguages(HVQLANG lang, UINT id, wchar_t* buffer, int size)
{
    std::wstring list;
    if (const HINSTANCE instance = language::InstanceInUse(lang))
    {
        EnumResourceLanguagesW(instance, RT_VERSION, MAKEINTRESOURCEW(id), ListLanguage,
                               reinterpret_cast<LONG_PTR>(&list));
    }
    CopyText(TextSpan(buffer, size), list);
    return static_cast<int>(list.size());
}
