// Painting the cells, their grid lines and the current cell's frame, and erasing the background.
#include "controls/spread/painter.h"

#include "controls/spread/cell_content.h"
#include "controls/spread/grid.h"
#include "support/drawing/colors.h"
#include "support/theme/theme.h"

#include <algorithm>

namespace spread
{
namespace
{

// Paints the cells area and fills the background when an erase is due. OnPaint brings the layout
// up to date, lets the parent choose the colours, then builds a CellsPainter, which stores those
// colours and the columns that meet the area. The lines go first, then row by row the cells, the
// space to their right and the mark of the current cell. As erasing is skipped once a paint has
// run, these fills have to cover the area themselves. What is selected, pressed or about to be
// dropped on is read from the grid's selection and pointer feedback.
constexpr COLORREF kSolidLineColor = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kDotColor = RGB(0, 0, 0);
constexpr COLORREF kDotGapColor = RGB(0xFF, 0xFF, 0xFF);
constexpr int kEdgeLineWidth = 2;

// Paints the cells area straight into the window: the lines first, then the faces between them.
class CellsPainter
{
public:
    CellsPainter(SpreadInst& grid, HDC dc, const RECT& area);

    void PaintLines();
    void PaintRows();

private:
    void PaintLine(const RECT& line) const;
    void PaintRowLines();
    void PaintRow(UINT row);
    void PaintCell(Cell cell, const RECT& face);
    void PaintEdgeLines(UINT row, const RECT& face, WORD flags) const;
    void MarkCurrentCell(UINT row) const;
    bool IsCurrent(Cell cell) const;
    bool IsSelected(Cell cell) const;
    UINT RowAt(int y) const;
    RECT RowFace(UINT row) const;

    // The order of the members matters: the initialisers below read m_grid, m_layout and m_dc, so
    // those must stay declared before them.
    SpreadInst& m_grid;
    const Layout& m_layout = m_grid.layout;
    const Options& m_options = m_grid.options;
    const HDC m_dc;
    const RECT m_area;
    std::vector<ColumnEdges> m_columns;  // Those that meet the area.
    int m_columnsEnd = m_layout.rowHeaderWidth;

    // Read once at construction, because painting dotted lines and the focus rectangle changes the
    // colours of the DC.
    const COLORREF m_text = GetTextColor(m_dc);
    const COLORREF m_back = GetBkColor(m_dc);
    const COLORREF m_selectedText = GetSysColor(m_grid.focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
    const COLORREF m_selectedBack = GetSysColor(m_grid.focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
};

CellsPainter::CellsPainter(SpreadInst& grid, HDC dc, const RECT& area) : m_grid(grid), m_dc(dc), m_area(area)
{
    for (const ColumnEdges& column : m_layout.ShownColumns())
    {
        // A column's line lies at `right`, one pixel past its face, hence >= here. A column from
        // 100 to 180 still counts for an area that starts at 180. Columns without width are left
        // out.
        if (column.left < column.right && column.right >= area.left && column.left < area.right)
            m_columns.push_back(column);
        // Set for columns outside the area too, so it ends as the right edge of the last shown
        // column, or stays at the row header if there is none.
        m_columnsEnd = column.right;
    }
}

UINT CellsPainter::RowAt(int y) const
{
    // A y inside the header counts as the first shown row. With position 10, a header of 20 and
    // rows of 18, y = 60 gives 10 + 40 / 18 = row 12.
    return m_layout.vertical.position + std::max(y - m_layout.headerHeight, 0) / m_layout.rowHeight;
}

RECT CellsPainter::RowFace(UINT row) const
{
    RECT face = m_layout.Face(row, {0, m_layout.rowHeaderWidth, 0}, m_options);
    face.right = m_area.right;
    return face;
}

void CellsPainter::PaintLine(const RECT& line) const
{
    if (m_options.Has(SPS_SOLIDLINES))
        return Fill(m_dc, line, kSolidLineColor);
    // GDI draws a monochrome pattern brush in the text and back colours of the DC, so they are set
    // before the fill. They are not put back.
    SetTextColor(m_dc, kDotColor);
    SetBkColor(m_dc, kDotGapColor);
    FillRect(m_dc, &line, VqGetUIBrush(VQBRUSH_DITHER));
}

void CellsPainter::PaintRowLines()
{
    for (UINT row = RowAt(m_area.top), last = RowAt(m_area.bottom - 1); row <= last; ++row)
    {
        const RECT face = RowFace(row);
        const RECT line{face.left, face.bottom, face.right, face.bottom + 1};
        if (!RectVisible(m_dc, &line))
            continue;
        // The owner is asked only under SPS_EX_ASKROWLINES, and only for a real row; with that
        // style a whole-row index gets no line.
        const bool wanted = !m_options.HasEx(SPS_EX_ASKROWLINES) ||
                            (!IsWhole(row) && m_grid.owner.Notify(SPN_ROWLINE, {row, 0}).answer);
        // An unwanted line is filled with the back colour rather than skipped, as nothing else
        // erases that pixel row.
        if (wanted && m_options.Has(SPS_HORZLINES))
            PaintLine(line);
        else
            Fill(m_dc, line, m_back);
    }
}

void CellsPainter::PaintLines()
{
    if (m_options.HasRowLines())
        PaintRowLines();
    if (m_options.Has(SPS_VERTLINES))
    {
        for (const ColumnEdges& column : m_columns)
            PaintLine({column.right, m_layout.headerHeight, column.right + 1, m_area.bottom});
    }
    if (m_layout.rowHeaderWidth == 0 || m_options.border)
        Fill(m_dc, {0, m_area.top, 1, m_area.bottom}, GetSysColor(COLOR_WINDOWFRAME));
}

bool CellsPainter::IsCurrent(Cell cell) const
{
    // Without focus there is no current cell to show, unless frameWithoutFocus is set. IsSelected
    // and MarkCurrentCell follow from this.
    if (!m_grid.focused && !m_options.frameWithoutFocus)
        return false;
    const Cell current = m_grid.selection.current;
    return m_options.rowSelectLook ? Covers(RangeOf(current), cell) : cell == current;
}

bool CellsPainter::IsSelected(Cell cell) const
{
    if (m_options.rowSelectLook)
        return IsCurrent(cell);
    // The current cell looks selected even when no range holds it, except below the rows, or under
    // SPS_EX_SELECTONRELEASE, where it can move without selecting.
    const bool currentIsSelected = cell.row < m_layout.rowCount && !m_options.HasEx(SPS_EX_SELECTONRELEASE);
    return m_grid.selection.Contains(cell) || (currentIsSelected && IsCurrent(cell));
}

void CellsPainter::PaintEdgeLines(UINT row, const RECT& face, WORD flags) const
{
    // While rows are dragged, the drop line replaces the cells' own edge lines. With 5 rows, a
    // drop at 3 is the top line of row 3; a drop at 5 has no row of its own, so it becomes the
    // bottom line of row 4.
    if (const std::optional<UINT> drop = m_grid.pointer.feedback.dropRow)
        flags = *drop == row ? SPCELL_TOPLINE : *drop == row + 1 && *drop == m_layout.rowCount ? SPCELL_BOTTOMLINE : 0;
    if (flags & SPCELL_TOPLINE)
        Fill(m_dc, {face.left, face.top, face.right, face.top + kEdgeLineWidth}, GetSysColor(COLOR_BTNTEXT));
    if (flags & SPCELL_BOTTOMLINE)
        Fill(m_dc, {face.left, face.bottom - kEdgeLineWidth, face.right, face.bottom}, GetSysColor(COLOR_BTNTEXT));
}

void CellsPainter::PaintCell(Cell cell, const RECT& face)
{
    const bool selected = IsSelected(cell);
    CellContent::Look look{
        .face = face,
        .area = face,
        .textBottom = face.bottom - m_layout.textRise,
        .text = selected ? m_selectedText : m_text,
        .back = selected ? m_selectedBack : m_back,
        .stripState = !selected        ? StripState::Normal
                      : m_grid.focused ? StripState::Selected
                                       : StripState::SelectedWithoutFocus,
        .current = IsCurrent(cell),
        .pressed = m_grid.pointer.feedback.pressedCell == cell,
    };
    if (look.current && !m_options.rowSelectLook)
        DrawFrame(m_dc, look.area, GetSysColor(COLOR_WINDOWFRAME));
    // A place without a cell gets the back colour only; no content is built for it.
    if (!m_layout.Exists(cell))
        return Fill(m_dc, look.area, look.back);

    const CellContent content(m_grid, cell);
    content.Draw(m_dc, look);
    // Last, so that the content does not cover the edge lines, which lie inside the face.
    PaintEdgeLines(cell.row, face, content.Data().flags);
}

void CellsPainter::PaintRow(UINT row)
{
    RECT rest = RowFace(row);
    if (!IsWhole(row))
    {
        for (const ColumnEdges& column : m_columns)
            PaintCell({row, column.index}, m_layout.Face(row, column, m_options));
        // Starts one pixel past the last column, to spare its vertical line.
        rest.left = m_columnsEnd + 1;
    }
    Fill(m_dc, rest, m_back);
}

// The focus rectangle, or the outer frame, which lies on the grid lines around the cell.
void CellsPainter::MarkCurrentCell(UINT row) const
{
    const Cell current = m_grid.selection.current;
    if (row != current.row || !IsCurrent(current))
        return;
    // With a whole row current, the mark runs from the row header to the end of the last column. A
    // column of no width gets no mark.
    const ColumnEdges edges = IsWhole(current.column) ? ColumnEdges{0, m_layout.rowHeaderWidth, m_columnsEnd}
                                                      : m_layout.Edges(current.column);
    RECT face = m_layout.Face(row, edges, m_options);
    if (edges.left == edges.right)
        return;
    if (m_options.rowSelectLook && m_grid.focused)
    {
        // DrawFocusRect inverts what is there, so it has to come after the row's cells and once
        // for each paint.
        SetTextColor(m_dc, kDotColor);
        SetBkColor(m_dc, kDotGapColor);
        DrawFocusRect(m_dc, &face);
    }
    else if (!m_options.rowSelectLook && !IsWhole(current.column) && m_options.Has(SPS_HORZLINES) &&
             m_options.Has(SPS_VERTLINES))
    {
        face = Inflated(face, 1, 1);
        DrawFrame(m_dc, face, GetSysColor(COLOR_WINDOWFRAME));
    }
}

void CellsPainter::PaintRows()
{
    // One row more than the area holds: the frame of its current cell reaches up into the area.
    for (UINT row = RowAt(m_area.top), last = RowAt(m_area.bottom + m_layout.rowLift); row <= last; ++row)
    {
        if (const RECT face = RowFace(row); RectVisible(m_dc, &face))
        {
            // A row that the owner reports as not present is left as it is, without faces or a
            // mark.
            if (row < m_layout.rowCount && !m_grid.owner.Row(row).present)
                continue;
            PaintRow(row);
        }
        // Outside the visibility test, since the frame is a pixel larger than the face and may be
        // all that shows of this row.
        MarkCurrentCell(row);
    }
}

}  // namespace

void OnPaint(SpreadInst& grid)
{
    grid.tooltip.Update();
    if (grid.state == State::Active)
        grid.EnsureLayout();
    const PaintDc dc(grid.window);
    // The DC is opened in every state, as Windows repeats WM_PAINT until the update region is
    // validated; only an active grid goes on to draw.
    if (grid.state != State::Active)
        return;
    grid.needsErase = false;
    grid.layout.rowLift = CurrentTheme().themed && !grid.options.HasRowLines() ? 1 : 0;

    const SavedDc saved(dc);
    SelectObject(dc, grid.Font());
    // Defaults for a parent that sets no colours. They and the parent's choice must be in the DC
    // before CellsPainter is built.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    grid.owner.ChooseColors(WM_CTLCOLORSPREAD, dc);
    SetTextAlign(dc, TA_LEFT | TA_BOTTOM);

    CellsPainter cells(grid, dc, dc.Area());
    PaintHeaders(grid, dc, dc.Area());
    cells.PaintLines();
    cells.PaintRows();
}

void OnEraseBackground(SpreadInst& grid, HDC dc)
{
    // An active grid that has painted covers its area itself; erasing first would only flicker.
    if (grid.state == State::Active && !grid.needsErase)
        return;
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    grid.owner.ChooseColors(WM_CTLCOLOREDIT, dc);
    Fill(dc, ClientRect(grid.window), GetBkColor(dc));
}

}  // namespace spread
