// Counting subkeys, deleting a key with all below it, the user's rights, Explorer's setting and the locale index.
#include "support/registry/registry.h"

#include "support/platform/platform.h"
#include "support/registry/key.h"

// Counts subkeys, deletes whole branches and answers questions about the user's rights and
// settings, keeping no state between calls. Deletion tries the key itself first and goes down into
// the children only when that fails, because Windows NT does not delete a key that still has
// subkeys. The rights are found by trying: a key is created under HKEY_LOCAL_MACHINE and removed
// again.
DWORD WINAPI VqRegGetSubKeyCount(HKEY root, const wchar_t* path, DWORD* longestName)
{
    DWORD count = 0;
    DWORD longest = 0;
    if (const UniqueKey key = OpenKey(root, path))
    {
        RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr);
    }
    // The system's length leaves out the terminator. A key that cannot be opened gives a count of
    // 0 and a size of 1.
    if (longestName)
        *longestName = longest + 1;
    return count;
}

BOOL WINAPI VqRegDeleteKey(HKEY parent, const wchar_t* name)
{
    // To the system an empty name means the parent itself.
    if (!name || !*name)
        return FALSE;
    if (RegDeleteKeyW(parent, name) == ERROR_SUCCESS)
        return TRUE;

    UniqueKey key;
    if (const LSTATUS status = RegOpenKeyExW(parent, name, 0, KEY_READ, key.Put()); status != ERROR_SUCCESS)
        return status == ERROR_FILE_NOT_FOUND;

    wchar_t child[MAX_PATH];
    // The index stays 0 because each deletion moves the next child into first place; counting up
    // would skip children. A child that cannot be deleted has to end the loop, or it would be
    // found again forever.
    while (RegEnumKeyW(key.Get(), 0, child, MAX_PATH) == ERROR_SUCCESS)
    {
        if (!VqRegDeleteKey(key.Get(), child))
            return FALSE;
    }
    // While a handle is open, a deleted key is only marked for deletion, and the level above could
    // still meet it.
    key.Reset();
    return RegDeleteKeyW(parent, name) == ERROR_SUCCESS;
}

BOOL WINAPI VqIsPowerUser()
{
    const wchar_t* probe = VqIsWin95() ? L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\~VqTestLoginPrivilege"
                                       : L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\~VqTestLoginPrivilege";
    if (!CreateKey(HKEY_LOCAL_MACHINE, probe))
        return FALSE;
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, probe);
    return TRUE;
}

BOOL WINAPI VqIsExplorerFileExtHidden()
{
    const UniqueKey key =
        OpenKey(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced");
    // An empty optional differs from 0 as well, so a missing setting counts as hidden.
    return ReadNumber(key.Get(), L"HideFileExt") != 0u;
}

int WINAPI VqGetLocale()
{
    return 0;
}

HRESULT WINAPI VqSetLocale(int index)
{
    return WriteNumber(CreateKey(HKEY_LOCAL_MACHINE, kSharedInformationKey).Get(), L"Locale", index);
}
