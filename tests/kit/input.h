// Keys and clicks as the messages that Windows would send for them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Holds Shift and Ctrl down for this thread, as MK_ bits say.
class HeldKeys
{
public:
    explicit HeldKeys(WPARAM keys) { Set(keys); }
    ~HeldKeys() { Set(0); }

private:
    static void Set(WPARAM keys);
};

// To the window that has the focus, with the character that the key gives.
void PressKey(UINT key, WPARAM held = 0, LPARAM keyData = 1);

void TypeText(std::wstring_view text);

// A Spread, used as a person would.
class GridDriver
{
public:
    explicit GridDriver(HWND grid) : m_grid(grid) {}

    operator HWND() const { return m_grid; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // A point in a cell that is in view.
    POINT At(UINT row, UINT column) const;
    void Mouse(UINT message, POINT point, WPARAM keys = 0) const;
    void Click(UINT row, UINT column, WPARAM keys = 0) const;
    void DoubleClick(UINT row, UINT column) const;

    int RowCount() const;
    int CurrentRow() const;
    std::wstring Text(UINT row, UINT column) const;

    HWND Edit() const;
    bool IsEditing() const { return IsWindowVisible(Edit()); }

private:
    HWND m_grid;
};
