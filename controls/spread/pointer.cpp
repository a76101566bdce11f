// Locating the pointer's area, starting and ending gestures, double-clicks, the wheel and the middle button.
#include "controls/spread/pointer.h"

#include "controls/spread/gesture.h"
#include "controls/spread/grid.h"
#include "support/drawing/cursors.h"
#include "support/instance/instance.h"
#include "support/scroll/auto_scroll.h"

namespace spread
{
namespace
{

// Turns mouse messages into presses, double-clicks and scrolling. OnMouse offers a message to a
// held embedded control, locates the pointer, and passes the rest to the gesture under way or
// starts a new one. A gesture runs from Begin through Move and timer ticks to End, and Release
// follows only when the button that started it comes up. End may be reached from inside any of
// those calls, so callers work on their own reference to the gesture.
VQAUTOSCROLL g_autoScroll;  // There is one pointer, so one for all grids.

void StartAutoScroll(HWND window, POINT origin)
{
    // The structure is shared, so a scroll still running, perhaps in another grid, has to stop
    // before its fields are overwritten.
    VqWheel_AutoScrollTerminate(&g_autoScroll);
    g_autoScroll.target = window;
    g_autoScroll.instance = LibraryModule();
    g_autoScroll.origin = origin;
    g_autoScroll.interactive = TRUE;
    g_autoScroll.originHalfSize = VQWHEEL_DEFAULT;
    g_autoScroll.timerInterval = VQWHEEL_DEFAULT;
    g_autoScroll.pixelsPerStep = VQWHEEL_DEFAULT;
    g_autoScroll.ticksPerHorizontalStep = VQWHEEL_DEFAULT;
    g_autoScroll.invalidate = TRUE;
    VqWheel_AutoScrollInit(&g_autoScroll);
}

LRESULT OnWheel(HWND window, int delta)
{
    if (VqWheel_AutoScrollInProgress(&g_autoScroll))
        VqWheel_AutoScrollTerminate(&g_autoScroll);
    // Only the sign of delta counts: -120 and -240 both make one forward call.
    VqWheel_ScrollWindow(window, VQWHEEL_DEFAULT, delta < 0 ? VQWHEEL_FORWARD : VQWHEEL_BACK, VQWHEEL_DEFAULT);
    return VQWHEEL_HANDLED;
}

}  // namespace

void Pointer::Locate(POINT point)
{
    // During a press the area stays the one where it began, wherever the pointer goes.
    if (GetCapture() == m_grid.window)
        return;
    m_grid.EnsureLayout();
    const Layout& layout = m_grid.layout;
    // Tested first, so the corner above the row header belongs to the row header.
    if (point.x < layout.rowHeaderWidth)
    {
        m_area = Area::RowHeader;
    }
    else if (point.y > layout.headerHeight || layout.headerHeight == 0)
    {
        m_area = Area::Cells;
    }
    else if (const auto divider = layout.DividerAt(point.x); divider && m_grid.options.Has(SPS_RESIZECOLUMNS))
    {
        m_area = Area::Divider;
        m_divider = *divider;
    }
    else
    {
        m_area = Area::ColumnHeader;
    }
}

void Pointer::ShowCursor() const
{
    SetCursor(m_area == Area::Divider ? VqGetUICursor(IDC_UI_COLUMN_DIVIDER) : LoadCursorW(nullptr, IDC_ARROW));
}

void Pointer::OnPress(UINT message, WPARAM keys, POINT point)
{
    const Press press{point, keys, message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK};
    // Embedded controls come first for a left press; one that takes it leaves no gesture behind.
    if (m_area == Area::Cells && !press.right && m_grid.controls.Press(message, keys, point))
        return;
    if (message == WM_LBUTTONDBLCLK)
        return OnDoubleClick(point);

    if (m_area == Area::Cells)
        m_gesture = CellGesture(m_grid, press);
    else if (m_area == Area::RowHeader)
        m_gesture = m_grid.options.Has(SPS_WHOLEROWS) ? RowHeaderGesture(m_grid, press) : nullptr;
    else if (m_area == Area::Divider && !press.right)
        m_gesture = DividerGesture(m_grid, press, m_divider);
    else
        m_gesture = ColumnHeaderGesture(m_grid, press);
    // The capture is taken before Begin, as the owner may end the press inside it; End can then
    // release the capture. The local reference keeps the gesture alive meanwhile.
    if (const auto gesture = m_gesture)
    {
        SetCapture(m_grid.window);
        gesture->Begin();
    }
}

void Pointer::OnDoubleClick(POINT point)
{
    const Cell cell = m_grid.layout.CellAt(point);
    if (m_area == Area::Cells)
        std::ignore = m_grid.owner.Notify(SPN_DBLCLK, cell, point);
    else if (m_area == Area::Divider)
        SizeColumnToFit(m_grid, m_divider.index);
    else if (m_area == Area::ColumnHeader)
        std::ignore = m_grid.owner.Notify(SPN_COLUMNDBLCLK, {SPREAD_WHOLE, cell.column}, point);
    else if (m_grid.options.Has(SPS_WHOLEROWS))
        std::ignore = m_grid.owner.Notify(SPN_ROWDBLCLK, cell, point);
}

LRESULT Pointer::OnMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handled before the point is used, as the wheel message carries screen coordinates, not
    // client ones.
    if (message == WM_MOUSEWHEEL)
        return OnWheel(m_grid.window, GET_WHEEL_DELTA_WPARAM(wParam));
    if (m_grid.controls.PassToHeld(message, wParam, lParam))
        return 0;

    const POINT point = PointFromLParam(lParam);
    const std::shared_ptr<Gesture> gesture = m_gesture;
    Locate(point);
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        // A second button pressed during a gesture is ignored.
        if (!gesture)
            OnPress(message, wParam, point);
        return 0;
    case WM_MOUSEMOVE:
        if (gesture && (wParam & (MK_LBUTTON | MK_RBUTTON)))
            gesture->Move(point);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        // The capture goes first, as the owner may answer with a menu or a dialog.
        if (gesture && gesture->IsRightButton() == (message == WM_RBUTTONUP))
        {
            // End interrupts, so a Watch taken at the press is no longer intact when Release runs.
            // Release must go by the gesture's own flags.
            End();
            gesture->Release(point);
        }
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: StartAutoScroll(m_grid.window, point); return 0;
    case WM_MBUTTONUP: VqWheel_AutoScrollTerminate(&g_autoScroll); return 0;
    default: return DefWindowProcW(m_grid.window, message, wParam, lParam);
    }
}

void Pointer::OnTimer()
{
    // A timer message that arrives after the press has ended finds no gesture.
    if (const auto gesture = m_gesture)
        gesture->OnTimer();
}

void Pointer::OnDestroy()
{
    End();
    // Another grid may be the one that is scrolling; its scroll is left alone.
    if (g_autoScroll.target == m_grid.window)
        VqWheel_AutoScrollTerminate(&g_autoScroll);
}

void Pointer::Cancel()
{
    if (!m_gesture)
        return;
    End();
    m_grid.RepaintAll();
}

void Pointer::End()
{
    // Cleared first, so that a nested call, for instance out of ReleaseCapture, finds nothing to
    // end.
    const auto gesture = std::exchange(m_gesture, nullptr);
    if (!gesture)
        return;
    m_grid.owner.Interrupt();
    gesture->End();
    // Another window may have taken the capture already, and must keep it.
    if (GetCapture() == m_grid.window)
        ReleaseCapture();
}

bool Pointer::TracksPress() const
{
    return m_gesture && m_gesture->TracksPress();
}

}  // namespace spread
