// The activation context: no system component from the current folder.
#include "support/activation/activation.h"
#include "support/kit/handle.h"
#include "support/kit/scope.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/test.h"

TEST_CASE("a system component is never taken from the current folder")
{
    wchar_t before[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, before);
    REQUIRE(SetCurrentDirectoryW(NewFolder().c_str()));
    const ScopeExit restore([&] { SetCurrentDirectoryW(before); });

    const UniqueLibrary real(LoadSystemLibrary(L"version.dll"));
    wchar_t path[MAX_PATH];
    REQUIRE(real);
    GetModuleFileNameW(real.Get(), path, MAX_PATH);
    REQUIRE(CopyFileW(path, L"planted.dll", FALSE));
    CHECK(LoadSystemLibrary(L"planted.dll") == nullptr);
    CHECK(UniqueLibrary(LoadLibraryW(L"planted.dll")));
}
