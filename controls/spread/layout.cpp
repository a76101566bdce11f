// Measuring the grid, and where its rows, columns and headers lie.
#include "controls/spread/layout.h"

#include <algorithm>
#include <climits>

namespace spread
{
namespace
{

constexpr int kRowHeaderMargin = 8;
constexpr int kColumnHeaderMargin = 4;
constexpr int kRowMargin = 3;
constexpr int kDividerReachLeft = 1;
constexpr int kDividerReachRight = 2;

// Keeps an owner's wild number from overflowing the coordinates of 65,000 rows.
int Bounded(long long pixels, int least)
{
    return static_cast<int>(std::clamp<long long>(pixels, least, SHRT_MAX / 2));
}

}  // namespace

int DigitCount(UINT number)
{
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

void Layout::Measure(const Sizing& sizing, SIZE digitSize, int headerLines, int rowHeaderImageWidth)
{
    digit = {std::max(digitSize.cx, 1L), std::max(digitSize.cy, 1L)};
    const long long digits = sizing.fixedDigits >= 0
                                 ? sizing.fixedDigits
                                 : DigitCount(sizing.digitsOfRowCount ? rowCount : sizing.rowNumberSample);
    rowHeaderWidth =
        digits > 0
            ? Bounded(digits * digit.cx + rowHeaderImageWidth + sizing.rowHeaderExtra + kRowHeaderMargin, digit.cx)
            : 0;
    headerHeight = sizing.columnHeader ? digit.cy * headerLines + kColumnHeaderMargin : 0;
    rowHeight = Bounded(static_cast<long long>(sizing.rowHeightExtra) + digit.cy + kRowMargin, 1);
    const int extra = rowHeight - digit.cy - kRowMargin;
    textRise = 1 + (extra + 1) / 2;
}

UINT Layout::ColumnPage() const
{
    const RECT area = ScrollingArea();
    int room = Width(area) + 1;
    UINT fitting = 0;
    for (UINT column = ColumnCount(); column-- > frozenColumns; ++fitting)
    {
        room -= columns[column].pixelWidth;
        if (room < 0)
            return std::max(fitting, 1u) - 1;
    }
    return fitting;
}

void Layout::UpdateScrollRanges(const Options& options)
{
    const bool full = options.HasEx(SPS_EX_FULLLASTPAGE);
    if (options.horizontalBar)
        horizontal.SetExtent(frozenColumns, LastCell().column, ColumnPage(), full);
    else
        horizontal = {};

    const RECT area = ScrollingArea();
    const int wholeRows = Height(area) / rowHeight;
    if (options.verticalBar)
        vertical.SetExtent(0, LastRow(options), std::max(wholeRows, 1) - 1, full);
    else
        vertical = {};
}

Cell Layout::LastCell() const
{
    return {std::max(rowCount, 1u) - 1, std::max(ColumnCount(), 1u) - 1};
}

UINT Layout::LastRow(const Options& options) const
{
    return options.appendRow && !IsWhole(rowCount) ? rowCount : LastCell().row;
}

bool Layout::CanPick(UINT row, const Options& options) const
{
    return row == SPREAD_WHOLE || row < rowCount || (options.appendRow && row == LastRow(options));
}

RECT Layout::CellsArea() const
{
    return {rowHeaderWidth, headerHeight, std::max<LONG>(client.cx, rowHeaderWidth),
            std::max<LONG>(client.cy, headerHeight)};
}

RECT Layout::ScrollingArea() const
{
    RECT area = CellsArea();
    area.left = std::min(area.left + Distance(0, frozenColumns) + 1, area.right);
    return area;
}

int Layout::Distance(UINT from, UINT to) const
{
    if (from > to)
        return -Distance(to, from);
    int pixels = 0;
    for (UINT column = from; column < std::min(to, ColumnCount()); ++column)
        pixels += columns[column].pixelWidth;
    return pixels;
}

std::vector<ColumnEdges> Layout::ShownColumns() const
{
    std::vector<ColumnEdges> shown;
    int left = rowHeaderWidth;
    for (UINT column = 0; column < ColumnCount(); ++column)
    {
        if (column < frozenColumns || column >= horizontal.position)
        {
            shown.push_back({column, left, left + columns[column].pixelWidth});
            left = shown.back().right;
        }
    }
    return shown;
}

ColumnEdges Layout::Edges(UINT column) const
{
    int left = rowHeaderWidth;
    for (const ColumnEdges& shown : ShownColumns())
    {
        if (shown.index == column)
            return shown;
        if (shown.index > column)
            break;
        left = shown.right;
    }
    return {column, left, left};
}

int Layout::RowTop(UINT row) const
{
    return headerHeight +
           (static_cast<int>(std::min(row, SPREAD_WHOLE)) - static_cast<int>(vertical.position)) * rowHeight;
}

RECT Layout::RangeRect(const SpreadRange& range) const
{
    RECT rect = CellsArea();
    if (const Span span = Rows(range); !span.IsWhole())
    {
        rect.top = RowTop(span.low);
        rect.bottom = RowTop(span.high + 1);
    }
    if (const Span span = Columns(range); !span.IsWhole())
    {
        rect.left = Edges(span.low).left;
        rect.right = Edges(span.high).right;
    }
    return rect;
}

RECT Layout::Face(UINT row, const ColumnEdges& column, const Options& options) const
{
    const int top = RowTop(row) - rowLift;
    return {column.left + 1, top, column.right + (options.Has(SPS_VERTLINES) ? 0 : 1),
            top + rowHeight - (options.HasRowLines() ? 1 : 0)};
}

UINT Layout::ColumnAt(int x) const
{
    if (x < rowHeaderWidth)
        return SPREAD_WHOLE;
    for (const ColumnEdges& column : ShownColumns())
    {
        if (x <= column.right && column.left < column.right)
            return column.index;
    }
    return ColumnCount();
}

Cell Layout::CellAt(POINT point) const
{
    if (point.y < headerHeight)
        return {SPREAD_WHOLE, ColumnAt(point.x)};
    // Below the last row that can exist there is no row, which must not read as the whole column.
    return {std::min<UINT>(vertical.position + (point.y - headerHeight) / rowHeight, SPREAD_MAX_ROWS),
            ColumnAt(point.x)};
}

UINT Layout::RowBoundaryAt(int y) const
{
    if (y < headerHeight)
        return 0;
    const UINT below = y - headerHeight;
    return std::min(vertical.position + (below + rowHeight / 2) / rowHeight, rowCount);
}

std::optional<ColumnEdges> Layout::DividerAt(int x) const
{
    for (const ColumnEdges& column : ShownColumns())
    {
        if (x >= column.right - kDividerReachLeft && x <= column.right + kDividerReachRight)
            return column;
    }
    return std::nullopt;
}

Cell Layout::PositionShowing(Cell cell) const
{
    Cell position = TopLeft();
    if (!IsWhole(cell.row))
        position.row = vertical.PositionShowing(cell.row);
    if (!IsWhole(cell.column) && cell.column >= frozenColumns)
    {
        position.column = horizontal.PositionShowing(cell.column);
        // The page is that of the last columns, and earlier ones may be wider.
        const RECT area = ScrollingArea();
        while (position.column < std::min(cell.column, horizontal.maximum) &&
               Distance(position.column, cell.column + 1) > Width(area) + 1)
            ++position.column;
    }
    return position;
}

}  // namespace spread
