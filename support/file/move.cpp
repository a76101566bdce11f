// Moving a folder tree by renaming, or by copying and then deleting only what arrived, and checking a move beforehand.
#include "support/file/move.h"

#include "support/file/folder.h"
#include "support/file/volume.h"
#include "support/file/walk.h"
#include "support/kit/codes.h"
#include "support/kit/handle.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/path/path_text.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

using namespace file;

namespace
{

// What a file or folder is, whichever drive letter, share or link leads to it: its volume and its number there.
using Identity = std::pair<DWORD, ULONGLONG>;

// One state of a file: which file it is (its number is 0 where the file system does not number its files), its length
// and when it was last written.
struct Stamp
{
    Identity identity;
    ULONGLONG size;
    ULONGLONG written;

    auto operator<=>(const Stamp&) const = default;
};

// None for what is missing. Asking takes no access, so a file that another program holds can be asked about too.
std::optional<Stamp> StampOf(const std::wstring& path)
{
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const UniqueHandle file(NullIfInvalid(
        CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file || !GetFileInformationByHandle(file.Get(), &info))
        return std::nullopt;
    const auto join = [](DWORD high, DWORD low) { return ULARGE_INTEGER{{low, high}}.QuadPart; };
    return Stamp{{info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow)},
                 join(info.nFileSizeHigh, info.nFileSizeLow),
                 join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)};
}

// None for what is missing, and on a file system that does not number its files.
std::optional<Identity> IdentityOf(const std::wstring& path)
{
    const auto stamp = StampOf(path);
    return stamp && stamp->identity.second ? std::optional(stamp->identity) : std::nullopt;
}

// The folder itself or else the nearest one above it that exists, at most the root.
std::wstring ExistingPart(std::wstring folder)
{
    while (folder.size() > RootPart(folder).size() && !IsExistingFolder(folder.c_str()))
        folder.resize(folder.rfind(L'\\', folder.size() - 2) + 1);
    return folder;
}

// One move. Nothing of the source is overwritten, nor any file that the move brought, and nothing is deleted from the
// source but what is known to have arrived.
class FolderMove
{
public:
    FolderMove(const std::wstring& source, const std::wstring& destination)
        : m_source(source), m_destination(destination), m_tree(ListTree(source))
    {
        AddOwn(m_source);
        for (const Entry& entry : m_tree.entries)
        {
            if (entry.kind == Kind::File || entry.kind == Kind::Folder)
                AddOwn(m_source + entry.path);
        }
    }

    // Whether a path leads into the source, by its name or by another.
    bool IsInSource(const std::wstring& path) const
    {
        const auto identity = IdentityOf(path);
        return PathStartsWith(path, m_source) || (identity && m_own.contains(*identity));
    }

    bool HasRoom() const
    {
        constexpr DWORD kMegabyte = 1 << 20;
        constexpr double kReserve = 1.05;
        const ULONGLONG needed = m_tree.TotalSize() / kMegabyte + 1;
        return needed * kReserve <= VqGetDiskFreeSpace(m_destination.c_str(), kMegabyte);
    }

    // A folder of the destination may lie on another volume under the same drive letter, where a file is copied and
    // then deleted, and comes with a number of its own.
    HRESULT Rename(DWORD& fileCount)
    {
        // When the destination lies above the source, a file's new place can be inside the source. The upper levels
        // go first, so that place is free by then, unless its file could not be moved and must not be replaced.
        bool succeeded = m_tree.complete;
        for (const Entry& entry : m_tree.entries)
        {
            const std::wstring target = m_destination + entry.path;
            const bool replace = entry.IsFile() && !IsInSource(target) && !WasBrought(target);
            const DWORD flags = MOVEFILE_COPY_ALLOWED | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
            const bool moved = entry.kind == Kind::Folder
                                   ? VqCreateDirectory(target.c_str(), nullptr)
                                   : MoveFileExW((m_source + entry.path).c_str(), target.c_str(), flags);
            if (const auto arrived = moved && entry.IsFile() ? StampOf(target) : std::nullopt)
                m_brought.insert(*arrived);
            fileCount += moved && entry.IsFile();
            succeeded &= moved;
        }
        RemoveEmptiedFolders();
        return succeeded ? S_OK : VQ_E_CANNOT_WRITE;
    }

    HRESULT CopyThenDelete(DWORD& fileCount, VQMOVEFOLDERPROGRESS progress, LPARAM cookie)
    {
        if (progress)
            RETURN_IF_FAILED(progress(cookie, 0.0, nullptr));
        RETURN_IF_FAILED(Copy(progress, cookie));
        // A copy that went or changed since, as the caller may have done while told of progress, leaves the source
        // whole.
        if (!std::ranges::all_of(m_arrivals, [&](const Arrival& arrival) { return IsThere(arrival); }))
            return VQ_E_CANNOT_WRITE;

        // Every copy stays, whatever is deleted now; a file counts once it has left the source.
        for (const Arrival& arrival : m_arrivals)
            fileCount += IsThere(arrival) && Remove(m_source + arrival.entry->path, Kind::File);
        RemoveEmptiedFolders();
        // A file held open, or the folder itself, keeps the source there, and the caller must not believe it gone.
        return IsExistingFolder(m_source.c_str()) ? VQ_E_FOLDER_IN_USE : S_OK;
    }

private:
    void AddOwn(const std::wstring& path)
    {
        if (const auto identity = IdentityOf(path))
            m_own.insert(*identity);
    }

    // A file copied, as it was then and as its copy was made.
    struct Arrival
    {
        const Entry* entry;
        Stamp source;
        Stamp copy;
    };

    // A file of the same name is replaced, but not one of the source's own, nor one that this move brought: where the
    // destination does not tell case apart, "a.txt" and "A.txt" of the source are one name there.
    bool CopyOne(const Entry& entry)
    {
        const std::wstring from = m_source + entry.path;
        const std::wstring to = m_destination + entry.path;
        const auto source = StampOf(from);
        if (!source || WasBrought(to) || !CopyFileW(from.c_str(), to.c_str(), IsInSource(to)))
            return false;
        const auto copy = StampOf(to);
        if (!copy || copy->size != source->size)
            return false;
        m_brought.insert(*copy);
        m_arrivals.push_back({&entry, *source, *copy});
        return true;
    }

    bool WasBrought(const std::wstring& path) const
    {
        const auto there = StampOf(path);
        return there && m_brought.contains(*there);
    }

    // Whether the file and its copy are still as they were when it was copied.
    bool IsThere(const Arrival& arrival) const
    {
        return StampOf(m_source + arrival.entry->path) == arrival.source &&
               StampOf(m_destination + arrival.entry->path) == arrival.copy;
    }

    // A link cannot be copied without following it, so it fails the move.
    HRESULT Copy(VQMOVEFOLDERPROGRESS progress, LPARAM cookie)
    {
        const double total = std::max<ULONGLONG>(m_tree.TotalSize(), 1);
        ULONGLONG copied = 0;
        bool succeeded = m_tree.complete;
        for (const Entry& entry : m_tree.entries)
        {
            const std::wstring from = m_source + entry.path;
            if (entry.kind == Kind::Folder)
                succeeded &= VqCreateDirectory((m_destination + entry.path).c_str(), nullptr) != FALSE;
            else if (entry.kind != Kind::File || !CopyOne(entry))
                succeeded = false;
            else if (copied += entry.size; progress && FAILED(progress(cookie, copied * 100.0 / total, from.c_str())))
                return VQ_E_CANCELLED;
        }
        return succeeded ? S_OK : VQ_E_CANNOT_WRITE;
    }

    // The system refuses to remove a folder that still holds anything.
    void RemoveEmptiedFolders() const
    {
        for (auto entry = m_tree.entries.rbegin(); entry != m_tree.entries.rend(); ++entry)
        {
            if (entry->kind == Kind::Folder && IsExistingFolder((m_destination + entry->path).c_str()))
                Remove(m_source + entry->path, Kind::Folder);
        }
        // A source that is itself a link would be removed whatever it holds.
        if (VqIsDirectoryEmpty(m_source.c_str()))
            Remove(m_source, Kind::Folder);
    }

    std::wstring m_source;
    std::wstring m_destination;
    Listing m_tree;
    std::set<Identity> m_own;
    std::vector<Arrival> m_arrivals;
    std::set<Stamp> m_brought;
};

bool HasRoot(const wchar_t* folder)
{
    const std::wstring_view path = TextView(folder);
    return path.find(L'\\') != path.npos && !RootPart(WithSlash(path)).empty();
}

}  // namespace

HRESULT WINAPI VqMoveFolder(const wchar_t* destination, const wchar_t* source, DWORD* fileCount,
                            VQMOVEFOLDERPROGRESS progress, LPARAM cookie)
try
{
    DWORD unwanted;
    DWORD& count = fileCount ? *fileCount : unwanted;
    count = 0;

    const std::wstring from = FullFolderPath(source);
    const std::wstring to = FullFolderPath(destination);
    if (from.empty() || to.empty())
        return E_FAIL;
    if (PathStartsWith(to, from))
        return to.size() == from.size() ? S_OK : VQ_E_DESTINATION_INSIDE_SOURCE;
    if (!HasRoot(source) || !HasRoot(destination))
        return E_FAIL;
    if (!IsExistingFolder(from.c_str()))
        return VQ_E_CANNOT_WRITE;

    FolderMove move(from, to);
    if (move.IsInSource(ExistingPart(to)))
        return VQ_E_DESTINATION_INSIDE_SOURCE;
    if (!VqCreateDirectory(to.c_str(), nullptr))
        return VQ_E_CANNOT_CREATE;

    const bool acrossVolumes = !IsSamePath(RootPart(from), RootPart(to));
    if (acrossVolumes && !move.HasRoom())
        return VQ_E_DISK_FULL;
    if (!VqIsDirectoryWritable(to.c_str()))
        return VQ_E_CANNOT_WRITE;
    return acrossVolumes ? move.CopyThenDelete(count, progress, cookie) : move.Rename(count);
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqCanMoveFolder(const wchar_t* source)
try
{
    const std::wstring root = FullFolderPath(source);
    if (!IsExistingFolder(root.c_str()))
        return VQ_E_NOT_FOUND;

    const auto isFree = [&](const Entry& entry) {
        return entry.kind != Kind::File ||
               UniqueHandle(NullIfInvalid(CreateFileW((root + entry.path).c_str(), GENERIC_READ, FILE_SHARE_DELETE,
                                                      nullptr, OPEN_EXISTING, 0, nullptr)));
    };
    const Listing tree = ListTree(root);
    return tree.complete && std::ranges::all_of(tree.entries, isFree) ? S_OK : VQ_E_FOLDER_IN_USE;
}
CATCH_RETURN_HRESULT()
