// Reading a file of bounded size, and replacing one through a temporary file in the same folder.
#include "host/whole_file.h"

#include "host/failure.h"

#include <memory>

namespace host
{
namespace
{

// A larger song would not fit a 32-bit process.
constexpr LONGLONG kLargestFile = 64 << 20;

using File = std::unique_ptr<void, decltype(&CloseHandle)>;

// Has to follow the Win32 call directly, as another call could replace the last error.
void Check(bool succeeded)
{
    if (!succeeded)
        throw Failure{Problem::System, HRESULT_FROM_WIN32(GetLastError())};
}

File OpenExisting(const wchar_t* path, DWORD access)
{
    const HANDLE file = CreateFileW(path, access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // Tested before wrapping, because unique_ptr treats only null as empty and would close
    // INVALID_HANDLE_VALUE.
    Check(file != INVALID_HANDLE_VALUE);
    return {file, CloseHandle};
}

void WriteToDisk(const wchar_t* path, std::span<const BYTE> bytes)
{
    const File file = OpenExisting(path, GENERIC_WRITE);
    // Each pass drops what was written, so a partial write continues where it ended. A write of 0
    // bytes throws instead of looping forever.
    for (DWORD written = 0; !bytes.empty(); bytes = bytes.subspan(written))
        Check(WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) && written != 0);
    Check(FlushFileBuffers(file.get()));
}

}  // namespace

Bytes ReadWholeFile(const std::filesystem::path& path)
{
    const File file = OpenExisting(path.c_str(), GENERIC_READ);
    LARGE_INTEGER size{};
    Check(GetFileSizeEx(file.get(), &size));
    // Comes before the allocation, and also guarantees that LowPart holds the whole size.
    if (size.QuadPart > kLargestFile)
        throw Failure{Problem::TooLarge};
    Bytes bytes(size.LowPart);
    DWORD read = 0;
    Check(ReadFile(file.get(), bytes.data(), bytes.size(), &read, nullptr));
    // Drops the tail if fewer bytes arrived than the size promised.
    bytes.resize(read);
    return bytes;
}

void ReplaceWholeFile(const std::filesystem::path& path, std::span<const BYTE> bytes)
{
    wchar_t temporary[MAX_PATH];
    // The 0 makes Windows pick a unique name and create the file, which is why WriteToDisk can
    // open an existing one.
    Check(GetTempFileNameW(path.has_parent_path() ? path.parent_path().c_str() : L".", L"mid", 0, temporary));
    try
    {
        // Flushes and closes the file before the rename; the handle does not share delete access,
        // so an open one would block it.
        WriteToDisk(temporary, bytes);
        Check(MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    }
    catch (const Failure&)
    {
        DeleteFileW(temporary);
        throw;
    }
}

}  // namespace host
