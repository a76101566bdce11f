// Registry keys and values, for use inside the module. A key that cannot be had is null, and a null key reads nothing
// and refuses every write.
#pragma once

#include "support/kit/handle.h"

#include <optional>
#include <string>

// Everything of the maker's lies below this key.
#define VQ_COMPANY_KEY L"Software\\Orva Soundworks"

// What all of the maker's applications share, under HKEY_LOCAL_MACHINE.
constexpr wchar_t kSharedInformationKey[] = VQ_COMPANY_KEY L"\\Shared Information";

UniqueKey OpenKey(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ);
UniqueKey CreateKey(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ | KEY_WRITE);

// The size in bytes of the value when it has that type. It has been read only when it fits the buffer.
std::optional<DWORD> ReadValue(HKEY key, const wchar_t* name, DWORD type, void* buffer, DWORD size);
std::optional<DWORD> ReadNumber(HKEY key, const wchar_t* name);

// S_OK or E_FAIL.
HRESULT WriteValue(HKEY key, const wchar_t* name, DWORD type, const void* data, DWORD size);
HRESULT WriteNumber(HKEY key, const wchar_t* name, DWORD number);
HRESULT WriteText(HKEY key, const wchar_t* name, const wchar_t* text);

// A folder from the shared information, with its "\"; empty when it is not set or too long for a path.
std::wstring ReadSharedFolder(const wchar_t* name);
