// Painting the column header and the row header.
//
// Header cells are composed in the grid's strip, one pixel down, and copied to the window without their top line.

#include "controls/spread/grid.h"
#include "controls/spread/painter.h"
#include "support/drawing/colors.h"
#include "support/theme/theme.h"

#include <algorithm>

namespace spread
{
namespace
{

constexpr size_t kMostHeaderLines = 3;
constexpr int kMarkerRoom = 13;
constexpr int kMarkerTextShift = 6;
constexpr int kMarkerGap = 4;
constexpr SIZE kMarkerSize{7, 6};
constexpr int kLowestMarkedCell = 10;
constexpr int kOverhang = 8;
// The one being composed, and a blank raised and pressed one: copying those is much faster than a theme's drawing.
constexpr int kRowButtonsInStrip = 3;
constexpr POINT kThemedNumberMargin{3, 2};

void DrawSortMarker(HDC dc, int left, int middle, bool pointsDown)
{
    const int top = middle - kMarkerSize.cy / 2;
    const int base = pointsDown ? top : top + kMarkerSize.cy - 1;
    const POINT tip{left + kMarkerSize.cx / 2, pointsDown ? top + kMarkerSize.cy - 1 : top};
    const POINT leftEnd{left, base};
    const POINT rightEnd{left + kMarkerSize.cx - 1, base};
    const auto line = [dc](POINT from, POINT to, int color) {
        const SelectedObject pen(dc, VqGetUIPenWithStyle(color, VQPEN_SOLID));
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
    };
    line(leftEnd, tip, COLOR_BTNSHADOW);
    line(tip, rightEnd, COLOR_BTNHIGHLIGHT);
    line(rightEnd, leftEnd, pointsDown ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
}

class HeaderPainter
{
public:
    HeaderPainter(SpreadInst& grid, HDC target, HDC strip, const RECT& area)
        : m_grid(grid), m_target(target), m_dc(strip), m_area(area)
    {}

    void PaintColumnHeader() const;
    void PaintRowHeader() const;

private:
    // Between the lines at `left` and `right`, which belong to it. Returns the room for its content.
    RECT DrawButton(int left, int right, int height, bool pressed) const;
    void DrawTitle(UINT column, const RECT& face, bool pressed) const;
    void DrawRowLabel(const SpreadCell& label, const RECT& face, bool pressed) const;

    SpreadInst& m_grid;
    const Layout& m_layout = m_grid.layout;
    const HDC m_target;
    const HDC m_dc;
    const RECT m_area;
    const bool m_showsSelection = m_grid.options.AllowsRanges();
    const COLORREF m_text = GetSysColor(IsWindowEnabled(m_grid.window) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
};

RECT HeaderPainter::DrawButton(int left, int right, int height, bool pressed) const
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const XPTHEME& theme = CurrentTheme();
    if (const HTHEME header = theme.Handle(XPTHEME_HEADER))
    {
        const RECT rect{left > 0 ? left + 1 : 0, 1, right + 1, height + 1};
        Fill(m_dc, rect, face);
        theme.DrawThemeBackground(header, m_dc, HP_HEADERITEM, pressed ? HIS_PRESSED : HIS_NORMAL, &rect, nullptr);
        return {left + 2, 1, right - 1, height - 1};
    }
    RECT rect{left, 0, right + 1, height + 1};
    DrawFrame(m_dc, rect, GetSysColor(COLOR_WINDOWFRAME));
    DrawBorder(m_dc, rect, pressed ? face : shadow, pressed ? shadow : GetSysColor(COLOR_BTNHIGHLIGHT));
    Fill(m_dc, rect, face);
    return rect;
}

void HeaderPainter::DrawTitle(UINT column, const RECT& raisedFace, bool pressed) const
{
    RECT face = raisedFace;
    face.bottom += pressed ? 1 : 0;
    std::vector<std::wstring_view> lines = m_grid.HeaderLines(column);
    lines.resize(std::min(lines.size(), kMostHeaderLines));

    int widest = 0;
    for (const std::wstring_view line : lines)
        widest = std::max(widest, TextWidth(m_dc, line));
    const bool marked = column == m_grid.marker.column;
    const int center =
        (face.left + face.right) / 2 - (marked && Width(face) >= widest + kMarkerRoom ? kMarkerTextShift : 0);

    SetTextAlign(m_dc, TA_CENTER | TA_BOTTOM);
    SetTextColor(m_dc, (m_layout.Column(column).flags & SPCOL_GRAYHEADER) ? GetSysColor(COLOR_GRAYTEXT) : m_text);
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i)
        ExtTextOutW(m_dc, center, face.top + Height(face) * (i + 1) / count, ETO_CLIPPED, &face, lines[i].data(),
                    lines[i].size(), nullptr);

    const int textEnd = center + widest / 2;
    if (marked && face.right - textEnd - kMarkerRoom >= -1 && Height(face) > kLowestMarkedCell)
        DrawSortMarker(m_dc, textEnd + kMarkerGap, (face.top + face.bottom) / 2, m_grid.marker.pointsDown);
}

void HeaderPainter::PaintColumnHeader() const
{
    const Selection& selection = m_grid.selection;
    const int height = m_layout.headerHeight;
    int end = m_layout.rowHeaderWidth;
    if (end > 0)
        DrawButton(0, end, height, m_showsSelection && selection.Contains({SPREAD_WHOLE, SPREAD_WHOLE}));
    for (const ColumnEdges& column : m_layout.ShownColumns())
    {
        end = column.right;
        if (column.left == column.right || column.right < m_area.left || column.left >= m_area.right)
            continue;
        const bool pressed = m_showsSelection && selection.TouchesColumn(column.index);
        DrawTitle(column.index, DrawButton(column.left, column.right, height, pressed), pressed);
    }
    // Its far edge lies outside the window, where neither scrolling nor resizing can strand it.
    if (end < m_area.right)
        DrawButton(end, m_layout.client.cx + kOverhang, height, false);
    BitBlt(m_target, m_area.left, 0, Width(m_area), height, m_dc, m_area.left, 1, SRCCOPY);
}

void HeaderPainter::DrawRowLabel(const SpreadCell& label, const RECT& face, bool pressed) const
{
    const int shift = pressed ? 1 : 0;
    const POINT anchor =
        CurrentTheme().Handle(XPTHEME_HEADER)
            ? POINT{m_layout.rowHeaderWidth + 1 - kThemedNumberMargin.x, m_layout.rowHeight + 1 - kThemedNumberMargin.y}
            : POINT{face.right - 1, face.bottom};
    const RECT clip{face.left, face.top, face.right, face.bottom + shift};
    ExtTextOutW(m_dc, anchor.x, anchor.y + shift, ETO_CLIPPED, &clip, label.text, label.length, nullptr);
    DrawFrames(m_dc, label, face.left + kFrameGap / 2, face, StripState::Normal);
}

void HeaderPainter::PaintRowHeader() const
{
    SetTextAlign(m_dc, TA_RIGHT | TA_BOTTOM);
    SetTextColor(m_dc, m_text);
    const int width = m_layout.rowHeaderWidth;
    const int height = m_layout.rowHeight;
    std::optional<RECT> faces[2];  // Of the raised and the pressed button, once each is kept in the strip.
    UINT row = m_layout.vertical.position;
    for (int top = m_layout.headerHeight; top < m_area.bottom; top += height, ++row)
    {
        if (const RECT place{0, top, width + 1, top + height}; !RectVisible(m_target, &place))
            continue;
        const bool pressed = m_showsSelection && !IsWhole(row) && m_grid.selection.TouchesRow(row);
        const SpreadCell label =
            row <= m_layout.rowCount && !IsWhole(row) ? m_grid.owner.GetRowHeader(row) : SpreadCell{};
        const int keptAt = (pressed ? 2 : 1) * (height + 1);
        std::optional<RECT>& face = faces[pressed];
        if (face)
        {
            BitBlt(m_dc, 0, 0, width + 1, height + 1, m_dc, 0, keptAt, SRCCOPY);
        }
        else
        {
            face = DrawButton(0, width, height, pressed);
            BitBlt(m_dc, 0, keptAt, width + 1, height + 1, m_dc, 0, 0, SRCCOPY);
        }
        DrawRowLabel(label, *face, pressed);
        BitBlt(m_target, 0, top, width + 1, height, m_dc, 0, 1, SRCCOPY);
    }
}

}  // namespace

void PaintHeaders(SpreadInst& grid, HDC dc, const RECT& area)
{
    const Layout& layout = grid.layout;
    const HDC strip = grid.strip.Prepare(
        dc, {layout.client.cx, std::max(layout.headerHeight + 1, kRowButtonsInStrip * (layout.rowHeight + 1))});
    if (!strip)
        return;
    const SelectedObject font(strip, grid.Font());
    SetBkMode(strip, TRANSPARENT);
    const HeaderPainter painter(grid, dc, strip, area);
    if (area.top < layout.headerHeight)
        painter.PaintColumnHeader();
    if (layout.rowHeaderWidth > 0 && area.left <= layout.rowHeaderWidth)
        painter.PaintRowHeader();
}

}  // namespace spread
