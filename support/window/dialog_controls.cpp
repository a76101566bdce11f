// Moving, sizing, enabling and showing controls, the chosen radio button, and lining a hook up with its dialog.
#include "support/window/dialog_controls.h"

#include "support/kit/geometry.h"

#include <commctrl.h>
#include <iterator>

namespace
{

constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;

RECT RectIn(HWND dialog, HWND control)
{
    return MapRect(nullptr, dialog, WindowRect(control));
}

BOOL Resize(HWND window, int width, int height)
{
    return SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | kKeepOrder);
}

bool IsComboBox(HWND window)
{
    wchar_t className[std::size(WC_COMBOBOXW) + 1];
    return GetClassNameW(window, className, std::size(className)) && lstrcmpiW(className, WC_COMBOBOXW) == 0;
}

}  // namespace

BOOL WINAPI VqDlgDeltaControlMove(HWND dialog, int id, int dx, int dy)
{
    const HWND control = GetDlgItem(dialog, id);
    const RECT rect = Offset(RectIn(dialog, control), dx, dy);
    return control && SetWindowPos(control, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | kKeepOrder);
}

BOOL WINAPI VqDlgDeltaControlSize(HWND dialog, int id, int dx, int dy)
{
    const HWND control = GetDlgItem(dialog, id);
    const RECT client = ClientRect(control);
    return control && Resize(control, client.right + dx, client.bottom + dy);
}

void WINAPI VqDlgEnableControls(HWND dialog, const int* ids, int count, BOOL enable)
{
    for (int i = 0; i < count; ++i)
        EnableWindow(GetDlgItem(dialog, ids[i]), enable);
}

void WINAPI VqDlgShowControls(HWND dialog, const int* ids, int count, BOOL show)
{
    for (int i = 0; i < count; ++i)
        ShowWindow(GetDlgItem(dialog, ids[i]), show ? SW_SHOWNA : SW_HIDE);
}

int WINAPI VqDlgWhichRadioButton(HWND dialog, int firstId, int lastId, int fallback)
{
    for (int id = firstId; id <= lastId; ++id)
    {
        if (IsDlgButtonChecked(dialog, id))
            return id;
    }
    return fallback;
}

BOOL WINAPI VqDlgGetControlRect(HWND dialog, HWND control, int id, RECT* rect)
{
    if (!control)
        control = GetDlgItem(dialog, id);
    *rect = control ? RectIn(dialog, control) : RECT{};
    return control != nullptr;
}

BOOL WINAPI VqIsMouseInControl(HWND dialog, int id, int x, int y, BOOL client)
{
    return Contains(RectIn(client ? dialog : nullptr, GetDlgItem(dialog, id)), {x, y});
}

BOOL WINAPI VqDlgUndropComboBox(HWND)
{
    const HWND focus = GetFocus();
    const HWND combo = IsComboBox(focus) ? focus : GetParent(focus);
    if (!IsComboBox(combo) || !SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0))
        return FALSE;
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    return TRUE;
}

BOOL WINAPI VqSetHorizHookControlPos(HWND hook, HWND mainDialog, int hookId, int mainId)
{
    const HWND control = GetDlgItem(hook, hookId);
    const HWND model = GetDlgItem(mainDialog ? mainDialog : GetParent(hook), mainId);
    if (!control || !model)
        return FALSE;
    const RECT across = RectIn(hook, model), down = RectIn(hook, control);
    return SetWindowPos(control, nullptr, across.left, down.top, Width(across), Height(down), kKeepOrder);
}

BOOL WINAPI VqLineupHookWithMainDialog(HWND hook, HWND mainDialog)
{
    const RECT rect = WindowRect(hook);
    const int right = WindowRect(mainDialog ? mainDialog : GetParent(hook)).right;
    if (rect.right >= right)
        return TRUE;
    Resize(hook, right - rect.left, Height(rect));
    return FALSE;
}
