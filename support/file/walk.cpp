// Listing a folder or a tree with each entry's kind, the full form of a folder's path, and removing one entry.
#include "support/file/walk.h"

#include "support/kit/handle.h"
#include "support/path/path_text.h"

namespace file
{
namespace
{

Kind KindOf(const WIN32_FIND_DATAW& found)
{
    // What is compressed or kept in a cloud is a reparse point too, but no link. One without a tag might be.
    const DWORD tag = found.dwReserved0;
    const bool isLink =
        found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT && (!tag || IsReparseTagNameSurrogate(tag));
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return isLink ? Kind::FolderLink : Kind::Folder;
    return isLink ? Kind::FileLink : Kind::File;
}

void AddEntries(Listing& listing, const std::wstring& root, const std::wstring& relative, const wchar_t* pattern)
{
    WIN32_FIND_DATAW found{};
    const UniqueFind search(NullIfInvalid(FindFirstFileW((root + relative + pattern).c_str(), &found)));
    if (!search)
    {
        // A sub-folder has just been seen, so when it is "not found" its path is too long to be listed.
        const DWORD error = GetLastError();
        listing.complete &= error == ERROR_FILE_NOT_FOUND || (error == ERROR_PATH_NOT_FOUND && relative.empty());
        return;
    }

    do
    {
        const std::wstring_view name = found.cFileName;
        const ULONGLONG size = ULARGE_INTEGER{{found.nFileSizeLow, found.nFileSizeHigh}}.QuadPart;
        if (name != L"." && name != L"..")
            listing.entries.push_back({relative + found.cFileName, KindOf(found), size});
    } while (FindNextFileW(search.Get(), &found));
    listing.complete &= GetLastError() == ERROR_NO_MORE_FILES;
}

// The system lengthens only paths that exist, so this asks about the part that does.
std::wstring LongForm(const std::wstring& folder)
{
    for (size_t end = folder.size(); end > RootPart(folder).size(); end = folder.rfind(L'\\', end - 2) + 1)
    {
        wchar_t known[MAX_PATH];
        const DWORD length = GetLongPathNameW(folder.substr(0, end).c_str(), known, MAX_PATH);
        if (length > 0)
            return length < MAX_PATH ? WithSlash(known) + folder.substr(end) : L"";
    }
    return folder;
}

}  // namespace

ULONGLONG Listing::TotalSize() const
{
    ULONGLONG total = 0;
    for (const Entry& entry : entries)
        total += entry.IsFile() ? entry.size : 0;
    return total;
}

std::wstring FullFolderPath(const wchar_t* folder)
{
    wchar_t full[MAX_PATH];
    const DWORD length = folder && *folder ? GetFullPathNameW(folder, MAX_PATH, full, nullptr) : 0;
    return length > 0 && length < MAX_PATH ? LongForm(WithSlash(full)) : L"";
}

Listing ListFolder(const std::wstring& folder, const wchar_t* pattern)
{
    Listing listing;
    AddEntries(listing, folder, L"", pattern);
    return listing;
}

Listing ListTree(const std::wstring& folder)
{
    Listing listing = ListFolder(folder);
    for (size_t i = 0; i < listing.entries.size(); ++i)
    {
        if (listing.entries[i].kind == Kind::Folder)
            AddEntries(listing, folder, listing.entries[i].path + L'\\', L"*.*");
    }
    return listing;
}

bool IsFolderLink(const std::wstring& path)
{
    WIN32_FIND_DATAW found{};
    return IsExistingFolder(path.c_str()) && UniqueFind(NullIfInvalid(FindFirstFileW(path.c_str(), &found))) &&
           KindOf(found) == Kind::FolderLink;
}

bool Remove(const std::wstring& path, Kind kind)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    return kind == Kind::File || kind == Kind::FileLink ? DeleteFileW(path.c_str()) : RemoveDirectoryW(path.c_str());
}

}  // namespace file
