// Files and folder trees for the tests, written, read and held open.
#include "tests/kit/files.h"

#include "tests/kit/test.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Writes and reads real files, with a tree held as a map from relative path to contents. The tree
// functions join and cut paths as plain strings, so the folder must end with a backslash. Failures
// to write end the test case, through REQUIRE or an exception from the filesystem library.
void WriteBytes(const std::wstring& path, std::string_view bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    // For "a\b\" the parent path is "a\b", so the step above has already made the folder and there
    // is no file to write.
    if (!path.ends_with(L'\\'))
        REQUIRE((std::ofstream(fs::path(path), std::ios::binary) << bytes).good());
}

std::string ReadBytes(const std::wstring& path)
{
    // A file that cannot be opened reads as an empty string, just as an empty file does.
    std::ifstream file(fs::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteTree(const std::wstring& folder, const FileTree& tree)
{
    for (const auto& [path, bytes] : tree)
        WriteBytes(folder + path, bytes);
}

FileTree ReadTree(const std::wstring& folder)
{
    FileTree tree;
    if (!PathExists(folder))
        return tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    {
        const fs::path& path = entry.path();
        // With the folder "C:\test1\", nine characters are cut, and "C:\test1\a\b.txt" becomes
        // "a\b.txt".
        const std::wstring relative = path.wstring().substr(folder.size());
        // A folder that holds something gets no entry of its own, since the paths below it imply
        // it.
        if (!fs::is_directory(path))
            tree[relative] = ReadBytes(path);
        else if (fs::is_empty(path))
            tree[relative + L'\\'];
    }
    return tree;
}

bool PathExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

UniqueHandle HoldFile(const std::wstring& path, DWORD sharing)
{
    UniqueHandle file(NullIfInvalid(
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING, 0, nullptr)));
    REQUIRE(file.Get());
    return file;
}

std::wstring NewFolder(wchar_t drive)
{
    for (int number = 1;; ++number)
    {
        const std::wstring folder = drive + L":\\test"s + std::to_wstring(number) + L'\\';
        if (CreateDirectoryW(folder.c_str(), nullptr))
            return folder;
        // A name already taken moves on to the next number. Any other error would repeat without
        // end, so it fails the case.
        REQUIRE(GetLastError() == ERROR_ALREADY_EXISTS);
    }
}
