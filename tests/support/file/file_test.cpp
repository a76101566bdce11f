// Files and folders: existence, size and time, new names, and trees measured and deleted.
#include "support/file/file.h"
#include "support/file/folder.h"
#include "support/file/shared_folders.h"
#include "support/file/volume.h"
#include "support/kit/codes.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/import_hook.h"
#include "tests/fixtures/registry.h"
#include "tests/fixtures/test.h"

#include <shlobj.h>

#include <regex>
#include <tuple>

namespace
{

struct Folder
{
    std::wstring folder = NewFolder();
    std::wstring bare = folder.substr(0, folder.size() - 1);
    wchar_t path[MAX_PATH]{};
};

}  // namespace

TEST_CASE_FIXTURE(Folder, "a file's existence, size and time")
{
    const std::wstring song = folder + L"song";
    WriteBytes(song, "12345");
    ULONGLONG size = 0;
    CHECK(VqGetFileSizeByName(song.c_str(), &size) == S_OK);
    CHECK(size == 5);
    CHECK_FALSE(VqDoesFileExist(bare.c_str()));
    CHECK_FALSE(VqDoesFileExist((song + L"2").c_str()));

    UniqueHandle held = HoldFile(song);
    CHECK(VqDoesFileExist(song.c_str()));
    CHECK(VqGetFileSizeByName(song.c_str(), &size) == VQ_E_CANNOT_OPEN);
    CHECK(size == 0);
    CHECK(VqDosGetDateTime(song.c_str()) == 0);

    const SYSTEMTIME noon{2006, 10, 0, 27, 12};
    FILETIME time;
    SystemTimeToFileTime(&noon, &time);
    SetFileTime(held.Get(), nullptr, nullptr, &time);
    held.Reset();
    CHECK(VqDosGetDateTimeUTC(song.c_str()) == 0x6000355B);

    FILETIME universal;
    LocalFileTimeToFileTime(&time, &universal);
    SetFileTime(HoldFile(song).Get(), nullptr, nullptr, &universal);
    CHECK(VqDosGetDateTime(song.c_str()) == 0x6000355B);
}

TEST_CASE("the packed local time lies between two readings of the clock")
{
    const auto clock = [] {
        SYSTEMTIME t;
        GetLocalTime(&t);
        return std::vector<int>{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds / 10};
    };
    alignas(VQDATETIME) BYTE b[8];
    const auto before = clock();
    const int hundredths = VqGetDateTime(reinterpret_cast<VQDATETIME*>(b));
    const std::vector<int> packed{b[0] | b[1] << 8, b[3], b[2], b[7], b[6], b[5], b[4]};
    CHECK((before <= packed && packed <= clock()));
    CHECK(hundredths == b[4]);
}

TEST_CASE_FIXTURE(Folder, "new files and folders take the first free number")
{
    for (const wchar_t* name : {L"log1", L"log2"})
    {
        CHECK(VqCreateTempFileAndNameEx(folder.c_str(), L"log", nullptr, nullptr, path, MAX_PATH) == S_OK);
        CHECK(path == folder + name);
    }
    CHECK(VqCreateTempFileAndNameEx(folder.c_str(), nullptr, L".%s", L"%03d", path, MAX_PATH) == S_OK);
    CHECK(VqIsDirectoryWritable(bare.c_str()));
    CHECK(ReadTree(folder) == FileTree{{L"log1", ""}, {L"log2", ""}, {L"001.%s", ""}});

    CHECK(VqCreateTempFileAndNameEx(folder.c_str(), L"log", nullptr, L"1", path, MAX_PATH) == VQ_E_FILE_EXISTS);
    CHECK(VqCreateTempFileAndName(folder.c_str(), L".x", path, folder.size() + 3) == E_INVALIDARG);
    CHECK(VqCreateTempFileAndName(nullptr, nullptr, path, MAX_PATH) == E_INVALIDARG);
    CHECK(VqCreateTempFileAndName(L"C:\\missing\\", nullptr, path, MAX_PATH) == VQ_E_NOT_FOUND);
    CHECK(path == L""sv);

    CHECK(VqCreateDirectory((folder + L"log\\a\\b\\\\ignored").c_str(), nullptr));
    CHECK(ReadTree(folder + L"log\\") == FileTree{{L"a\\b\\", ""}});
    CHECK(VqGetUniqueSubFolder(bare.c_str(), L"log", path, MAX_PATH) == S_OK);
    CHECK(path == folder + L"log1");
    CHECK(VqGetUniqueSubFolder(bare.c_str(), std::wstring(255, L'x').c_str(), path, MAX_PATH) == E_FAIL);
    for (const std::wstring& refused : {L"Q:\\a"s, L"\\a"s, folder + L"log1\\a", folder + std::wstring(255, L'x')})
        CHECK_FALSE(VqCreateDirectory(refused.c_str(), nullptr));
}

TEST_CASE_FIXTURE(Folder, "trees are measured and deleted, going on after a failure")
{
    WriteTree(folder, {{L"a.tmp", "1"}, {L"b", "22"}, {L"d.tmp\\c.tmp", "333"}, {L"d.tmp\\e\\f.tmp", "4444"}});
    SetFileAttributesW((folder + L"a.tmp").c_str(), FILE_ATTRIBUTE_READONLY);
    ULONGLONG size = 0;
    CHECK(VqGetDirectorySize(bare.c_str(), &size) == S_OK);
    CHECK(size == 10);

    CHECK_FALSE(VqDeleteFiles(bare.c_str(), L"..\\*", FALSE));
    CHECK(VqDeleteFiles(bare.c_str(), L"*.tmp", FALSE));
    CHECK(ReadTree(folder).size() == 3);
    {
        const UniqueHandle held = HoldFile(folder + L"d.tmp\\c.tmp", FILE_SHARE_READ);
        CHECK_FALSE(VqDeleteFiles(bare.c_str(), L"*.tmp", TRUE));
        CHECK(ReadTree(folder) == FileTree{{L"b", "22"}, {L"d.tmp\\c.tmp", "333"}, {L"d.tmp\\e\\", ""}});
        CHECK_FALSE(VqDeleteDirectoryTree(bare.c_str(), FALSE));
        CHECK(ReadTree(folder) == FileTree{{L"d.tmp\\c.tmp", "333"}});
    }
    CHECK_FALSE(VqIsDirectoryEmpty(bare.c_str()));
    CHECK(VqDeleteDirectoryTree(bare.c_str(), FALSE));
    CHECK(VqIsDirectoryEmpty(bare.c_str()));
    CHECK(VqDeleteDirectoryTree(folder.c_str(), TRUE));
    CHECK_FALSE(PathExists(bare));
    CHECK(VqIsDirectoryEmpty(bare.c_str()));
    CHECK_FALSE(VqIsDirectoryWritable(bare.c_str()));
}

TEST_CASE("an empty or overlong path is refused")
{
    // The current folder is on the scratch drive, in case that an empty path is taken for it or for its root.
    const std::wstring folder = NewFolder(L'Y');
    WriteBytes(folder + L"kept");
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    REQUIRE(SetCurrentDirectoryW(folder.c_str()));
    for (const std::wstring& path : {L""s, folder + std::wstring(MAX_PATH, L'x')})
    {
        ULONGLONG size;
        CHECK_FALSE(VqDeleteFiles(path.c_str(), L"*", TRUE));
        CHECK_FALSE(VqDeleteDirectoryTree(path.c_str(), FALSE));
        CHECK_FALSE(VqIsDirectoryEmpty(path.c_str()));
        CHECK(VqGetDirectorySize(path.c_str(), &size) == E_INVALIDARG);
    }
    SetCurrentDirectoryW(previous);
    CHECK(PathExists(folder + L"kept"));
}

TEST_CASE("a volume's space comes in the unit asked for")
{
    ULARGE_INTEGER total;
    REQUIRE(GetDiskFreeSpaceExW(L"C:\\", nullptr, &total, nullptr));
    CHECK(VqGetDiskTotalSpace(L"C:\\no such file", 1 << 20) == total.QuadPart >> 20);
    CHECK(VqGetDiskTotalSpace(L"C:\\", 0) == std::min<ULONGLONG>(total.QuadPart, 0xFFFFFFFF));
    CHECK(VqGetDiskFreeSpace(L"C:\\", 1 << 20) < total.QuadPart >> 20);
    CHECK(VqGetDiskFreeSpace(L"Q:\\", 0) == 0);
    CHECK(VqGetDiskFreeSpace(L"C:", 0) == 0);

    static ULONGLONG available;
    {
        const ImportHook hook(
            "GetDiskFreeSpaceExW", +[](const wchar_t*, ULARGE_INTEGER* free, ULARGE_INTEGER*, ULARGE_INTEGER*) WINAPI {
                free->QuadPart = available;
                return TRUE;
            });
        const std::tuple<ULONGLONG, DWORD, DWORD> cases[] = {
            {(3ULL << 20) - 1, 1 << 20, 2}, {5ULL << 30, 1 << 20, 5 << 10}, {5ULL << 30, 0, 0xFFFFFFFF},
            {0xFFFFFFFF, 0, 0xFFFFFFFF},    {0xFFFFFFFE, 1, 0xFFFFFFFE},
        };
        for (const auto& [bytes, unit, result] : cases)
        {
            available = bytes;
            CHECK(VqGetDiskFreeSpace(L"C:\\", unit) == result);
        }
    }

    wchar_t text[64];
    VqFormatDiskFreeSpace(L"C:\\", text);
    CHECK(std::regex_match(text, std::wregex(LR"(\d{1,3}(,\d{3})*\.\d Megabytes)")));
    for (const wchar_t* unknown : {L"", L"\\\\server\\share\\"})
    {
        VqFormatDiskFreeSpace(unknown, text);
        CHECK(text == L"-- Megabytes"sv);
    }
}

TEST_CASE_FIXTURE(Folder, "special folders are where they were set, else in the shared components folder")
{
    CHECK(VqGetSpecialOrvaFolder(path, MAX_PATH, VQFOLDER_THEMES) == E_FAIL);
    StoreText(HKEY_LOCAL_MACHINE, kSharedKey, L"SharedComponentsFolder", L"C:\\S");
    CHECK(VqGetSharedComponentsFolder(path, 5) == E_FAIL);
    CHECK(VqGetSharedComponentsFolder(path, 6) == S_OK);
    CHECK(VqSetSpecialOrvaFolder(L"C:\\T", VQFOLDER_THEMES) == S_OK);
    CHECK(StoredText(HKEY_LOCAL_MACHINE, kSharedKey, L"QuillonThemesFolder") == L"C:\\T");

    CHECK(VqGetSpecialOrvaFolder(path, MAX_PATH, VQFOLDER_THEMES) == S_OK);
    CHECK(path == L"C:\\T\\"sv);
    CHECK(VqGetSpecialOrvaFolder(path, MAX_PATH, VQFOLDER_AUDIO_TRANSITIONS) == S_OK);
    CHECK(path == L"C:\\S\\Revez Azezadizada\\"sv);
    CHECK(VqGetSpecialOrvaDefaultFolderName(path, 8, VQFOLDER_THEMES) == S_OK);
    CHECK(path == L"Quillon"sv);
    CHECK(VqGetSpecialOrvaFolder(path, MAX_PATH, VQSPECIALFOLDER(-1)) == E_INVALIDARG);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kSharedKey);

    CHECK(VqGetSpecialFolderVer(path, MAX_PATH, CSIDL_APPDATA, L"Tool", 6, 0) == S_OK);
    CHECK(std::wstring_view(path).ends_with(L"\\Orva\\Tool\\6.0\\"));
    CHECK(PathExists(path));
    CHECK(VqGetSpecialFolderVer(path, MAX_PATH, CSIDL_APPDATA, std::wstring(250, L'x').c_str(), 6, 0) == E_FAIL);
}
