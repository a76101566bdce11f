// The grid's keys: moving and extending, the edit keys, the command keys and the context menu.
#include "controls/spread/keyboard.h"

#include "controls/spread/grid.h"

namespace spread
{
namespace
{

constexpr LPARAM kUndoKeyData = 1 << 25;  // Turns Backspace into undo.
constexpr int kContextMenuOffset = 3;

struct Modifiers
{
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
};

bool IsCharacterKey(UINT key)
{
    constexpr UINT kFirstExtra = 0x80;
    constexpr UINT kLastExtra = 0xEF;
    return (key >= '0' && key <= VK_DIVIDE) || (key >= kFirstExtra && key <= kLastExtra);
}

// The message that the key stands for, or WM_NULL.
UINT CommandOf(UINT key, Modifiers held, LPARAM keyData)
{
    switch (key)
    {
    case VK_BACK: return (keyData & kUndoKeyData) ? WM_UNDO : WM_NULL;
    case VK_INSERT: return held.shift ? WM_PASTE : held.control ? WM_COPY : WM_NULL;
    case VK_DELETE: return held.shift ? WM_CUT : held.control ? WM_NULL : WM_CLEAR;
    case VK_APPS: return WM_CONTEXTMENU;
    case VK_F10: return held.shift ? WM_CONTEXTMENU : WM_NULL;
    }
    switch (held.control ? key : 0)
    {
    case 'A': return SPM_SELECTALL;
    case 'C': return WM_COPY;
    case 'V': return WM_PASTE;
    case 'X': return WM_CUT;
    case 'Z': return held.shift ? SPM_REDO : WM_UNDO;
    default: return WM_NULL;
    }
}

// False when the key is not one that moves.
bool Move(SpreadInst& grid, UINT key, Modifiers held)
{
    grid.EnsureLayout();
    const Options& options = grid.options;
    const Selection& selection = grid.selection;
    const Layout& layout = grid.layout;
    const bool extends = held.shift && options.AllowsRanges() && key != VK_TAB;
    const bool leavesCurrent = extends && !options.HasEx(SPS_EX_SELECTONRELEASE);
    const Cell from = leavesCurrent ? Last(selection.OpenRange()) : selection.current;
    const Reach reach{layout.LastCell(), layout.LastRow(options), layout.vertical.page};
    const std::optional<Cell> to = key == VK_DELETE ? from : MoveByKey(key, held.shift, from, reach, options);
    if (!to)
        return false;

    if (extends)
    {
        grid.ExtendTo(*to);
        const Cell end = Last(selection.OpenRange());
        if (!leavesCurrent)
            grid.SetCurrent(end, Select::No);
        grid.Show(end);
        return true;
    }
    // Tab walks through a selection without dropping it, but takes along one that is just the current cell.
    const bool keepsSelection =
        key == VK_TAB ? !selection.IsOnly(from) : held.control && options.HasEx(SPS_EX_MULTIRANGE);
    grid.SetCurrent(*to, keepsSelection ? Select::No : Select::Yes);
    grid.Show(selection.current);
    return true;
}

bool OwnerTakes(SpreadInst& grid, UINT key, LPARAM keyData)
{
    return grid.owner.ConsumesKey(grid.selection.CurrentRange(), key, keyData);
}

bool OpenEdit(SpreadInst& grid)
{
    if (!(grid.layout.Column(grid.selection.current.column).flags & SPCOL_PRESS))
        grid.edit.Open();
    return grid.edit.IsOpen();
}

void OnEditKey(SpreadInst& grid, UINT key, LPARAM keyData)
{
    if (OwnerTakes(grid, key, keyData) || !OpenEdit(grid))
        return;
    MSG space;  // It would replace the text that the edit has just selected.
    if (key == VK_SPACE)
        PeekMessageW(&space, grid.window, WM_CHAR, WM_CHAR, PM_REMOVE);
}

void OnOtherKey(SpreadInst& grid, UINT key, LPARAM keyData)
{
    if (OwnerTakes(grid, key, keyData) || !IsCharacterKey(key) || !grid.options.Has(SPS_EDITABLE))
        return;
    if (grid.edit.IsOpen() || OpenEdit(grid))
        SendMessageW(grid.edit.Window(), WM_KEYDOWN, key, keyData);
}

void OnEscape(SpreadInst& grid, LPARAM keyData)
{
    if (grid.controls.PassToHeld(WM_KEYDOWN, VK_ESCAPE, keyData))
        return;
    if (!grid.pointer.TracksPress() || !OwnerTakes(grid, VK_ESCAPE, keyData))
        grid.pointer.Cancel();
}

}  // namespace

void OnKeyDown(SpreadInst& grid, UINT key, LPARAM keyData)
{
    const Modifiers held;
    if (const UINT command = CommandOf(key, held, keyData))
    {
        SendMessageW(grid.window, command, 0, command == WM_CONTEXTMENU ? -1 : 0);
        return;
    }
    switch (key)
    {
    case VK_RETURN:
    case VK_SPACE:
    case VK_F2: return OnEditKey(grid, key, keyData);
    case VK_ESCAPE: return OnEscape(grid, keyData);
    case VK_BACK:
    case VK_INSERT:
    case VK_NUMLOCK: return;
    }
    if (!Move(grid, key, held) && !held.control)
        OnOtherKey(grid, key, keyData);
}

// The character of the key that opened the edit is already on its way to the grid.
void OnChar(SpreadInst& grid, WPARAM character, LPARAM keyData)
{
    if (grid.edit.IsOpen() && character >= L' ')
        SendMessageW(grid.edit.Window(), WM_CHAR, character, keyData);
}

void OnContextMenu(SpreadInst& grid)
{
    grid.EnsureLayout();
    const RECT cells = grid.layout.CellsArea();
    const RECT cell = grid.layout.RangeRect(RangeOf(grid.selection.current));
    RECT visible;
    if (!IntersectRect(&visible, &cell, &cells))
        visible = cells;
    std::ignore = grid.owner.Notify(SPN_CONTEXTMENU, grid.selection.current,
                                    {visible.left + kContextMenuOffset, visible.top + kContextMenuOffset});
}

UINT DialogCode(const SpreadInst& grid, WPARAM key)
{
    const UINT code = LOWORD(grid.dialogCode);
    if (key == VK_ESCAPE && GetCapture() == grid.window)
        return code | DLGC_WANTMESSAGE;
    const bool leftToDialog =
        key == VK_ESCAPE ? (grid.dialogCode & SPDLGC_NOESCAPE) != 0 : key == VK_RETURN && !grid.edit.IsOpen();
    return leftToDialog ? code & ~DLGC_WANTMESSAGE : code;
}

}  // namespace spread
