// What every gesture shares: the drag threshold, the scrolling timer and the right click.
#include "controls/spread/gesture.h"

#include "controls/spread/grid.h"

namespace spread
{
namespace
{

constexpr UINT kTickMilliseconds = 100;

int HalfMetric(int index)
{
    return (GetSystemMetrics(index) + 1) / 2;
}

int SideOf(int value, int low, int high)
{
    return value < low ? -1 : value >= high ? 1 : 0;
}

}  // namespace

Gesture::Gesture(SpreadInst& grid, const Press& press)
    : m_grid(grid), m_watch(grid.owner), m_press(press), m_cell(grid.layout.CellAt(press.point))
{}

void Gesture::End()
{
    StopTimer();
}

bool Gesture::StartsDrag(POINT point)
{
    const POINT origin = m_press.point;
    const RECT threshold =
        Inflated({origin.x, origin.y, origin.x, origin.y}, HalfMetric(SM_CXDRAG), HalfMetric(SM_CYDRAG));
    // The exchange is reached only beyond the threshold and answers true once. After that
    // m_dragging stays set, even when the pointer comes back.
    return !Contains(threshold, point) && !std::exchange(m_dragging, true);
}

POINT Gesture::Side(POINT point) const
{
    return {SideOf(point.x, m_inner.left, m_inner.right), SideOf(point.y, m_inner.top, m_inner.bottom)};
}

bool Gesture::LeavesInner(POINT point, UINT_PTR timer)
{
    if (IsRectEmpty(&m_inner) || Contains(m_inner, point))
    {
        StopTimer();
        return false;
    }
    // Updated on each move outside, so that the ticks follow the pointer.
    m_outside = point;
    // A gesture that has already ended must not start a timer, as nothing would stop it. If
    // SetTimer fails, m_timer stays 0 and the next move outside tries again.
    if (!m_timer && m_watch.Intact())
        m_timer = SetTimer(m_grid.window, timer, kTickMilliseconds, nullptr) ? timer : 0;
    return true;
}

void Gesture::OnTimer()
{
    // A WM_TIMER already in the queue can still arrive after KillTimer, and is ignored here.
    if (m_timer)
        Tick(m_outside);
}

void Gesture::StopTimer()
{
    if (m_timer)
        KillTimer(m_grid.window, std::exchange(m_timer, 0));
}

bool Gesture::CanDropAt(POINT point) const
{
    return Contains(ClientRect(m_grid.window), point);
}

void Gesture::NotifyRightClick(Cell cell) const
{
    // Reports where the button went down, not where it came up.
    std::ignore = m_grid.owner.Notify(SPN_RCLICK, cell, m_press.point);
}

}  // namespace spread
