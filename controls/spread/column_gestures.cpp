// Presses in the column header: selecting and moving columns, and resizing them by their dividers.

#include "controls/spread/cell_content.h"
#include "controls/spread/columns.h"
#include "controls/spread/gesture.h"
#include "controls/spread/grid.h"
#include "support/drawing/cursors.h"

#include <algorithm>

namespace spread
{
namespace
{

// Odd, so that the line lies evenly about the divider: one pixel to each side of it.
constexpr int kSplitLineWidth = 3;
constexpr int kNarrowestDrag = 4;  // Without Shift, a drag cannot hide the column.
constexpr int kNarrowestFit = 8;
constexpr int kTitlePadding = 19;
constexpr int kFitMargin = 2;

class InColumnHeader : public Gesture
{
public:
    using Gesture::Gesture;

    void Begin() override
    {
        const Options& options = m_grid.options;
        const RECT cells = m_grid.layout.CellsArea();
        // Begins at 0 and not at the top of the cells, so that the header, where the drag takes
        // place, counts as inside.
        m_inner = Inflated({cells.left, 0, cells.right, cells.bottom}, -1, -1);
        SetFocus(m_grid.window);
        // Done before the selection changes, while the edited cell is still the current one.
        m_grid.edit.Commit();
        // A press beyond the last column stays a plain click: it selects nothing, and NotifyClick
        // drops it as well.
        if (m_cell.column >= m_grid.layout.ColumnCount())
            return;

        const Cell column{SPREAD_WHOLE, m_cell.column};
        const bool selects = options.Has(SPS_WHOLECOLUMNS);
        if (m_press.right)
        {
            // A right press inside the selection keeps it, so that a command can apply to all the
            // selected columns.
            if (!IsSelected(column.column))
                m_grid.SetCurrent(column, Select::Yes);
        }
        else if (selects && (m_press.keys & MK_SHIFT) && options.AllowsRanges())
        {
            m_mode = Mode::Select;
            m_grid.ExtendTo(column);
        }
        else if (options.Has(SPS_DRAGCOLUMNS) && (!selects || IsSelected(column.column)))
        {
            // With whole columns, the column must be selected already: the first press selects it
            // and a later one can drag it. Without them, any column can be dragged at once.
            m_mode = Mode::Move;
        }
        else if (selects)
        {
            m_mode = Mode::Select;
            m_grid.SetCurrent(column, Select::Yes);
        }
    }

    void Move(POINT point) override
    {
        StartsDrag(point);
        if (!m_dragging || m_mode == Mode::Click)
            return;
        LeavesInner(point, kHeaderDragTimer);
        Follow(point);
    }

    void Release(POINT point) override
    {
        // The order matters. A move that was never dragged falls through to the click test, and a
        // selection is extended once more to the point of release when it did not end as a click.
        if (m_press.right)
            NotifyRightClick({SPREAD_WHOLE, m_cell.column});
        else if (m_mode == Mode::Move && m_dragging)
            Drop(point);
        else if (m_grid.layout.CellAt(point).column == m_cell.column && !m_dragging)
            NotifyClick(point);
        else if (m_mode == Mode::Select)
            Follow(point);
    }

private:
    enum class Mode
    {
        Click,
        Select,
        Move
    };

    bool IsSelected(UINT column) const
    {
        const Selection& selection = m_grid.selection;
        // With whole columns the column itself must be selected; otherwise a single selected cell
        // in it is enough.
        return m_grid.options.Has(SPS_WHOLECOLUMNS) ? selection.Contains({SPREAD_WHOLE, column})
                                                    : selection.TouchesColumn(column);
    }

    void NotifyClick(POINT point) const
    {
        if (m_cell.column < m_grid.layout.ColumnCount())
            std::ignore = m_grid.owner.Notify(SPN_COLUMNCLICK, {SPREAD_WHOLE, m_cell.column}, point);
    }

    void Tick(POINT point) override
    {
        if (const int side = Side(point).x)
            m_grid.OnScroll(SB_HORZ, side < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        // The pointer may be at rest, but after the scroll another column lies under it.
        Follow(point);
    }

    void Follow(POINT point)
    {
        const Layout& layout = m_grid.layout;
        if (m_mode == Mode::Move)
        {
            SetCursor(DragCursor(point));
        }
        else if (m_grid.options.AllowsRanges())
        {
            // Held within the visible cells, so that the selection grows no faster than Tick
            // scrolls. Beyond the last column, the smaller of the two indices is the last one.
            const int x = std::max(std::min(point.x, m_inner.right), m_inner.left);
            m_grid.ExtendTo({SPREAD_WHOLE, std::min(layout.CellAt({x, 0}).column, layout.LastCell().column)});
        }
    }

    HCURSOR DragCursor(POINT point) const
    {
        if (!CanDropAt(point))
            return m_grid.options.HasEx(SPS_EX_OWNNODROPCURSOR) ? VqGetUICursor(IDC_UI_REMOVE_COLUMN)
                                                                : LoadCursorW(nullptr, IDC_NO);
        const bool several = std::ranges::any_of(
            m_grid.selection.Ranges(), [](const SpreadRange& range) { return range.firstColumn != range.lastColumn; });
        return VqGetUICursor(several ? IDC_UI_DRAG_COLUMNS : IDC_UI_DRAG_COLUMN);
    }

    void Drop(POINT point)
    {
        const UINT under = m_grid.layout.CellAt(point).column;
        // SPREAD_WHOLE stands for a place that takes no drop, and the free space after the last
        // column counts as column 0. With 5 columns, a drop on column 3 gives 3, and one to the
        // right of them all gives 0.
        const UINT target = !CanDropAt(point) ? SPREAD_WHOLE : under < m_grid.layout.ColumnCount() ? under : 0;
        if (!m_grid.options.Has(SPS_WHOLECOLUMNS))
        {
            // Nothing is rearranged here; the owner is told and acts on it. It also hears of a
            // drop on a forbidden place, with SPREAD_WHOLE as the target, which the branch for
            // whole columns keeps to itself.
            if (target != m_cell.column)
                std::ignore = m_grid.owner.NotifyColumnMoved(m_cell.column, target, point);
        }
        else if (target != SPREAD_WHOLE && !IsSelected(target))
        {
            std::ignore = m_grid.owner.Notify(SPN_COLUMNSDROPPED, {SPREAD_WHOLE, target}, point);
        }
    }

    Mode m_mode = Mode::Click;
};

void SetColumnWidth(SpreadInst& grid, UINT column, int pixels)
{
    // The owner may have taken columns away between the press and the release.
    if (column >= grid.layout.ColumnCount())
        return;
    ResizeColumn(grid.layout.columns[column], pixels, grid.layout.digit.cx);
    // The layout is rebuilt at once, so that callers find the new edges and not the old ones.
    grid.InvalidateLayout();
    grid.EnsureLayout();
}

class OnDivider : public Gesture
{
public:
    OnDivider(SpreadInst& grid, const Press& press, ColumnEdges column) : Gesture(grid, press), m_column(column) {}

    void Begin() override
    {
        const bool shift = (m_press.keys & MK_SHIFT) != 0;
        // With Shift, the drag takes hold of a hidden column at this divider. m_column moves along
        // with the search, so a run of them leads to the last: if column 2 ends at 120 and columns
        // 3 and 4 are both empty at 120, column 4 is resized. This needs the columns in ascending
        // order.
        for (const ColumnEdges& next : m_grid.layout.ShownColumns())
        {
            if (shift && next.index > m_column.index && next.left == m_column.right && next.right - next.left <= 1)
                m_column = next;
        }
        RECT clip = ClientRect(m_grid.window);
        // Keeps the pointer from going further left than the narrowest width allows. The press
        // point is the other bound, as the pointer would otherwise jump in a column that is
        // already narrower.
        clip.left = std::min<LONG>(m_column.left + (shift ? 0 : kNarrowestDrag), m_press.point.x);
        // ClipCursor expects screen coordinates.
        clip = MapRect(m_grid.window, nullptr, clip);
        ClipCursor(&clip);
        ShowLine(m_column.right);
    }

    // Moves by the distance from the press, so the line does not jump to the pointer when the
    // press was slightly beside the divider.
    void Move(POINT point) override { ShowLine(m_column.right + point.x - m_press.point.x); }

    void End() override
    {
        ShowLine(std::nullopt);
        // The clip holds for the whole desktop, so it has to be lifted when the gesture ends.
        ClipCursor(nullptr);
    }

    void Release(POINT point) override
    {
        // A press without movement leaves the width alone. For a column from 100 to 180, a press
        // at 181 and a release at 201 give 80 + 20 = 100.
        if (point.x != m_press.point.x)
            SetColumnWidth(m_grid, m_column.index, m_column.right - m_column.left + point.x - m_press.point.x);
    }

private:
    void ShowLine(std::optional<int> x)
    {
        const ClientDc dc(m_grid.window);
        // Inverting twice restores the pixels, so the old line is drawn again to erase it before
        // the new one appears. An empty `x` just erases.
        for (const std::optional<int> line : {std::exchange(m_line, x), x})
        {
            if (line)
                PatBlt(dc, *line - kSplitLineWidth / 2, 0, kSplitLineWidth, m_grid.layout.client.cy, DSTINVERT);
        }
    }

    ColumnEdges m_column;
    std::optional<int> m_line;
};

int MeasureColumn(SpreadInst& grid, UINT column)
{
    // No column is fitted wider than the visible cells, however long its text.
    const int limit = Width(grid.layout.CellsArea()) - kFitMargin;
    int width = 0;
    {
        // The device context and the font are given back before the loop below starts asking the
        // owner for cells.
        const ClientDc dc(grid.window);
        const SelectedObject font(dc, grid.Font());
        for (const std::wstring_view line : grid.HeaderLines(column))
            width = std::max(width, TextWidth(dc, line) + kTitlePadding);
    }
    // Stops as soon as the limit is passed, as wider cells could not change the result. The
    // existence of the row is asked each time round, because the owner is called in between.
    for (UINT row = 0; grid.layout.Exists({row, column}) && width <= limit; ++row)
    {
        if (grid.owner.Row(row).present)
            width = std::max(width, CellContent(grid, {row, column}).IdealWidth());
    }
    return std::min(width, limit);
}

}  // namespace

std::shared_ptr<Gesture> ColumnHeaderGesture(SpreadInst& grid, const Press& press)
{
    return std::make_shared<InColumnHeader>(grid, press);
}

std::shared_ptr<Gesture> DividerGesture(SpreadInst& grid, const Press& press, ColumnEdges column)
{
    return std::make_shared<OnDivider>(grid, press, column);
}

void SizeColumnToFit(SpreadInst& grid, UINT column)
{
    int width = grid.owner.IdealWidth(column);
    // 0 from the owner means that the column is to be measured here; a negative width leaves it as
    // it is.
    if (width == 0)
        width = MeasureColumn(grid, column);
    // A very small grid can make the measured limit 0 or less, and the column then keeps its
    // width. Otherwise 8 is the least: a width of 3 becomes 8.
    if (width > 0)
        SetColumnWidth(grid, column, std::max(width, kNarrowestFit));
}

}  // namespace spread
