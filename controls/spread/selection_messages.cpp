// The SPM_ messages that read or set the current cell, the ranges and the scroll position.
#include "controls/spread/grid.h"
#include "controls/spread/messages.h"

#include <algorithm>
#include <cstring>

namespace spread
{
namespace
{

Cell Capped(const SpreadInst& grid, Cell cell)
{
    const auto cap = [](UINT index, UINT count) {
        // An index may equal the count, which is one past the last: with 100 rows, 250 becomes
        // 100. The third bound keeps a capped index from reading as whole: with 0xFF00 rows the
        // highest is 0xFEFF.
        return index == SPREAD_WHOLE ? index : std::min({index, count, SPREAD_MAX_ROWS - 1});
    };
    return {cap(cell.row, grid.layout.rowCount), cap(cell.column, grid.layout.ColumnCount())};
}

// The cell of a message. A whole row or column stays one with any of the given styles, and is otherwise the first.
Cell Requested(const SpreadInst& grid, WPARAM row, LPARAM column, UINT wholeRowStyles, UINT wholeColumnStyles)
{
    const auto read = [&](UINT index, UINT styles) {
        return !IsWhole(index) ? index : grid.options.Has(styles) ? SPREAD_WHOLE : 0;
    };
    // Only the column is cut to its low word. A row of -1 arrives as a huge value, which IsWhole
    // accepts as well.
    return {read(row, wholeRowStyles), read(LOWORD(column), wholeColumnStyles)};
}

LRESULT SelectCell(SpreadInst& grid, WPARAM row, LPARAM column)
{
    // A whole row index stands for entire columns, so the column styles decide whether it is kept,
    // and the row styles decide for the column index.
    const Cell cell = Requested(grid, row, column, SPS_MULTICOLUMN | SPS_WHOLECOLUMNS, SPS_MULTIROW | SPS_WHOLEROWS);
    grid.SetCurrent(Capped(grid, cell), Select::Yes);
    grid.Show(grid.selection.current);
    // Read back from the selection, so the sender learns where the current cell ended up, not what
    // it asked for.
    return Packed(grid.selection.current);
}

LRESULT ExtendRange(SpreadInst& grid, WPARAM row, LPARAM column)
{
    const Cell cell = Capped(grid, Requested(grid, row, column, 0, 0));
    grid.ExtendTo(cell);
    grid.Show(cell);
    // This is the end of the range around the current cell, which need not be the cell just passed
    // in.
    return Packed(Last(grid.selection.CurrentRange()));
}

void ShowCell(SpreadInst& grid, WPARAM row, LPARAM column)
{
    // Only the row is subject to the styles. A column of SPREAD_WHOLE is passed on as it is.
    grid.Show({Requested(grid, row, column, SPS_MULTIROW, 0).row, LOWORD(column)});
}

LRESULT SetTopRow(SpreadInst& grid, UINT row)
{
    // Must be read before the scroll changes it.
    const UINT previous = grid.layout.vertical.position;
    grid.ScrollTo({IsWhole(row) ? 0 : row, SPREAD_WHOLE});
    return previous;
}

bool GetRange(SpreadInst& grid, SpreadRange& range)
{
    range = grid.selection.CurrentRange();
    // The record keeps its ends unsorted, but the answer compares spans. A whole column spans 0 to
    // SPREAD_MAX_ROWS and so counts as more than one cell, however few rows the grid has.
    return Rows(range).low != Rows(range).high || Columns(range).low != Columns(range).high;
}

bool GetSortedRange(SpreadInst& grid, SpreadRange& range)
{
    const Span rows = Rows(grid.selection.CurrentRange());
    const Span columns = Columns(grid.selection.CurrentRange());
    // The ends are capped at the counts, not at the last index: a whole column in a grid of 100
    // rows ends at row 100. In a grid without rows it ends at row 0, and the answer is false,
    // unlike that of GetRange.
    range = {rows.low, columns.low, std::min(rows.high, grid.layout.rowCount),
             std::min(columns.high, grid.layout.ColumnCount())};
    return First(range) != Last(range);
}

bool GetBlock(SpreadInst& grid, SpreadBlock& block)
{
    // Counts only the indices that exist. With 100 rows, a whole column gives 100 - 0 = 100, and a
    // range on row 100, one past the last, gives 100 - 100 = 0.
    const auto within = [](Span span, UINT count) {
        return std::min(span.high + 1, count) - std::min(span.low, count);
    };
    const Span rows = Rows(grid.selection.CurrentRange());
    const Span columns = Columns(grid.selection.CurrentRange());
    const Cell current = grid.selection.current;
    block = {current.row,
             current.column,
             rows.low,
             columns.low,
             within(rows, grid.layout.rowCount),
             within(columns, grid.layout.ColumnCount())};
    return block.rows > 1 || block.columns > 1;
}

LRESULT GetCurrent(SpreadInst& grid, WPARAM form, LPARAM record)
{
    // Without a record the form is ignored.
    if (!record)
        return Packed(grid.selection.current);
    switch (form)
    {
    case SPGC_RANGE: return WithRecord(GetRange, grid, record);
    case SPGC_SORTED: return WithRecord(GetSortedRange, grid, record);
    case SPGC_BLOCK: return WithRecord(GetBlock, grid, record);
    default: return 0;
    }
}

LRESULT GetPosition(SpreadInst& grid, size_t size, void* buffer)
{
    SpreadPosition position{grid.selection.CurrentRange(), grid.layout.vertical.position,
                            grid.layout.horizontal.position};
    // Without the style for several rows, the range is reported as its first row only. A whole row
    // index stays whole, as it is copied to both ends.
    if (!grid.options.Has(SPS_MULTIROW))
        position.range.lastRow = position.range.firstRow;
    if (!grid.options.Has(SPS_MULTICOLUMN))
        position.range.lastColumn = position.range.firstColumn;
    if (buffer)
    {
        // The sender's record may be shorter or longer than SpreadPosition. A size of 16 receives
        // the range alone, and bytes beyond the structure are zeroed.
        std::memset(buffer, 0, size);
        std::memcpy(buffer, &position, std::min(size, sizeof position));
    }
    // The full size is returned even without a buffer, so a sender can ask for it first.
    return sizeof position;
}

LRESULT SetPosition(SpreadInst& grid, size_t size, const void* record)
{
    // Fields that a short record lacks stay 0: one of 16 bytes sets the range and scrolls to row
    // 0, column 0.
    SpreadPosition position{};
    if (record)
    {
        std::memcpy(&position, record, std::min(size, sizeof position));
        // The current cell has to be set before the range is extended from it to its last cell.
        grid.SetCurrent(Capped(grid, First(position.range)), Select::Yes);
        if (grid.options.AllowsRanges())
            grid.ExtendTo(Capped(grid, Last(position.range)));
        grid.ScrollTo(Capped(grid, {position.topRow, position.firstScrolledColumn}));
    }
    return sizeof position;
}

bool GetRanges(const SpreadInst& grid, size_t capacity, SpreadRange* ranges)
{
    const auto all = grid.selection.Ranges();
    // Nothing is written when the capacity is too small. A null array is accepted only if there
    // are no ranges to copy.
    if (capacity < all.size() || (!ranges && !all.empty()))
        return false;
    std::ranges::copy(all, ranges);
    return true;
}

bool SetRanges(SpreadInst& grid, size_t count, const SpreadRange* ranges)
{
    if (!grid.options.HasEx(SPS_EX_MULTIRANGE) || (count && !ranges))
        return false;
    // With the first range's beginning as anchor, Assign opens that range. A count of 0 empties
    // the selection and leaves the anchor on the current cell. The ranges are stored uncapped,
    // unlike those of SetView.
    grid.selection.Assign({ranges, count}, count ? First(ranges[0]) : grid.selection.current);
    grid.RepaintAll();
    return true;
}

bool GetView(SpreadInst& grid, SpreadView& view)
{
    const Selection& selection = grid.selection;
    const UINT count = selection.Ranges().size();
    // A sender calls twice: first with null ranges for the count, then with an array.
    if (!view.ranges)
    {
        view.rangeCount = count;
        return true;
    }
    // Equality is refused too: for 3 ranges the capacity must be at least 4.
    if (view.rangeCount <= count)
        return false;
    const Cell topLeft = grid.layout.TopLeft();
    // The right side is built in full before the assignment, so the sender's array pointer
    // survives while rangeCount turns from capacity into count.
    view = {topLeft.row,
            topLeft.column,
            selection.anchor.row,
            selection.anchor.column,
            selection.current.row,
            selection.current.column,
            count,
            view.ranges};
    return GetRanges(grid, count, view.ranges);
}

void SetView(SpreadInst& grid, const SpreadView& view)
{
    std::vector<SpreadRange> ranges;
    // A null array counts as no ranges, whatever rangeCount says.
    for (const SpreadRange& range : std::span(view.ranges, view.ranges ? view.rangeCount : 0))
        ranges.push_back(RangeOf(Capped(grid, First(range)), Capped(grid, Last(range))));
    // The grid may have fewer rows than the view was taken with. Anchor and ranges are capped
    // alike, so they still match: in a grid of 20 rows, a range and an anchor that both began at
    // row 50 move to row 20, and Assign opens the range.
    grid.selection.Assign(ranges, Capped(grid, {view.anchorRow, view.anchorColumn}));
    grid.RepaintAll();
    grid.SetCurrent(Capped(grid, {view.currentRow, view.currentColumn}), Select::No);
    grid.ScrollTo({view.topRow, view.firstScrolledColumn});
}

}  // namespace

LRESULT OnSelectionMessage(SpreadInst& grid, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case SPM_GETCURRENT: return GetCurrent(grid, wParam, lParam);
    case SPM_SETCURRENT: return SelectCell(grid, wParam, lParam);
    case SPM_GETRANGEEND: return Packed(Last(grid.selection.CurrentRange()));
    case SPM_EXTENDRANGE: return ExtendRange(grid, wParam, lParam);
    // This count is the smallest capacity that SPM_GETRANGES accepts.
    case SPM_GETRANGECOUNT: return grid.selection.Ranges().size();
    case SPM_GETRANGES: return GetRanges(grid, wParam, reinterpret_cast<SpreadRange*>(lParam));
    case SPM_SETRANGES: return SetRanges(grid, wParam, reinterpret_cast<const SpreadRange*>(lParam));
    case SPM_GETPOSITION: return GetPosition(grid, wParam, reinterpret_cast<void*>(lParam));
    case SPM_SETPOSITION: return SetPosition(grid, wParam, reinterpret_cast<const void*>(lParam));
    case SPM_GETVIEW: return WithRecord(GetView, grid, lParam);
    case SPM_SETVIEW: return WithRecord(SetView, grid, lParam);
    case SPM_GETTOPROW: return grid.layout.vertical.position;
    case SPM_SETTOPROW: return SetTopRow(grid, wParam);
    case SPM_SHOWCELL: ShowCell(grid, wParam, lParam); return 0;
    default: return 0;
    }
}

}  // namespace spread
