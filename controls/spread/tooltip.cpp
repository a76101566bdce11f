// Showing the whole text of a truncated cell under the pointer, and hiding it after a while.
#include "controls/spread/tooltip.h"

#include "controls/spread/cell_content.h"
#include "controls/spread/grid.h"
#include "support/activation/activation.h"

namespace spread
{
namespace
{

constexpr UINT kShowMilliseconds = 5000;

void WatchForLeaving(HWND window)
{
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, window, 0};
    TrackMouseEvent(&tracking);
}

}  // namespace

std::optional<Cell> Tooltip::CellUnderPointer() const
{
    const HWND window = m_grid.window;
    POINT point{};
    if (!m_grid.options.Has(SPS_TOOLTIPS) || !GetCursorPos(&point))
        return std::nullopt;
    const HWND under = WindowFromPoint(point);
    ScreenToClient(window, &point);
    if (!under || (under != window && under != m_window.Get()) || !Contains(m_grid.layout.CellsArea(), point))
        return std::nullopt;
    const Cell cell = m_grid.layout.CellAt(point);
    return m_grid.layout.Exists(cell) ? std::optional(cell) : std::nullopt;
}

std::optional<Tooltip::Tip> Tooltip::TipFor(Cell cell) const
{
    const HWND window = m_grid.window;
    if (m_grid.state != State::Active || m_grid.edit.IsOpen() || GetCapture() == window ||
        GetActiveWindow() != GetAncestor(window, GA_ROOT))
        return std::nullopt;

    const SpreadCell content = m_grid.owner.GetCell(cell);
    const Layout& layout = m_grid.layout;
    const SpreadColumn column = layout.Column(cell.column);
    const bool hasBox = (column.flags & SPCOL_PRESS) && (content.flags & SPCELL_BUTTON);
    const HFONT font = FontOf(content, m_grid.Font());
    const int needed = PaddedTextWidth(content, font) + content.imageWidth + (hasBox ? 2 * layout.rowHeight : 0);
    if (content.length == 0 || column.pixelWidth >= needed)
        return std::nullopt;

    POINT place{layout.Edges(cell.column).left, layout.RowTop(cell.row) - 1};
    ClientToScreen(window, &place);
    return Tip{cell, std::wstring(TextOf(content)), font, place};
}

void Tooltip::Update()
{
    const std::optional<Cell> cell = CellUnderPointer();
    if (cell != m_suppressed)
        m_suppressed.reset();
    std::optional<Tip> tip = cell && !m_suppressed ? TipFor(*cell) : std::nullopt;
    if (!tip)
        Hide();
    else if (tip != m_shown)
        Show(std::move(*tip));
}

void Tooltip::Show(Tip tip)
{
    const HWND grid = m_grid.window;
    const bool isNew = !m_window;
    if (isNew)
    {
        m_window.Reset(InModuleContext(CreateWindowExW, WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                       WS_POPUP | TTS_NOPREFIX | TTS_NOANIMATE | TTS_NOFADE, 0, 0, 0, 0, grid, nullptr,
                                       nullptr, nullptr));
    }
    if (!m_window)
        return;
    m_shown = tip;

    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
    tool.hwnd = grid;
    tool.uId = reinterpret_cast<UINT_PTR>(grid);
    tool.lpszText = tip.text.data();
    const HWND window = m_window.Get();
    const LPARAM toolParam = reinterpret_cast<LPARAM>(&tool);
    SendMessageW(window, isNew ? TTM_ADDTOOLW : TTM_SETTOOLINFOW, 0, toolParam);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(tip.font), TRUE);
    SendMessageW(window, TTM_TRACKPOSITION, 0, MAKELPARAM(tip.place.x, tip.place.y));
    SendMessageW(window, TTM_TRACKACTIVATE, TRUE, toolParam);
    SetTimer(grid, kTooltipTimer, kShowMilliseconds, nullptr);
    WatchForLeaving(grid);
}

void Tooltip::Hide()
{
    if (!m_window)
        return;
    KillTimer(m_grid.window, kTooltipTimer);
    m_shown.reset();
    m_window.Reset();
}

void Tooltip::OnTimer()
{
    if (m_shown)
        m_suppressed = m_shown->cell;
    Hide();
}

}  // namespace spread
