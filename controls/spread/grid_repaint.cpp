// Invalidating cells, ranges and their headers, by the repaint flags that the owner answers.
#include "controls/spread/grid.h"

#include <algorithm>

namespace spread
{
namespace
{

constexpr int kRepaintMargin = 2;  // Takes in the frame of the current cell.

void PostRecount(HWND window)
{
    MSG queued;
    if (!PeekMessageW(&queued, window, SPM_RECOUNT, SPM_RECOUNT, PM_NOREMOVE | PM_NOYIELD | PM_QS_POSTMESSAGE))
        PostMessageW(window, SPM_RECOUNT, 0, 0);
}

}  // namespace

void SpreadInst::RepaintAll() const
{
    InvalidateRect(window, nullptr, TRUE);
}

// A stale layout does no harm here: the whole window is waiting to be painted then.
RECT SpreadInst::DirtyRect(const SpreadRange& range) const
{
    RECT rect = Inflated(layout.RangeRect(range), kRepaintMargin, kRepaintMargin);
    rect.top = std::max(rect.top, static_cast<LONG>(layout.headerHeight - kRepaintMargin));
    rect.bottom = std::max(rect.bottom, rect.top);
    return rect;
}

void SpreadInst::RepaintCells(const SpreadRange& range) const
{
    const RECT rect = DirtyRect(range);
    InvalidateRect(window, &rect, FALSE);
}

void SpreadInst::RepaintWithHeaders(const SpreadRange& range) const
{
    const RECT rect = DirtyRect(range);
    for (const RECT& part : {rect, RECT{0, rect.top, layout.rowHeaderWidth + 1, rect.bottom},
                             RECT{rect.left, 0, rect.right, layout.headerHeight}})
        InvalidateRect(window, &part, FALSE);
    if (Covers(range, {SPREAD_WHOLE, SPREAD_WHOLE}))
        RepaintAll();
}

void SpreadInst::RepaintSelection() const
{
    for (const SpreadRange& range : selection.Ranges())
        RepaintWithHeaders(range);
}

// Repaints the cells of the row that the owner names, and returns SPR_ROW when it names the row.
UINT SpreadInst::AskChangeExtent(UINT row)
{
    UINT flags = 0;
    for (const ColumnEdges& column : layout.ShownColumns())
    {
        if (!layout.Exists({row, column.index}) || column.left == column.right)
            continue;
        const UINT answer = owner.ChangeExtent({row, column.index}).answer;
        if (answer & SPR_CELL)
            RepaintCells(RangeOf({row, column.index}));
        flags |= answer & SPR_ROW;
    }
    return flags;
}

void SpreadInst::Repaint(const SpreadRange& range, UINT flags)
{
    if (flags & SPR_RECOUNT)
        PostRecount(window);
    if (flags & SPR_ASKEXTENT)
        flags |= AskChangeExtent(range.firstRow);
    if (!(flags & (SPR_CELL | SPR_ROW | SPR_COLUMN | SPR_TOLEFTEDGE | SPR_TOTOPEDGE)))
        return;

    SpreadRange changed = range;
    if (flags & SPR_ROW)
        changed.firstColumn = SPREAD_WHOLE;
    if (flags & SPR_COLUMN)
        changed.firstRow = SPREAD_WHOLE;
    RECT rect = DirtyRect(changed);
    if (flags & SPR_TOLEFTEDGE)
        rect.left = 0;
    if (flags & SPR_TOTOPEDGE)
        rect.top = 0;
    InvalidateRect(window, &rect, FALSE);
}

void SpreadInst::StoreCell(Cell cell, UINT kind, const void* data)
{
    Repaint(RangeOf(cell), owner.SetCell(cell, kind, data).answer);
}

}  // namespace spread
