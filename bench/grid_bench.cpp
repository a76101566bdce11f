// How long the grid takes to repaint in full.

#include "bench/bench.h"
#include "controls/spread/spread.h"
#include "resources/class_names.h"
#include "support/activation/activation.h"
#include "support/kit/text.h"
#include "support/look/fonts.h"
#include "tests/kit/windows.h"

#include <array>

namespace
{

// Times full repaints of a large grid against a virtual list view of as many rows, and against a
// small grid. Everything it needs is set up here: AddGrid and AddListView create the children, and
// RepaintOf wraps one of them as work for bench::Ratio. The grid fetches its texts through GetCell
// and the list through the frame's WM_NOTIFY, and both end in TextAt.
constexpr RECT kPlace{0, 0, 880, 560};
constexpr int kColumns = 9;
constexpr short kColumnDigits = 12;
constexpr int kManyRows = 60000;
constexpr int kFewRows = 100;
constexpr int kRepaints = 10;

std::wstring_view TextAt(UINT row, UINT column)
{
    constexpr std::wstring_view kTexts[] = {
        L"1",   L"00:01:23.15",  L"42.03.384", L"10",       L"Note On",
        L"C#5", L"Velocity 100", L"64",        L"0.00.192", L"Non-Registered Param LSB",
        L""};
    return kTexts[(row + column) % std::size(kTexts)];
}

const SpreadCell* CALLBACK GetCell(SpreadCallbacks* block, UINT row, UINT column, UINT)
{
    // The views point at literals, so the text stays valid after TextAt returns. The answer lives
    // in the caller's own block, and the next call overwrites it.
    block->cellArea.text = TextAt(row, column).data();
    block->cellArea.length = TextAt(row, column).size();
    return &block->cellArea;
}

void Repaint(HWND window)
{
    // RDW_UPDATENOW makes the window paint before the call returns. Without it the ten
    // invalidations could merge into one later paint, outside the timed span.
    for (int i = 0; i < kRepaints; ++i)
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // GDI batches drawing calls, so without the flush some of the drawing could be left out of the
    // time.
    GdiFlush();
}

// Shows one window of those in the frame, so that none hides another.
std::function<void()> RepaintOf(HWND window)
{
    return [window] {
        // The children share one place and clip their siblings, so a covered window would have
        // next to nothing to paint and would look fast.
        BringWindowToTop(window);
        Repaint(window);
    };
}

HWND AddGrid(const TestWindow& frame, std::span<SpreadColumn> columns, UINT rows)
{
    constexpr DWORD kStyle = WS_CLIPSIBLINGS | SPS_MULTIROW | SPS_HORZLINES | SPS_VERTLINES | SPS_SOLIDLINES;
    const HWND grid = frame.AddChild(SPREAD_CLASS, kStyle, kPlace);
    const SpreadLayout layout{columns.size(), columns.size(), 0, columns.data(), L"Title"};
    const SpreadCallbacks callbacks{.lastRowCount = rows, .cell = GetCell};
    SendMessageW(grid, SPM_SETLAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    SendMessageW(grid, SPM_SETCALLBACKS, 0, reinterpret_cast<LPARAM>(&callbacks));
    SendMessageW(grid, SPM_SETTOPROW, rows / 2, 0);
    return grid;
}

HWND AddListView(TestWindow& frame, int columnWidth)
{
    // Set before the list exists, so its first request for a text already finds an answer. For
    // other messages lParam is no such structure, which is why the message is tested before
    // request is read.
    frame.onMessage = [](UINT message, WPARAM, LPARAM lParam) {
        auto* request = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        if (message == WM_NOTIFY && request->hdr.code == LVN_GETDISPINFOW && (request->item.mask & LVIF_TEXT))
            CopyText(TextSpan(request->item.pszText, request->item.cchTextMax),
                     TextAt(request->item.iItem, request->item.iSubItem));
        return std::nullopt;
    };
    // Has to be alive when the list is created, since the active context decides which version of
    // the common controls supplies the class.
    const ActivationScope commonControls6;
    const HWND list = frame.AddChild(WC_LISTVIEWW, WS_CLIPSIBLINGS | LVS_REPORT | LVS_OWNERDATA, kPlace);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(VqGetUIFont(VQFONT_NORMAL)), FALSE);
    ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES);
    wchar_t title[] = L"Title";
    const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = columnWidth, .pszText = title};
    for (int i = 0; i < kColumns; ++i)
        ListView_InsertColumn(list, i, &column);
    // With LVS_OWNERDATA this sets only a count. The list stores no texts and asks for those it
    // paints, as the grid does.
    ListView_SetItemCount(list, kManyRows);
    return list;
}

void Measure()
{
    std::array<SpreadColumn, kColumns> columns;
    columns.fill({.width = 8 * kColumnDigits, .flags = SPA_LEFT});
    TestWindow frame(kPlace.right, kPlace.bottom);
    const HWND many = AddGrid(frame, columns, kManyRows);
    const HWND few = AddGrid(frame, columns, kFewRows);
    const HWND list = AddListView(frame, columns[0].pixelWidth);
    // Handles what creating the windows left in the queue, so that it does not fall into the first
    // timed round.
    PumpMessages();
    bench::Report("grid-paint", bench::Ratio(RepaintOf(many), RepaintOf(list)), 1.0);
    bench::Report("grid-growth", bench::Ratio(RepaintOf(many), RepaintOf(few)), 1.2);
}

const bench::Group g_grid("grid", Measure);

}  // namespace
