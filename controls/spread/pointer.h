// The pointer over the grid: which area it is in, and the press that is under way.
#pragma once

#include "controls/spread/layout.h"

#include <memory>

namespace spread
{

class Gesture;
class SpreadInst;

class Pointer
{
public:
    // What a press wants painted.
    struct Feedback
    {
        std::optional<Cell> pressedCell;
        std::optional<UINT> dropRow;
    };

    explicit Pointer(SpreadInst& grid) : m_grid(grid) {}

    // Decides the area, unless the grid holds the capture.
    void Locate(POINT point);
    void ShowCursor() const;
    LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    void OnTimer();
    void OnDestroy();

    // Drops the press, as Escape does.
    void Cancel();
    // Gives up the capture, the timers and the feedback of the press.
    void End();
    bool TracksPress() const;

    Feedback feedback;

private:
    enum class Area
    {
        Cells,
        Divider,
        ColumnHeader,
        RowHeader
    };

    void OnPress(UINT message, WPARAM keys, POINT point);
    void OnDoubleClick(POINT point);

    SpreadInst& m_grid;
    Area m_area = Area::Cells;
    ColumnEdges m_divider{};
    std::shared_ptr<Gesture> m_gesture;  // Whoever calls it keeps a reference: the owner may end it meanwhile.
};

}  // namespace spread
