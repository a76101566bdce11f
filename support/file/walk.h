// The one folder walk, behind size, delete, copy, move and check. It lists a tree before anything is done to it, so
// what is done cannot disturb it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace file
{

enum class Kind
{
    File,
    Folder,
    FileLink,
    FolderLink,  // Never entered.
};

struct Entry
{
    std::wstring path;  // Relative to the folder that was listed.
    Kind kind;
    ULONGLONG size;

    bool IsFile() const { return kind == Kind::File || kind == Kind::FileLink; }
};

struct Listing
{
    std::vector<Entry> entries;  // A folder comes before what it holds, and each level before the next.
    bool complete = true;        // False when a folder that exists could not be listed.

    ULONGLONG TotalSize() const;
};

// The full, long form with a trailing "\"; empty for a path that is empty or too long. The folder need not exist.
std::wstring FullFolderPath(const wchar_t* folder);

// These take such a path. A missing folder has no entries.
Listing ListFolder(const std::wstring& folder, const wchar_t* pattern = L"*.*");
Listing ListTree(const std::wstring& folder);

// The path has no trailing "\".
bool IsFolderLink(const std::wstring& path);

// Deletes a file, a link or an empty folder, even a read-only one.
bool Remove(const std::wstring& path, Kind kind);

}  // namespace file
