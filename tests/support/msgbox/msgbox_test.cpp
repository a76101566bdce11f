// Message boxes: hooks, application data, the no-UI hook, and centring.
#include "support/drawing/fonts.h"
#include "support/msgbox/msgbox.h"
#include "tests/fixtures/box_recorder.h"
#include "tests/fixtures/module_lang.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/user_locale.h"
#include "tests/fixtures/windows.h"
#include "tests/support/program_ids.h"

#include <thread>

namespace
{

constexpr int kDetailsButton = 200;
constexpr int kDetailsText = 201;
constexpr int kCheckBox = 300;
constexpr int kText = 1003;
constexpr wchar_t kAppName[] = L"ZEZO Vedi Ruzive";

std::function<void(HWND)> g_action;
std::vector<std::wstring> g_logged;

// Runs the action in the next box, once that shows. The action must see that the box closes.
void InNextBox(std::function<void(HWND box)> action)
{
    g_action = std::move(action);
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR timer, DWORD) WINAPI {
        const HWND box = FindWindowW(WC_DIALOG, nullptr);
        if (!IsWindowVisible(box))
            return;
        KillTimer(nullptr, timer);
        g_action(box);
    });
}

// Through the queue, where the dialog manager sees it.
void PostKey(HWND box, WPARAM key)
{
    PostMessageW(IsChild(box, GetFocus()) ? GetFocus() : box, WM_KEYDOWN, key, 0);
}

void Click(HWND box, int id)
{
    SendMessageW(box, WM_COMMAND, id, reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

// Also checks that none overlaps another or the edge.
std::vector<int> VisibleControls(HWND box)
{
    const RECT client = MapRect(box, nullptr, ClientRect(box));
    std::vector<int> ids;
    for (HWND control = GetTopWindow(box); control; control = GetWindow(control, GW_HWNDNEXT))
    {
        if (!IsWindowVisible(control))
            continue;
        const RECT place = WindowRect(control);
        RECT common;
        IntersectRect(&common, &place, &client);
        CHECK(common == place);
        for (const int id : ids)
        {
            const RECT other = WindowRect(GetDlgItem(box, id));
            CHECK_FALSE(IntersectRect(&common, &place, &other));
        }
        ids.push_back(GetDlgCtrlID(control));
    }
    return ids;
}

void CALLBACK Log(const wchar_t* text)
{
    g_logged.emplace_back(text);
}

const struct
{
    UINT type;
    std::vector<int> ids;
    int onEscape;
} kSets[] = {
    {0, {1}, 1},
    {1, {1, 2}, 2},
    {2, {3, 4, 5}, 0},
    {3, {6, 7, 2}, 2},
    {4, {6, 7}, 0},
    {5, {4, 2}, 2},
    {7, {1}, 1},
    {10, {6, 100, 7, 2}, 2},
    {11, {6, 7, 101}, 0},
    {12, {6, 7, 102, 2}, 2},
    {13, {6, 100, 7, 102, 2}, 2},
};

}  // namespace

TEST_CASE("a hook sees the formatted text and answers for the user")
{
    BoxRecorder box;
    CHECK(VqMsgBox(nullptr, MB_YESNO, L"%d of %s", 3, L"100%s $d") == IDRETRY);
    CHECK(box.text == L"3 of 100%s $d");
    CHECK(box.caption == L"(null)");
    CHECK(box.type == MB_YESNO);

    VqMsgBoxId(ModuleLang(nullptr), nullptr, MB_OK, IDS_PROGRAM, 1, L"two");
    CHECK(box.text == L"1 of two");

    CHECK(VqMsgBox_Custom(nullptr, VQMB_DETAILS, L"50%s", L"n=%d", 4) == IDRETRY);
    CHECK(box.text == L"n=4\r\n<Details>\r\n50%s\r\n</Details>");
    CHECK(box.caption == kAppName);

    const std::wstring huge(20'000, L'x');
    VqMsgBox_Custom(nullptr, VQMB_DETAILS, huge.c_str(), huge.c_str());
    CHECK(box.text.size() > 40'000);

    CHECK(VqMsgBox_Custom(nullptr, 0x4000, nullptr, L"text") == 0);
    CHECK(VqMsgBox_CustomEx(nullptr, VQMB_CHECKBOX, nullptr, nullptr, nullptr, L"text") == 0);
    VqMsgBoxSetNoUIHook(nullptr);
    VqMsgBox(nullptr, MB_OK, L"still hooked");
    CHECK(box.count == 5);
}

TEST_CASE("the application data gives the owner and a bounded caption")
{
    const HINSTANCE library = GetModuleHandleW(L"listeditor.dll");
    const TestWindow main;
    VqMsgBoxSetAppData(library, main, std::wstring(500, L'n').c_str());
    BoxRecorder box;
    VqMsgBox_Custom(nullptr, MB_OK, nullptr, L"text");
    CHECK(box.owner == main);
    CHECK(box.caption == std::wstring(127, L'n'));
    VqMessageBox(VQMB_NO_OWNER, L"text", L"caption", MB_OK);
    CHECK(box.owner == nullptr);
    VqMsgBoxSetAppData(library, nullptr, kAppName);
    BoxRecorder unowned;  // Setting the application data forgets the hook.
    unowned.owner = main;
    VqMessageBox(nullptr, L"text", L"caption", MB_OK);
    CHECK(unowned.count == 1);
    CHECK(unowned.owner == nullptr);
}

TEST_CASE("the no-UI hook logs and takes the default button, on its own thread only")
{
    REQUIRE(VqMsgBoxSetNoUIHook(Log));
    for (const auto& set : kSets)
    {
        for (size_t index = 0; index < set.ids.size(); ++index)
            CHECK(VqMessageBox(nullptr, L"text", nullptr, set.type | index << 8) == set.ids[index]);
    }
    CHECK(VqMessageBox(nullptr, L"text", nullptr, MB_OK | MB_DEFBUTTON4) == IDOK);

    g_logged.clear();
    std::thread([] {
        CHECK_FALSE(VqMsgBoxSetNoUIHook(nullptr));
        CHECK_FALSE(VqMsgBoxSetHook(nullptr, nullptr));
        CHECK(VqMessageBox(nullptr, L"other", nullptr, MB_OK) == 0);
    }).join();

    InNextBox([](HWND box) {
        CHECK(WindowText(box) == kAppName);
        Click(box, IDNO);
    });
    CHECK(VqMessageBox(nullptr, L"asked", nullptr, MB_YESNO | MB_DEFBUTTON3) == IDNO);
    CHECK(g_logged == std::vector{L"asked"s, L"Invalid Message Box parameter...User intervention is needed!!!!"s});
    CHECK(VqMsgBoxSetNoUIHook(nullptr));
}

TEST_CASE("the dialog that is created under a box's caption is centred, once")
{
    // Wine's own box gets its caption after WM_CREATE, so the hook is still waiting here.
    InNextBox([](HWND box) {
        const auto placeOfNew = [](const wchar_t* caption) {
            const HWND dialog = CreateWindowW(WC_DIALOG, caption, WS_POPUP, 0, 0, 300, 300, nullptr, {}, {}, {});
            const RECT place = WindowRect(dialog);
            DestroyWindow(dialog);
            return POINT{place.left, place.top};
        };
        const POINT centred{(GetSystemMetrics(SM_CXSCREEN) - 300) / 2, GetSystemMetrics(SM_CYSCREEN) / 3 - 100};
        CHECK(placeOfNew(L"Other") == POINT{});
        CHECK(placeOfNew(L"Caption") == centred);
        CHECK(placeOfNew(L"Caption") == POINT{});
        Click(box, IDOK);
    });
    VqMessageBox(nullptr, L"text", L"Caption", MB_OK);
}

TEST_CASE("the custom box has the buttons of its set; Escape cancels where that can be done, Enter takes the default")
{
    constexpr UINT kDefaultBeyondTheLast = 0x700;
    for (const auto& set : kSets)
    {
        CAPTURE(set.type);
        InNextBox([&](HWND box) {
            std::vector ids = VisibleControls(box);
            std::erase(ids, kText);
            CHECK(ids == set.ids);
            const bool closable = !(GetMenuState(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
            CHECK(closable == (set.onEscape != 0));
            PostKey(box, closable ? VK_ESCAPE : VK_RETURN);
            if (!closable)
                Click(box, IDCANCEL);
        });
        const int answer = VqMsgBox_Custom(nullptr, set.type | kDefaultBeyondTheLast, nullptr, L"Text");
        CHECK(answer == (set.onEscape ? set.onEscape : set.ids.back()));
    }
}

TEST_CASE("the details open and close, the check state comes back, and nothing is cut off in any language")
{
    constexpr UINT kFlags = VQMB_YESALLNOALLCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2 | VQMB_DETAILS | VQMB_CHECKBOX;
    const std::pair<LCID, std::wstring> cases[] = {
        {1033, L"No &Details"}, {1031, L"Keine &Details"}, {1041, L"詳細を隠す(&D)"}};
    for (const auto& [lcid, hideCaption] : cases)
    {
        const ScopedLanguage language(lcid);
        InNextBox([&](HWND box) {
            const int height = Height(WindowRect(box));
            CHECK(VisibleControls(box).size() == 9);
            Click(box, kDetailsButton);
            CHECK(VisibleControls(box).back() == kDetailsText);
            CHECK(WindowText(GetDlgItem(box, kDetailsText)) == L"50%s done");
            CHECK(WindowText(GetDlgItem(box, kDetailsButton)) == hideCaption);
            Click(box, kDetailsButton);
            CHECK(Height(WindowRect(box)) == height);

            CHECK(IsDlgButtonChecked(box, kCheckBox));
            CheckDlgButton(box, kCheckBox, BST_UNCHECKED);
            PostKey(box, VK_RETURN);
        });
        BOOL checked = TRUE;
        const std::wstring text(lcid == 1033 ? 2 : 900, L'w');
        CHECK(VqMsgBox_CustomEx(nullptr, kFlags, L"50%s done", nullptr, &checked, text.c_str()) == VQID_YESTOALL);
        CHECK_FALSE(checked);
    }
}

TEST_CASE("texts get room for all their lines when long words leave those half empty")
{
    constexpr int kWords = 8;
    const SIZE digit = *VqGetUIFontSize(VQFONT_NORMAL);
    const int widthLimit = GetSystemMetrics(SM_CXSCREEN) * 3 / 8;
    std::wstring text;
    for (int word = 0; word < kWords; ++word)
        text += std::wstring(widthLimit * 6 / 10 / digit.cx, L'0') + L' ';

    InNextBox([&](HWND box) {
        VisibleControls(box);
        CHECK(Height(WindowRect(GetDlgItem(box, kText))) == kWords * digit.cy);
        CHECK(Height(WindowRect(GetDlgItem(box, kCheckBox))) == kWords * digit.cy);
        Click(box, IDOK);
    });
    BOOL checked = FALSE;
    VqMsgBox_CustomEx(nullptr, VQMB_CHECKBOX, nullptr, text.c_str(), &checked, text.c_str());
}
