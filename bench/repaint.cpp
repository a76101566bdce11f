// Repainting a window as the figures measure it, and a system list view to measure the grid against.
#include "bench/repaint.h"

#include "support/activation/activation.h"
#include "support/drawing/fonts.h"
#include "support/kit/text.h"

#include <commctrl.h>

namespace bench
{

// Supplies the two sides of a repaint comparison: work that raises a window and repaints it ten
// times, and a list view to serve as the reference. The list stores no texts. It asks its parent
// frame for them as it paints, and the frame's handler passes the question on to the caller's
// function.
std::function<void()> RepaintOf(HWND window)
{
    constexpr int kRepaints = 10;
    return [window] {
        BringWindowToTop(window);
        for (int i = 0; i < kRepaints; ++i)
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
    };
}

HWND AddListView(TestWindow& frame, const RECT& place, std::span<const int> columnWidths, int rows, TextOfCell textOf)
{
    // The handler keeps its own copy of textOf, but whatever that refers to must live as long as
    // the list can paint. A second list in the same frame would replace this handler.
    frame.onMessage = [textOf](UINT message, WPARAM, LPARAM lParam) {
        auto* request = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        if (message == WM_NOTIFY && request->hdr.code == LVN_GETDISPINFOW && (request->item.mask & LVIF_TEXT))
        {
            const LVITEMW& item = request->item;
            CopyText(TextSpan(item.pszText, item.cchTextMax), textOf(item.iItem, item.iSubItem));
        }
        return std::nullopt;
    };
    const ActivationScope commonControls6;
    const HWND list = frame.AddChild(WC_LISTVIEWW, WS_CLIPSIBLINGS | LVS_REPORT | LVS_OWNERDATA, place);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(VqGetUIFont(VQFONT_NORMAL)), FALSE);
    ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES);
    wchar_t title[] = L"Title";
    for (const int width : columnWidths)
    {
        const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = width, .pszText = title};
        // An index past the last column appends. With three widths each call passes 3, and the
        // columns still land at 0, 1 and 2.
        ListView_InsertColumn(list, columnWidths.size(), &column);
    }
    ListView_SetItemCount(list, rows);
    return list;
}

}  // namespace bench
