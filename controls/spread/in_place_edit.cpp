// The in-place edit: its window class, opening it over the current cell, and storing its text.
#include "controls/spread/in_place_edit.h"

#include "controls/spread/grid.h"
#include "support/activation/activation.h"

#include <string>

namespace spread
{
namespace
{

constexpr wchar_t kClassName[] = L"VqSpreadEdit";
constexpr WORD kEditId = 98;
constexpr int kLongestText = 1024;

WNDPROC g_systemEditProc;
HINSTANCE g_classInstance;

bool IsHidden(HWND edit)
{
    return !(GetWindowLongW(edit, GWL_STYLE) & WS_VISIBLE);
}

bool BelongsToGrid(HWND edit, WPARAM key)
{
    switch (key)
    {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_TAB:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN: return true;
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT: return IsHidden(edit);
    default: return false;
    }
}

LRESULT PassKeyToGrid(HWND grid, WPARAM key, LPARAM keyData)
{
    if (key == VK_RETURN || key == VK_ESCAPE)
        return SendMessageW(grid, WM_COMMAND, key == VK_RETURN ? IDOK : IDCANCEL, keyData);
    return SendMessageW(grid, WM_KEYDOWN, key, keyData);
}

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message == WM_KEYDOWN || message == WM_KEYUP) && BelongsToGrid(edit, wParam))
        return message == WM_KEYDOWN ? PassKeyToGrid(GetParent(edit), wParam, lParam) : 0;
    if (message == WM_CHAR && IsHidden(edit))
        return 0;
    const LRESULT result = CallWindowProcW(g_systemEditProc, edit, message, wParam, lParam);
    return message == WM_GETDLGCODE ? result | DLGC_WANTALLKEYS : result;
}

}  // namespace

bool RegisterEditClass(HINSTANCE instance)
{
    WNDCLASSW record{};
    if (InModuleContext(GetClassInfoW, instance, kClassName, &record))
        return true;
    if (!InModuleContext(GetClassInfoW, nullptr, WC_EDITW, &record))
        return false;
    g_systemEditProc = record.lpfnWndProc;
    record.lpfnWndProc = EditProc;
    record.style |= CS_GLOBALCLASS;
    record.hInstance = instance;
    record.lpszClassName = kClassName;
    if (!InModuleContext(RegisterClassW, &record))
        return false;
    g_classInstance = instance;
    return true;
}

void UnregisterEditClass()
{
    if (g_classInstance)
        InModuleContext(UnregisterClassW, kClassName, std::exchange(g_classInstance, nullptr));
}

void InPlaceEdit::Create(HINSTANCE instance)
{
    m_window =
        InModuleContext(CreateWindowExW, WS_EX_NOPARENTNOTIFY, kClassName, L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL,
                        0, 0, 0, 0, m_grid.window, reinterpret_cast<HMENU>(kEditId), instance, nullptr);
    SetFont(m_grid.Font());
}

void InPlaceEdit::SetFont(HFONT font) const
{
    if (m_window)
        SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

bool InPlaceEdit::MayEdit(Cell cell) const
{
    if (!m_window || !m_grid.layout.Exists(cell))
        return false;
    const WORD flags = m_grid.layout.Column(cell.column).flags;
    if (!(flags & (SPCOL_EDITABLE | SPCOL_ASKMAYEDIT)))
        return false;
    const bool ask = (flags & SPCOL_ASKMAYEDIT) || m_grid.options.Has(SPS_ASKMAYEDIT);
    return !ask || m_grid.owner.MayEdit(cell, SPP_EDIT) == 1;
}

void InPlaceEdit::Open()
{
    if (m_grid.state != State::Active)
        return m_grid.Thaw();
    Commit();

    const Cell current = m_grid.selection.current;
    const Cell cell{IsWhole(current.row) ? 0 : current.row, current.column};
    const auto stillThere = [&] { return m_grid.selection.current == current && m_grid.layout.Exists(cell); };
    if (!MayEdit(cell))
        return;
    m_grid.Show(cell);
    if (m_grid.NotifyCurrent(SPN_BEGINEDIT).answer == SPREAD_REFUSE_EDIT || !stillThere())
        return;
    const std::wstring text(TextOf(m_grid.owner.GetCell(cell, SPP_EDIT)));
    if (!stillThere())
        return;

    m_cell = cell;
    m_open = true;
    Place();  // Before the text, which an edit that is still too narrow would scroll out of sight.
    SetWindowTextW(m_window, text.c_str());
    SendMessageW(m_window, EM_SETSEL, 0, -1);
    m_changed = false;
    m_grid.tooltip.Hide();
    ShowWindow(m_window, SW_SHOW);
    SetFocus(m_window);
}

void InPlaceEdit::Place() const
{
    if (!m_open)
        return;
    const Layout& layout = m_grid.layout;
    const RECT rect = Inflated(layout.Face(m_cell.row, layout.Edges(m_cell.column), m_grid.options), 1, 1);
    MoveWindow(m_window, rect.left, rect.top, Width(rect), Height(rect), TRUE);
}

void InPlaceEdit::Commit()
{
    // The flag goes first: the owner may well move the current cell while it stores the text.
    if (m_open && std::exchange(m_changed, false) && m_grid.layout.Exists(m_cell))
    {
        const Cell cell = m_cell;
        wchar_t text[kLongestText + 1]{};
        GetWindowTextW(m_window, text, std::size(text));
        const UINT flags = m_grid.owner.SetCell(cell, SPP_EDIT, text).answer;
        m_grid.Repaint(RangeOf(cell), flags);
        if (flags)
            std::ignore = m_grid.NotifyCurrent(SPN_COMMITTED);
    }
    Close();
}

void InPlaceEdit::Close()
{
    if (!std::exchange(m_open, false))
        return;
    const bool hadFocus = GetFocus() == m_window;
    m_grid.RepaintCells(RangeOf(m_cell));
    ShowWindow(m_window, SW_HIDE);
    if (hadFocus)
        SetFocus(m_grid.window);
}

void InPlaceEdit::OnCommand(WORD id, WORD code, LPARAM keyData)
{
    if (id == IDOK)
    {
        Commit();
        if (HIWORD(keyData) & KF_EXTENDED)  // The numeric keypad's Enter goes on to the next row.
            PostMessageW(m_grid.window, WM_KEYDOWN, VK_DOWN, keyData);
    }
    else if (id == IDCANCEL)
    {
        Close();
        if (m_grid.state != State::Active)
            m_grid.Thaw();
    }
    else if (id == kEditId && code == EN_CHANGE)
    {
        m_changed = true;
    }
}

}  // namespace spread
