// Records what the DLL asks the shell to open, and opens nothing.
#pragma once

#include "tests/kit/import_hook.h"
#include "tests/kit/test.h"

#include <vector>

// Puts Execute in the place of ShellExecuteW while an instance lives, checks the arguments of each
// call and keeps the file in a static list, which the next instance empties.
class ShellRecorder
{
public:
    // ShellExecuteW reports success by a value above 32.
    static constexpr INT_PTR kResult = 42;
    static inline std::vector<std::wstring> opened;

    ShellRecorder() { opened.clear(); }

private:
    static HINSTANCE WINAPI Execute(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                                    const wchar_t*, int)
    {
        CHECK(owner == GetDesktopWindow());
        CHECK(verb == L"open"sv);
        CHECK(!parameters);
        opened.push_back(file);
        return reinterpret_cast<HINSTANCE>(kResult);
    }

    ImportHook m_hook{"ShellExecuteW", Execute};
};
