// Settings: names, binary data, texts, and reads and writes without a key.
#include "support/kit/codes.h"
#include "support/language/language.h"
#include "support/settings/language_setting.h"
#include "support/settings/placement.h"
#include "support/settings/settings.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/registry.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

namespace
{

constexpr DWORD kVersion = 0x060A1234;
const std::wstring kKey = L"Software\\Orva Soundworks\\App\\6.10\\Metrics";

struct Settings
{
    Settings() { REQUIRE(VqMetric_Open(&metric, L"App", kVersion, nullptr) == S_OK); }
    ~Settings() { VqMetric_CloseAndDeleteKey(metric); }

    HVQMETRIC metric = nullptr;
};

}  // namespace

TEST_CASE_FIXTURE(Settings, "a setting is named by its number and its type")
{
    CHECK(VqSetMetric(metric, -12, 50) == S_OK);
    CHECK(VqSetMetricString(metric, 12, L"text") == S_OK);
    CHECK(VqSetMetricBinary(metric, 12, "abc", 3) == S_OK);
    CHECK(VqSetMetricMultiString(metric, 12, L"a\0b\0", 5) == S_OK);
    CHECK(StoredNumber(HKEY_CURRENT_USER, kKey, L"12") == 50);
    CHECK(StoredText(HKEY_CURRENT_USER, kKey, L"S12") == L"text");

    CHECK(VqGetMetric(metric, 12) == 50);
    CHECK(VqGetMetric(metric, -12) == 50);
    CHECK(VqGetMetricEx(metric, 12, 0, 0, 0) == 50);
    CHECK(VqGetMetricEx(metric, 12, 1, 10, 0) == 10);
    CHECK(VqGetMetricEx(metric, 13, 1, 10, 0) == 1);
    CHECK(VqGetMetricBool(metric, 12, FALSE) == TRUE);
    CHECK(VqGetMetricBool(metric, 13, 7) == TRUE);
    CHECK(VqGetMetricUsingName(metric, L"B12", -3) == -3);
    wchar_t texts[8];
    CHECK(VqGetMetricMultiStringEx(metric, 12, texts, 8, nullptr, FALSE) == 4);
    CHECK(std::wstring_view(texts, 8) == L"a\0b\0\0\0\0\0"sv);

    for (const auto& [type, name] : {std::pair{REG_BINARY, L"B12"}, {REG_MULTI_SZ, L"Z12"}})
    {
        CHECK(VqDoesMetricExist(metric, 12, type) == S_OK);
        CHECK(VqDeleteMetricUsingName(metric, name, type) == S_OK);
        CHECK(VqDoesMetricExist(metric, 12, type) == S_FALSE);
        CHECK(VqDeleteMetric(metric, 12, type) == E_FAIL);
    }
    CHECK(VqDeleteMetric(metric, 12, REG_DWORD) == S_OK);
}

TEST_CASE_FIXTURE(Settings, "binary data is read whole or not at all")
{
    VqSetMetricBinary(metric, 1, "abc", 3);
    StoreText(HKEY_CURRENT_USER, kKey, L"B2", L"x");
    const std::tuple<int, DWORD, HRESULT, DWORD, std::string_view> cases[] = {
        {1, 4, S_OK, 3, "abc\0"sv},
        {1, 2, VQ_E_BUFFER_TOO_SMALL, 3, "\0\0"sv},
        {2, 4, S_FALSE, 0, "\0\0\0\0"sv},
        {3, 1, S_FALSE, 0, "\0"sv},
    };
    for (const auto& [id, size, result, needed, bytes] : cases)
    {
        std::string buffer(size, '?');
        DWORD stored = 99;
        CHECK(VqGetMetricBinaryEx(metric, id, buffer.data(), size, &stored) == result);
        CHECK(stored == needed);
        CHECK(buffer == bytes);
        CHECK(VqGetMetricBinary(metric, id, buffer.data(), size) == (result == S_OK ? needed : 0));
    }
}

TEST_CASE_FIXTURE(Settings, "a text comes back terminated however it was stored")
{
    const struct
    {
        std::wstring_view stored;
        DWORD bytes;
        BOOL keepEmpty;
        std::wstring_view read;
    } cases[] = {
        {L"abc", 8, FALSE, L"abc"}, {L"abcd", 10, TRUE, L"def"},   {L"", 2, FALSE, L"def"},     {L"", 2, TRUE, L""},
        {L"abXX", 4, FALSE, L"ab"}, {L"abcdXX", 8, FALSE, L"abc"}, {L"abcXX", 5, FALSE, L"ab"},
    };
    GuardedBuffer<wchar_t> text(4);
    for (const auto& c : cases)
    {
        CAPTURE(c.stored);
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey.c_str(), L"S1", REG_SZ, c.stored.data(), c.bytes);
        CHECK(VqGetMetricStringEx(metric, 1, text.data(), 4, L"default", c.keepEmpty) == std::ssize(c.read));
        CHECK(text.data() == c.read);
    }

    VqSetMetricMultiString(metric, 1, L"a\0bcXX", 4);
    VqGetMetricMultiStringEx(metric, 1, text.data(), 4, nullptr, FALSE);
    CHECK(std::wstring_view(text.data(), 4) == L"a\0\0\0"sv);
}

TEST_CASE("without a key, reads give their defaults and writes fail")
{
    for (const HVQMETRIC none : {VQMETRIC_DEFAULT, HVQMETRIC{}})
    {
        wchar_t text[8];
        DWORD size;
        CHECK(VqGetMetricEx(none, 1, 0, 0, 7) == 7);
        CHECK(VqGetMetricStringEx(none, 1, text, 8, L"def", TRUE) == 3);
        CHECK(VqGetMetricBinaryEx(none, 1, text, sizeof text, &size) == VQ_E_NOT_FOUND);
        CHECK(VqSetMetric(none, 1, 1) == E_FAIL);
        CHECK(VqSetMetricString(none, 1, L"") == E_FAIL);
        CHECK(VqDeleteMetric(none, 1, REG_SZ) == S_FALSE);
        CHECK(VqMetric_CloseAndDeleteKey(none) == E_FAIL);
        CHECK(VqMetric_Close(none) == S_OK);
    }
}

TEST_CASE("keys are opened and deleted by name and version, and never by a path cut short")
{
    HVQMETRIC metric;
    REQUIRE(VqMetric_OpenSubKey(&metric, kKey.c_str(), L"Sub") == S_OK);
    VqMetric_Close(metric);
    CHECK(KeyExists(HKEY_CURRENT_USER, kKey + L"\\Sub"));
    CHECK(VqMetric_OpenSubKey(&metric, L"Software\\Orva Soundworks\\App", L"Sub") == E_FAIL);
    REQUIRE(VqMetric_OpenSubKey(&metric, L"Software\\Orva Soundworks\\App\\6.0\\Metrics", L"Sub") == S_OK);
    VqSetMetric(metric, 1, 60);
    VqMetric_Close(metric);
    REQUIRE(VqMetric_Open(&metric, L"App", 0x06000000, L"Sub") == S_OK);
    CHECK(VqGetMetric(metric, 1) == 60);
    CHECK(VqMetric_CloseAndDeleteKey(metric) == S_OK);
    CHECK(KeyExists(HKEY_CURRENT_USER, L"Software\\Orva Soundworks\\App\\6.0\\Metrics"));
    CHECK_FALSE(KeyExists(HKEY_CURRENT_USER, L"Software\\Orva Soundworks\\App\\6.0\\Metrics\\Sub"));
    VqMetric_DeleteAll(L"App", 0x06000000);

    const std::wstring longest(MAX_PATH - kKey.size() - 2, L'k');
    REQUIRE(VqMetric_Open(&metric, L"App", kVersion, longest.c_str()) == S_OK);
    VqMetric_Close(metric);
    CHECK(VqMetric_Open(&metric, L"App", kVersion, (longest + L"k").c_str()) == E_INVALIDARG);
    CHECK(VqMetric_DeleteKey(L"App", kVersion, (longest + L"k").c_str()) == E_INVALIDARG);
    CHECK(VqMetric_DeleteKey(L"App", kVersion, L"Sub") == S_OK);
    CHECK_FALSE(KeyExists(HKEY_CURRENT_USER, kKey + L"\\Sub"));
    CHECK(KeyExists(HKEY_CURRENT_USER, kKey + L'\\' + longest));

    StoreText(HKEY_LOCAL_MACHINE, kKey, L"S1", L"");
    CHECK(VqMetric_DeleteAll(L"App", kVersion) == S_OK);
    CHECK_FALSE(KeyExists(HKEY_CURRENT_USER, kKey));
    CHECK_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kKey));

    const std::wstring service = L"SYSTEM\\CurrentControlSet\\Services\\Svc\\6.10\\Metrics";
    REQUIRE(VqMetric_OpenService(&metric, L"Svc", kVersion, nullptr) == S_OK);
    VqSetMetric(metric, 1, 5);
    CHECK(KeyExists(HKEY_LOCAL_MACHINE, service));
    VqMetric_DeleteAllService(L"Svc", kVersion);
    CHECK_FALSE(KeyExists(HKEY_LOCAL_MACHINE, service));
    CHECK(StoredNumber(HKEY_CURRENT_USER, service, L"1") == 5);
    CHECK(VqMetric_CloseAndDeleteKey(metric) == S_OK);
    CHECK_FALSE(KeyExists(HKEY_CURRENT_USER, service));
}

TEST_CASE_FIXTURE(Settings, "a window comes back where it was, but never minimised or out of reach")
{
    const TestWindow window;
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const RECT first = WindowRect(window);
    CHECK(VqWindowPlacement(window, metric, 1, VQPLACEMENT_RESTORE) == S_FALSE);
    CHECK(WindowRect(window) == first);

    CHECK(VqWindowPlacement(window, metric, 1, VQPLACEMENT_SAVE) == S_OK);
    CHECK(VqWindowPlacement(window, metric, 2, VQPLACEMENT_RESTORE_OR_DEFAULT) == S_FALSE);
    CHECK(WindowRect(window) == Inflated(area, -Width(area) / 16, -Height(area) / 16));
    CHECK(VqWindowPlacement(window, metric, 1, VQPLACEMENT_RESTORE) == S_OK);
    CHECK(WindowRect(window) == first);

    WINDOWPLACEMENT lost{sizeof lost, 0, SW_SHOWMINIMIZED, {-1, -1}, {-1, -1}, {9000, 100, 9300, 300}};
    VqSetMetricBinary(metric, 1, &lost, sizeof lost);
    CHECK(VqWindowPlacement(window, metric, 1, VQPLACEMENT_RESTORE_OR_DEFAULT) == S_OK);
    CHECK(WindowRect(window) == RECT{area.right - 300, 100, area.right, 300});

    lost.ptMaxPosition.y = 0;
    VqSetMetricBinary(metric, 1, &lost, sizeof lost);
    CHECK(VqLoadWindowPlacement(metric, 1, VQPLACEMENT_RESTORE_OR_DEFAULT, &lost) == S_FALSE);
    CHECK(VqWindowPlacement(window, metric, 1, VQPLACEMENTACTION(3)) == E_FAIL);
}

TEST_CASE("an application's language is kept in the registry by version")
{
    LANGID language = 0;
    CHECK(VqLang_SaveUserLCIDMetric(L"Tester", 0x0203FFFF, LCID_JAPANESE));
    CHECK(!VqLang_LoadUserLCIDMetric(L"Tester", 0x02040000, &language));
    CHECK(VqLang_LoadUserLCIDMetric(L"Tester", 0x02030000, &language));
    CHECK(language == LCID_JAPANESE);
    CHECK(RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"Software\\Orva Soundworks\\Tester\\2.3\\Lang") == ERROR_SUCCESS);
    CHECK(!VqLang_SaveUserLCIDMetric(std::wstring(240, L'x').c_str(), 0, LCID_GERMAN));
}
