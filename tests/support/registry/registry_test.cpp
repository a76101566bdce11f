// The registry: key trees, system settings, GUIDs as text, and servers entered and removed.
#include "support/registry/com_server.h"
#include "support/registry/registry.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/registry.h"
#include "tests/fixtures/test.h"

namespace
{

constexpr GUID kClassId = {0x989EF27A, 0x4796, 0x4FB9, {0x85, 0xCB, 0xA1, 0x51, 0xD8, 0x9A, 0x2B, 0xD8}};

}  // namespace

TEST_CASE("a key tree is counted and deleted, and nothing beside it")
{
    for (const wchar_t* key : {L"Trees\\One\\a\\deep\\er", L"Trees\\One\\longest", L"Trees\\OneMore"})
        StoreText(HKEY_CURRENT_USER, key, L"name", L"text");

    DWORD longest = 0;
    CHECK(VqRegGetSubKeyCount(HKEY_CURRENT_USER, L"Trees\\One", &longest) == 2);
    CHECK(longest == 8);
    CHECK(VqRegDeleteKey(HKEY_CURRENT_USER, L"Trees\\One"));
    CHECK_FALSE(KeyExists(HKEY_CURRENT_USER, L"Trees\\One"));
    CHECK(VqRegDeleteKey(HKEY_CURRENT_USER, L"Trees\\One"));
    CHECK(VqRegGetSubKeyCount(HKEY_CURRENT_USER, L"Trees\\One", &longest) == 0);
    CHECK(longest == 1);

    UniqueKey trees;
    RegOpenKeyW(HKEY_CURRENT_USER, L"Trees", trees.Put());
    CHECK_FALSE(VqRegDeleteKey(trees.Get(), L""));
    CHECK(KeyExists(HKEY_CURRENT_USER, L"Trees\\OneMore"));
}

TEST_CASE("the machine's and Explorer's settings")
{
    CHECK(VqIsPowerUser());
    CHECK_FALSE(
        KeyExists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\~VqTestLoginPrivilege"));

    CHECK(VqSetLocale(1) == S_OK);
    CHECK(StoredNumber(HKEY_LOCAL_MACHINE, kSharedKey, L"Locale") == 1);
    CHECK(VqGetLocale() == 0);

    constexpr wchar_t kExplorer[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
    StoreText(HKEY_CURRENT_USER, kExplorer, L"HideFileExt", L"0");
    CHECK(VqIsExplorerFileExtHidden());
    for (const DWORD hide : {1, 0})
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kExplorer, L"HideFileExt", REG_DWORD, &hide, sizeof hide);
        CHECK(VqIsExplorerFileExtHidden() == BOOL(hide));
    }
}

TEST_CASE("a GUID goes to text and back, inside its own sixteen bytes")
{
    wchar_t text[40];
    VqGuidToString(kClassId, text, 40);
    CHECK(text == L"989ef27a-4796-4fb9-85cb-a151d89a2bd8"sv);

    GuardedBuffer<GUID> guid(1);
    CHECK(VqGuidFromString(text, guid.data()) == S_OK);
    CHECK(VqGuidFromString(L"{00000000-0000-0000-0000-000000000000}", guid.data()) == E_FAIL);
    CHECK(VqGuidFromString(L"00000000-0000-0000-0000-0000000000", guid.data()) == E_FAIL);
    CHECK(IsEqualGUID(guid[0], kClassId));

    VqGuidToString(kClassId, text, 5);
    CHECK(text == L"989e"sv);
}

TEST_CASE("a server is entered under its class id and removed again")
{
    const std::wstring key = L"CLSID\\{989EF27A-4796-4FB9-85CB-A151D89A2BD8}";
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);

    CHECK(VqRegisterServer(GetModuleHandleW(nullptr), kClassId, L"A class", TRUE) == S_OK);
    CHECK(StoredText(HKEY_CLASSES_ROOT, key, nullptr) == L"A class");
    CHECK(StoredText(HKEY_CLASSES_ROOT, key + L"\\InProcServer32", nullptr) == program);
    CHECK(StoredText(HKEY_CLASSES_ROOT, key + L"\\InProcServer32", L"ThreadingModel") == L"Both");
    CHECK(VqRegisterServer(nullptr, kClassId, nullptr, FALSE) == S_OK);
    CHECK_FALSE(KeyExists(HKEY_CLASSES_ROOT, key));
}

TEST_CASE("only a module that says so is asked to register itself")
{
    wchar_t server[MAX_PATH];
    REQUIRE(SearchPathW(nullptr, L"tiny_server.dll", nullptr, MAX_PATH, server, nullptr));
    CHECK(VqSelfRegister_Register(server, FALSE) == 1001);
    CHECK(VqSelfRegister_Register(server, TRUE) == 1002);
    CHECK(GetModuleHandleW(L"tiny_server.dll") == nullptr);
    CHECK(VqSelfRegister_Register(L"kernel32.dll", FALSE) == E_NOTIMPL);

    const std::wstring plain = NewFolder() + L"plain.dll";
    WriteBytes(plain, "no module");
    CHECK(VqSelfRegister_IsSupported(plain.c_str()) == E_FAIL);
}
