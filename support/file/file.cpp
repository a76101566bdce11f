// A file's existence, size and times by its path, the current date and time, and temporary files with numbered names.
#include "support/file/file.h"

#include "support/error/error.h"
#include "support/kit/handle.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/locale/format.h"

#include <string>

namespace
{

// Existence, size and write time are all asked through a handle opened for reading, which is
// closed again before the call returns. New files come from trying the numbers upwards until the
// system creates a file that was not there. The file is left on disk, empty and closed, and its
// path goes into the caller's buffer.
UniqueHandle OpenForReading(const wchar_t* path)
{
    return UniqueHandle(NullIfInvalid(
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr)));
}

enum class Clock
{
    Local,
    Universal,
};

DWORD DosWriteTime(const wchar_t* path, Clock clock)
{
    FILETIME universal;
    // A missing file and one that cannot be opened both give 0.
    if (const UniqueHandle file = OpenForReading(path); !file || !GetFileTime(file.Get(), nullptr, nullptr, &universal))
        return 0;
    FILETIME written = universal;
    if (clock == Clock::Local)
        FileTimeToLocalFileTime(&universal, &written);

    WORD date = 0;
    WORD time = 0;
    // DOS times count in steps of two seconds from 1980. 5 March 2024, 14:30:10 gives date 0x5865
    // and time 0x73C5, so 0x73C55865. With the time on top, two results can be tested for equality
    // but not for which is later.
    return FileTimeToDosDateTime(&written, &date, &time) ? MAKELONG(date, time) : 0;
}

HRESULT CreateNumberedFile(const std::wstring& stem, const wchar_t* numberFormat, std::wstring_view suffix,
                           std::span<wchar_t> buffer)
{
    constexpr int kLongestNumber = 40;
    std::wstring previous;
    for (int n = 1; n < INT_MAX; ++n)
    {
        wchar_t number[kLongestNumber + 1];
        FormatText(number, numberFormat, n);
        const std::wstring path = (stem + number).append(suffix);
        // The terminator needs a place too: a buffer of 260 takes a path of at most 259
        // characters.
        if (path.size() >= buffer.size())
            return E_INVALIDARG;
        // Without this check such a format would try the same taken name about two billion times.
        // The second round notices it.
        if (path == previous)  // The format does not print the number.
            break;

        // CREATE_NEW tests and creates in one step, so two programs cannot both get the same
        // number.
        if (UniqueHandle(NullIfInvalid(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr))))
        {
            CopyText(buffer, path);
            return S_OK;
        }
        // Only a taken name leads on to the next number; a missing folder, say, would fail for
        // each of them. Zero is handled apart, because its translation is S_OK and would report a
        // file that was not created.
        if (const DWORD error = GetLastError(); error != ERROR_FILE_EXISTS && error != ERROR_SHARING_VIOLATION)
            return error == ERROR_SUCCESS ? E_FAIL : VqErrorHandler_TranslateWin32Error(error);
        previous = path;
    }
    return VQ_E_FILE_EXISTS;
}

}  // namespace

BOOL WINAPI VqDoesFileExist(const wchar_t* path)
{
    const UniqueHandle file = OpenForReading(path);
    // A sharing violation proves that the file is there, though it could not be opened.
    return file || GetLastError() == ERROR_SHARING_VIOLATION;
}

HRESULT WINAPI VqGetFileSizeByName(const wchar_t* path, ULONGLONG* size)
{
    if (!size)
        return E_INVALIDARG;
    // Starts at zero, so a file that cannot be opened reports size 0 along with the error.
    LARGE_INTEGER found{};
    const UniqueHandle file = OpenForReading(path);
    const bool known = file && GetFileSizeEx(file.Get(), &found);
    *size = found.QuadPart;
    return known ? S_OK : VQ_E_CANNOT_OPEN;
}

DWORD WINAPI VqDosGetDateTime(const wchar_t* path)
{
    return DosWriteTime(path, Clock::Local);
}

DWORD WINAPI VqDosGetDateTimeUTC(const wchar_t* path)
{
    return DosWriteTime(path, Clock::Universal);
}

int WINAPI VqGetDateTime(VQDATETIME* now)
{
    SYSTEMTIME time;
    GetLocalTime(&time);
    *now = {time.wYear,           LOBYTE(time.wDay),    LOBYTE(time.wMonth), LOBYTE(time.wMilliseconds / 10),
            LOBYTE(time.wSecond), LOBYTE(time.wMinute), LOBYTE(time.wHour)};
    return now->hundredths;
}

HRESULT WINAPI VqCreateTempFileAndNameEx(const wchar_t* folder, const wchar_t* prefix, const wchar_t* suffix,
                                         const wchar_t* numberFormat, wchar_t* buffer, int size)
try
{
    const std::span name = TextSpan(buffer, size);
    if (name.empty() || IsBadWritePtr(buffer, name.size_bytes()))
        return E_INVALIDARG;

    // The texts may lie in the buffer, so they are copied before it is emptied.
    const std::wstring stem = std::wstring(TextView(folder)).append(TextView(prefix));
    const std::wstring ending(TextView(suffix));
    *buffer = L'\0';
    // Checked after the buffer is emptied, so this failure leaves no old path in it.
    if (!folder && !prefix && !suffix)
        return E_INVALIDARG;
    return CreateNumberedFile(stem, numberFormat ? numberFormat : L"%d", ending, name);
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqCreateTempFileAndName(const wchar_t* folder, const wchar_t* suffix, wchar_t* buffer, int size)
{
    return VqCreateTempFileAndNameEx(folder, nullptr, suffix, nullptr, buffer, size);
}
