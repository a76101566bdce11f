// Web pages and mail: page ids, recipients, attachments and the window during the mail dialog.
#include "support/internet/internet.h"

#include "generated/support/internet/addresses.h"
#include "tests/fixtures/shell_recorder.h"
#include "tests/fixtures/windows.h"

#include <mapi.h>

#include <utility>

namespace
{

// Takes the place of the system's mail library.
struct FakeMail
{
    // Static because the hooked functions are plain function pointers and get no pointer to the
    // fixture.
    static inline bool hasLibrary, hasFunction;
    static inline std::function<ULONG(const MapiMessage&)> onSend;
    static inline HWND parent;

    FakeMail()
    {
        // Only the flags and `parent` start afresh for each test. `onSend` keeps its last value,
        // which refers to locals of the test that set it, so a test that expects a send assigns
        // its own first.
        hasLibrary = hasFunction = true;
        parent = nullptr;
    }

    static HMODULE WINAPI Load(const wchar_t* path, HANDLE, DWORD)
    {
        CHECK(std::wstring_view(path).ends_with(L"\\MAPI32.DLL"));
        // A real module gives the caller a genuine handle to look up and free. Find ignores which
        // module it is asked about.
        return hasLibrary ? LoadLibraryW(L"version.dll") : nullptr;
    }

    static void* WINAPI Find(HMODULE, const char* name)
    {
        // The `sv` suffix makes this compare the text of the name, not two pointers.
        return hasFunction && name == "MAPISendMail"sv ? reinterpret_cast<void*>(Send) : nullptr;
    }

    static ULONG WINAPI Send(LHANDLE session, HWND window, MapiMessage* message, FLAGS flags, ULONG)
    {
        CHECK(session == 0);
        CHECK(flags == 9);
        CHECK(!message->lpszNoteText);
        // Stays null when no mail is sent, so a test can tell that a call was refused before it
        // got this far.
        parent = window;
        return onSend(*message);
    }

    TestWindow window;
    ImportHook load{"LoadLibraryExW", Load};
    ImportHook find{"GetProcAddress", Find};
};

}  // namespace

TEST_CASE_FIXTURE(ShellRecorder, "a page id opens its page of the site, and an address opens itself")
{
    const std::wstring site = internet::kProductPage;
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {MAKEINTRESOURCEW(101), site + L"?Place=News"},
        {MAKEINTRESOURCEW(102), site + L"?Place=FAQ"},
        {MAKEINTRESOURCEW(103), site + L"?Place=Support"},
        {MAKEINTRESOURCEW(104), site + L"?Place=Home"},
        {MAKEINTRESOURCEW(105), site + L"?Product=" + internet::kOtherProduct},
        {L"https://example.org/a%20b", L"https://example.org/a%20b"},
    };
    for (const auto& [page, address] : cases)
    {
        CHECK(reinterpret_cast<INT_PTR>(Internet_BrowseWebPage(nullptr, page)) == kResult);
        // Taking the list out empties it, so each case also proves that exactly one address was
        // opened.
        CHECK(std::exchange(opened, {}) == std::vector{address});
    }

    // Zero makes a null page, and 100 and 106 lie just outside the known ids. As with
    // ShellExecute, a result of 32 or less means failure.
    for (const int unknown : {0, 100, 106})
        CHECK(reinterpret_cast<INT_PTR>(Internet_BrowseWebPage(nullptr, MAKEINTRESOURCEW(unknown))) <= 32);
    CHECK(opened.empty());
}

TEST_CASE_FIXTURE(FakeMail, "a mail has one recipient, and its texts are cut at 255 characters")
{
    std::string subject, name, address;
    onSend = [&](const MapiMessage& message) {
        CHECK(message.nFileCount == 0);
        CHECK(message.nRecipCount == 1);
        CHECK(message.lpRecips->ulRecipClass == MAPI_TO);
        // Copied into strings, since the message is only sure to exist during the call.
        subject = message.lpszSubject;
        name = message.lpRecips->lpszName;
        address = message.lpRecips->lpszAddress;
        return SUCCESS_SUCCESS;
    };
    CHECK(Internet_SendMail(window, std::wstring(300, L's').c_str(), L"Ren\u00E9", L"rene@example.org") == S_OK);
    CHECK(subject == std::string(255, 's'));
    // One byte for the last letter: the name goes out in a Windows code page, not in UTF-8, where
    // é takes the two bytes C3 A9.
    CHECK(name == "Ren\xE9");
    CHECK(address == "rene@example.org");

    // A null subject has to arrive as an empty string, because the callback builds a std::string
    // from the pointer. The support address serves as both name and address.
    CHECK(Internet_SendFeedback(window, nullptr) == S_OK);
    CHECK(subject.empty());
    CHECK(name == Utf8(internet::kSupportAddress));
    CHECK(address == name);
}

TEST_CASE_FIXTURE(FakeMail, "a file is attached under its whole path or not at all")
{
    // 3 + 256 = 259 characters, which with the terminator fill MAX_PATH exactly. One more
    // character has to be refused, not cut, as a cut path could name another file.
    const std::wstring longest = L"C:\\" + std::wstring(256, L'f');
    onSend = [&](const MapiMessage& message) {
        CHECK(message.lpszSubject == "Take"s);
        CHECK(message.nRecipCount == 0);
        CHECK(message.nFileCount == 1);
        CHECK(message.lpFiles->nPosition == 0xFFFFFFFF);
        CHECK(message.lpFiles->lpszPathName == Utf8(longest));
        CHECK(message.lpFiles->lpszFileName == "song.mid"s);
        return SUCCESS_SUCCESS;
    };
    // The refusal comes first, while `parent` is still null from the constructor.
    CHECK(Internet_MailFile(window, (longest + L"2").c_str(), L"song.mid", L"Take") == E_FAIL);
    CHECK(!parent);
    CHECK(Internet_MailFile(window, longest.c_str(), L"song.mid", L"Take") == S_OK);
    CHECK(parent == window);
}

TEST_CASE_FIXTURE(FakeMail, "the window is blocked during the mail dialog, and usable after it whatever the result")
{
    // The focus starts on a child, so giving it back to the top window alone would not pass.
    const HWND edit = window.AddChild(L"Edit", 0, {0, 0, 50, 20});
    const HCURSOR cursor = LoadCursorW(nullptr, IDC_CROSS);
    // Answers 0, 1 and 3 all come back as S_OK, and 2 and 11 as E_FAIL.
    for (const auto& [answer, result] : {std::pair{0, S_OK}, {1, S_OK}, {2, E_FAIL}, {3, S_OK}, {11, E_FAIL}})
    {
        CAPTURE(answer);
        SetFocus(edit);
        SetCursor(cursor);
        // Runs inside Send, at the moment the mail dialog would be open.
        onSend = [&](const MapiMessage&) {
            CHECK(!IsWindowEnabled(window));
            CHECK(!GetFocus());
            CHECK(GetCursor() == LoadCursorW(nullptr, IDC_WAIT));
            return answer;
        };
        CHECK(Internet_SendFeedback(window, L"Hello") == result);
        CHECK(IsWindowEnabled(window));
        CHECK(GetFocus() == edit);
        CHECK(!GetCapture());
        CHECK(GetCursor() == cursor);
    }
}

TEST_CASE_FIXTURE(FakeMail, "mailing fails without a mail system")
{
    // The first pass has no library, the second a library without the function.
    for (const bool library : {false, true})
    {
        hasLibrary = library;
        hasFunction = !library;
        CHECK(Internet_SendFeedback(window, L"Hello") == E_FAIL);
        CHECK(Internet_MailFile(window, L"C:\\song.mid", L"song.mid", L"Hello") == E_FAIL);
        CHECK(IsWindowEnabled(window));
    }
}
