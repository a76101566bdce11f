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

POINT OnScreen(HWND window, POINT point);
// Moves the real pointer to a point of the client area, for code that asks where it is. False when it does not arrive.
[[nodiscard]] bool PlacePointer(HWND window, POINT point);

// A Spread, used as a person would.
class GridDriver
{
public:
    explicit GridDriver(HWND window = nullptr) : grid(window) {}

    operator HWND() const { return grid; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    template <class Record>
    LRESULT Send(UINT message, WPARAM wParam, const Record* record) const
    {
        return Send(message, wParam, reinterpret_cast<LPARAM>(record));
    }

    // From line to line; of the header for a whole row or column.
    RECT Rect(UINT row, UINT column) const;
    // A point in a cell that is in view.
    POINT At(UINT row, UINT column) const;
    void Mouse(UINT message, POINT point, WPARAM keys = 0) const;
    void Press(POINT point, WPARAM keys = 0) const { Mouse(WM_LBUTTONDOWN, point, keys | MK_LBUTTON); }
    void Move(POINT point, WPARAM keys = 0) const { Mouse(WM_MOUSEMOVE, point, keys | MK_LBUTTON); }
    void Release(POINT point, WPARAM keys = 0) const { Mouse(WM_LBUTTONUP, point, keys); }
    void Drag(POINT from, POINT to, WPARAM keys = 0) const;
    void RightClick(POINT point) const;
    void Click(UINT row, UINT column, WPARAM keys = 0) const;
    void DoubleClick(UINT row, UINT column) const;

    int RowCount() const;
    int CurrentRow() const;
    std::wstring Text(UINT row, UINT column) const;

    HWND Edit() const;
    bool IsEditing() const { return IsWindowVisible(Edit()); }

    HWND grid;
};
