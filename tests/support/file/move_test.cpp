// Moving trees of files, and moves that are refused, cancelled or fail.
#include "support/file/folder.h"
#include "support/file/move.h"
#include "support/kit/codes.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/import_hook.h"
#include "tests/fixtures/test.h"

#include <functional>

namespace
{

const FileTree kTree = {{L"a", "11"}, {L"b\\c", "222"}, {L"b\\d\\e", "33333"}, {L"empty\\", ""}};
constexpr int kFileCount = 3;

// A source that holds kTree, and a record of the progress calls.
struct Mover
{
    Mover() { WriteTree(source, kTree); }

    HRESULT Move(const std::wstring& to, const std::wstring& from)
    {
        percents.clear();
        return VqMoveFolder(to.c_str(), from.c_str(), &count, OnProgress, reinterpret_cast<LPARAM>(this));
    }

    static HRESULT CALLBACK OnProgress(LPARAM cookie, double percent, const wchar_t* path)
    {
        auto& self = *reinterpret_cast<Mover*>(cookie);
        CHECK((path ? std::wstring_view(path).starts_with(self.source) && PathExists(path) : self.percents.empty()));
        self.percents.push_back(percent);
        self.path = path ? path : L"";
        return self.answer();
    }

    std::wstring parent = NewFolder();
    std::wstring source = parent + L"songs\\";
    DWORD count = 99;
    std::vector<double> percents;
    std::wstring path;  // Of the last call.
    std::function<HRESULT()> answer = [] { return S_OK; };
};

}  // namespace

TEST_CASE("a tree moves whole, replaces what is there, and leaves its neighbours alone")
{
    for (const wchar_t drive : L"CY"sv)
    {
        Mover mover;
        const std::wstring destination = NewFolder(drive) + L"new\\place\\";
        WriteBytes(destination + L"a", "old");
        WriteBytes(mover.parent + L"songs2\\f", "neighbour");

        CHECK(mover.Move(destination, mover.parent + L"songs") == S_OK);
        CHECK(mover.count == kFileCount);
        CHECK(ReadTree(destination) == kTree);
        CHECK(ReadTree(mover.parent) == FileTree{{L"songs2\\f", "neighbour"}});
        CHECK(mover.percents == (drive == L'Y' ? std::vector{0.0, 20.0, 50.0, 100.0} : std::vector<double>()));
        CHECK(VqCanMoveFolder(mover.source.c_str()) == VQ_E_NOT_FOUND);
    }
    CHECK(VqCanMoveFolder(L"Q:\\songs\\") == VQ_E_NOT_FOUND);
}

TEST_CASE_FIXTURE(Mover, "a move that makes no sense touches nothing")
{
    const std::wstring longName = parent + L"a long folder name\\";
    REQUIRE(MoveFileW(source.c_str(), longName.c_str()));
    wchar_t shortName[MAX_PATH];
    GetShortPathNameW(longName.c_str(), shortName, MAX_PATH);

    const std::tuple<std::wstring, std::wstring, HRESULT> cases[] = {
        {parent + L"A LONG FOLDER NAME", longName, S_OK},
        {longName + L"b", longName, VQ_E_DESTINATION_INSIDE_SOURCE},
        {parent + L"x\\..\\a long folder name\\new", longName, VQ_E_DESTINATION_INSIDE_SOURCE},
        {parent + L"a long folder name/new", longName, VQ_E_DESTINATION_INSIDE_SOURCE},
        {shortName + L"new\\er"s, longName, VQ_E_DESTINATION_INSIDE_SOURCE},
        {L"", longName, E_FAIL},
        {parent + L"new", L"rootless", E_FAIL},
        {parent + std::wstring(MAX_PATH, L'x'), longName, E_FAIL},
        {L"Q:\\new", longName, VQ_E_CANNOT_CREATE},
        {parent + L"new", parent + L"missing", VQ_E_CANNOT_WRITE},
    };
    for (const auto& [to, from, result] : cases)
    {
        CAPTURE(to);
        CHECK(Move(to, from) == result);
        CHECK(count == 0);
        CHECK(ReadTree(longName) == kTree);
    }
    CHECK(Move(parent + L"a long folder name too", longName) == S_OK);
}

TEST_CASE_FIXTURE(Mover, "a move that is cancelled at any file leaves the source whole")
{
    for (size_t call = 1; call <= 1 + kFileCount; ++call)
    {
        answer = [&] { return percents.size() == call ? E_ABORT : S_OK; };
        CHECK(Move(NewFolder(L'Y'), source) == (call == 1 ? E_ABORT : VQ_E_CANCELLED));
        CHECK(percents.size() == call);
        CHECK(count == 0);
        CHECK(ReadTree(source) == kTree);
    }
}

TEST_CASE("a move that fails at any file leaves every file whole in one place")
{
    for (const wchar_t drive : L"CY"sv)
    {
        for (const wchar_t* locked : {L"a", L"b\\c", L"b\\d\\e"})
        {
            Mover mover;
            const std::wstring destination = NewFolder(drive);
            CHECK(VqCanMoveFolder(mover.source.c_str()) == S_OK);
            {
                const UniqueHandle held = HoldFile(mover.source + locked);
                CHECK(VqCanMoveFolder(mover.source.c_str()) == VQ_E_FOLDER_IN_USE);
                CHECK(mover.Move(destination, mover.source) == VQ_E_CANNOT_WRITE);
            }
            const bool copied = drive == L'Y';
            CHECK(mover.count == (copied ? 0 : kFileCount - 1));
            for (const auto& [path, bytes] : kTree)
                CHECK(ReadBytes((copied || path == locked ? mover.source : destination) + path) == bytes);
        }
    }
}

TEST_CASE("a source that cannot be deleted after its copy is reported, and keeps what it could not give up")
{
    // Held as a player holds a file, or as another program holds the folder: open to readers, but not to deletion.
    constexpr DWORD kReadersAndWriters = FILE_SHARE_READ | FILE_SHARE_WRITE;
    const auto holdFolder = [](const std::wstring& folder) {
        UniqueHandle held(NullIfInvalid(CreateFileW(folder.c_str(), GENERIC_READ, kReadersAndWriters, nullptr,
                                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
        REQUIRE(held.Get());
        return held;
    };
    const struct
    {
        const wchar_t* held;  // Empty for the source folder itself.
        FileTree left;
    } cases[] = {{L"a", {{L"a", "11"}}}, {L"b\\d\\e", {{L"b\\d\\e", "33333"}}}, {L"", {}}};
    for (const auto& c : cases)
    {
        CAPTURE(std::wstring_view(c.held));
        Mover mover;
        const std::wstring destination = NewFolder(L'Y');
        {
            const UniqueHandle held =
                *c.held ? HoldFile(mover.source + c.held, kReadersAndWriters) : holdFolder(mover.source);
            CHECK(mover.Move(destination, mover.source) == VQ_E_FOLDER_IN_USE);
        }
        CHECK(ReadTree(destination) == kTree);
        CHECK(ReadTree(mover.source) == c.left);
        CHECK(PathExists(mover.source));
        CHECK(mover.count == kFileCount - c.left.size());
    }
}

TEST_CASE_FIXTURE(Mover, "a folder that cannot be listed fails the move")
{
    const UniqueHandle held(NullIfInvalid(CreateFileW((source + L"b").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
    REQUIRE(held.Get());
    CHECK(VqCanMoveFolder(source.c_str()) == VQ_E_FOLDER_IN_USE);
    CHECK(Move(NewFolder(L'Y'), source) == VQ_E_CANNOT_WRITE);
    CHECK(ReadBytes(source + L"a") == "11");
    CHECK(Move(NewFolder(), source) == VQ_E_CANNOT_WRITE);
    CHECK(ReadBytes(source + L"b\\c") == "222");
}

TEST_CASE_FIXTURE(Mover, "a copy that goes or changes before the move ends keeps the source whole")
{
    const std::pair<std::string_view, std::function<void(const std::wstring&)>> changes[] = {
        {"deleted", [](const std::wstring& copy) { REQUIRE(DeleteFileW(copy.c_str())); }},
        {"cut short", [](const std::wstring& copy) { WriteBytes(copy, "9"); }},
        {"lengthened", [](const std::wstring& copy) { WriteBytes(copy, ReadBytes(copy) + "9"); }},
    };
    for (const auto& [change, apply] : changes)
    {
        for (const auto& [file, bytes] : kTree)
        {
            if (file.ends_with(L'\\'))
                continue;
            CAPTURE(change);
            CAPTURE(std::wstring_view(file));
            const std::wstring destination = NewFolder(L'Y');
            answer = [&] {
                if (path == source + file)
                    apply(destination + file);
                return S_OK;
            };
            CHECK(Move(destination, source) == VQ_E_CANNOT_WRITE);
            CHECK(count == 0);
            CHECK(ReadTree(source) == kTree);
        }
    }
}

TEST_CASE("a file whose name differs from another's only in case is not lost where case is not told apart")
{
    // Each source is a folder of Linux, which tells case apart, and holds both; Wine's drives take them for one name.
    // On the same drive a file is renamed, unless the folder it goes to lies on another file system, which the drive
    // reaches through a link, as a volume mounted in a folder: then it is copied and deleted.
    const FileTree tree = {{L"a.txt", "lower"}, {L"A.txt", "UPPER"}};
    const struct
    {
        const wchar_t* source;
        std::wstring destination;
        bool renames;
    } moves[] = {
        {L"C:\\linked\\twins\\c\\", NewFolder(L'C'), true},
        {L"C:\\linked\\twins\\y\\", NewFolder(L'Y'), false},
        {L"C:\\linked\\twins\\e\\", L"C:\\linked\\elsewhere\\twins\\", true},
    };
    for (const auto& [source, destination, renames] : moves)
    {
        CAPTURE(std::wstring_view(source));
        REQUIRE(ReadTree(source) == tree);
        DWORD count = 99;
        CHECK(VqMoveFolder(destination.c_str(), source, &count, nullptr, 0) == VQ_E_CANNOT_WRITE);

        // One of them arrived whole; a copy leaves both in the source, a rename the other.
        const FileTree moved = ReadTree(destination);
        REQUIRE(moved.size() == 1);
        const auto& [name, bytes] = *moved.begin();
        REQUIRE(tree.contains(name));
        CHECK(tree.at(name) == bytes);
        FileTree left = tree;
        if (renames)
            left.erase(name);
        CHECK(ReadTree(source) == left);
        CHECK(count == tree.size() - left.size());
    }
}

TEST_CASE_FIXTURE(Mover, "a file that appears during the copy is not deleted")
{
    answer = [&] {
        WriteBytes(source + L"late", "new");
        return S_OK;
    };
    Move(NewFolder(L'Y'), source);
    CHECK(ReadTree(source) == FileTree{{L"late", "new"}});
}

TEST_CASE_FIXTURE(Mover, "moving a tree up over itself overwrites none of its files")
{
    FileTree tree = kTree;
    tree.insert({{L"z", "outer"}, {L"songs\\z", "inner"}, {L"songs\\b\\c", "deep"}});
    WriteTree(source, tree);
    CHECK(Move(parent, source) == S_OK);
    CHECK(ReadTree(parent) == tree);
}

TEST_CASE("another path to the source's files does not get them overwritten")
{
    const FileTree tree = {{L"a", "outer"}, {L"songs\\a", "inner"}};
    for (const std::wstring alias : {L"Y:\\again\\", L"C:\\linked\\y\\"})
    {
        CAPTURE(alias);
        const std::wstring parent = NewFolder(L'Y');
        const std::wstring source = parent + L"songs\\";
        WriteTree(source, tree);
        const auto moveTo = [&](const std::wstring& folder) {
            const std::wstring destination = alias + folder.substr(L"Y:\\"sv.size());
            return VqMoveFolder(destination.c_str(), source.c_str(), nullptr, nullptr, 0);
        };
        for (const wchar_t* inside : {L"", L"songs", L"songs\\new\\er"})
        {
            CHECK(moveTo(source + inside) == VQ_E_DESTINATION_INSIDE_SOURCE);
            CHECK(ReadTree(source) == tree);
        }

        // Up over itself: renaming frees each place in time, and copying cannot.
        const bool renames = alias.starts_with(L'Y');
        CHECK(moveTo(parent) == (renames ? S_OK : VQ_E_CANNOT_WRITE));
        CHECK(ReadTree(renames ? parent : source) == tree);
    }
}

TEST_CASE_FIXTURE(Mover, "a tree too large for the other volume is not begun")
{
    // Sparse files, which take no room themselves.
    constexpr LONGLONG kEach = 1LL << 40;
    ULARGE_INTEGER room;
    REQUIRE(GetDiskFreeSpaceExW(L"Y:\\", nullptr, &room, nullptr));
    for (ULONGLONG n = 0; n <= room.QuadPart / kEach; ++n)
    {
        const std::wstring path = source + std::to_wstring(n);
        WriteBytes(path);
        const UniqueHandle file = HoldFile(path);
        DWORD written;
        OVERLAPPED end{.OffsetHigh = kEach >> 32};
        REQUIRE(WriteFile(file.Get(), "x", 1, &written, &end));
    }
    answer = [] { return E_ABORT; };
    CHECK(Move(NewFolder(L'Y'), source) == VQ_E_DISK_FULL);
    VqDeleteDirectoryTree(source.c_str(), TRUE);
}

TEST_CASE_FIXTURE(Mover, "the other volume must hold the tree's whole megabytes and a twentieth more")
{
    // 100 MB need 101, and 101 × 1.05 = 106.05.
    static ULONGLONG freeMegabytes;
    const ImportHook hook(
        "GetDiskFreeSpaceExW",
        +[](const wchar_t*, ULARGE_INTEGER* available, ULARGE_INTEGER* total, ULARGE_INTEGER*) WINAPI {
            available->QuadPart = freeMegabytes << 20;
            total->QuadPart = available->QuadPart * 2;
            return TRUE;
        });
    VqDeleteDirectoryTree(source.c_str(), TRUE);
    const std::wstring big = source + L"big";
    WriteBytes(big);
    {
        const UniqueHandle file = HoldFile(big);
        LARGE_INTEGER end{.QuadPart = 100LL << 20};
        REQUIRE(SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN));
        REQUIRE(SetEndOfFile(file.Get()));
    }
    answer = [] { return E_ABORT; };
    for (const auto& [megabytes, result] :
         {std::pair{104ULL, VQ_E_DISK_FULL}, {106ULL, VQ_E_DISK_FULL}, {107ULL, E_ABORT}})
    {
        CAPTURE(megabytes);
        freeMegabytes = megabytes;
        CHECK(Move(NewFolder(L'Y'), source) == result);
        CHECK(percents.size() == (result == E_ABORT ? 1 : 0));
    }
}

TEST_CASE("nothing follows a link out of the tree")
{
    const std::wstring tree = L"C:\\linked\\tree\\";
    const std::wstring outside = L"C:\\linked\\outside\\";
    WriteBytes(tree + L"own", "1");
    WriteTree(outside, kTree);
    REQUIRE(PathExists(tree + L"link\\a"));

    ULONGLONG size = 0;
    VqGetDirectorySize(tree.c_str(), &size);
    CHECK(size == 1);
    const std::wstring destination = NewFolder(L'Y');
    CHECK(VqMoveFolder(destination.c_str(), tree.c_str(), nullptr, nullptr, 0) == VQ_E_CANNOT_WRITE);
    CHECK(ReadTree(destination) == FileTree{{L"own", "1"}});
    CHECK(VqDeleteFiles(tree.c_str(), L"*", TRUE));
    VqDeleteDirectoryTree((tree + L"link").c_str(), TRUE);
    VqDeleteDirectoryTree(tree.c_str(), TRUE);
    CHECK(ReadTree(outside) == kTree);
}
