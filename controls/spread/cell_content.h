// What a cell shows: its text, and beside it images, a check box, a button or a value control.
#pragma once

#include "controls/spread/drawing.h"
#include "controls/spread/selection.h"

namespace spread
{

class SpreadInst;

HFONT FontOf(const SpreadCell& cell, HFONT gridFont);
// With the margins that the text needs in a cell.
int PaddedTextWidth(const SpreadCell& cell, HFONT font);

// A cell as its owner and its column describe it.
class CellContent
{
public:
    struct Look
    {
        RECT face;
        RECT area;  // The face, less the frame of a current cell.
        int textBottom;
        COLORREF text;
        COLORREF back;
        StripState stripState;
        bool current;
        bool pressed;  // By the mouse.
    };

    CellContent(SpreadInst& grid, Cell cell);

    const SpreadCell& Data() const { return m_data; }
    // The width that shows everything.
    int IdealWidth() const;
    // Where the image, the box, the button or the control lies in the cell.
    RECT AccessoryRect(const RECT& area) const;
    // Expects the grid's font, and text aligned to the left and the bottom.
    void Draw(HDC dc, const Look& look) const;

private:
    enum class Accessory
    {
        None,
        Control,
        Button,
        ImageButton,
        CenteredBox,
        LeadingBox,
        Frames
    };

    Accessory Classify() const;
    int AccessoryWidth() const;
    // What the text has for itself; nothing where it is not shown.
    std::optional<RECT> TextRect(const Look& look, const RECT& accessory) const;
    void DrawLabel(HDC dc, const RECT& rect, const Look& look) const;
    void DrawButton(HDC dc, const RECT& rect, bool pressed) const;
    void DrawImageButton(HDC dc, RECT rect, bool pressed) const;
    void DrawBox(HDC dc, const RECT& rect, bool pressed) const;

    SpreadInst& m_grid;
    Cell m_cell;
    SpreadCell m_data;  // Asked for first, as the owner may change the column meanwhile.
    SpreadColumn m_column;
    WORD m_alignment;
    Accessory m_accessory;
};

}  // namespace spread
