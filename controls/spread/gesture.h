// A gesture is one press of a mouse button in one area of the grid, from going down to coming up.
#pragma once

#include "controls/spread/layout.h"
#include "controls/spread/owner.h"

#include <memory>

namespace spread
{

class SpreadInst;

struct Press
{
    POINT point;
    WPARAM keys;  // MK_
    bool right;
};

class Gesture
{
public:
    Gesture(SpreadInst& grid, const Press& press);
    virtual ~Gesture() = default;

    virtual void Begin() = 0;
    virtual void Move(POINT point) = 0;
    // Takes back what the gesture shows, whether it is released or cancelled.
    virtual void End();
    // Comes after End, unless the gesture was cancelled.
    virtual void Release(POINT point) = 0;
    void OnTimer();

    bool IsRightButton() const { return m_press.right; }
    virtual bool TracksPress() const { return false; }

protected:
    // The pointer has stayed outside the inner rectangle for one more tick.
    virtual void Tick(POINT) {}

    // True for the one move that turns the press into a drag.
    bool StartsDrag(POINT point);
    // Whether the point is outside the inner rectangle; if so, has the timer run.
    bool LeavesInner(POINT point, UINT_PTR timer);
    // The side of the inner rectangle on which the point lies: -1, 0 or 1 on each axis.
    POINT Side(POINT point) const;
    // Anywhere in the client area.
    bool CanDropAt(POINT point) const;
    void NotifyRightClick(Cell cell) const;

    SpreadInst& m_grid;
    // Stays intact while the gesture runs: any call to the owner may end it.
    const Watch m_watch;
    const Press m_press;
    const Cell m_cell;  // Under the press.
    RECT m_inner{};     // Dragging beyond it scrolls, unless it is empty.
    bool m_dragging = false;

private:
    void StopTimer();

    UINT_PTR m_timer = 0;
    POINT m_outside{};  // Where the pointer was last seen while the timer runs.
};

std::shared_ptr<Gesture> CellGesture(SpreadInst& grid, const Press& press);
std::shared_ptr<Gesture> RowHeaderGesture(SpreadInst& grid, const Press& press);
std::shared_ptr<Gesture> ColumnHeaderGesture(SpreadInst& grid, const Press& press);
std::shared_ptr<Gesture> DividerGesture(SpreadInst& grid, const Press& press, ColumnEdges column);

// What a double-click on its divider does.
void SizeColumnToFit(SpreadInst& grid, UINT column);

}  // namespace spread
