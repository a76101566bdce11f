// The host's document: when it is changed, the settings it carries, saving, and --save-as.
#include "host/document.h"

#include "host/command_line.h"
#include "host/failure.h"
#include "host/whole_file.h"
#include "support/kit/handle.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_host.h"

using namespace host;
namespace fs = std::filesystem;

namespace
{

// Each test gets a folder on disk that goes again with all its contents. Members are built in the
// order of their declaration, which matters here: path needs folder, and environment needs
// devices. A test's locals are destroyed before the fixture, so its documents and handles are gone
// when the folder is removed.
struct Desk
{
    Desk() { fs::create_directory(folder); }
    ~Desk() { fs::remove_all(folder); }

    // Counts every entry up to the default iterator, which marks the end; an errors.txt left by
    // RunProgram would count too.
    auto FileCount() const { return std::distance(fs::directory_iterator(folder), {}); }

    // Runs the program, and returns its exit code and what it wrote to standard error.
    std::pair<DWORD, std::string> RunProgram(const std::wstring& arguments) const
    {
        const fs::path log = folder / L"errors.txt";
        SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
        // The program can write here only because the handle is inheritable and CreateProcessW is
        // told to pass such handles on.
        UniqueHandle errors(CreateFileW(log.c_str(), GENERIC_WRITE, 0, &inherited, CREATE_ALWAYS, 0, nullptr));
        STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES, .hStdError = errors.Get()};
        PROCESS_INFORMATION info{};
        // With no separate program name, the first word of the line is the program to run. The
        // line must be a writable buffer, since CreateProcessW may change it.
        std::wstring line = L"listhost.exe " + arguments;
        // The desk's folder becomes the current directory, so a bare song.mid in the arguments is
        // the same file as path.
        REQUIRE(
            CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &startup, &info));
        const UniqueHandle process(info.hProcess), thread(info.hThread);

        // A message box would keep it from ending.
        REQUIRE(WaitForSingleObject(process.Get(), 120'000) == WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeProcess(process.Get(), &code);
        // The log was opened without sharing, so it cannot be opened for reading until this handle
        // is closed.
        errors.Reset();
        const Bytes text = ReadWholeFile(log);
        return {code, {text.begin(), text.end()}};
    }

    const fs::path folder = fs::temp_directory_path() / L"list host desk";
    const fs::path path = folder / L"song.mid";
    TestDevices devices;
    const Environment environment{PluginModule(), devices, LocaleOf(Language::English)};
};

void RemoveLastTrack(Document& document)
{
    // The removal is one committed edit and so one step of the history, which is what IsChanged
    // goes by. The song must still have a track.
    const std::scoped_lock lock(document.GetHost().SongLock());
    Song& song = document.GetHost().GetSong();
    song.BeginEdit(L"Remove");
    song.Remove(song.Items().Last(kRoot));
    song.EndEdit(true);
}

}  // namespace

TEST_CASE_FIXTURE(Desk, "a document is changed whenever its history is not where it was saved")
{
    Document document(environment, {});
    CHECK(!document.IsChanged());
    RemoveLastTrack(document);
    CHECK(document.IsChanged());
    document.SaveAs(path);
    CHECK(!document.IsChanged());
    document.Undo();
    CHECK(document.IsChanged());
    document.Redo();
    CHECK(!document.IsChanged());
    document.Undo();
    // The history is again one step long, as it was at the save, but the step is another one.
    // Comparing the number of steps would not notice.
    RemoveLastTrack(document);
    CHECK(document.IsChanged());
}

TEST_CASE_FIXTURE(Desk, "the plug-in's settings travel with the song")
{
    const LONG secondInput = devices.inputs[1].id;
    Document first(environment, {});
    // Without a different port to begin with, the check on the second document could pass on a
    // default.
    REQUIRE(first.Plugin().Get()->GetPortId(RZLPortKind::Input) != secondInput);
    first.Plugin().Get()->SetPortId(RZLPortKind::Input, secondInput);
    first.SaveAs(path);
    const Bytes saved = ReadWholeFile(path);

    Document second(environment, path);
    CHECK(second.Plugin().Get()->GetPortId(RZLPortKind::Input) == secondInput);
    // Equal bytes show that loading and saving neither drops the settings nor adds them a second
    // time.
    second.SaveAs(path);
    CHECK(ReadWholeFile(path) == saved);
}

TEST_CASE_FIXTURE(Desk, "a failed save leaves the old file whole, no other file, and the document changed")
{
    Document document(environment, {});
    document.SaveAs(path);
    const Bytes old = ReadWholeFile(path);
    RemoveLastTrack(document);
    {
        // This handle shares the file for reading only, so it can be neither written nor replaced
        // until the block ends.
        const UniqueHandle inUse(
            CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        CHECK_THROWS_AS(document.SaveAs(path), Failure);
    }
    CHECK_THROWS_AS(document.SaveAs(folder / L"missing" / L"song.mid"), Failure);
    CHECK(ReadWholeFile(path) == old);
    // The one file is song.mid, so no temporary file has been left behind.
    CHECK(FileCount() == 1);
    CHECK(document.IsChanged());
    CHECK(document.Path() == path);
}

TEST_CASE_FIXTURE(Desk, "--save-as ends with 0, or with 1 and one line, and shows no box")
{
    // Six bytes end in the middle of the header's length field.
    ReplaceWholeFile(folder / L"cut.mid", Bytes{'M', 'T', 'h', 'd', 0, 0});
    CHECK(RunProgram(L"--save-as song.mid") == std::pair(0ul, ""s));
    const Bytes demo = ReadWholeFile(path);

    const std::pair<const wchar_t*, std::string> failures[] = {
        {L"cut.mid --save-as song.mid", "\"cut.mid\" could not be opened. The file is damaged or incomplete."},
        {L"--lang de none.mid --save-as song.mid", "»none.mid« konnte nicht geöffnet werden. "},
        {L"song.mid --save-as missing\\out.mid", "\"out.mid\" could not be saved. "},
        {L"--save-as song.mid --lang fr", "Usage: "},
        {L"song.mid cut.mid --save-as song.mid", "Usage: "},
        {L"--save-as", "Usage: "},
    };
    for (const auto& [arguments, start] : failures)
    {
        const auto [code, errors] = RunProgram(arguments);
        CHECK(code == 1);
        CHECK(errors.substr(0, start.size()) == start);
        // The first line break must also be the last character. With no output both sides would be
        // npos, but the check of the start has already ruled that out.
        CHECK(errors.find('\n') == errors.size() - 1);
    }
    // Four of the failing command lines name song.mid as their target, and none may have touched
    // it.
    CHECK(ReadWholeFile(path) == demo);
}
