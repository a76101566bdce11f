// The tooltip that shows the whole text of the cell under the pointer when its column is too narrow.
#pragma once

#include "controls/spread/selection.h"
#include "support/kit/geometry.h"
#include "support/kit/handle.h"

#include <string>

namespace spread
{

class SpreadInst;

class Tooltip
{
public:
    explicit Tooltip(SpreadInst& grid) : m_grid(grid) {}

    void Update();
    void Hide();
    // The tip has been up long enough, and stays away until the pointer has left its cell.
    void OnTimer();

private:
    struct Tip
    {
        Cell cell;
        std::wstring text;
        HFONT font;
        POINT place;  // On the screen.

        bool operator==(const Tip&) const = default;
    };

    std::optional<Cell> CellUnderPointer() const;
    std::optional<Tip> TipFor(Cell cell) const;
    void Show(Tip tip);

    SpreadInst& m_grid;
    UniqueWindow m_window;
    std::optional<Tip> m_shown;
    std::optional<Cell> m_suppressed;
};

}  // namespace spread
