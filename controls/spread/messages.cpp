// The SPM_ messages, other than those of the selection.
#include "controls/spread/messages.h"

#include "controls/spread/columns.h"
#include "controls/spread/commands.h"
#include "controls/spread/grid.h"
#include "support/kit/text.h"
#include "support/platform/platform.h"

#include <algorithm>
#include <string>

namespace spread
{
namespace
{

const Layout& Measured(SpreadInst& grid)
{
    grid.EnsureLayout();
    return grid.layout;
}

// Columns

LRESULT GetLayout(const SpreadInst& grid, SpreadLayout* layout)
{
    if (layout)
        *layout = grid.Columns();
    return reinterpret_cast<LRESULT>(grid.Columns().columns);
}

LRESULT SetLayout(SpreadInst& grid, const SpreadLayout& layout)
{
    const LRESULT previous = GetLayout(grid, nullptr);
    grid.SetColumns(layout);
    return previous;
}

void FitOtherColumns(SpreadInst& grid, const SpreadLayout& other)
{
    const Layout& layout = Measured(grid);
    if (other.columns)
        FitColumns({other.columns, other.columnCount}, layout.client.cx - layout.rowHeaderWidth, layout.digit.cx,
                   grid.options);
}

void Reorder(SpreadInst& grid, UINT target, const SpreadRange* given)
{
    grid.edit.Commit();
    const SpreadRange range = given ? *given : grid.selection.CurrentRange();
    if (!given && !Rows(range).IsWhole())
        return;
    MoveColumns(grid.layout.columns, Columns(range), target);
    grid.controls.Rebuild();
    grid.InvalidateLayout();
}

LRESULT SetFrozenColumns(SpreadInst& grid, UINT count)
{
    const UINT previous = grid.layout.frozenColumns;
    grid.SetFrozenColumns(count);
    return previous;
}

LRESULT SetSortMarker(SpreadInst& grid, bool pointsDown, UINT column)
{
    grid.marker = {LOWORD(column) == SPREAD_WHOLE ? SPREAD_WHOLE : std::min(column, grid.layout.ColumnCount()),
                   pointsDown};
    grid.RepaintAll();
    return grid.marker.column;
}

// Sizes

void GetMetrics(SpreadInst& grid, SpreadMetrics& metrics)
{
    metrics.rowHeaderWidth = Measured(grid).rowHeaderWidth;
    metrics.columnHeaderHeight = grid.layout.headerHeight;
    metrics.rowNumberSample = static_cast<int>(grid.sizing.rowNumberSample);
}

void SetMetrics(SpreadInst& grid, SpreadMetrics& metrics)
{
    Sizing& sizing = grid.sizing;
    if (metrics.rowHeaderExtra != sizing.rowHeaderExtra || metrics.rowNumberSample != -1)
    {
        sizing.fixedDigits = metrics.fixedDigits;
        sizing.rowHeaderExtra = metrics.rowHeaderExtra;
        sizing.rowHeightExtra = metrics.rowHeightExtra;
        sizing.rowNumberSample = static_cast<UINT>(metrics.rowNumberSample);
    }
    if (metrics.options & (SPMO_NOAPPENDROW | SPMO_APPENDROW))
        grid.options.appendRow = (metrics.options & SPMO_APPENDROW) != 0;
    if (metrics.options & SPMO_COUNTDIGITS)
        sizing.digitsOfRowCount = true;
    if (metrics.options & SPMO_NOCOLUMNHEADER)
        sizing.columnHeader = false;
    grid.InvalidateLayout();
    GetMetrics(grid, metrics);
}

void SizeToRows(SpreadInst& grid, UINT rows, LPARAM metrics)
{
    const Layout& layout = Measured(grid);
    const int count =
        rows ? static_cast<int>(std::min(rows, SPREAD_MAX_ROWS)) : Height(layout.CellsArea()) / layout.rowHeight;
    SetWindowPos(grid.window, nullptr, 0, 0, Width(WindowRect(grid.window)),
                 count * layout.rowHeight + layout.headerHeight + 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    WithRecord(SetMetrics, grid, metrics);
}

LRESULT GetIdealSize(SpreadInst& grid, SIZE& ideal, const SIZE* availablePointer)
{
    const Layout& layout = Measured(grid);
    const int edge = layout.rowHeaderWidth || layout.headerHeight ? 1 : 0;
    SIZE size{layout.rowHeaderWidth + edge,
              layout.headerHeight + static_cast<int>(layout.rowCount) * layout.rowHeight + edge};
    for (const SpreadColumn& column : layout.columns)
        size.cx += FixedPixels(column, layout.digit.cx);

    const SIZE available = availablePointer ? *availablePointer : size;
    UINT bars = 0;
    if (available.cy < size.cy && layout.rowCount > 1)
    {
        size.cx += GetSystemMetrics(SM_CXVSCROLL);
        bars |= SPBAR_VERT;
    }
    if (available.cx < size.cx && layout.ColumnCount() > 1)
    {
        size.cy += GetSystemMetrics(SM_CYHSCROLL);
        bars |= SPBAR_HORZ;
    }
    ideal = size;
    return bars;
}

void GetRowEdges(SpreadInst& grid, RECT& rect, UINT row)
{
    rect.top = Measured(grid).RowTop(row);
    rect.bottom = rect.top + grid.layout.rowHeight;
}

void GetColumnEdges(SpreadInst& grid, RECT& rect, UINT column)
{
    const ColumnEdges edges = Measured(grid).Edges(column);
    rect.left = edges.left;
    rect.right = edges.right;
}

LRESULT BoundaryFromPoint(SpreadInst& grid, POINT point)
{
    const Layout& layout = Measured(grid);
    return Packed({layout.RowBoundaryAt(point.y), layout.CellAt(point).column});
}

// Cells

LRESULT GetCurrentText(SpreadInst& grid, std::span<wchar_t> buffer)
{
    const Cell first = First(grid.selection.CurrentRange());
    const Cell cell{IsWhole(first.row) ? 0 : first.row, IsWhole(first.column) ? 0 : first.column};
    std::wstring_view text = L"";
    if (cell.row < grid.layout.rowCount)
    {
        grid.owner.Row(cell.row);
        text = TextOf(grid.owner.GetCell(cell));
    }
    CopyText(buffer, text);
    return text.size();
}

LRESULT GetRow(SpreadInst& grid, int requested)
{
    static constexpr SpreadRow kNoRow{};
    const UINT row = requested == -1 ? grid.selection.current.row : requested;
    return reinterpret_cast<LRESULT>(row < grid.layout.rowCount ? &grid.owner.Row(row) : &kNoRow);
}

void GetCell(SpreadInst& grid, SpreadCellInfo& info)
{
    info.rowRecord = grid.owner.Row(info.row);
    const SpreadCell cell = grid.owner.GetCell({info.row, info.column}, info.purpose);
    info.text = cell.text;
    info.length = cell.length;
    info.filled = 1;
}

// The record's text is as long as it says, and the owner is handed it terminated; a length of 0, as callers leave
// the record that fill in only its text, reads it to its terminator. One with a NUL within its length can be no
// cell's text: it is refused as the owner refuses any other that is no value, with the beep, and the cell stays.
void SetCell(SpreadInst& grid, const SpreadCellInfo& info)
{
    const Cell cell{info.row, info.column};
    if (!info.text)
        return grid.StoreCell(cell, info.purpose, nullptr);
    const std::wstring text = info.length ? std::wstring(info.text, info.length) : std::wstring(info.text);
    if (text.find(L'\0') != text.npos)
    {
        VqBeep(VQBEEP_DEFAULT);
        return grid.RepaintCells(RangeOf(cell));
    }
    grid.StoreCell(cell, info.purpose, text.c_str());
}

int MayEdit(SpreadInst& grid, const SpreadCellInfo& info)
{
    return grid.owner.MayEdit({info.row, info.column}, info.purpose);
}

void RedrawRange(SpreadInst& grid, const SpreadRange& range, bool atOnce)
{
    grid.RepaintCells(range);
    if (atOnce)
        UpdateWindow(grid.window);
}

void RedrawCell(SpreadInst& grid, Cell cell, bool atOnce)
{
    grid.Repaint(RangeOf(cell), (IsWhole(cell.column) ? SPR_TOLEFTEDGE : 0) | (IsWhole(cell.row) ? SPR_TOTOPEDGE : 0));
    RedrawRange(grid, RangeOf(cell), atOnce);
}

// The owner and its options

void GetCallbacks(SpreadInst& grid, SpreadCallbacks& callbacks)
{
    callbacks = grid.owner.Block();
}

LRESULT SetNotifyWindow(SpreadInst& grid, HWND window)
{
    const HWND previous = grid.owner.NotifyWindow();
    if (IsWindow(window))
        grid.owner.SetNotifyWindow(window);
    return reinterpret_cast<LRESULT>(previous);
}

void SetOptions(SpreadInst& grid, UINT& word, UINT value)
{
    word = value;
    grid.InvalidateLayout();
}

void ShowScrollBars(SpreadInst& grid, bool horizontal, bool vertical)
{
    grid.options.horizontalBar = horizontal;
    grid.options.verticalBar = vertical;
    grid.Arrange();
}

}  // namespace

LRESULT OnOwnerMessage(SpreadInst& grid, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Cell cell{wParam, LOWORD(lParam)};
    const POINT point{static_cast<LONG>(wParam), lParam};
    switch (message)
    {
    case SPM_GETCOLUMNCOUNT: return grid.layout.ColumnCount();
    case SPM_GETLAYOUT: return GetLayout(grid, reinterpret_cast<SpreadLayout*>(lParam));
    case SPM_SETLAYOUT: return WithRecord(SetLayout, grid, lParam);
    case SPM_FITCOLUMNS: return WithRecord(FitOtherColumns, grid, lParam);
    case SPM_MOVECOLUMNS: Reorder(grid, wParam, reinterpret_cast<const SpreadRange*>(lParam)); return 0;
    case SPM_GETFROZENCOLUMNS: return grid.layout.frozenColumns;
    case SPM_SETFROZENCOLUMNS: return SetFrozenColumns(grid, wParam);
    case SPM_SETSORTMARKER: return SetSortMarker(grid, wParam != 0, lParam);

    case SPM_GETROWCOUNT: return grid.layout.rowCount;
    case SPM_RECOUNT: return grid.Recount();
    case SPM_RECOUNTFROM: return grid.Recount(wParam);
    case SPM_RELEASECONTROLS: grid.controls.Release(); return 0;

    case SPM_GETMETRICS: return WithRecord(GetMetrics, grid, lParam);
    case SPM_SETMETRICS: return WithRecord(SetMetrics, grid, lParam);
    case SPM_SIZETOROWS: SizeToRows(grid, wParam, lParam); return 0;
    case SPM_GETIDEALSIZE: return WithRecord(GetIdealSize, grid, lParam, reinterpret_cast<const SIZE*>(wParam));
    case SPM_GETROWHEIGHT: return Measured(grid).rowHeight;
    case SPM_GETROWEDGES: return WithRecord(GetRowEdges, grid, lParam, wParam);
    case SPM_GETCOLUMNEDGES: return WithRecord(GetColumnEdges, grid, lParam, wParam);
    case SPM_CELLFROMPOINT: return Packed(Measured(grid).CellAt(point));
    case SPM_BOUNDARYFROMPOINT: return BoundaryFromPoint(grid, point);

    case SPM_GETCURRENTTEXT: return GetCurrentText(grid, TextSpan(reinterpret_cast<wchar_t*>(lParam), wParam));
    case SPM_SETCURRENTDATA:
        grid.StoreCell(grid.selection.current, wParam, reinterpret_cast<const void*>(lParam));
        return 0;
    case SPM_GETROW: return GetRow(grid, wParam);
    case SPM_GETCELL: return WithRecord(GetCell, grid, lParam);
    case SPM_SETCELL: return WithRecord(SetCell, grid, lParam);
    case SPM_MAYEDIT: return WithRecord(MayEdit, grid, lParam);

    case SPM_REDRAWCELL: RedrawCell(grid, cell, HIWORD(lParam) != 0); return 0;
    case SPM_REDRAWRANGE: return WithRecord(RedrawRange, grid, lParam, wParam != 0);
    case SPM_REPAINT: grid.Repaint(RangeOf(cell), HIWORD(lParam)); return 0;
    case SPM_FREEZE: wParam ? grid.Freeze() : grid.Thaw(); return 0;

    case SPM_GETEDIT: return reinterpret_cast<LRESULT>(grid.edit.Window());
    case SPM_BEGINEDIT: grid.edit.Open(); return 0;
    case SPM_COMMITEDIT: grid.edit.Commit(); return 0;
    case SPM_GETCOMMANDS: return AvailableCommands(grid);
    case SPM_CANUNDO: return CanUndo(grid);
    case SPM_UNDO: return Undo(grid);

    case SPM_GETCALLBACKS: WithRecord(GetCallbacks, grid, lParam); return sizeof(SpreadCallbacks);
    case SPM_SETCALLBACKS:
        grid.SetCallbacks(reinterpret_cast<const SpreadCallbacks*>(lParam));
        return sizeof(SpreadCallbacks);
    case SPM_NOTIFY: return grid.NotifyCurrent(LOWORD(wParam)).answer;
    case SPM_GETNOTIFYWINDOW: return reinterpret_cast<LRESULT>(grid.owner.NotifyWindow());
    case SPM_SETNOTIFYWINDOW: return SetNotifyWindow(grid, reinterpret_cast<HWND>(wParam));

    case SPM_SETSWITCH: return std::exchange(grid.options.ownerSwitch, wParam != 0);
    case SPM_GETSTYLE: return grid.options.style;
    case SPM_SETSTYLE: SetOptions(grid, grid.options.style, LOWORD(wParam)); return 0;
    case SPM_SETEXSTYLE: SetOptions(grid, grid.options.extended, wParam); return 0;
    case SPM_SETDLGCODE: grid.dialogCode = lParam; return 0;
    case SPM_SHOWSCROLLBARS: ShowScrollBars(grid, wParam != 0, lParam != 0); return 0;
    case SPM_ENABLESCROLLBAR: EnableScrollBar(grid.window, wParam, lParam); return 0;

    default: return OnSelectionMessage(grid, message, wParam, lParam);
    }
}

}  // namespace spread
