// Input is posted, and so is the next turn, so that the user goes on inside the loops of dialogs and menus.
#include "tests/kit/random_user.h"

#include "controls/spread/spread.h"
#include "resources/list_ids.h"
#include "support/kit/geometry.h"

#include <commctrl.h>

#include <utility>

namespace
{

// Drives an open editor with seeded random input, one action per turn. Work posts the first turn
// and pumps messages; the frame's message hook hands each turn to OnTurn, which acts on the menu,
// dialog or page that is open and posts the next. Modifier keys that an action holds down stay
// held until the following turn, so that its posted messages are handled with them. When the steps
// run out, the turns go on closing menus and dialogs until only the page is left.
constexpr UINT kTurn = WM_APP + 0x100;

void PostKey(UINT key)
{
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    PostMessageW(GetFocus(), WM_KEYUP, key, 1);
}

bool IsOfClass(HWND window, const wchar_t* name)
{
    wchar_t actual[64] = L"";
    GetClassNameW(window, actual, std::size(actual));
    return lstrcmpiW(actual, name) == 0;
}

}  // namespace

RandomUser::RandomUser(TestEditor& editor, TestHost& host, unsigned seed)
    : m_editor(editor), m_host(host), m_random(seed)
{
    // The hook keeps this pointer, so the user has to live as long as the frame can still receive
    // a turn.
    editor.frame.onMessage = [this](UINT message, WPARAM, LPARAM) {
        if (message == kTurn)
            OnTurn();
        return std::nullopt;
    };
}

void RandomUser::Work(int steps)
{
    m_stepsLeft = steps;
    m_done = false;
    PostMessageW(m_editor.frame, kTurn, 0, 0);
    // The flag is tested before GetMessageW, which would otherwise block on an empty queue after
    // the last turn.
    for (MSG message; !m_done && GetMessageW(&message, nullptr, 0, 0);)
    {
        if (!IsDialogMessageW(m_editor.Window(), &message))
            DispatchMessageW(&message);
    }
}

void RandomUser::OnTurn()
{
    // The last action's messages were posted ahead of this turn, so its keys can be let go now.
    m_held.reset();
    const HWND dialog = DialogOf(m_editor.frame);
    // Posted messages would otherwise keep the windows from ever being painted.
    if (Below(4) == 0)
        RedrawWindow(dialog ? dialog : m_editor.frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    // Work(2) acts at 2 and 1. From 0 downwards each turn closes one menu or dialog, so nested
    // ones take several turns.
    const bool goesOn = m_stepsLeft-- > 0;
    if (IsInMenu())
    {
        constexpr UINT kMenuKeys[] = {VK_ESCAPE, VK_DOWN, VK_UP, VK_RETURN};
        PostMessageW(m_editor.frame, WM_KEYDOWN, goesOn ? OneOf(kMenuKeys) : VK_ESCAPE, 1);
    }
    else if (goesOn)
    {
        dialog ? ActInDialog(dialog) : ActInPage();
    }
    else if (dialog)
    {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    else
    {
        PressKey(VK_ESCAPE);
        m_done = true;
        return;
    }
    PostMessageW(m_editor.frame, kTurn, 0, 0);
}

void RandomUser::ActInPage()
{
    constexpr int kCommands[] = {ID_INSERT_EVENT, ID_EDIT_EVENT,   ID_DELETE,   ID_MARK_LOOP_START, ID_MARK_LOOP_END,
                                 ID_PREFERENCES,  ID_EVENT_FILTER, ID_QUANTIZE, ID_STEP_RECORDING,  ID_PLAY,
                                 ID_PLAY,         ID_STOP,         ID_LOOP,     ID_PLAY_FROM_START, ID_PAUSE,
                                 ID_GO_TO_START,  ID_GO_TO_END,    ID_MONITOR,  ID_HIDE_NOTES,      ID_ABOUT};
    constexpr int kLoopFields[] = {IDC_LOOP_START, IDC_LOOP_END, IDC_LOOP_LENGTH};
    if (!IsChild(m_editor.Window(), GetFocus()))
        SetFocus(m_editor.Grid());

    // The flag is cleared either way, but one time in five the user does something else while the
    // cell editor may be open.
    if (std::exchange(m_meansToType, false) && Below(5))
        return TypeSomething();

    // Out of 100: 30 grid clicks, 25 keys, 20 cell edits, 12 commands, 4 track changes, 2 solo, 2
    // loop fields, 1 resize, 4 undo or redo.
    const int roll = Below(100);
    if (roll < 30)
    {
        ClickInGrid(m_editor.Grid());
    }
    else if (roll < 55)
    {
        PressSomeKey();
    }
    else if (roll < 75)
    {
        EditSomeCell();
    }
    else if (roll < 87)
    {
        // Posted, since a command sent from here would not return until its modal dialog closed,
        // and no next turn would be posted to close it.
        PostMessageW(m_editor.Window(), WM_COMMAND, OneOf(kCommands), 0);
    }
    else if (roll < 91)
    {
        const HWND selector = m_editor.Control(IDC_TRACK);
        SendMessageW(selector, CB_SETCURSEL, Below(SendMessageW(selector, CB_GETCOUNT, 0, 0)), 0);
        // CB_SETCURSEL does not notify the parent, so the notification is sent by hand.
        SendMessageW(m_editor.Window(), WM_COMMAND, MAKELONG(IDC_TRACK, CBN_SELCHANGE), 0);
    }
    else if (roll < 93)
    {
        SendMessageW(m_editor.Control(IDC_EDIT_TOOLBAR), TB_CHECKBUTTON, ID_SOLO, Below(2));
        PostMessageW(m_editor.Window(), WM_COMMAND, ID_SOLO, 0);
    }
    else if (roll < 95)
    {
        SetFocus(m_editor.Control(OneOf(kLoopFields)));
    }
    else if (roll < 96)
    {
        const RECT place{0, 0, 100 + Below(780), 100 + Below(460)};
        m_editor.page.Get()->Move(&place);
    }
    else
    {
        Below(3) ? m_host.Undo() : m_host.Redo();
    }
}

void RandomUser::EditSomeCell()
{
    const GridDriver grid = m_editor.Grid();
    // With the focus elsewhere, as in a loop field, the text goes there instead.
    if (GetFocus() != grid)
        return TypeSomething();

    const int columns = grid.Send(SPM_GETCOLUMNCOUNT);
    // The extra 1 lets the row after the last be chosen, and keeps the limit above 0 in an empty
    // grid.
    grid.Send(SPM_SETCURRENT, Below(grid.RowCount() + 1), Below(columns));
    PostKey(VK_F2);
    // F2 is only posted, so no editor can have opened yet; the typing waits for the next turn in
    // the page.
    m_meansToType = true;
}

void RandomUser::ActInDialog(HWND dialog)
{
    ++m_dialogSteps;
    std::vector<HWND> controls;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
    {
        if (IsWindowVisible(control) && IsWindowEnabled(control) && GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP)
            controls.push_back(control);
    }

    const int roll = Below(100);
    // This also keeps an empty list from reaching Below, which would divide by 0.
    if (roll < 8 || controls.empty())
        return void(PostMessageW(dialog, WM_COMMAND, Below(4) ? IDOK : IDCANCEL, 0));
    if (roll < 16)
        return PlayNote();
    // The song changes underneath the open dialog.
    if (roll < 20)
        return void(m_host.Undo());
    if (roll < 35)
        return PressSomeKey();

    const HWND control = controls[Below(controls.size())];
    // Moves the focus as the dialog manager does, which keeps the default button right; TRUE says
    // that a window handle is passed.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    if (GetDlgCtrlID(control) == IDC_GRID)
        ClickInGrid(control);
    else if (IsOfClass(control, WC_BUTTONW))
        PostMessageW(control, BM_CLICK, 0, 0);
    else if (IsOfClass(control, WC_EDITW))
        TypeSomething();
    else
        PressSomeKey();
}

void RandomUser::PressSomeKey()
{
    constexpr UINT kKeys[] = {VK_UP,     VK_DOWN,   VK_DOWN,   VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_HOME,
                              VK_END,    VK_TAB,    VK_SPACE,  VK_F2,   VK_BACK,  VK_APPS,  'I',     'O',
                              VK_RETURN, VK_ESCAPE, VK_DELETE, 'Q',     'A',      'Z',      'C',     '5'};
    constexpr WPARAM kHeld[] = {0, 0, 0, MK_SHIFT, MK_CONTROL};
    // No modifier three times in five, otherwise Shift or Ctrl.
    m_held.emplace(OneOf(kHeld));
    PostKey(OneOf(kKeys));
}

void RandomUser::TypeSomething()
{
    // A number from 0 to 139, a dotted position such as 12.3.120, a note such as C#7, a negative
    // number that can exceed 32 signed bits, and formatting characters.
    const std::wstring texts[] = {std::to_wstring(Below(140)),
                                  std::to_wstring(Below(20)) + L'.' + std::to_wstring(Below(6)) + L".120",
                                  L"C#" + std::to_wstring(Below(12)), L"-" + std::to_wstring(m_random()), L"%s%n$("};
    // Selects the old text, so that the typing replaces it.
    SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
    TypeText(OneOf(texts));
    if (Below(4))
        PostKey(DialogOf(m_editor.frame) ? VK_TAB : VK_RETURN);
}

void RandomUser::ClickInGrid(HWND grid)
{
    constexpr WPARAM kHeld[] = {0, 0, 0, MK_SHIFT, MK_CONTROL};
    const WPARAM held = OneOf(kHeld);
    const RECT area = ClientRect(grid);
    // Dividing the height by 1, 2 or 3 favours the upper rows: a height of 300 gives limits of
    // 301, 151 or 101. The added 1 allows a point just past the edge and avoids a limit of 0.
    const auto somewhere = [&] { return MAKELPARAM(Below(area.right + 1), Below(area.bottom / (1 + Below(3)) + 1)); };
    const LPARAM from = somewhere();
    const LPARAM to = Below(5) ? from : somewhere();
    const bool right = Below(12) == 0;

    m_held.emplace(held);
    PostMessageW(grid, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, held | (right ? MK_RBUTTON : MK_LBUTTON), from);
    if (to != from)
        PostMessageW(grid, WM_MOUSEMOVE, held | (right ? MK_RBUTTON : MK_LBUTTON), to);
    PostMessageW(grid, right ? WM_RBUTTONUP : WM_LBUTTONUP, held, to);
    if (!right && Below(3) == 0)
    {
        // Windows makes no double click out of posted clicks, so the second press is posted as
        // one.
        PostMessageW(grid, WM_LBUTTONDBLCLK, held | MK_LBUTTON, to);
        PostMessageW(grid, WM_LBUTTONUP, held, to);
    }
}

void RandomUser::PlayNote()
{
    host::Event note = NoteEvent(0, Below(128), 0, 1 + Below(127));
    // The host needs at least one input here, as Below cannot take 0.
    note.port = m_host.inputs[Below(m_host.inputs.size())].id;
    m_editor.plugin.DeliverInput({&note, 1});
}

bool RandomUser::IsInMenu() const
{
    GUITHREADINFO thread{sizeof thread};
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && thread.flags & GUI_INMENUMODE;
}
