// Writing to the console of the parent, or in UTF-8 when standard error is a file or a pipe.
#include "host/app/standard_error.h"

#include <windows.h>

namespace host
{

void PrintError(std::wstring line)
{
    line += L'\n';
    if (!GetStdHandle(STD_ERROR_HANDLE))
        AttachConsole(ATTACH_PARENT_PROCESS);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (WriteConsoleW(error, line.data(), line.size(), &written, nullptr))
        return;
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, line.data(), line.size(), nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), line.size(), utf8.data(), utf8.size(), nullptr, nullptr);
    WriteFile(error, utf8.data(), utf8.size(), &written, nullptr);
}

}  // namespace host
