// Window chores: controls by id, groups of them, combo boxes and hook dialogs.
#include "support/kit/handle.h"
#include "support/window/dialog_controls.h"
#include "support/window/window.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

#include <commctrl.h>
#include <ole2.h>

#include <thread>

namespace
{

RECT ControlRect(HWND dialog, int id)
{
    // Starts with ones, so an empty result for a control that does not exist must come from the
    // call.
    RECT rect{1, 1, 1, 1};
    VqDlgGetControlRect(dialog, nullptr, id, &rect);
    return rect;
}

}  // namespace

TEST_CASE("controls are measured, moved and sized by id")
{
    const TestWindow dialog;
    const HWND control = dialog.AddChild(WC_STATICW, WS_BORDER, {10, 20, 60, 50}, 1);
    // The edges 10, 20, 60, 50 move by 5 and -10 and keep the size of 50 by 30.
    CHECK(VqDlgDeltaControlMove(dialog, 1, 5, -10));
    CHECK(ControlRect(dialog, 1) == RECT{15, 10, 65, 40});
    CHECK(VqIsMouseInControl(dialog, 1, 15, 10, TRUE));
    // The right edge is outside the control, so x = 65 misses while 15 hits. TRUE takes the point
    // in the dialog's coordinates, FALSE on the screen.
    CHECK_FALSE(VqIsMouseInControl(dialog, 1, 65, 10, TRUE));
    CHECK(VqIsMouseInControl(dialog, 1, WindowRect(control).right - 1, WindowRect(control).bottom - 1, FALSE));

    // The change is added to the inside of the control, 48 by 28 within its border. The new outer
    // size is therefore 58 by 28, giving edges 73 and 38.
    CHECK(VqDlgDeltaControlSize(dialog, 1, 10, 0));
    CHECK(ControlRect(dialog, 1) == RECT{15, 10, 73, 38});  // The border's two pixels do not count.

    // There is no control 2: its rectangle comes back empty, and moving or sizing it reports
    // failure.
    CHECK(ControlRect(dialog, 2) == RECT{});
    CHECK_FALSE(VqDlgDeltaControlMove(dialog, 2, 1, 1));
    CHECK_FALSE(VqDlgDeltaControlSize(dialog, 2, 1, 1));
}

TEST_CASE("groups of controls are disabled, hidden and asked for their choice")
{
    const TestWindow dialog;
    for (int id = 1; id <= 3; ++id)
        dialog.AddChild(WC_BUTTONW, BS_RADIOBUTTON, {0, 20 * id, 50, 20 * id + 20}, id);
    // The last argument is the answer when no button of the range is checked.
    CHECK(VqDlgWhichRadioButton(dialog, 1, 3, -1) == -1);
    CheckDlgButton(dialog, 3, BST_CHECKED);
    CHECK(VqDlgWhichRadioButton(dialog, 1, 3, -1) == 3);

    const int ids[] = {3, 1};
    VqDlgEnableControls(dialog, ids, 2, FALSE);
    // The count of 1 covers only the first entry, so control 3 is hidden and control 1 stays
    // visible.
    VqDlgShowControls(dialog, ids, 1, FALSE);
    const auto state = [&](int id) {
        // The style bits are read directly because IsWindowVisible would also depend on whether
        // the parent is shown.
        return GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & (WS_VISIBLE | WS_DISABLED);
    };
    CHECK(state(1) == (WS_VISIBLE | WS_DISABLED));
    CHECK(state(2) == WS_VISIBLE);
    CHECK(state(3) == WS_DISABLED);
}

TEST_CASE("the focused combo box is closed, with or without an edit field")
{
    const TestWindow dialog;
    for (const DWORD style : {CBS_DROPDOWN, CBS_DROPDOWNLIST})
    {
        const HWND combo = dialog.AddChild(WC_COMBOBOXW, style, {0, 0, 100, 100});
        // With CBS_DROPDOWN the focus passes on to the edit field inside, so the combo box has to
        // be found from its child as well.
        SetFocus(combo);
        // A closed list is reported as FALSE, so TRUE below means that a list really was open.
        CHECK_FALSE(VqDlgUndropComboBox(dialog));
        SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        CHECK(VqDlgUndropComboBox(dialog));
        CHECK_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    }
}

TEST_CASE("a hook dialog lines up with its main dialog")
{
    const TestWindow dialog;
    dialog.AddChild(WC_STATICW, 0, {40, 10, 240, 30}, 1);
    const HWND hook = dialog.AddChild(WC_STATICW, 0, {10, 200, 110, 260}, 2);
    // The control starts at the hook's left edge, 20 by 15 at y = 5.
    CreateWindowExW(0, WC_STATICW, nullptr, WS_CHILD, 0, 5, 20, 15, hook, reinterpret_cast<HMENU>(3), nullptr, nullptr);

    VqSetHorizHookControlPos(hook, nullptr, 3, 1);
    // Control 1 spans 40 to 240 in the dialog and the hook begins at 10, so in the hook's
    // coordinates the edges are 30 and 230. Top and bottom stay as they were.
    CHECK(ControlRect(hook, 3) == RECT{30, 5, 230, 20});
    // FALSE says that the hook had to be changed. It is widened to the dialog's right edge at the
    // same height, and the second call finds nothing left to do.
    CHECK_FALSE(VqLineupHookWithMainDialog(hook, nullptr));
    CHECK(WindowRect(hook).right == WindowRect(dialog).right);
    CHECK(Height(WindowRect(hook)) == 60);
    CHECK(VqLineupHookWithMainDialog(hook, nullptr));
}

TEST_CASE("a toolbar's size leaves out its hidden buttons")
{
    const TestWindow parent;
    const HWND toolbar = VqCreateToolbarEmpty(nullptr, parent, WS_CHILD, 5);
    REQUIRE(toolbar == GetDlgItem(parent, 5));
    const TBBUTTON buttons[] = {{0, 1, TBSTATE_ENABLED}, {0, 2, TBSTATE_HIDDEN}, {0, 3, TBSTATE_ENABLED}};
    SendMessageW(toolbar, TB_ADDBUTTONSW, 3, reinterpret_cast<LPARAM>(buttons));
    SendMessageW(toolbar, TB_SETBUTTONSIZE, 0, MAKELPARAM(40, 30));
    SIZE size{};
    VqGetToolbarSize(toolbar, &size);
    // Two buttons of 40 are visible, so the width is 80, not the 120 of all three.
    CHECK(size == SIZE{80, 30});
}

TEST_CASE("a window of a registered class is found and restored, and measured without its scroll bars")
{
    const WNDCLASSW earlier{
        .lpfnWndProc = DefWindowProcW, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"Earlier"};
    REQUIRE(VqRegisterClass(&earlier));
    CHECK(VqActivatePrevAppInstance(L"Earlier") == nullptr);

    // A popup without a border, so the client area and the two scroll bars together make up the
    // full 200 by 100.
    const HWND window = CreateWindowExW(0, L"Earlier", nullptr, WS_POPUP | WS_HSCROLL | WS_VSCROLL, 0, 0, 200, 100,
                                        nullptr, nullptr, earlier.hInstance, nullptr);
    ShowWindow(window, SW_MINIMIZE);
    // The window must be restored by this call, or the measurement below would be that of a
    // minimised one.
    CHECK(VqActivatePrevAppInstance(L"Earlier") == window);
    RECT client{};
    VqGetRealClientRect(window, &client);
    CHECK(client == RECT{0, 0, 200, 100});

    // A class cannot be unregistered while a window of it exists.
    DestroyWindow(window);
    CHECK(VqUnregisterClass(L"Earlier", earlier.hInstance));
    CHECK_FALSE(VqUnregisterClass(L"Earlier", earlier.hInstance));
    CHECK_FALSE(VqUnregisterClass(nullptr, earlier.hInstance));
}

TEST_CASE("a global block is copied whole and left unlocked")
{
    const UniqueGlobal source(GlobalAlloc(GMEM_FIXED, 6));
    lstrcpyA(static_cast<char*>(source.Get()), "bytes");
    const UniqueGlobal copy(VqCopyHandle(source.Get()));
    // Read before GlobalLock below raises the count itself.
    CHECK((GlobalFlags(copy.Get()) & GMEM_LOCKCOUNT) == 0);
    CHECK(GlobalSize(copy.Get()) == GlobalSize(source.Get()));
    // A fixed block's handle is its address, as the casts of source use it. The copy may be
    // movable, so it is locked to get at its bytes.
    CHECK(static_cast<char*>(GlobalLock(copy.Get())) == "bytes"sv);
}

TEST_CASE("OLE is initialised once, however often it is asked for")
{
    // OLE is initialised per thread, so a new thread starts without it, whatever earlier tests did
    // on this one.
    std::thread([] {
        CHECK(VqOleInit(TRUE));
        CHECK(VqOleInit(TRUE));
        CHECK(OleSetClipboard(nullptr) != CO_E_NOTINITIALIZED);
        // One FALSE must undo both calls above. Had each of them initialised OLE, a count would
        // remain and the clipboard call would not report CO_E_NOTINITIALIZED.
        CHECK_FALSE(VqOleInit(FALSE));
        CHECK(OleSetClipboard(nullptr) == CO_E_NOTINITIALIZED);
    }).join();
}
