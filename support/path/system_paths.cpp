// The path functions that ask the system.
#include "support/kit/text.h"
#include "support/path/path.h"
#include "support/path/path_text.h"

namespace
{

bool Fits(DWORD length, DWORD size)
{
    return length > 0 && length < size;
}

// Lengthens, in place, what a system function has returned with that length.
DWORD MakeLong(DWORD length, wchar_t* buffer, DWORD size)
{
    return Fits(length, size) ? VqGetLongPathName(buffer, buffer, size) : length;
}

}  // namespace

bool IsExistingFolder(const wchar_t* path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsExistingFile(const wchar_t* path)
{
    // The answer for a missing file has every bit set.
    return !(GetFileAttributesW(path) & FILE_ATTRIBUTE_DIRECTORY);
}

DWORD WINAPI VqGetLongPathName(const wchar_t* path, wchar_t* buffer, DWORD size)
{
    const DWORD length = GetLongPathNameW(path, buffer, size);
    if (Fits(length, size))
        return length;

    // A file that does not exist yet has no other form than the one given.
    const std::wstring_view given = TextView(path);
    if (buffer != path)
        CopyText(TextSpan(buffer, size), given);
    if (length > 0 || given.empty())
        return length;
    return given.size() < size ? given.size() : given.size() + 1;
}

DWORD WINAPI VqGetFullPathName(const wchar_t* fileName, DWORD size, wchar_t* buffer, wchar_t** filePart)
{
    const DWORD length = MakeLong(GetFullPathNameW(fileName, size, buffer, nullptr), buffer, size);
    if (filePart && Fits(length, size))
        *filePart = VqGetFileNamePtrW(buffer);
    return length;
}

DWORD WINAPI VqGetTempPath(DWORD size, wchar_t* buffer)
{
    return MakeLong(GetTempPathW(size, buffer), buffer, size);
}

DWORD WINAPI VqGetModuleFileName(HMODULE module, wchar_t* buffer, DWORD size)
{
    wchar_t path[MAX_PATH];
    return Fits(GetModuleFileNameW(module, path, MAX_PATH), MAX_PATH) ? VqGetLongPathName(path, buffer, size) : 0;
}

DWORD WINAPI VqGetModulePath(HMODULE module, wchar_t* buffer, DWORD size)
{
    CopyText(TextSpan(buffer, size), L"");
    wchar_t path[MAX_PATH];
    if (!Fits(VqGetModuleFileName(module, path, MAX_PATH), MAX_PATH))
        return 0;
    const DWORD length = VqGetPathNameFromFilePath(path, buffer, size);
    return length < size ? length : length + 1;
}

BOOL WINAPI VqQualifyPath(const wchar_t* fileName, wchar_t* buffer, DWORD size)
{
    return Fits(VqGetFullPathName(fileName, size, buffer, nullptr), size);
}
