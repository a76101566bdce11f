// Presses in the cells and in the row header, which select alike.

#include "controls/spread/cell_content.h"
#include "controls/spread/gesture.h"
#include "controls/spread/grid.h"
#include "support/drawing/cursors.h"

#include <algorithm>

namespace spread
{
namespace
{

// Selects cells or whole rows by press and drag, presses button cells, and drags selected rows to
// a new place. Both gestures share Selecting, which either selects at the press or puts that off
// until the release or the start of a drag. While the pointer is outside the inner area, Tick
// scrolls and moves the end of the range. The flags set by Begin and Move outlive End, because
// Release runs after it and decides by them what to tell the owner.
constexpr POINT kButtonPointOffset{3, -2};

class Selecting : public Gesture
{
protected:
    using Gesture::Gesture;

    // The cell that the pointer picks; nothing below the rows.
    std::optional<Cell> Pickable(Cell cell) const
    {
        if (!m_grid.layout.CanPick(cell.row, m_grid.options))
            return std::nullopt;
        // A column past the last becomes the last. SPREAD_WHOLE is kept out of this, so that a
        // whole row stays one.
        if (cell.column != SPREAD_WHOLE)
            cell.column = std::min(cell.column, m_grid.layout.LastCell().column);
        return cell;
    }

    void SelectAtPress()
    {
        // Both the focus change and the commit can reach the owner, so the cell is checked against
        // the rows only afterwards, and the watch is tested before anything is selected.
        SetFocus(m_grid.window);
        m_grid.edit.Commit();
        const Options& options = m_grid.options;
        const std::optional<Cell> cell = Pickable(m_cell);
        if (!cell || !m_watch.Intact())
            return;
        // Noted before the press changes the selection; BeginDrag needs the earlier state.
        m_inSelection = m_grid.selection.Contains(*cell);

        // Shift wins over Control and acts at once. A plain press inside the selection waits under
        // SPS_EX_DRAGSELECTION: with rows 2 to 5 selected, a press on 3 keeps all four for a drag,
        // and only a release without one selects row 3.
        if ((m_press.keys & MK_SHIFT) && options.AllowsRanges())
            ExtendAlone(*cell);
        else if ((m_press.keys & MK_CONTROL) && options.HasEx(SPS_EX_MULTIRANGE))
            m_deferred = Deferred::Toggle;
        else if (options.HasEx(SPS_EX_SELECTONRELEASE) || (m_inSelection && options.HasEx(SPS_EX_DRAGSELECTION)))
            m_deferred = Deferred::Select;
        else
            m_grid.SetCurrent(*cell, Select::Yes);
    }

    // Returns true when the drag takes the selection along and the owner leaves it to the grid.
    bool BeginDrag(POINT point, bool mayCarry)
    {
        m_carrying = m_inSelection && mayCarry;
        if (m_carrying)
        {
            // The release must not change a selection that has been dragged along.
            m_deferred = Deferred::Nothing;
            const Reply<LRESULT> reply =
                m_grid.owner.Notify(m_press.right ? SPN_BEGINRDRAG : SPN_BEGINDRAG, m_grid.layout.CellAt(point), point);
            // Any answer but zero means that the owner runs the drag itself. m_carrying stays set
            // even then, so the range is not extended.
            return !reply.answer && reply.intact;
        }
        // A drag that carries nothing needs its starting range now, so that it can be extended.
        SelectDeferred();
        return false;
    }

    // What the press put off, for the release or for the start of a drag.
    void SelectDeferred()
    {
        // Taken out as it is read, so the release does nothing after a drag has already made the
        // selection. The cell is checked again, as the rows may have changed since the press.
        const Deferred deferred = std::exchange(m_deferred, Deferred::Nothing);
        const std::optional<Cell> cell = Pickable(m_cell);
        if (!cell || deferred == Deferred::Nothing)
            return;
        if (deferred == Deferred::Select)
            return m_grid.SetCurrent(*cell, Select::Yes);

        const Options& options = m_grid.options;
        const Cell picked = options.Pick(*cell, m_grid.layout.TopLeft(), m_grid.selection);
        const Cell toggled = options.Addition(picked, m_grid.selection);
        // Control with a click on a selected cell removes it; a drag that starts there adds a
        // range instead.
        if (!m_dragging && m_grid.selection.Contains(toggled))
            m_grid.Deselect(toggled);
        else
            m_grid.AddRange(toggled);
    }

    // The press itself must have been on a pickable cell: a drag that starts below the rows
    // selects nothing.
    bool Extends() const { return m_dragging && !m_carrying && m_grid.options.AllowsRanges() && Pickable(m_cell); }

    void ExtendTo(Cell cell)
    {
        if (const std::optional<Cell> end = Pickable(cell))
            m_grid.ExtendTo(*end);
    }

private:
    enum class Deferred
    {
        Nothing,
        Select,
        Toggle
    };

    void ExtendAlone(Cell cell)
    {
        // Repainted before and after, as the ranges about to be dropped are unknown to the
        // selection afterwards.
        m_grid.RepaintSelection();
        const bool dropsRanges = m_grid.selection.Ranges().size() > 1;
        m_grid.selection.KeepOnlyOpenRange();
        m_grid.RepaintSelection();
        // Dropping ranges is a change in itself, so it is reported here when ExtendTo returns
        // false.
        if (!m_grid.ExtendTo(cell) && dropsRanges)
            std::ignore = m_grid.NotifyCurrent(SPN_SELCHANGED);
        // Under this style the current cell follows the end of the range, without selecting anew.
        if (m_grid.options.HasEx(SPS_EX_SELECTONRELEASE))
            m_grid.SetCurrent(Last(m_grid.selection.OpenRange()), Select::No);
    }

    Deferred m_deferred = Deferred::Nothing;
    bool m_inSelection = false;
    bool m_carrying = false;
};

class InCells : public Selecting
{
public:
    InCells(SpreadInst& grid, const Press& press) : Selecting(grid, press) {}

    void Begin() override
    {
        const Layout& layout = m_grid.layout;
        const RECT scrolling = layout.ScrollingArea();
        // Leaving this area starts the scrolling. It is a pixel smaller on each side, so that the
        // pointer can leave it even where the grid touches the edge of the screen. A press outside
        // the scrolling part uses the whole cells area.
        m_inner = Inflated(Contains(scrolling, m_press.point) ? scrolling : layout.CellsArea(), -1, -1);
        SelectAtPress();
        // Selecting may have reached the owner, who can end the press or remove the cell.
        if (m_press.right || !m_watch.Intact() || !layout.Exists(m_cell))
            return;

        const SpreadColumn column = layout.Column(m_cell.column);
        const RECT rect = layout.RangeRect(RangeOf(m_cell));
        if (HasButton(column))
            PressButton(column.type->button.flags, rect);
        else if (column.flags & SPCOL_PRESS)
            Track((column.flags & SPCOL_IMAGEBUTTON) ? POINT{rect.left, rect.bottom} : m_press.point);
    }

    void Move(POINT point) override
    {
        // The result is not needed, as nothing is dropped here; a carried selection just stops
        // Extends.
        if (StartsDrag(point))
            BeginDrag(point, m_grid.options.HasEx(SPS_EX_DRAGSELECTION));
        if (!m_dragging || !m_watch.Intact())
            return;
        const Cell cell = m_grid.layout.CellAt(point);
        // Tells the owner only when the pointer crosses the border of the pressed cell, not at
        // each move.
        if (m_tracking && m_pressed != (cell == m_cell))
        {
            m_pressed = !m_pressed;
            ShowPressed(m_pressed);
            std::ignore = m_grid.owner.Notify(m_pressed ? SPN_PRESS : SPN_PRESSLEFT, m_cell, point);
        }
        // Outside the inner area the timer extends the range through Tick, one step at a time.
        if (!LeavesInner(point, kCellDragTimer) && Extends())
            ExtendTo(cell);
    }

    void End() override
    {
        Gesture::End();
        // Only the look is reset. m_pressed stays, as Release still needs it to report the click.
        if (m_tracking)
            ShowPressed(false);
    }

    void Release(POINT point) override
    {
        // Before the notifications, so that the owner finds the selection finished when it hears
        // of the click.
        SelectDeferred();
        if (m_pressed)
            std::ignore = m_grid.owner.Notify(m_dragging ? SPN_CLICKAFTERDRAG : SPN_CLICK, m_cell, point);
        if (m_press.right)
            NotifyRightClick(m_cell);
    }

    bool TracksPress() const override { return m_tracking; }

private:
    void ShowPressed(bool pressed)
    {
        m_grid.pointer.feedback.pressedCell = pressed ? std::optional(m_cell) : std::nullopt;
        m_grid.RepaintCells(RangeOf(m_cell));
    }

    LRESULT Track(POINT reported)
    {
        m_tracking = m_pressed = true;
        ShowPressed(true);
        // Paints the pressed look at once, as the owner may open a menu or a dialog while it
        // handles SPN_PRESS.
        UpdateWindow(m_grid.window);
        return m_grid.owner.Notify(SPN_PRESS, m_cell, reported).answer;
    }

    void PressButton(UINT flags, const RECT& rect)
    {
        // With SPBF_RIGHTPART only the accessory and what lies right of it is the button;
        // otherwise it is the whole cell.
        const bool hit =
            !(flags & SPBF_RIGHTPART) || m_press.point.x >= CellContent(m_grid, m_cell).AccessoryRect(rect).left;
        // A cell from (100, 40) to (180, 58) reports the point (103, 56). A nonzero answer keeps
        // the press running until the button comes up.
        if (hit && m_watch.Intact() && Track({rect.left + kButtonPointOffset.x, rect.bottom + kButtonPointOffset.y}))
            return;
        // Otherwise the press is over at once: after a hit, Release sends the click now; after a
        // miss, m_pressed is false and it only completes the selection.
        m_grid.pointer.End();
        Release(m_press.point);
    }

    // One step from the end of the range, on each axis where the pointer is outside.
    void Tick(POINT point) override
    {
        const Layout& layout = m_grid.layout;
        const Options& options = m_grid.options;
        const POINT side = Side(point);
        const Cell end = Last(m_grid.selection.OpenRange());
        Cell target = layout.CellAt(point);

        if (side.y != 0 && !options.Has(SPS_MULTIROW | SPS_DRAGROWS))
            target.row = end.row;
        else if (side.y > 0)
            target.row = IsWhole(end.row) ? 0 : std::min(end.row + 1, layout.LastRow(options));
        else if (side.y < 0)
            target.row = IsWhole(end.row) || end.row == 0 ? SPREAD_WHOLE : end.row - 1;

        if (side.x != 0 && (!options.Has(SPS_MULTICOLUMN | SPS_DRAGCOLUMNS) || IsWhole(end.column)))
            target.column = end.column;
        else if (side.x > 0)
            target.column = std::min(end.column + 1, layout.LastCell().column);
        else if (side.x < 0 && end.column > layout.frozenColumns)
            target.column = end.column - 1;

        // Runs even when the range cannot be extended, so such a drag still scrolls.
        m_grid.Show({side.y ? target.row : SPREAD_WHOLE, side.x ? target.column : SPREAD_WHOLE});
        if (Extends())
            ExtendTo(target);
    }

    bool m_tracking = false;  // The cell is a button of some kind.
    bool m_pressed = false;   // And the pointer is over it.
};

class InRowHeader : public Selecting
{
public:
    InRowHeader(SpreadInst& grid, const Press& press) : Selecting(grid, press) {}

    void Begin() override
    {
        m_inner = Inflated(m_grid.layout.CellsArea(), 0, -1);
        // The row header counts as inside, since the press starts there.
        m_inner.left = 0;
        SelectAtPress();
    }

    void Move(POINT point) override
    {
        const Options& options = m_grid.options;
        // True only if the selection is carried and the owner left the drag to the grid; otherwise
        // the drag can only extend.
        if (StartsDrag(point))
            m_dropping = BeginDrag(point, options.Has(SPS_DRAGROWS) || options.HasEx(SPS_EX_DRAGSELECTION));
        if (!m_watch.Intact() || !(m_dropping || Extends()))
            return;
        // The result is not used: Follow keeps y within the inner area itself, and the timer does
        // the scrolling.
        LeavesInner(point, kHeaderDragTimer);
        Follow(point);
    }

    void End() override
    {
        Gesture::End();
        // Clears the line but not m_dropping, which Release tests next.
        ShowDropLine(std::nullopt);
    }

    void Release(POINT point) override
    {
        SelectDeferred();
        const Layout& layout = m_grid.layout;
        // A drop on the boundary just above the pressed row is not reported. For a press on row 3,
        // boundary 3 sends nothing and boundary 6 sends row 6. The grid moves no rows here; it
        // only notifies.
        if (const UINT row = layout.RowBoundaryAt(point.y); m_dropping && CanDropAt(point) && row != m_cell.row)
            std::ignore = m_grid.owner.Notify(SPN_ROWSDROPPED, {row, layout.CellAt(point).column}, point);
        else if (Extends())
            Follow(point);
        if (m_press.right)
            NotifyRightClick(m_cell);
    }

private:
    void Tick(POINT point) override
    {
        if (const int side = Side(point).y)
            m_grid.OnScroll(SB_VERT, side < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        // Scrolling may reach the owner and end the press.
        if (m_watch.Intact())
            Follow(point);
    }

    void Follow(POINT point)
    {
        const Layout& layout = m_grid.layout;
        const int y = std::max(std::min(point.y, m_inner.bottom), m_inner.top);
        // Takes the row at the pointer's height wherever its x is, and stops at the last row that
        // may be picked.
        if (!m_dropping)
            return ExtendTo({std::min(layout.CellAt({0, y}).row, layout.LastRow(m_grid.options)), SPREAD_WHOLE});

        ShowDropLine(layout.RowBoundaryAt(y));
        const bool several = std::ranges::any_of(
            m_grid.selection.Ranges(), [](const SpreadRange& range) { return range.firstRow != range.lastRow; });
        SetCursor(CanDropAt(point) ? VqGetUICursor(several ? IDC_UI_DRAG_ROWS : IDC_UI_DRAG_ROW)
                                   : LoadCursorW(nullptr, IDC_NO));
    }

    void ShowDropLine(std::optional<UINT> row)
    {
        const std::optional<UINT> before = std::exchange(m_grid.pointer.feedback.dropRow, row);
        if (before == row)
            return;
        if (!before || !row)  // The cells' own edge lines give way to the drop line.
            return m_grid.RepaintAll();
        // Only the two rows concerned are repainted. The boundary after the last row is shown by
        // that row's bottom line, so with 5 rows boundary 5 repaints row 4.
        for (const UINT boundary : {*before, *row})
            m_grid.RepaintCells(RangeOf({std::min(boundary, m_grid.layout.LastCell().row), SPREAD_WHOLE}));
    }

    bool m_dropping = false;
};

}  // namespace

// The pointer must hold the gesture before Begin is called, as a button press may end itself
// through Pointer::End.
std::shared_ptr<Gesture> CellGesture(SpreadInst& grid, const Press& press)
{
    return std::make_shared<InCells>(grid, press);
}

std::shared_ptr<Gesture> RowHeaderGesture(SpreadInst& grid, const Press& press)
{
    return std::make_shared<InRowHeader>(grid, press);
}

}  // namespace spread
