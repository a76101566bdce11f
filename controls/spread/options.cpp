// The option words read from the window style, and how they pick, extend and move the current cell.
#include "controls/spread/options.h"

#include <algorithm>

namespace spread
{
namespace
{

// The whole row or column lies one step before index 0.
UINT StepBack(UINT index, UINT step, bool reachesWhole)
{
    if (!IsWhole(index) && index >= step)
        return index - step;
    return reachesWhole ? SPREAD_WHOLE : 0;
}

UINT StepForward(UINT index, UINT step, UINT last)
{
    return std::min(IsWhole(index) ? step - 1 : index + step, last);
}

Cell NextInReadingOrder(Cell from, Cell last)
{
    if (IsWhole(from.column) || from.column < last.column)
        return {from.row, StepForward(from.column, 1, last.column)};
    return {StepForward(from.row, 1, last.row), 0};
}

}  // namespace

Options Options::FromWindowStyle(DWORD windowStyle)
{
    Options options;
    options.style = LOWORD(windowStyle);
    options.border = (windowStyle & WS_BORDER) != 0;
    options.frameWithoutFocus = !options.Has(SPS_FRAMEONLYFOCUSED);
    options.rowSelectLook = options.Has(SPS_WHOLEROWS) && !options.Has(SPS_CELLS | SPS_WHOLECOLUMNS);
    return options;
}

Cell Options::Pick(Cell cell, Cell topLeft, const Selection& selection) const
{
    if (IsWhole(cell.row) && IsWhole(cell.column))
    {
        if (!HasEx(SPS_EX_DRAGSELECTION) && !(AllowsRanges() && selection.Contains(cell)))
            cell = topLeft;
    }
    else if (IsWhole(cell.row) && !Has(SPS_WHOLECOLUMNS))
    {
        cell.row = topLeft.row;
    }
    else if (IsWhole(cell.column) && !Has(SPS_WHOLEROWS))
    {
        cell.column = topLeft.column;
    }

    if ((style & SPS_PICKMASK) == SPS_WHOLEROWS)
        cell.column = SPREAD_WHOLE;
    else if ((style & SPS_PICKMASK) == SPS_WHOLECOLUMNS)
        cell.row = SPREAD_WHOLE;
    return cell;
}

Cell Options::RangeEnd(Cell first, Cell cell, Cell topLeft) const
{
    if (!Has(SPS_MULTIROW))
        cell.row = first.row;
    if (!Has(SPS_MULTICOLUMN) || HasEx(SPS_EX_MULTIRANGE))
        cell.column = first.column;
    if (IsWhole(cell.row) && !IsWhole(cell.column) && !Has(SPS_WHOLECOLUMNS))
        cell.row = topLeft.row;
    if (IsWhole(cell.column) && !Has(SPS_WHOLEROWS))
        cell.column = topLeft.column;
    return cell;
}

Cell Options::Addition(Cell cell, const Selection& selection) const
{
    if (selection.Ranges().empty())
        return cell;
    const Cell first = First(selection.Ranges().front());
    return {Has(SPS_MULTIROW) ? cell.row : first.row, Has(SPS_MULTICOLUMN) ? cell.column : first.column};
}

std::optional<Cell> MoveByKey(UINT key, bool shift, Cell from, const Reach& reach, const Options& options)
{
    const bool upToWhole = options.Has(SPS_WHOLECOLUMNS) || (options.AllowsRanges() && IsWhole(from.column));
    const bool leftToWhole = options.Has(SPS_WHOLEROWS) || (options.AllowsRanges() && IsWhole(from.row));
    const UINT page = std::max(reach.page, 1u);
    switch (key)
    {
    case VK_TAB: return shift ? Cell{from.row, StepBack(from.column, 1, false)} : NextInReadingOrder(from, reach.last);
    case VK_PRIOR: return Cell{StepBack(from.row, page, upToWhole), from.column};
    case VK_NEXT: return Cell{StepForward(from.row, page, reach.lastWithAppendRow), from.column};
    case VK_END: return reach.last;
    case VK_HOME: return Cell{};
    case VK_LEFT: return Cell{from.row, StepBack(from.column, 1, leftToWhole)};
    case VK_UP: return Cell{StepBack(from.row, 1, upToWhole), from.column};
    case VK_RIGHT: return Cell{from.row, StepForward(from.column, 1, reach.last.column)};
    case VK_DOWN: return Cell{StepForward(from.row, 1, reach.lastWithAppendRow), from.column};
    default: return std::nullopt;
    }
}

}  // namespace spread
