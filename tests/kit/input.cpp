#include "tests/kit/input.h"

#include "controls/spread/spread.h"
#include "support/kit/geometry.h"

void HeldKeys::Set(WPARAM keys)
{
    constexpr BYTE kDown = 0x80;
    BYTE state[256]{};
    state[VK_SHIFT] = keys & MK_SHIFT ? kDown : 0;
    state[VK_CONTROL] = keys & MK_CONTROL ? kDown : 0;
    SetKeyboardState(state);
}

void PressKey(UINT key, WPARAM held, LPARAM keyData)
{
    const HeldKeys keys(held);
    const MSG message{GetFocus(), WM_KEYDOWN, key, keyData};
    TranslateMessage(&message);
    DispatchMessageW(&message);
    for (MSG character; PeekMessageW(&character, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE);)
        DispatchMessageW(&character);
}

void TypeText(std::wstring_view text)
{
    for (const wchar_t character : text)
        SendMessageW(GetFocus(), WM_CHAR, character, 1);
}

LRESULT GridDriver::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(m_grid, message, wParam, lParam);
}

POINT GridDriver::At(UINT row, UINT column) const
{
    RECT cell{};
    Send(SPM_GETROWEDGES, row, reinterpret_cast<LPARAM>(&cell));
    Send(SPM_GETCOLUMNEDGES, column, reinterpret_cast<LPARAM>(&cell));
    return {(cell.left + cell.right) / 2, cell.top + Height(cell) / 3};
}

void GridDriver::Mouse(UINT message, POINT point, WPARAM keys) const
{
    const HeldKeys held(keys);
    Send(message, keys, MAKELPARAM(point.x, point.y));
}

void GridDriver::Click(UINT row, UINT column, WPARAM keys) const
{
    const POINT point = At(row, column);
    Mouse(WM_LBUTTONDOWN, point, keys | MK_LBUTTON);
    Mouse(WM_LBUTTONUP, point, keys);
}

void GridDriver::DoubleClick(UINT row, UINT column) const
{
    Click(row, column);
    const POINT point = At(row, column);
    Mouse(WM_LBUTTONDBLCLK, point, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, point);
}

int GridDriver::RowCount() const
{
    return Send(SPM_GETROWCOUNT);
}

int GridDriver::CurrentRow() const
{
    return LOWORD(Send(SPM_GETCURRENT));
}

std::wstring GridDriver::Text(UINT row, UINT column) const
{
    SpreadCellInfo cell{.row = row, .column = column};
    Send(SPM_GETCELL, 0, reinterpret_cast<LPARAM>(&cell));
    return cell.text ? std::wstring(cell.text, cell.length) : L"";
}

HWND GridDriver::Edit() const
{
    return reinterpret_cast<HWND>(Send(SPM_GETEDIT));
}
