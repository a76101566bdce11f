// Putting the program on the mouse driver's list of exceptions, so that the wheel reaches it as it is.
// The mouse driver's software turns the wheel into scroll messages of its own, except in the programs on its list.
#include "support/path/path.h"
#include "support/path/path_text.h"
#include "support/registry/key.h"
#include "support/scroll/wheel.h"

#include <algorithm>
#include <cwchar>
#include <string_view>

namespace
{

constexpr wchar_t kListKey[] = L"Control Panel\\Microsoft Input Devices\\Mouse\\Exceptions";
constexpr wchar_t kFileNameValue[] = L"Filename";
constexpr DWORD kEveryVersion = 0xFFFFFFFF;
// The entries that programs add are numbered between these two.
constexpr long kNumberFloor = 1000;
constexpr long kNumberCeiling = 2000;

// The writing functions here keep the registry's status, which is what the caller gets.
LONG AddKey(HKEY parent, const wchar_t* name, UniqueKey& key)
{
    return RegCreateKeyExW(parent, name, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, key.Put(), nullptr);
}

bool EntryNames(HKEY list, const wchar_t* entryName, const wchar_t* program)
{
    wchar_t fileName[MAX_PATH + 1] = {};  // The value may have no terminator.
    return ReadValue(OpenKey(list, entryName).Get(), kFileNameValue, REG_SZ, fileName, MAX_PATH * sizeof(wchar_t)) &&
           IsSamePath(fileName, program);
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
    LONG status = AddKey(list, _ltow(number, name, 10), entry);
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
    VqGetModuleFileName(nullptr, path, MAX_PATH);
    const wchar_t* program = VqGetFileNamePtrW(path);

    UniqueKey list;
    if (const LONG status = AddKey(HKEY_CURRENT_USER, kListKey, list); status != ERROR_SUCCESS)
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
