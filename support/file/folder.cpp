// Creating, measuring and emptying folders, deleting trees, the empty and writable checks, and unique subfolders.
#include "support/file/folder.h"

#include "support/file/file.h"
#include "support/file/walk.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/path/path_text.h"

using namespace file;

namespace
{

// Folders are handled through listings taken before anything in them is deleted, with entry paths
// relative to a root that ends in "\". Deletions carry on after a failure and combine the results,
// so FALSE can mean that part of the work was done. The writable check relies on the numbered
// files of file.h, while the search for a unique subfolder only proposes a name and creates
// nothing.
bool DeleteMatches(const std::wstring& folder, const wchar_t* pattern)
{
    const Listing matches = ListFolder(folder, pattern);
    // An incomplete listing makes the result false, but what it did find is still deleted.
    bool succeeded = matches.complete;
    for (const Entry& entry : matches.entries)
    {
        if (entry.IsFile())
            succeeded &= Remove(folder + entry.path, entry.kind);
    }
    return succeeded;
}

}  // namespace

BOOL WINAPI VqCreateDirectory(const wchar_t* path, SECURITY_ATTRIBUTES* security)
try
{
    constexpr size_t kShortestRoot = 3;
    const std::wstring_view whole = TextView(path);
    const std::wstring root(RootPart(whole));
    // The root must have at least three characters, as "C:\" has, which refuses relative paths.
    if (whole.size() >= MAX_PATH || root.size() < kShortestRoot || !IsExistingFolder(root.c_str()))
        return FALSE;

    // For "C:\a\b" with the root "C:\" this creates "C:\a" and then "C:\a\b". Levels made before a
    // failure stay.
    for (size_t start = root.size(); start < whole.size() && whole[start] != L'\\';)
    {
        const size_t end = std::min(whole.find(L'\\', start), whole.size());
        const std::wstring level(whole.substr(0, end));
        // Creating a level that exists fails, which is fine for a folder; a file of that name ends
        // the call.
        if (!CreateDirectoryW(level.c_str(), security) && !IsExistingFolder(level.c_str()))
            return FALSE;
        start = end + 1;
    }
    return TRUE;
}
CATCH_RETURN(FALSE)

HRESULT WINAPI VqGetDirectorySize(const wchar_t* folder, ULONGLONG* size)
try
{
    if (!size)
        return E_INVALIDARG;
    *size = 0;
    const std::wstring root = FullFolderPath(folder);
    if (root.empty())
        return E_INVALIDARG;
    *size = ListTree(root).TotalSize();
    return S_OK;
}
CATCH_RETURN_HRESULT()

BOOL WINAPI VqDeleteFiles(const wchar_t* folder, const wchar_t* pattern, BOOL recurse)
try
{
    // A pattern that reached into another folder would have the files of the same names deleted in this one.
    const std::wstring root = FullFolderPath(folder);
    const std::wstring_view names = TextView(pattern);
    if (root.empty() || names.empty() || names.find_first_of(L"\\/:") != names.npos)
        return FALSE;

    bool succeeded = DeleteMatches(root, pattern);
    // Without recursion the default Listing stands in, and the call can succeed only if that
    // counts as complete.
    const Listing tree = recurse ? ListTree(root) : Listing();
    for (const Entry& entry : tree.entries)
    {
        // The pattern is applied anew in each subfolder. Links to folders are of another kind and
        // are passed over.
        if (entry.kind == Kind::Folder)
            succeeded &= DeleteMatches(root + entry.path + L'\\', pattern);
    }
    return succeeded && tree.complete;
}
CATCH_RETURN(FALSE)

BOOL WINAPI VqDeleteDirectoryTree(const wchar_t* folder, BOOL removeFolder)
try
{
    const std::wstring root = FullFolderPath(folder);
    if (root.empty())
        return FALSE;
    // Without its "\" the path names a link itself and not the folder it leads to. Removing the
    // link leaves that folder's contents alone.
    const std::wstring rootItself = root.substr(0, root.size() - 1);
    if (removeFolder && IsFolderLink(rootItself))
        return Remove(rootItself, Kind::FolderLink);

    const Listing tree = ListTree(root);
    bool succeeded = tree.complete;
    // Backwards, so that contents go before their folder: "a\b.txt" must be deleted before "a" can
    // be removed.
    for (auto entry = tree.entries.rbegin(); entry != tree.entries.rend(); ++entry)
        succeeded &= Remove(root + entry->path, entry->kind);
    if (removeFolder)
        succeeded &= Remove(root, Kind::Folder);
    return succeeded;
}
CATCH_RETURN(FALSE)

BOOL WINAPI VqIsDirectoryEmpty(const wchar_t* folder)
try
{
    const std::wstring root = FullFolderPath(folder);
    return !root.empty() && ListFolder(root).entries.empty();
}
CATCH_RETURN(FALSE)

BOOL WINAPI VqIsDirectoryWritable(const wchar_t* folder)
try
{
    const std::wstring root = FullFolderPath(folder);
    wchar_t probe[MAX_PATH];
    // Creating a real file asks the system itself, whatever the reason for a refusal may be.
    if (!IsExistingFolder(root.c_str()) || FAILED(VqCreateTempFileAndName(root.c_str(), L".tmp", probe, MAX_PATH)))
        return FALSE;
    // The result is not looked at, so a folder where files can be created but not deleted counts
    // as writable.
    DeleteFileW(probe);
    return TRUE;
}
CATCH_RETURN(FALSE)

HRESULT WINAPI VqGetUniqueSubFolder(const wchar_t* parent, const wchar_t* name, wchar_t* buffer, int size)
try
{
    constexpr int kLastNumber = 65535;
    if (TextView(parent).empty() || !name || !buffer || size < MAX_PATH)
        return E_INVALIDARG;

    const std::wstring stem = WithSlash(parent) + name;
    *buffer = L'\0';
    for (int number = 0; number <= kLastNumber; ++number)
    {
        const std::wstring path = number > 0 ? stem + std::to_wstring(number) : stem;
        // Higher numbers never make the path shorter, so the search ends here. A path that passes
        // fits the buffer, which has at least MAX_PATH characters.
        if (path.size() >= MAX_PATH)
            break;
        if (!IsExistingFolder(path.c_str()))
        {
            CopyText(TextSpan(buffer, size), path);
            return S_OK;
        }
    }
    return E_FAIL;
}
CATCH_RETURN_HRESULT()
