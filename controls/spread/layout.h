// Where the rows and columns lie in the client area. No window is involved.
//
// A column spans from the line on its left to the line on its right; its cells are painted from one pixel after the
// first up to the second. A row's line is its last pixel.
#pragma once

#include "controls/spread/options.h"
#include "controls/spread/scroll_axis.h"
#include "support/kit/geometry.h"

namespace spread
{

// What the owner may say about the size of the headers and the rows.
struct Sizing
{
    UINT rowNumberSample = 10000;
    int fixedDigits = -1;
    int rowHeaderExtra = 0;
    int rowHeightExtra = 0;
    bool digitsOfRowCount = false;
    bool columnHeader = true;
};

int DigitCount(UINT number);

struct ColumnEdges
{
    UINT index;
    int left;
    int right;
};

struct Layout
{
    SIZE client{};
    SIZE digit{1, 1};
    int rowHeaderWidth = 0;
    int headerHeight = 0;
    int rowHeight = 1;
    int textRise = 0;  // From the bottom of a cell's face to that of its text.
    int rowLift = 0;   // The themed look draws the cells this much higher, over the edge of the header.
    UINT rowCount = 0;
    UINT frozenColumns = 0;
    std::span<SpreadColumn> columns;  // The owner's.
    ScrollAxis horizontal;
    ScrollAxis vertical;

    void Measure(const Sizing& sizing, SIZE digitSize, int headerLines, int rowHeaderImageWidth);
    void UpdateScrollRanges(const Options& options);

    UINT ColumnCount() const { return columns.size(); }
    // A copy, as the owner may take its array away in any callback. All zero for a column that does not exist.
    SpreadColumn Column(UINT index) const { return index < columns.size() ? columns[index] : SpreadColumn{}; }
    bool Exists(Cell cell) const { return cell.row < rowCount && cell.column < ColumnCount(); }
    Cell LastCell() const;
    // The last row that the current cell may stand on.
    UINT LastRow(const Options& options) const;
    // Whether the pointer can pick the row: one that exists, the append row, or the column header.
    bool CanPick(UINT row, const Options& options) const;
    Cell TopLeft() const { return {vertical.position, horizontal.position}; }

    RECT CellsArea() const;
    RECT ScrollingArea() const;
    // The frozen columns and those from the scroll position on, whether or not they reach into the client area.
    std::vector<ColumnEdges> ShownColumns() const;
    // A column that is scrolled out has no width; one past the last lies at the end.
    ColumnEdges Edges(UINT column) const;
    int RowTop(UINT row) const;
    // From line to line. Whole rows and columns reach across the cells area.
    RECT RangeRect(const SpreadRange& range) const;
    // What a cell paints, which leaves out the grid lines.
    RECT Face(UINT row, const ColumnEdges& column, const Options& options) const;

    // SPREAD_WHOLE in a header. Beyond the last column lies ColumnCount(); the rows go on past the last.
    Cell CellAt(POINT point) const;
    UINT RowBoundaryAt(int y) const;
    // The first column whose right edge is within reach of x.
    std::optional<ColumnEdges> DividerAt(int x) const;
    // The scroll position that brings the cell into view, leaving alone an axis on which it is whole.
    Cell PositionShowing(Cell cell) const;
    // The pixels from the left edge of one column to that of another.
    int Distance(UINT from, UINT to) const;

private:
    UINT ColumnAt(int x) const;
    UINT ColumnPage() const;
};

}  // namespace spread
