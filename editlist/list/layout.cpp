// The edit toolbar beside the track selector, the transport and the loop fields in the bottom row, the grid between.
#include "editlist/list/layout.h"

#include "resources/list_ids.h"
#include "support/drawing/fonts.h"
#include "support/kit/geometry.h"
#include "support/window/dialog_controls.h"
#include "support/window/window.h"

#include <algorithm>
#include <commctrl.h>
#include <iterator>

namespace editlist
{
namespace
{

constexpr SIZE kSmallestInDigits{35, 10};
constexpr int kBottomOverhang = 2;

constexpr std::pair<int, RECT ListLayout::*> kControls[] = {
    {IDC_GRID, &ListLayout::grid},
    {IDC_EDIT_TOOLBAR, &ListLayout::editToolbar},
    {IDC_TRANSPORT_TOOLBAR, &ListLayout::transportToolbar},
    {IDC_LOOP_LABEL, &ListLayout::loopLabel},
    {IDC_LOOP_START, &ListLayout::loopStart},
    {IDC_LOOP_END, &ListLayout::loopEnd},
    {IDC_LOOP_LENGTH, &ListLayout::loopLength},
};

// Moves a control to `left`, in the middle of a row's height.
void PlaceInRow(RECT& control, int left, const RECT& row)
{
    control = Offset(control, left - control.left, (row.top + row.bottom - Height(control)) / 2 - control.top);
}

RECT PlaceOf(HWND dialog, int control)
{
    RECT place{};
    VqDlgGetControlRect(dialog, nullptr, control, &place);
    if (control == IDC_EDIT_TOOLBAR || control == IDC_TRANSPORT_TOOLBAR)
    {
        SIZE buttons;
        VqGetToolbarSize(GetDlgItem(dialog, control), &buttons);
        // Some toolbars leave a margin above their buttons, which would push the buttons' lower edge out of sight.
        RECT first{};
        SendDlgItemMessageW(dialog, control, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        place = {place.left, place.top, place.left + buttons.cx, place.top + first.top + buttons.cy};
    }
    return place;
}

}  // namespace

ListLayout Arrange(ListLayout layout, const RECT& trackSelector, SIZE client, SIZE digit)
{
    const int margin = layout.grid.left;
    const int gap = layout.grid.top - trackSelector.bottom;
    const int right = std::max(client.cx, kSmallestInDigits.cx * digit.cx) - margin;
    const int bottom = std::max(client.cy + kBottomOverhang, kSmallestInDigits.cy * digit.cy) - gap;
    const RECT bottomRow{0, bottom - std::max(Height(layout.transportToolbar), Height(layout.loopLength)), 0, bottom};

    PlaceInRow(layout.editToolbar, layout.editToolbar.left, trackSelector);
    PlaceInRow(layout.transportToolbar, layout.transportToolbar.left, bottomRow);

    const auto fields = {&layout.loopStart, &layout.loopEnd, &layout.loopLength};
    const int step = Width(layout.loopStart) + digit.cx;
    const int labelLeft = right - std::ssize(fields) * step - Width(layout.loopLabel);
    PlaceInRow(layout.loopLabel, std::max<int>(labelLeft, layout.transportToolbar.right), bottomRow);
    for (int left = layout.loopLabel.right + digit.cx; RECT * field : fields)
    {
        PlaceInRow(*field, left, bottomRow);
        left += step;
    }

    layout.grid.right = right;
    layout.grid.bottom = std::max(bottomRow.top - gap, layout.grid.top);
    return layout;
}

void LayOut(HWND dialog)
{
    ListLayout present;
    for (const auto& [control, place] : kControls)
        present.*place = PlaceOf(dialog, control);
    const RECT client = ClientRect(dialog);
    const ListLayout layout =
        Arrange(present, PlaceOf(dialog, IDC_TRACK), {client.right, client.bottom}, *VqGetUIFontSize(VQFONT_NORMAL));

    HDWP batch = BeginDeferWindowPos(std::size(kControls));
    for (const auto& [control, place] : kControls)
    {
        // The pixels of a control that moves are not taken along: the bottom row moves over itself, and what would
        // be copied from its old place is partly the dialog's background by then.
        const RECT& to = layout.*place;
        const bool moves = to.left != (present.*place).left || to.top != (present.*place).top;
        batch = DeferWindowPos(batch, GetDlgItem(dialog, control), nullptr, to.left, to.top, Width(to), Height(to),
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | (moves ? SWP_NOCOPYBITS : 0));
    }
    EndDeferWindowPos(batch);
}

}  // namespace editlist
