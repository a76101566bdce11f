// Help files: the user's language, where they are looked for, topics and popups.
#include "support/help/help.h"
#include "support/kit/scope.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/import_hook.h"
#include "tests/fixtures/registry.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/user_locale.h"
#include "tests/fixtures/windows.h"

#include <commctrl.h>
#include <htmlhelp.h>

#include <tuple>

namespace
{

// A module x.dll in a folder of its own.
struct HelpFixture
{
    HelpFixture()
    {
        wchar_t source[MAX_PATH];
        SearchPathW(nullptr, L"tiny_server.dll", nullptr, MAX_PATH, source, nullptr);
        REQUIRE(CopyFileW(source, (folder + L"x.dll").c_str(), FALSE));
        module.Reset(LoadLibraryW((folder + L"x.dll").c_str()));
    }
    ~HelpFixture() { RegDeleteKeyW(HKEY_LOCAL_MACHINE, kSharedKey); }

    std::wstring folder = NewFolder();
    UniqueLibrary module;
    wchar_t path[MAX_PATH]{};
};

// Stands in for both help viewers, and remembers the last request.
struct Viewers
{
    using Request = std::tuple<HWND, std::wstring, UINT, DWORD_PTR>;

    static BOOL WINAPI OpenWinHelp(HWND owner, const wchar_t* path, UINT command, ULONG_PTR data)
    {
        request = {owner, path, command, data};
        return TRUE;
    }

    // Notes a popup's topic in place of its record.
    static HWND WINAPI OpenHtmlHelp(HWND owner, const wchar_t* path, UINT command, DWORD_PTR data)
    {
        const bool popup = command == HH_DISPLAY_TEXT_POPUP;
        request = {owner, path, command, popup ? reinterpret_cast<HH_POPUP*>(data)->idString : data};
        return owner;
    }

    static HMODULE WINAPI Load(const wchar_t* path, HANDLE, DWORD)
    {
        loaded = path;
        return GetModuleHandleW(nullptr);
    }

    static decltype(&HtmlHelpW) WINAPI Find(HMODULE, const char* name)
    {
        return name == "HtmlHelpW"sv ? &OpenHtmlHelp : nullptr;
    }

    static inline Request request;
    static inline std::wstring loaded;
    ImportHook winHelp{"WinHelpW", OpenWinHelp};
    ImportHook load{"LoadLibraryExW", Load};
    ImportHook find{"GetProcAddress", Find};
};

}  // namespace

TEST_CASE_FIXTURE(HelpFixture, "the help file in the user's language is preferred")
{
    {
        const ScopedLanguage german(1031);
        CHECK_FALSE(VqHelp_CreateHelpFilePath(VQHELP_HTML, module.Get(), path, MAX_PATH, nullptr));
        CHECK(path == folder + L"x.chm");
        for (const wchar_t* better : {L"xDES.chm", L"x_DEU.chm", L"xDEU.chm"})
        {
            WriteBytes(folder + better);
            CHECK(VqHelp_CreateHelpFilePath(VQHELP_HTML, module.Get(), path, MAX_PATH, nullptr));
            CHECK(path == folder + better);
        }
        CHECK_FALSE(VqHelp_CreateHelpFilePath(VQHELP_HTML, module.Get(), path, folder.size() + 8, nullptr));
        CHECK(path == folder + L"x.chm");
    }
    WriteBytes(folder + L"otherENU.hlp");
    CHECK_FALSE(VqHelp_CreateHelpFilePath(VQHELP_WINHELP, module.Get(), path, MAX_PATH, L"other.txt"));
    CHECK(path == folder + L"other.hlp");
}

TEST_CASE_FIXTURE(HelpFixture, "help is looked for in the shared folder and next to the module")
{
    const std::wstring shared = NewFolder();
    const auto pluginHelp = [&](BOOL sharedFirst) {
        const BOOL found = VqHelp_CreatePluginHelpFilePath(VQHELP_HTML, module.Get(), path, MAX_PATH, sharedFirst);
        CHECK(found == (*path != L'\0'));
        return std::wstring(path);
    };

    StoreText(HKEY_LOCAL_MACHINE, kSharedKey, L"HelpFolder", shared + L"missing");
    VqHelp_CreateHelpFilePathEX(VQHELP_HTML, module.Get(), path, MAX_PATH, nullptr);
    CHECK(path == folder + L"x.chm");
    StoreText(HKEY_LOCAL_MACHINE, kSharedKey, L"HelpFolder", shared.substr(0, shared.size() - 1));
    VqHelp_CreateHelpFilePathEX(VQHELP_HTML, module.Get(), path, MAX_PATH, nullptr);
    CHECK(path == shared + L"x.chm");

    CHECK(pluginHelp(TRUE) == L"");
    WriteBytes(shared + L"x.chm");
    CHECK(pluginHelp(FALSE) == shared + L"x.chm");
    WriteBytes(folder + L"x.chm");
    CHECK(pluginHelp(FALSE) == folder + L"x.chm");
    CHECK(pluginHelp(TRUE) == shared + L"x.chm");

    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring programFolder(path, wcsrchr(path, L'\\') + 1);
    CHECK_FALSE(VqHelp_CreateUnsharedHelpFilePath(VQHELP_WINHELP, module.Get(), path, MAX_PATH));
    CHECK(path == programFolder + L"x.hlp");
}

TEST_CASE("nothing is shown without a help file or a topic")
{
    const TestWindow window;
    const VQHELPPOPUP table[] = {{10, 500}, {}};
    VqHelp_SetHelpFilePath(VQHELP_WINHELP, L"C:\\missing.hlp");
    VqHelp_SetHelpFilePath(VQHELP_HTML, L"");
    const ScopeExit forget([] { VqHelp_SetHelpFilePath(VQHELP_WINHELP, L""); });

    wchar_t path[5];
    VqHelp_GetHelpFilePath(VQHELP_WINHELP, path, 5);
    CHECK(path == L"C:\\m"sv);

    CHECK_FALSE(VqHelp_ContextHelp(VQHELP_HTML, window, 0, 0, nullptr));
    CHECK_FALSE(VqHelp_ContextHelp(VQHELP_WINHELP, window, 0, HELP_QUIT, nullptr));
    CHECK_FALSE(VqHelp_ContextHelp(VQHELPKIND(2), window, 0, 0, L"x.chm"));
    CHECK_FALSE(VqHelp_ContextPopupHelp(VQHELP_WINHELP, window, 0, 11, table, nullptr));
    CHECK_FALSE(VqHelp_ContextPopupHelp(VQHELP_WINHELP, window, 7, -1, table, nullptr));
    CHECK_FALSE(VqHelp_ContextPopupHelp(VQHELP_HTML, window, 7, 10, nullptr, L"x.chm"));
}

TEST_CASE_FIXTURE(Viewers, "topics and popups reach their viewer, and HTML Help comes from the system folder")
{
    const TestWindow window;
    const VQHELPPOPUP table[] = {{10, 500}, {}};

    CHECK(VqHelp_ContextHelp(VQHELP_WINHELP, window, 7, HELP_CONTEXT, L"x.hlp"));
    CHECK(request == Request{window, L"x.hlp", HELP_CONTEXT, 7});
    CHECK(VqHelp_ContextPopupHelp(VQHELP_WINHELP, window, 9, 11, table, L"x.hlp"));
    CHECK(request == Request{window, L"x.hlp", HELP_CONTEXTPOPUP, 9});
    request = {};
    CHECK_FALSE(VqHelp_ContextPopupHelp(VQHELP_WINHELP, window, 0, 11, table, L"x.hlp"));
    CHECK_FALSE(VqHelp_ContextPopupHelp(VQHELP_HTML, window, 0, 11, table, L"x.chm"));
    CHECK(request == Request{});
    CHECK(VqHelp_ContextPopupHelp(VQHELP_WINHELP, window, 9, 10, nullptr, L"x.hlp"));
    CHECK(request == Request{window, L"x.hlp", HELP_QUIT, 0});

    CHECK(VqHelp_ContextHelp(VQHELP_HTML, window, 7, HH_HELP_CONTEXT, L"x.chm"));
    CHECK(request == Request{GetDesktopWindow(), L"x.chm", HH_HELP_CONTEXT, 7});
    CHECK(VqHelp_ContextPopupHelp(VQHELP_HTML, window, 9, 10, table, L"x.chm"));
    CHECK(request == Request{window, L"x.chm::/Popup.txt", HH_DISPLAY_TEXT_POPUP, 500});

    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    CHECK(loaded == system + L"\\HHCTRL.OCX"s);
}

TEST_CASE("a help request on a toolbar names the button under the mouse")
{
    InitCommonControls();
    const TestWindow window;
    const HWND toolbar = window.AddChild(TOOLBARCLASSNAMEW, 0, {0, 0, 300, 30});
    const TBBUTTON buttons[] = {{0, 41, TBSTATE_ENABLED}, {0, 42, TBSTATE_ENABLED}};
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(toolbar, TB_ADDBUTTONSW, 2, reinterpret_cast<LPARAM>(buttons));
    RECT second;
    SendMessageW(toolbar, TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));

    HELPINFO info{.MousePos = {second.left + 2, second.top + 2}};
    ClientToScreen(toolbar, &info.MousePos);
    CHECK(VqHelp_HitTestToolbar(toolbar, &info));
    info.MousePos.x += 100;
    CHECK_FALSE(VqHelp_HitTestToolbar(toolbar, &info));
    CHECK(info.iCtrlId == 42);
}
