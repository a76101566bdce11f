// The edit that opens over the current cell.
#pragma once

#include "controls/spread/selection.h"

namespace spread
{

class SpreadInst;

// A superclass of the system's edit, shared by all grids.
bool RegisterEditClass(HINSTANCE instance);
void UnregisterEditClass();

class InPlaceEdit
{
public:
    explicit InPlaceEdit(SpreadInst& grid) : m_grid(grid) {}

    // Without its window, the edit never opens.
    void Create(HINSTANCE instance);
    HWND Window() const { return m_window; }
    bool IsOpen() const { return m_open; }
    void SetFont(HFONT font) const;

    void Open();
    // Hands a changed text to the owner, and closes.
    void Commit();
    // Drops the text.
    void Close();
    // Follows its cell after a change of layout.
    void Place() const;
    void OnCommand(WORD id, WORD code, LPARAM keyData);

private:
    bool MayEdit(Cell cell) const;

    SpreadInst& m_grid;
    HWND m_window = nullptr;  // A child of the grid, and destroyed with it.
    Cell m_cell;
    bool m_open = false;
    bool m_changed = false;
};

}  // namespace spread
