// Setting up the grid's columns and callbacks, reading its selection, and passing its calls on to the owner.
#include "editlist/grid/row_grid.h"

#include "controls/spread/selection.h"
#include "resources/list_ids.h"
#include "resources/strings/list.h"
#include "support/drawing/fonts.h"
#include "support/kit/handle.h"
#include "support/kit/result.h"
#include "support/language/language.h"
#include "support/locale/format.h"

#include <algorithm>

namespace editlist
{
namespace
{

// Wraps a Spread window so that a derived class has only to supply rows, cell texts and edits.
// Attach builds the columns and gives the window a set of callbacks whose context is this object.
// From then on the grid asks for what it needs through static procedures, which find the object
// with Owner and call its virtual methods. The cell and text handed back are members, overwritten
// by the next request. Selection queries keep nothing here and ask the window afresh.
static_assert(EVENT_GRID_STYLE == (SPS_STRETCHLAST | SPS_CELLS | SPS_EDITABLE | SPS_FRAMEONLYFOCUSED));

// Of the style the window already has, only these bits survive Attach. With EVENT_GRID_STYLE,
// SPS_EDITABLE and SPS_FRAMEONLYFOCUSED are kept, SPS_CELLS comes back through kStyleAdded, and
// SPS_STRETCHLAST is dropped.
constexpr UINT kStyleKept = SPS_FRAMEONLYFOCUSED | SPS_ASKMAYEDIT | SPS_EDITABLE | SPS_DRAGROWS | SPS_DRAGCOLUMNS;
constexpr UINT kStyleAdded = SPS_RESIZECOLUMNS | SPS_CELLS | SPS_WHOLEROWS | SPS_TOOLTIPS | SPS_MULTIROW |
                             SPS_HORZLINES | SPS_VERTLINES | SPS_SOLIDLINES;
constexpr UINT kExtendedStyle = SPS_EX_MULTIRANGE | SPS_EX_FULLLASTPAGE | SPS_EX_ASKROWLINES;

constexpr SpreadMetrics kMetrics{.options = SPMO_NOAPPENDROW | SPMO_COUNTDIGITS,
                                 .rowNumberSample = 16,
                                 .rowHeaderWidth = -1,
                                 .columnHeaderHeight = -1,
                                 .fixedDigits = 6};

RowGrid& Owner(const SpreadCallbacks* block)
{
    // The context is a void pointer, so it must have been stored as exactly a RowGrid pointer.
    // Attach does so by passing its own `this`, not that of a derived class.
    return *static_cast<RowGrid*>(block->context);
}

const SpreadRow* CALLBACK RowProc(SpreadCallbacks*, UINT)
{
    // Static, since the grid gets a pointer that must outlive the call.
    static constexpr SpreadRow kRow{L""};
    return &kRow;
}

const SpreadCell* CALLBACK RowHeaderProc(SpreadCallbacks*, UINT, UINT, UINT)
{
    static constexpr SpreadCell kEmpty{L""};
    return &kEmpty;
}

// In the grid's unit, eighths of a digit: the text with its terminator, and one digit to spare.
int WidthFor(const std::wstring& text)
{
    // A text of 30 pixels in a font 6 pixels wide gives 30 * 8 / 6 + 8 = 48 units: five digits and
    // the spare one.
    constexpr int kUnitsPerDigit = 8;
    SIZE extent{};
    VqGetTextExtent(VqGetUIFont(VQFONT_NORMAL), text.c_str(), std::ssize(text) + 1, &extent);
    return extent.cx * kUnitsPerDigit / std::max(VqGetUIFontSize(VQFONT_NORMAL)->cx, 1L) + kUnitsPerDigit;
}

}  // namespace

GridColumn MeasuresColumn()
{
    wchar_t sample[32];
    FormatText(sample, LibraryString(IDS_SAMPLE_MEASURES), 1000, 10, 999);
    return {.header = LibraryString(IDS_COLUMN_MEASURES), .flags = SPCOL_EDITABLE, .sample = sample};
}

std::vector<int> RowsOf(std::span<const SpreadRange> ranges, int rowCount)
{
    std::vector<spread::Span> spans(ranges.size());
    std::ranges::transform(ranges, spans.begin(), spread::Rows);
    // Sorting by the first row lets one forward pass yield ordered rows without duplicates.
    std::ranges::sort(spans, {}, &spread::Span::low);

    std::vector<int> rows;
    // Carried over from span to span and never moved back, so overlaps are skipped. With 7 rows,
    // spans 2-5 and 5-7 give 2, 3, 4, 5, and then only 6: row 5 is already passed and row 7 is cut
    // off by `end`.
    int row = 0;
    for (const spread::Span& span : spans)
    {
        const int end = std::min<int>(span.high + 1, rowCount);
        for (row = std::max<int>(row, span.low); row < end; ++row)
            rows.push_back(row);
    }
    return rows;
}

void RowGrid::Attach(HWND window, std::span<const GridColumn> columns)
{
    m_window = window;
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(VqGetUIFont(VQFONT_NORMAL)), FALSE);
    Send(SPM_RELEASECONTROLS);
    Send(SPM_FREEZE, TRUE);

    // Must come before the layout is made, which takes raw pointers into both members. Changing
    // either later could move the memory that the grid reads.
    BuildColumns(columns);
    const SpreadLayout layout{m_columns.size(), m_columns.size(), 1, m_columns.data(), m_headers.c_str()};
    const SpreadCallbacks callbacks{.context = this,
                                    .rowCount = RowCountProc,
                                    .cell = CellProc,
                                    .mayEdit = MayEditProc,
                                    .setCell = SetCellProc,
                                    .row = RowProc,
                                    .command = CommandProc,
                                    .rowHeaderCell = RowHeaderProc,
                                    .keyHook = KeyHookProc};
    SpreadMetrics metrics = kMetrics;
    Send(SPM_SETCALLBACKS, 0, reinterpret_cast<LPARAM>(&callbacks));
    Send(SPM_SETLAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    Send(SPM_SETDLGCODE, 0, DLGC_WANTALLKEYS);
    Send(SPM_SIZETOROWS, 0, reinterpret_cast<LPARAM>(&metrics));
    Send(SPM_SETSTYLE, (Send(SPM_GETSTYLE) & kStyleKept) | kStyleAdded);
    Send(SPM_SETEXSTYLE, kExtendedStyle);
    Send(SPM_FREEZE, FALSE);
}

void RowGrid::BuildColumns(std::span<const GridColumn> columns)
{
    // Entry 0 stands for the column that is not shown, with an empty header at offset 0. Headers
    // "Track" and "Time" then start at offsets 1 and 7 of the one string, each closed by its own
    // terminator.
    m_columns.assign(1, {});
    m_headers.assign(1, L'\0');
    for (const GridColumn& column : columns)
    {
        const int width = column.widthFactor * WidthFor(column.sample.empty() ? column.header : column.sample);
        // Both sizes are read before anything is appended, so they give this header's offset and
        // this column's number, from 1 up.
        m_columns.push_back({.width = static_cast<short>(width),
                             .flags = static_cast<WORD>(column.flags | SPA_LEFT),
                             .textOffset = static_cast<WORD>(m_headers.size()),
                             .value = m_columns.size()});
        m_headers += column.header + L'\0';
    }
}

LRESULT RowGrid::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(m_window, message, wParam, lParam);
}

void RowGrid::Recount() const
{
    Send(SPM_RECOUNT, TRUE);
}

int RowGrid::ShownRowCount() const
{
    return Send(SPM_GETROWCOUNT);
}

std::vector<SpreadRange> RowGrid::SelectedRanges() const
{
    std::vector<SpreadRange> ranges(Send(SPM_GETRANGECOUNT));
    if (!ranges.empty())
        Send(SPM_GETRANGES, ranges.size(), reinterpret_cast<LPARAM>(ranges.data()));
    return ranges;
}

std::vector<int> RowGrid::SelectedRows() const
{
    // Cut off at the count the window reports, not at the owner's RowCount.
    return RowsOf(SelectedRanges(), ShownRowCount());
}

std::optional<int> RowGrid::FirstSelectedRow() const
{
    const std::vector<SpreadRange> ranges = SelectedRanges();
    if (ranges.empty())
        return std::nullopt;
    // A whole range holds a marker instead of a row number, so it counts as beginning at row 0.
    const auto firstRow = [](const SpreadRange& range) { return spread::IsWhole(range.firstRow) ? 0 : range.firstRow; };
    return firstRow(std::ranges::min(ranges, {}, firstRow));
}

int RowGrid::CurrentRow() const
{
    return LOWORD(Send(SPM_GETCURRENT));
}

bool RowGrid::IsInUse() const
{
    return IsWindowVisible(reinterpret_cast<HWND>(Send(SPM_GETEDIT))) || GetCapture() == m_window;
}

// A range of several rows counts as whole rows, as it does for every command.
bool RowGrid::IsSelected(UINT row, UINT column) const
{
    return std::ranges::any_of(SelectedRanges(), [&](const SpreadRange& range) {
        return range.firstRow != range.lastRow ? spread::Rows(range).Contains(row)
                                               : spread::Covers(range, {row, column});
    });
}

UINT RowGrid::ChooseFromMenu(POINT point, std::span<const MenuEntry> entries) const
{
    const UniqueMenu menu(CreatePopupMenu());
    for (const MenuEntry& entry : entries)
    {
        if (entry.command)
            AppendMenuW(menu.Get(), MF_STRING, entry.command, VqGetMenuString(LibraryLang(), entry.textId));
        else
            AppendMenuW(menu.Get(), MF_SEPARATOR, 0, nullptr);
    }
    ClientToScreen(m_window, &point);
    // TPM_RETURNCMD makes the call return the chosen command, or 0 when the menu is dismissed, and
    // TPM_NONOTIFY keeps the grid window from being notified of it as well.
    return TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0, m_window, nullptr);
}

UINT CALLBACK RowGrid::RowCountProc(SpreadCallbacks* block)
try
{
    return Owner(block).RowCount();
}
CATCH_RETURN(0)

const SpreadCell* CALLBACK RowGrid::CellProc(SpreadCallbacks* block, UINT row, UINT column, UINT purpose)
try
{
    RowGrid& self = Owner(block);
    const std::span<wchar_t> text = self.m_cellText;
    // Emptied first, so that a DescribeCell that writes nothing shows a blank cell and not the
    // text of the one before.
    text[0] = L'\0';

    std::optional<COLORREF> color;
    if (column == 0)
        FormatText(text, L"%u", row + 1);
    else
        color = self.DescribeCell(row, column, purpose == SPP_EDIT, text);

    // Assigning the whole structure also clears the flags and colour left by the previous cell.
    self.m_cell = {.text = text.data(), .length = wcslen(text.data()), .size = text.size()};
    // A selected cell keeps the grid's own colours. The selection is queried only for cells that
    // have a colour, which spares the others the messages to the window.
    if (color && !self.IsSelected(row, column))
    {
        self.m_cell.flags = SPCELL_COLOR;
        self.m_cell.color = *color;
    }
    return &self.m_cell;
}
CATCH_RETURN(RowHeaderProc(block, row, column, purpose))

int CALLBACK RowGrid::MayEditProc(SpreadCallbacks* block, UINT row, UINT column, UINT)
try
{
    return Owner(block).MayEdit(row, column);
}
CATCH_RETURN(FALSE)

UINT CALLBACK RowGrid::SetCellProc(SpreadCallbacks* block, UINT row, UINT column, UINT kind, const void* data)
try
{
    // Only text typed into a cell is stored. Other kinds of data are ignored, with the same answer
    // to the grid.
    if (kind == SPP_EDIT && data)
        Owner(block).Commit(row, column, static_cast<const wchar_t*>(data));
    return SPR_CELL;
}
CATCH_RETURN(SPR_CELL)

UINT_PTR CALLBACK RowGrid::CommandProc(SpreadCallbacks* block, const SpreadRange*, const UINT*, const SpreadPasteData*,
                                       UINT message)
try
{
    if (message != WM_CLEAR)
        return 0;
    // The ranges passed in are not used: the owner finds the selection for itself.
    Owner(block).DeleteSelection();
    return SPR_RECOUNT;
}
// Asks for a recount even after an exception, since some rows may be gone by then.
CATCH_RETURN(SPR_RECOUNT)

BOOL CALLBACK RowGrid::KeyHookProc(SpreadCallbacks* block, const SpreadRange* range, UINT message, WPARAM key, LPARAM)
try
{
    // Only a single cell gets as far as OnKeyDown. Rows 2 to 5 of one column return FALSE below,
    // while whole rows, whole columns or several columns return TRUE here without a call.
    if (spread::IsWhole(range->firstRow) || spread::IsWhole(range->firstColumn) ||
        range->firstColumn != range->lastColumn)
    {
        return TRUE;
    }
    if (range->firstRow != range->lastRow)
        return FALSE;
    if (message == WM_KEYDOWN)
        Owner(block).OnKeyDown(key);
    return TRUE;
}
CATCH_RETURN(TRUE)

}  // namespace editlist
