// What is behind a language handle, for the language module's own source files.
#pragma once

#include "support/kit/lock.h"
#include "support/language/language.h"
#include "support/memory/memory.h"

#include <map>
#include <string>
#include <string_view>

struct tVQLANG
{
    // Written without the lock, by the thread that owns the user interface.
    HINSTANCE module = nullptr;
    HINSTANCE languageInstance = nullptr;  // The module itself, unless there is a language resource module.
    UniqueLibrary resourceModule;
    LCID lcid = 0;
    bool useLanguage = false;

    CriticalSection lock;  // Guards what follows.
    std::map<UINT, std::wstring> strings;
    UniqueBlock<wchar_t> ring;
    DWORD ringSize = 0;
    DWORD ringPosition = 0;
};

namespace language
{

// A text that begins with this is shown without it.
constexpr std::wstring_view kMarker = L"^*";

inline HINSTANCE ModuleOf(HVQLANG lang)
{
    return lang ? lang->module : nullptr;
}

// Null unless lookups go to the language instance first.
inline HINSTANCE InstanceInUse(HVQLANG lang)
{
    return lang && lang->useLanguage ? lang->languageInstance : nullptr;
}

struct Resource
{
    HINSTANCE instance = nullptr;
    HRSRC handle = nullptr;

    explicit operator bool() const { return handle; }
    HGLOBAL Load() const { return handle ? LoadResource(instance, handle) : nullptr; }
    DWORD Size() const { return handle ? SizeofResource(instance, handle) : 0; }

    template <class T>
    const T* Data() const
    {
        return static_cast<const T*>(LockResource(Load()));
    }
};

// The resource in the handle's language; empty when the caller should leave the choice to Windows.
Resource FindLocalized(HVQLANG lang, const wchar_t* name, const wchar_t* type);

}  // namespace language
