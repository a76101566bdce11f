// Keys, text and the pointer, sent as a user would.
#include "tests/kit/input.h"

#include "controls/spread/spread.h"
#include "support/kit/geometry.h"
#include "tests/kit/windows.h"

// Turns keys, text and mouse actions into messages for windows of the calling thread. GridDriver
// asks the grid for its row and column edges to aim a click, and sends mouse messages through
// Mouse, which holds the modifier keys for one message at a time. Its queries read the grid's
// state back through the same Send.
void HeldKeys::Set(WPARAM keys)
{
    constexpr BYTE kDown = 0x80;
    // The whole keyboard state is replaced, so every other key counts as up. The destructor
    // likewise clears the state and does not restore an earlier one.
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
    // TranslateMessage posts the characters to the queue. Taking them out here means that the
    // key's text has arrived by the time PressKey returns.
    for (MSG character; PeekMessageW(&character, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE);)
        DispatchMessageW(&character);
}

void TypeText(std::wstring_view text)
{
    // The focus is looked up for each character, since handling one may move it to another window.
    for (const wchar_t character : text)
        SendMessageW(GetFocus(), WM_CHAR, character, 1);
}

POINT OnScreen(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return point;
}

bool PlacePointer(HWND window, POINT point)
{
    const POINT wanted = OnScreen(window, point);
    // Windows keeps the pointer on the screen, so a successful SetCursorPos does not prove that it
    // arrived; the position is read back and compared.
    return PumpUntil([&] {
        POINT now{};
        return SetCursorPos(wanted.x, wanted.y) && GetCursorPos(&now) && now == wanted;
    });
}

LRESULT GridDriver::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(grid, message, wParam, lParam);
}

RECT GridDriver::Rect(UINT row, UINT column) const
{
    SpreadMetrics metrics{};
    Send(SPM_GETMETRICS, 0, &metrics);
    // Starts as the corner where the headers meet, so SPREAD_WHOLE for a row or column keeps the
    // header's own edges. Both messages below fill the same rectangle, the one for its rows and
    // the other for its columns.
    RECT rect{0, 0, metrics.rowHeaderWidth, metrics.columnHeaderHeight};
    if (row != SPREAD_WHOLE)
        Send(SPM_GETROWEDGES, row, &rect);
    if (column != SPREAD_WHOLE)
        Send(SPM_GETCOLUMNEDGES, column, &rect);
    return rect;
}

POINT GridDriver::At(UINT row, UINT column) const
{
    const RECT cell = Rect(row, column);
    // Halfway across and a third of the way down: a cell from 10 to 50 across and 30 to 60 down
    // gives (30, 40).
    return {(cell.left + cell.right) / 2, cell.top + Height(cell) / 3};
}

void GridDriver::Mouse(UINT message, POINT point, WPARAM keys) const
{
    // SendMessageW returns after the message is handled, so the modifiers are down throughout and
    // released after it.
    const HeldKeys held(keys);
    Send(message, keys, MAKELPARAM(point.x, point.y));
}

void GridDriver::Drag(POINT from, POINT to, WPARAM keys) const
{
    Press(from, keys);
    Move(to, keys);
    Release(to, keys);
}

void GridDriver::RightClick(POINT point) const
{
    Mouse(WM_RBUTTONDOWN, point, MK_RBUTTON);
    Mouse(WM_RBUTTONUP, point);
}

void GridDriver::Click(UINT row, UINT column, WPARAM keys) const
{
    const POINT point = At(row, column);
    Press(point, keys);
    Release(point, keys);
}

void GridDriver::DoubleClick(UINT row, UINT column) const
{
    Click(row, column);
    // The position is asked for again, since the first click may have scrolled the grid.
    const POINT point = At(row, column);
    Mouse(WM_LBUTTONDBLCLK, point, MK_LBUTTON);
    Release(point);
}

int GridDriver::RowCount() const
{
    return Send(SPM_GETROWCOUNT);
}

int GridDriver::CurrentRow() const
{
    // The row is in the low word of the answer.
    return LOWORD(Send(SPM_GETCURRENT));
}

std::wstring GridDriver::Text(UINT row, UINT column) const
{
    SpreadCellInfo cell{.row = row, .column = column};
    Send(SPM_GETCELL, 0, &cell);
    // The copy goes by the length and needs no terminator; a null text reads as empty.
    return cell.text ? std::wstring(cell.text, cell.length) : L"";
}

HWND GridDriver::Edit() const
{
    return reinterpret_cast<HWND>(Send(SPM_GETEDIT));
}
