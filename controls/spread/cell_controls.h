// The faders, spinners and trackbars in the cells of a column.
//
// A control's value is the owner's, so a row needs no instance of its own: one per column draws them all, and a press
// gets one for as long as it is held.
#pragma once

#include "controls/spread/selection.h"

#include <map>
#include <memory>

namespace spread
{

class SpreadInst;
class EmbeddedControl;

bool HasValueControl(const SpreadColumn& column);
bool HasButton(const SpreadColumn& column);
// 0 or less: the whole cell.
int ControlWidth(const SpreadCellType& type);

class CellControls
{
public:
    explicit CellControls(SpreadInst& grid) : m_grid(grid) {}

    // A held press goes on, unless its row or its column may now be another.
    void Rebuild();
    // There are no controls until the next rebuild.
    void Release();

    void Draw(HDC dc, Cell cell, const RECT& rect, int value);
    // False when the press is not on a control.
    bool Press(UINT message, WPARAM keys, POINT point);
    // False when no press is held.
    bool PassToHeld(UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::shared_ptr<EmbeddedControl> Create(Cell cell) const;
    void DropHeld();

    SpreadInst& m_grid;
    bool m_released = false;
    std::map<UINT, std::shared_ptr<EmbeddedControl>> m_drawers;  // By column.

    // Whoever sends it a message keeps a reference, as the owner may rebuild the rows before the call returns.
    std::shared_ptr<EmbeddedControl> m_held;
    const SpreadCellType* m_heldType = nullptr;
    UINT m_heldRowCount = 0;
    bool m_passing = false;
};

}  // namespace spread
