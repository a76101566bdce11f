#include "support/activation/activation.h"
#include "support/kit/handle.h"
#include "support/kit/scope.h"
#include "tests/kit/test.h"

#include <filesystem>

TEST_CASE("a system component is never taken from the current folder")
{
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    const ScopeExit restore([&] {
        DeleteFileW(L"planted.dll");
        SetCurrentDirectoryW(before.c_str());
    });

    const UniqueLibrary real(LoadSystemLibrary(L"version.dll"));
    wchar_t path[MAX_PATH];
    REQUIRE(real);
    GetModuleFileNameW(real.Get(), path, MAX_PATH);
    REQUIRE(CopyFileW(path, L"planted.dll", FALSE));
    CHECK(LoadSystemLibrary(L"planted.dll") == nullptr);
    CHECK(UniqueLibrary(LoadLibraryW(L"planted.dll")));
}
