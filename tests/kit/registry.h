// The tests' own registry, read and written without the library.
#pragma once

#include "support/kit/handle.h"

#include <string>

// Goes to the registry through the Win32 calls alone, so that a test can prepare what the library
// finds and check what it wrote. Errors are not reported: a failed read gives the empty or zero
// start value.
constexpr wchar_t kSharedKey[] = L"Software\\Orva Soundworks\\Shared Information";

inline bool KeyExists(HKEY root, const std::wstring& path)
{
    UniqueKey key;
    return RegOpenKeyW(root, path.c_str(), key.Put()) == ERROR_SUCCESS;
}

// Creates the key too.
inline void StoreText(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& text)
{
    // The size is in bytes and includes the terminating null.
    RegSetKeyValueW(root, path.c_str(), name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

inline std::wstring StoredText(HKEY root, const std::wstring& path, const wchar_t* name)
{
    wchar_t text[MAX_PATH]{};
    DWORD size = sizeof text;
    // A value of another type is refused, and so reads as empty text.
    RegGetValueW(root, path.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size);
    return text;
}

// 0 when there is none.
inline DWORD StoredNumber(HKEY root, const std::wstring& path, const wchar_t* name)
{
    DWORD number = 0;
    DWORD size = sizeof number;
    RegGetValueW(root, path.c_str(), name, RRF_RT_REG_DWORD, nullptr, &number, &size);
    return number;
}
