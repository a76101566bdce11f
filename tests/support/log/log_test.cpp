// The rolling log: levels, tags, full files, failures and threads.
#include "support/kit/codes.h"
#include "support/log/log.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/test.h"

#include <atomic>
#include <regex>
#include <thread>

namespace
{

// Without the byte order mark that it must begin with.
std::wstring ReadLog(const std::wstring& path)
{
    const std::string bytes = ReadBytes(path);
    REQUIRE(bytes.starts_with("\xFF\xFE"));
    return {reinterpret_cast<const wchar_t*>(bytes.data()) + 1, bytes.size() / sizeof(wchar_t) - 1};
}

struct LogFixture
{
    std::wstring path = NewFolder() + L"app.log";
    std::wstring previous = path + L".previous";
    CLog log;
};

}  // namespace

TEST_CASE_FIXTURE(LogFixture, "lines are filtered by level, tagged, cut and appended")
{
    REQUIRE(log.Init(path.c_str(), LOG_ERROR | LOG_WARNING | LOGFLAGS(16), 0) == S_OK);
    log.Write(LOG_ERROR, L"", 0, L"%s %d\nmore", L"ノート", 60);
    CHECK(log.Write(LOG_INFO, L"", 0, L"filtered") == S_OK);
    log.Write(LOGFLAGS(16), L"", 0, L"%s", std::wstring(2000, L'x').c_str());
    const std::wstring start = L"ERR ノート 60\r\nmore\r\n????" + std::wstring(1023, L'x') + L"\r\n";
    CHECK(ReadLog(path) == start);

    REQUIRE(log.Init(path.c_str(), LOG_INFO | LOG_TIME | LOG_SOURCE, -1) == S_OK);
    log.Write(LOG_INFO, L"C:\\src\\listdlg", 412, L"Rebuilt");
    const std::wregex stamped(LR"(INFO \d{4}-\d\d-\d\d \d\d:\d\d:\d\d {9}listdlg\( 412\): Rebuilt\r\n)");
    CHECK(std::regex_match(ReadLog(path).substr(start.size()), stamped));
}

TEST_CASE_FIXTURE(LogFixture, "the line that finds the file full starts a new one")
{
    constexpr int kTwoLines = 2 + 2 * 7 * 2;
    for (int line = 1; line <= 5; ++line)
    {
        log.Init(path.c_str(), LOG_DEBUG, kTwoLines);
        log.Write(LOG_DEBUG, L"", 0, L"%d", line);
    }
    CHECK(ReadLog(previous) == L"DBG 3\r\nDBG 4\r\n");
    CHECK(ReadLog(path) == L"DBG 5\r\n");

    // While the file cannot be renamed, nothing is lost.
    const UniqueHandle viewer = HoldFile(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    CLog copy = log;
    log.Shutdown();
    for (int line = 6; line <= 7; ++line)
        CHECK(copy.Write(LOG_DEBUG, L"", 0, L"%d", line) == S_OK);
    CHECK(ReadLog(previous) == L"DBG 3\r\nDBG 4\r\n");
    CHECK(ReadLog(copy.GetLogFileName()) == L"DBG 5\r\nDBG 6\r\nDBG 7\r\n");
}

TEST_CASE_FIXTURE(LogFixture, "a log that cannot be opened or written says so")
{
    CHECK(log.Write(LOG_ERROR, L"", 0, L"early") == VQ_E_NOT_OPEN);
    CHECK(log.Init(nullptr, LOG_ERROR, 0) == E_INVALIDARG);
    CHECK(log.Init(path.c_str(), LOGFLAGS{}, 0) == E_INVALIDARG);
    CHECK(log.Init((L"C:\\" + std::wstring(248, L'x')).c_str(), LOG_ERROR, 0) == E_INVALIDARG);
    CHECK(log.Init(L"C:\\missing\\app.log", LOG_ERROR, 0) == VQ_E_CANNOT_OPEN);

    // Wine shows the machine's own files on Z:, and this one takes no data.
    REQUIRE(log.Init(L"Z:\\dev\\full", LOG_ERROR, 0) == S_OK);
    CHECK(log.Write(LOG_ERROR, L"", 0, L"lost") == VQ_E_CANNOT_WRITE);
}

TEST_CASE_FIXTURE(LogFixture, "threads' lines stay whole through roll-overs and a shutdown")
{
    REQUIRE(log.Init(path.c_str(), LOG_INFO, 4000) == S_OK);
    std::atomic<int> written = 0;
    std::vector<std::thread> writers;
    for (const wchar_t letter : L"abcd"sv)
    {
        writers.emplace_back([&, text = std::wstring(40, letter)] {
            HRESULT result;
            while ((result = log.Write(LOG_INFO, L"", 0, L"%s", text.c_str())) == S_OK)
                ++written;
            CHECK(result == VQ_E_NOT_OPEN);
            written += 1000;  // So that a writer that fails early does not leave the test waiting.
        });
    }
    while (written < 400)
        Sleep(1);
    log.Shutdown();
    for (std::thread& writer : writers)
        writer.join();

    const std::wregex wholeLines(LR"((INFO(a{40}|b{40}|c{40}|d{40})\r\n)+)");
    CHECK(ReadLog(previous).size() == 44 * 46);
    CHECK(std::regex_match(ReadLog(previous), wholeLines));
    CHECK(std::regex_match(ReadLog(path), wholeLines));
}
