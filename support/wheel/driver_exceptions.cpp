// The mouse driver's software turns the wheel into scroll messages of its own, except in the programs on its list.
#include "support/kit/handle.h"
#include "support/wheel/wheel.h"

#include <algorithm>
#include <cwchar>
#include <shlwapi.h>
#include <string_view>

namespace
{

constexpr wchar_t kListKey[] = L"Control Panel\\Microsoft Input Devices\\Mouse\\Exceptions";
constexpr wchar_t kFileNameValue[] = L"Filename";
constexpr DWORD kEveryVersion = 0xFFFFFFFF;
// The entries that programs add are numbered between these two.
constexpr long kNumberFloor = 1000;
constexpr long kNumberCeiling = 2000;

LONG CreateKey(HKEY parent, const wchar_t* name, UniqueKey& key)
{
    return RegCreateKeyExW(parent, name, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, key.Put(), nullptr);
}

bool EntryNames(HKEY list, const wchar_t* entryName, const wchar_t* program)
{
    UniqueKey entry;
    wchar_t fileName[MAX_PATH + 1] = {};  // The value may have no terminator.
    DWORD size = MAX_PATH * sizeof(wchar_t);
    return RegOpenKeyExW(list, entryName, 0, KEY_READ, entry.Put()) == ERROR_SUCCESS &&
           RegQueryValueExW(entry.Get(), kFileNameValue, nullptr, nullptr, reinterpret_cast<BYTE*>(fileName), &size) ==
               ERROR_SUCCESS &&
           lstrcmpiW(fileName, program) == 0;
}

// Without a terminator, as the list keeps its texts.
LONG SetText(HKEY key, const wchar_t* name, std::wstring_view text)
{
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                          text.size() * sizeof(wchar_t));
}

LONG AddEntry(HKEY list, long number, const wchar_t* program)
{
    wchar_t name[12];
    UniqueKey entry;
    LONG status = CreateKey(list, _ltow(number, name, 10), entry);
    if (status == ERROR_SUCCESS)
        status = SetText(entry.Get(), kFileNameValue, program);
    if (status == ERROR_SUCCESS)
        status = SetText(entry.Get(), L"Description", L"Orva Application");
    if (status == ERROR_SUCCESS)
        status = RegSetValueExW(entry.Get(), L"Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&kEveryVersion),
                                sizeof kEveryVersion);
    return status;
}

}  // namespace

LONG WINAPI VqWheel_ExcludeIntelliPointScrolling()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH - 1);
    const wchar_t* program = PathFindFileNameW(path);

    UniqueKey list;
    if (const LONG status = CreateKey(HKEY_CURRENT_USER, kListKey, list); status != ERROR_SUCCESS)
        return status;

    long highest = kNumberFloor;
    wchar_t name[MAX_PATH];
    for (DWORD index = 0; RegEnumKeyW(list.Get(), index, name, MAX_PATH) == ERROR_SUCCESS; ++index)
    {
        const long number = std::wcstol(name, nullptr, 10);
        if (number <= kNumberFloor || number >= kNumberCeiling)
            continue;
        if (EntryNames(list.Get(), name, program))
            return ERROR_SUCCESS;
        highest = std::max(highest, number);
    }
    return AddEntry(list.Get(), highest + 1, program);
}
