// What a cell shows, measured and drawn: its text, shortened to fit, and its image, button or check box.
#include "controls/spread/cell_content.h"

#include "controls/spread/grid.h"
#include "support/drawing/colors.h"
#include "support/drawing/fonts.h"
#include "support/theme/theme.h"

#include <algorithm>
#include <string>

namespace spread
{
namespace
{

constexpr int kTextMargin = 2;
constexpr int kTextPadding = 6;
constexpr int kButtonPadding = 4;
constexpr std::wstring_view kEllipsis = L"...";

// Sets the width of the ellipsis aside first, then asks how many characters fit into the rest.
// Where not even the ellipsis fits, the result is the ellipsis alone, and the caller has to clip
// it.
std::wstring Shortened(HDC dc, std::wstring_view text, int room)
{
    int fitting = 0;
    SIZE size;
    if (const int rest = room - TextWidth(dc, kEllipsis); rest > 0)
        GetTextExtentExPointW(dc, text.data(), text.size(), rest, &fitting, nullptr, &size);
    // A cut between the two halves of a surrogate pair would leave an invalid character before the
    // ellipsis.
    if (fitting > 0 && IS_HIGH_SURROGATE(text[fitting - 1]))
        --fitting;
    return std::wstring(text.substr(0, fitting)).append(kEllipsis);
}

// In an area from 0 to 100, a width of 40 with a margin of 2 starts at 2, 30 or 58 for left,
// centre and right. Centring ignores the margin, and a width beyond the area's starts left of it.
int AlignedLeft(const RECT& area, int width, WORD alignment, int margin)
{
    switch (alignment)
    {
    case SPA_LEFT: return area.left + margin;
    case SPA_CENTER: return area.left + (Width(area) - width) / 2;
    default: return area.right - margin - width;
    }
}

void DrawListImage(HDC dc, HIMAGELIST images, int index, const RECT& button, bool pressed)
{
    int width = 0;
    int height = 0;
    if (!images || !ImageList_GetIconSize(images, &width, &height))
        return;
    const int shift = pressed ? 1 : 0;
    ImageList_Draw(images, index, dc, button.left + (Width(button) - width) / 2 + shift,
                   button.top + (Height(button) - height) / 2 + shift, ILD_TRANSPARENT);
}

}  // namespace

HFONT FontOf(const SpreadCell& cell, HFONT gridFont)
{
    // The flag without a font falls back to the grid's. DrawLabel passes null for that, as the
    // device context already has the grid's font selected.
    return (cell.flags & SPCELL_FONT) && cell.font ? cell.font : gridFont;
}

int PaddedTextWidth(const SpreadCell& cell, HFONT font)
{
    // Zeroed, so that an empty cell measures as the padding alone.
    SIZE size{};
    if (cell.length > 0)
        VqGetTextExtent(font, cell.text, cell.length, &size);
    return size.cx + kTextPadding;
}

// Members are initialised in the order of their declaration, and this one matters: the alignment
// is taken from the cell or else the column, and Classify reads the cell, the column and the
// alignment, so the accessory must come last.
CellContent::CellContent(SpreadInst& grid, Cell cell)
    : m_grid(grid), m_cell(cell), m_data(grid.owner.GetCell(cell)), m_column(grid.layout.Column(cell.column)),
      m_alignment(((m_data.flags & SPCELL_ALIGNMENT) ? m_data.alignment : m_column.flags) & SPA_MASK),
      m_accessory(Classify())
{}

CellContent::Accessory CellContent::Classify() const
{
    // The order of the tests is the precedence: a control or button set by the column's type hides
    // whatever images or boxes the flags ask for.
    if (HasValueControl(m_column))
        return Accessory::Control;
    if (HasButton(m_column))
        return Accessory::Button;
    if (m_column.flags & SPCOL_IMAGEBUTTON)
        return Accessory::ImageButton;
    const bool hasBox = (m_column.flags & SPCOL_PRESS) && (m_data.flags & SPCELL_BUTTON);
    if (m_column.flags & SPCOL_IMAGESTRIP)
        return hasBox ? Accessory::CenteredBox : Accessory::Frames;
    // Outside image strips, a box is shown beside left-aligned text and dropped for other
    // alignments.
    return hasBox && m_alignment == SPA_LEFT ? Accessory::LeadingBox : Accessory::None;
}

int CellContent::AccessoryWidth() const
{
    switch (m_accessory)
    {
    case Accessory::Control: return ControlWidth(*m_column.type);
    case Accessory::Button: return m_column.type->button.width + kButtonPadding;
    case Accessory::ImageButton: return m_data.image ? m_data.imageWidth + kButtonPadding : 0;
    case Accessory::CenteredBox:
    // Boxes are square, so the row's height is also their width.
    case Accessory::LeadingBox: return m_grid.layout.rowHeight;
    case Accessory::Frames: return FramesWidth(m_data);
    default: return 0;
    }
}

int CellContent::IdealWidth() const
{
    return PaddedTextWidth(m_data, FontOf(m_data, m_grid.Font())) + AccessoryWidth();
}

RECT CellContent::AccessoryRect(const RECT& area) const
{
    int width = AccessoryWidth();
    WORD side = m_alignment;
    int inset = 0;
    switch (m_accessory)
    {
    case Accessory::Control:
        // A width of 0 or less means the whole cell, and a wider control is cut to it: 50 in an
        // area of 30 becomes 30.
        width = width > 0 ? std::min(width, Width(area)) : Width(area);
        // A control has no centred place; DrawLabel makes the same choice for its text.
        side = m_alignment == SPA_LEFT ? SPA_LEFT : SPA_RIGHT;
        inset = 1;
        break;
    case Accessory::Button: side = SPA_RIGHT; break;
    case Accessory::CenteredBox: side = SPA_CENTER; break;
    default: break;
    }
    const int left = AlignedLeft(area, width, side, 0);
    return {left, area.top + inset, left + width, area.bottom - inset};
}

std::optional<RECT> CellContent::TextRect(const Look& look, const RECT& accessory) const
{
    RECT rect = look.area;
    if (m_accessory == Accessory::Button)
    {
        const UINT flags = m_column.type->button.flags;
        // Without SPBF_RIGHTPART the text gets the full area and the button is painted over its
        // right end afterwards.
        if (!(flags & SPBF_RIGHTPART))
            return (flags & SPBF_TEXT) ? std::optional(rect) : std::nullopt;
        if (look.current && (flags & SPBF_NOCURRENTTEXT))
            return std::nullopt;
    }
    else if (m_accessory == Accessory::CenteredBox || (m_accessory == Accessory::Frames && m_alignment != SPA_LEFT))
    {
        return std::nullopt;
    }
    else if (m_alignment == SPA_LEFT)
    {
        rect.left = accessory.right;
        return rect;
    }
    // An empty accessory must not cut the text: with centred alignment it lies in the middle, and
    // the text would lose half its room.
    if (Width(accessory) > 0)
        rect.right = accessory.left;
    return rect;
}

void CellContent::DrawLabel(HDC dc, const RECT& rect, const Look& look) const
{
    std::wstring_view text = TextOf(m_data);
    // The background is normally painted together with the text, so without text it has to be
    // filled here.
    if (text.empty() || Width(rect) <= 0)
        return Fill(dc, rect, look.back);

    const SelectedObject font(dc, FontOf(m_data, nullptr));
    const WORD alignment = m_accessory == Accessory::Control && m_alignment == SPA_CENTER ? SPA_RIGHT : m_alignment;
    int width = TextWidth(dc, text);
    std::wstring shortened;
    // Centred text is not shortened; it runs over both edges and is clipped by ExtTextOutW.
    if (const int room = Width(rect) - kTextMargin; width > room && alignment != SPA_CENTER)
    {
        // The view points into `shortened`, which is declared outside this block so that it lives
        // until the text is drawn.
        text = shortened = Shortened(dc, text, room);
        width = TextWidth(dc, text);
    }
    SetTextColor(dc, (m_data.flags & SPCELL_COLOR) ? m_data.color : look.text);
    SetBkColor(dc, look.back);
    ExtTextOutW(dc, AlignedLeft(rect, width, alignment, kTextMargin), look.textBottom, ETO_OPAQUE | ETO_CLIPPED, &rect,
                text.data(), text.size(), nullptr);
}

void CellContent::DrawButton(HDC dc, const RECT& rect, bool pressed) const
{
    // The padding on its left belongs to the part that takes presses, not to the button.
    RECT face = rect;
    face.left = std::max(rect.left, rect.right - m_column.type->button.width);
    // Kept before BF_ADJUST shrinks the face, so that the image is centred on the whole button.
    const RECT button = face;
    DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST | (pressed ? 0 : BF_FLAT));
    Fill(dc, face, GetSysColor(COLOR_BTNFACE));
    DrawListImage(dc, m_column.type->button.images, m_column.type->button.image, button, pressed);
}

void CellContent::DrawImageButton(HDC dc, RECT rect, bool pressed) const
{
    constexpr WORD kChecked = SPCELL_BUTTON | SPCELL_CHECKED;
    constexpr WORD kOtherTypes = 0xF000;
    const bool checked = (m_data.flags & kChecked) == kChecked;
    // The value packs two image indices. With 0x00030002, image 2 is drawn raised at rest, and
    // image 3 sunken when checked or pressed. If both halves are equal, the button looks sunken in
    // either state.
    const int image = checked || pressed ? HIWORD(m_data.value) : LOWORD(m_data.value);
    const bool sunken = image == HIWORD(m_data.value);

    const RECT whole = rect;
    DrawEdge(dc, &rect, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    Fill(dc, rect, GetSysColor(COLOR_BTNFACE));
    if (checked && !(m_data.flags & kOtherTypes))
    {
        const RECT inside = Inflated(rect, -1, -1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        FillRect(dc, &inside, VqGetUIBrush(VQBRUSH_DITHER));
    }
    DrawListImage(dc, static_cast<HIMAGELIST>(m_data.image), image, whole, sunken);
}

void CellContent::DrawBox(HDC dc, const RECT& rect, bool pressed) const
{
    // The cell's flags go into the frame state unconverted, so these SPCELL_ bits have to keep the
    // values of their DFCS_ counterparts.
    UINT state = (m_data.flags & (SPCELL_INACTIVE | SPCELL_PUSHED | SPCELL_CHECKED)) |
                 (m_data.flags & SPCELL_TYPEMASK) >> SPCELL_TYPESHIFT;
    // Shows what the release would bring: a radio button becomes checked, while a check box flips,
    // so a checked one is drawn unchecked as long as it is held.
    if (pressed)
        state = ((state & DFCS_BUTTONRADIO) ? state | DFCS_CHECKED : state ^ DFCS_CHECKED) | DFCS_PUSHED;
    // The box is centred across but stays at the top: in 40 by 16, the side is 16 and the left
    // edge moves in by 12, before the one-pixel inset.
    const int side = std::min(Width(rect), Height(rect));
    const int left = rect.left + (Width(rect) - side) / 2;
    const RECT square = Inflated({left, rect.top, left + side, rect.top + side}, -1, -1);
    XPTheme_DrawFrameControl(dc, &square, state);
}

void CellContent::Draw(HDC dc, const Look& look) const
{
    // DrawLabel fills and clips for itself, so plain text can skip saving and clipping the device
    // context.
    if (m_accessory == Accessory::None)
        return DrawLabel(dc, look.area, look);

    const SavedDc saved(dc);
    IntersectClipRect(dc, look.area.left, look.area.top, look.area.right, look.area.bottom);
    // A control does not make way for the frame: it would slip under the pointer that has just pressed it.
    const RECT rect = AccessoryRect(m_accessory == Accessory::Control ? look.face : look.area);
    Fill(dc, look.area, look.back);
    if (const std::optional<RECT> text = TextRect(look, rect))
        DrawLabel(dc, *text, look);
    // Tested after the label, as a cell whose image is missing still shows its text.
    if (Width(rect) <= 0)
        return;
    switch (m_accessory)
    {
    case Accessory::Control: return m_grid.controls.Draw(dc, m_cell, rect, m_data.value);
    case Accessory::Button: return DrawButton(dc, rect, look.pressed);
    case Accessory::ImageButton: return DrawImageButton(dc, rect, look.pressed);
    case Accessory::Frames: return DrawFrames(dc, m_data, rect.left + kFrameGap / 2, look.area, look.stripState);
    default: return DrawBox(dc, rect, look.pressed);
    }
}

}  // namespace spread
