// Moving the current cell, selecting, the focus, and scrolling the rows and the columns.
#include "controls/spread/grid.h"

#include <algorithm>

namespace spread
{
namespace
{

constexpr int kLongestScroll = 8192;

void UpdateBar(HWND window, int bar, const ScrollAxis& axis, bool wanted)
{
    const DWORD barStyle = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    const bool shown = (GetWindowLongW(window, GWL_STYLE) & barStyle) != 0;
    SCROLLINFO info = axis.BarInfo();
    SCROLLINFO now = info;
    const bool same = GetScrollInfo(window, bar, &now) && now.nMin == info.nMin && now.nMax == info.nMax &&
                      now.nPage == info.nPage && now.nPos == info.nPos;
    if (same && (wanted || !shown))
        return;
    if (wanted)
        info.fMask |= SIF_DISABLENOSCROLL;  // Otherwise an empty range hides the bar.
    SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace

void SpreadInst::SetCurrent(Cell cell, Select select)
{
    edit.Commit();
    cell = options.Pick(cell, layout.TopLeft(), selection);

    const bool replace = select == Select::Yes && !selection.IsOnly(cell);
    if (replace)
        RepaintSelection();
    if (select == Select::Yes)
        selection.SelectOnly(cell);

    const Cell previous = std::exchange(selection.current, cell);
    if (replace || cell != previous)
        RepaintWithHeaders(RangeOf(cell));
    if (cell != previous)
    {
        RepaintWithHeaders(RangeOf(previous));
        std::ignore = NotifyCurrent(SPN_CURRENTCHANGED);
    }
    if (replace)
        std::ignore = NotifyCurrent(SPN_SELCHANGED);
}

bool SpreadInst::ExtendTo(Cell cell)
{
    const SpreadRange before = selection.OpenRange();
    const Cell end = options.RangeEnd(First(before), cell, layout.TopLeft());
    if (end == Last(before) && selection.Contains(end))
        return false;
    edit.Commit();
    selection.ExtendTo(end);
    RepaintWithHeaders(before);
    RepaintWithHeaders(selection.OpenRange());
    std::ignore = NotifyCurrent(SPN_SELCHANGED);
    return true;
}

void SpreadInst::AddRange(Cell cell)
{
    edit.Commit();
    RepaintWithHeaders(RangeOf(selection.current));
    selection.Add(cell);
    selection.current = cell;
    RepaintSelection();
    std::ignore = NotifyCurrent(SPN_CURRENTCHANGED);
    std::ignore = NotifyCurrent(SPN_SELCHANGED);
}

void SpreadInst::Deselect(Cell cell)
{
    RepaintSelection();
    selection.Remove(cell, layout.LastCell());
    std::ignore = NotifyCurrent(SPN_CURRENTCHANGED);
    std::ignore = NotifyCurrent(SPN_SELCHANGED);
}

void SpreadInst::OnFocus(bool gained, HWND other)
{
    focused = gained;
    RepaintSelection();
    RepaintCells(RangeOf(selection.current));
    if (gained)
        std::ignore = NotifyCurrent(SPN_SETFOCUS);
    else if (!other || other != edit.Window())
        std::ignore = NotifyCurrent(SPN_KILLFOCUS);
}

void SpreadInst::UpdateScrollBars()
{
    UpdateBar(window, SB_HORZ, layout.horizontal, options.horizontalBar);
    UpdateBar(window, SB_VERT, layout.vertical, options.verticalBar);
}

void SpreadInst::ScrollPixels(RECT area, int dx, int dy)
{
    // Moved by an odd number of pixels, dotted lines would no longer meet those painted beside them.
    if (options.HasDottedLines() && ((dx | dy) & 1))
    {
        InvalidateRect(window, &area, FALSE);
        return;
    }
    RECT uncovered{};
    ScrollWindowEx(window, dx, dy, &area, &area, nullptr, &uncovered, SW_INVALIDATE);
    uncovered = Inflated(uncovered, 1, 1);
    InvalidateRect(window, &uncovered, FALSE);
}

void SpreadInst::ScrollTo(Cell topLeft)
{
    EnsureLayout();
    const auto target = [](const ScrollAxis& axis, UINT wanted) {
        return IsWhole(wanted) || wanted == axis.position ? axis.position : axis.Clamp(wanted);
    };
    if (Cell{target(layout.vertical, topLeft.row), target(layout.horizontal, topLeft.column)} == layout.TopLeft())
        return;
    edit.Commit();
    tooltip.Hide();

    // The frame of the current cell reaches onto the edges of the headers, which stay where they are.
    const RECT cells = layout.CellsArea();
    RepaintCells(RangeOf(selection.current));
    if (const UINT column = target(layout.horizontal, topLeft.column); column != layout.horizontal.position)
    {
        const int dx = layout.Distance(column, layout.horizontal.position);
        layout.horizontal.position = column;
        ScrollPixels({layout.ScrollingArea().left, 0, cells.right, cells.bottom}, dx, 0);
    }
    if (const UINT row = target(layout.vertical, topLeft.row); row != layout.vertical.position)
    {
        const int dy = std::clamp(layout.headerHeight - layout.RowTop(row), -kLongestScroll, kLongestScroll);
        layout.vertical.position = row;
        ScrollPixels({0, cells.top, cells.right, cells.bottom}, 0, dy);
        const RECT lifted{0, cells.top - layout.rowLift, cells.right, cells.top};
        InvalidateRect(window, &lifted, FALSE);
    }
    RepaintCells(RangeOf(selection.current));
    UpdateScrollBars();
}

void SpreadInst::Show(Cell cell)
{
    EnsureLayout();
    ScrollTo(layout.PositionShowing(cell));
}

void SpreadInst::OnScroll(int bar, UINT code, UINT thumb)
{
    EnsureLayout();
    if (bar == SB_VERT)
        ScrollTo({layout.vertical.PositionAfter(code, thumb), SPREAD_WHOLE});
    else
        ScrollTo({SPREAD_WHOLE, layout.horizontal.PositionAfter(code, thumb)});
}

}  // namespace spread
