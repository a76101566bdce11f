// Paths as views and strings, for use inside the module.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Up to and including the last ":" or "\".
constexpr std::wstring_view FolderPart(std::wstring_view path)
{
    return path.substr(0, path.find_last_of(L":\\") + 1);
}

// "C:\", "\\server\share\", or whatever else ends with the first "\"; empty when there is none.
constexpr std::wstring_view RootPart(std::wstring_view path)
{
    if (!path.starts_with(L"\\\\"))
        return path.substr(0, path.find(L'\\') + 1);
    const size_t serverEnd = path.find(L'\\', 2);
    return path.substr(0, serverEnd == path.npos ? 0 : path.find(L'\\', serverEnd + 1) + 1);
}

// An empty folder stays empty, rather than becoming the root of the current drive.
inline std::wstring WithSlash(std::wstring_view folder)
{
    return std::wstring(folder) + (folder.empty() || folder.ends_with(L'\\') ? L"" : L"\\");
}

// These ignore case, as the file system does.
bool IsSamePath(std::wstring_view a, std::wstring_view b);
bool PathStartsWith(std::wstring_view path, std::wstring_view start);

bool IsExistingFolder(const wchar_t* path);
bool IsExistingFile(const wchar_t* path);
