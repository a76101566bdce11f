// Opening and creating keys, reading and writing values, and the shared folders' entries.
#include "support/registry/key.h"

#include "support/path/path_text.h"

// Wraps the registry calls so that failure comes back as a null key, an empty optional or E_FAIL,
// without the system's status. Numbers and shared folders are read through ReadValue, and numbers
// and texts are written through WriteValue, so the checks on type and null data sit in those two.
// Steps can be chained without a test in between, since a failed open makes the read or write
// after it fail too.
UniqueKey OpenKey(HKEY parent, const wchar_t* path, REGSAM access)
{
    HKEY key = nullptr;
    return UniqueKey(RegOpenKeyExW(parent, path, 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

UniqueKey CreateKey(HKEY parent, const wchar_t* path, REGSAM access)
{
    HKEY key = nullptr;
    const LSTATUS status =
        RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr);
    return UniqueKey(status == ERROR_SUCCESS ? key : nullptr);
}

std::optional<DWORD> ReadValue(HKEY key, const wchar_t* name, DWORD type, void* buffer, DWORD size)
{
    DWORD storedType = REG_NONE;
    const LSTATUS status = RegQueryValueExW(key, name, nullptr, &storedType, static_cast<BYTE*>(buffer), &size);
    // A value too large for the buffer still yields its size, so the caller must compare that size
    // with its room before it uses the buffer.
    if ((status != ERROR_SUCCESS && status != ERROR_MORE_DATA) || storedType != type)
        return std::nullopt;
    return size;
}

std::optional<DWORD> ReadNumber(HKEY key, const wchar_t* name)
{
    DWORD number = 0;
    // An empty optional also differs from 4, so a missing value and one of another size are both
    // refused.
    if (ReadValue(key, name, REG_DWORD, &number, sizeof number) != sizeof number)
        return std::nullopt;
    return number;
}

HRESULT WriteValue(HKEY key, const wchar_t* name, DWORD type, const void* data, DWORD size)
{
    if (!data && size > 0)
        return E_FAIL;
    return RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS ? S_OK : E_FAIL;
}

HRESULT WriteNumber(HKEY key, const wchar_t* name, DWORD number)
{
    return WriteValue(key, name, REG_DWORD, &number, sizeof number);
}

HRESULT WriteText(HKEY key, const wchar_t* name, const wchar_t* text)
{
    // The size includes the terminator: "ab" takes 6 bytes. A null text has length 0 and so a size
    // of 2, which WriteValue refuses.
    return WriteValue(key, name, REG_SZ, text, (lstrlenW(text) + 1) * sizeof(wchar_t));
}

std::wstring ReadSharedFolder(const wchar_t* name)
{
    constexpr DWORD kRoom = MAX_PATH * sizeof(wchar_t);
    wchar_t folder[MAX_PATH + 1]{};  // The last one ends a value that was stored without a terminator.
    const auto size = ReadValue(OpenKey(HKEY_LOCAL_MACHINE, kSharedInformationKey).Get(), name, REG_SZ, folder, kRoom);
    // A value of 600 bytes exceeds the 520 of kRoom and gives an empty result, though ReadValue
    // returned its size.
    return size && *size <= kRoom ? WithSlash(folder) : L"";
}
