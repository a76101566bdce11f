// The grid's life from creation to destruction, its font, its columns, its layout and its row count.
#include "controls/spread/grid.h"

#include "controls/spread/columns.h"
#include "support/drawing/fonts.h"
#include "support/theme/theme.h"

#include <algorithm>

namespace spread
{
namespace
{

constexpr SpreadColumn kFirstBuiltInColumn{80, 0, SPCOL_EDITABLE | SPA_LEFT, 0, 0, nullptr};
constexpr int kRowHeaderImageMargin = 4;

}  // namespace

SpreadInst::SpreadInst(HWND gridWindow, const CREATESTRUCTW& creation)
    : window(gridWindow), options(Options::FromWindowStyle(creation.style)), owner(gridWindow, creation.hwndParent)
{
    m_builtInColumns[0] = kFirstBuiltInColumn;
    // No columns yet, but the span already points at the built-in array, so Columns() hands that
    // out with a count of 0 and its full capacity.
    layout.columns = std::span(m_builtInColumns).first(0);
    if (!CurrentTheme().module)
        XPTheme_Initialize(&LibraryTheme(), window, TRUE);
    if (options.Has(SPS_EDITABLE))
        edit.Create(creation.hInstance);
}

void SpreadInst::OnDestroy()
{
    owner.Detach();
    state = State::Frozen;
    layout.rowCount = 0;
    // The columns may lie in the owner's memory, which need not last as long as this object.
    layout.columns = {};
    tooltip.Hide();
    pointer.OnDestroy();
    controls.Release();
}

HFONT SpreadInst::Font() const
{
    return m_font ? m_font : VqGetUIFont(VQFONT_NORMAL);
}

void SpreadInst::SetFont(HFONT font)
{
    m_font = font;
    // Font() rather than the argument, so that null gives the edit the UI font as well.
    edit.SetFont(Font());
    InvalidateLayout();
}

void SpreadInst::InvalidateLayout()
{
    // Only marks the layout. EnsureLayout measures it later, so that several changes in a row can
    // share one measuring.
    m_layoutDirty = true;
    needsErase = true;
    RepaintAll();
}

int SpreadInst::RowHeaderImageWidth()
{
    const SpreadCell cell = owner.GetRowHeader(0, SPP_MEASURE);
    const int width = BitmapSize(cell.image).cx;
    if (width <= 0)
        return 0;
    // An image 48 pixels wide with frames of 16 gives 48 + 4 + 2 * 3 = 58. Without a frame width
    // there are no gaps to add, and nothing to divide by.
    return width + kRowHeaderImageMargin + (cell.imageWidth > 0 ? kFrameGap * (width / cell.imageWidth) : 0);
}

void SpreadInst::EnsureLayout()
{
    // The flag is cleared first, because Arrange below comes back here as long as it is set.
    if (!std::exchange(m_layoutDirty, false))
        return;
    const int imageWidth = RowHeaderImageWidth();
    size_t headerLines = 1;
    for (UINT column = 0; column < layout.ColumnCount(); ++column)
        headerLines = std::max(headerLines, HeaderLines(column).size());
    SIZE digit{};
    VqGetFontSize(Font(), &digit);
    layout.Measure(sizing, digit, static_cast<int>(headerLines), imageWidth);
    Arrange();
}

void SpreadInst::OnSize()
{
    needsErase = true;
    Arrange();
}

void SpreadInst::Arrange()
{
    if (m_layoutDirty)
        return EnsureLayout();
    const RECT client = ClientRect(window);
    layout.client = {client.right, client.bottom};
    const Cell before = layout.TopLeft();
    const bool widthsChanged =
        FitColumns(layout.columns, client.right - layout.rowHeaderWidth, layout.digit.cx, options);
    layout.UpdateScrollRanges(options);
    if (widthsChanged || layout.TopLeft() != before)
        RepaintAll();
    edit.Place();
    UpdateScrollBars();  // Last, as a bar that appears brings a WM_SIZE.
}

SpreadLayout SpreadInst::Columns() const
{
    return {layout.ColumnCount(), m_columnCapacity, layout.frozenColumns, layout.columns.data(), m_headerTexts};
}

void SpreadInst::SetColumns(const SpreadLayout& columns)
{
    const UINT count = columns.columns ? std::min(columns.columnCount, SPREAD_MAX_ROWS) : 0;
    const bool fewer = count < layout.ColumnCount();
    // The array is not copied: it must stay valid while the grid uses it, and Arrange writes the
    // pixel widths into it.
    layout.columns = {columns.columns, count};
    m_columnCapacity = columns.capacity;
    m_headerTexts = columns.headerTexts;
    // Put at the old frozen count, so that SetFrozenColumns below finds the view at its start and
    // moves it to the new count.
    if (fewer)
        layout.horizontal.position = layout.frozenColumns;
    InvalidateLayout();
    SetFrozenColumns(columns.frozenColumns);
    controls.Rebuild();
    if (fewer)
        SetCurrent({selection.current.row, 0}, Select::Yes);
}

void SpreadInst::SetFrozenColumns(UINT count)
{
    // A view that starts right after the frozen columns keeps doing so: with 1 frozen and position
    // 1, freezing 3 gives position 3.
    if (layout.horizontal.position == layout.frozenColumns)
        layout.horizontal.position = count;
    layout.frozenColumns = count;
    Arrange();
    RepaintAll();
}

std::vector<std::wstring_view> SpreadInst::HeaderLines(UINT column) const
{
    // A column past the end gets no pool, and so one empty line.
    return spread::HeaderLines(layout.Column(column), column < layout.ColumnCount() ? m_headerTexts : nullptr);
}

void SpreadInst::SetCallbacks(const SpreadCallbacks* callbacks)
{
    owner.Install(callbacks);
    if (!callbacks)
    {
        edit.Close();
        state = State::Frozen;
        return;
    }
    // A grid that is already Frozen stays so until Thaw, whatever callbacks arrive.
    if (state == State::AwaitingOwner)
        state = State::Active;
    InvalidateLayout();
    Recount();
}

UINT SpreadInst::Recount(UINT repaintFromRow)
{
    const UINT count = owner.CountRows();
    const UINT previous = std::exchange(layout.rowCount, count);
    // Going from 99 to 100 rows adds a digit and calls for a new layout; going from 100 to 200
    // does not.
    if (sizing.digitsOfRowCount && sizing.fixedDigits < 0 && DigitCount(count) != DigitCount(previous))
        InvalidateLayout();

    const int top = repaintFromRow > layout.vertical.position ? layout.RowTop(repaintFromRow) : layout.headerHeight;
    const RECT below{0, top - layout.rowLift, layout.client.cx, layout.client.cy};
    InvalidateRect(window, &below, FALSE);

    if (count != previous)
    {
        edit.Close();  // Its row number may now belong to another row.
        // Comes before the cell is set and shown, so that the scroll ranges already fit the new
        // count.
        Arrange();
        const Cell current = selection.current;
        // A row past the new end becomes the last one. The value for a whole column is not a row
        // number, so it is kept as it is.
        const UINT row = IsWhole(current.row) ? current.row : std::min(current.row, layout.LastRow(options));
        SetCurrent({row, current.column}, Select::Yes);
        Show(selection.current);
        RepaintAll();
    }
    controls.Rebuild();
    return previous;
}

void SpreadInst::Freeze()
{
    edit.Commit();
    state = State::Frozen;
}

void SpreadInst::Thaw()
{
    state = State::Active;
    // Nothing was painted while the grid was frozen, so any part of it may be out of date.
    RepaintAll();
}

}  // namespace spread
