// How long the grid takes to repaint in full.

#include "bench/bench.h"
#include "bench/repaint.h"
#include "controls/spread/spread.h"
#include "resources/class_names.h"

#include <array>

namespace
{

using bench::RepaintOf;

// Compares the repaint time of a 60,000-row grid with that of a list view, and with that of a
// 100-row grid. Measure stacks all three at the same place in one frame, and RepaintOf raises the
// one being timed. Both kinds of control ask for their texts while they paint, the grid through
// GetCell, and both get them from TextAt.
constexpr RECT kPlace{0, 0, 880, 560};
constexpr int kColumns = 9;
constexpr short kColumnDigits = 12;
constexpr int kManyRows = 60000;
constexpr int kFewRows = 100;

std::wstring_view TextAt(UINT row, UINT column)
{
    constexpr std::wstring_view kTexts[] = {
        L"1",   L"00:01:23.15",  L"42.03.384", L"10",       L"Note On",
        L"C#5", L"Velocity 100", L"64",        L"0.00.192", L"Non-Registered Param LSB",
        L""};
    // There are 11 texts for 9 columns, so no text repeats within a row. Row 30,000 starts at
    // 30,000 % 11 = 3, which puts "Velocity 100", index 6, in its column 3.
    return kTexts[(row + column) % std::size(kTexts)];
}

const SpreadCell* CALLBACK GetCell(SpreadCallbacks* block, UINT row, UINT column, UINT)
{
    block->cellArea.text = TextAt(row, column).data();
    block->cellArea.length = TextAt(row, column).size();
    return &block->cellArea;
}

HWND AddGrid(const TestWindow& frame, std::span<SpreadColumn> columns, UINT rows)
{
    constexpr DWORD kStyle = WS_CLIPSIBLINGS | SPS_MULTIROW | SPS_HORZLINES | SPS_VERTLINES | SPS_SOLIDLINES;
    const HWND grid = frame.AddChild(SPREAD_CLASS, kStyle, kPlace);
    const SpreadLayout layout{columns.size(), columns.size(), 0, columns.data(), L"Title"};
    const SpreadCallbacks callbacks{.lastRowCount = rows, .cell = GetCell};
    SendMessageW(grid, SPM_SETLAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    SendMessageW(grid, SPM_SETCALLBACKS, 0, reinterpret_cast<LPARAM>(&callbacks));
    // Starts halfway down, at row 30,000 or row 50, so a cost that grows with the rows above the
    // view would show in the figures.
    SendMessageW(grid, SPM_SETTOPROW, rows / 2, 0);
    return grid;
}

void Measure()
{
    std::array<SpreadColumn, kColumns> columns;
    columns.fill({.width = 8 * kColumnDigits, .flags = SPA_LEFT});
    TestWindow frame(kPlace.right, kPlace.bottom);
    const HWND many = AddGrid(frame, columns, kManyRows);
    const HWND few = AddGrid(frame, columns, kFewRows);
    // The fill sets only width and flags, so pixelWidth is read after the grids have been sent the
    // layout.
    const std::vector<int> widths(kColumns, columns[0].pixelWidth);
    const HWND list = bench::AddListView(frame, kPlace, widths, kManyRows, TextAt);
    PumpMessages();
    bench::Report("grid-paint", bench::Ratio(RepaintOf(many), RepaintOf(list)), 1.0);
    // 600 times the rows may cost at most a fifth more time.
    bench::Report("grid-growth", bench::Ratio(RepaintOf(many), RepaintOf(few)), 1.2);
}

const bench::Group g_grid("grid", Measure);

}  // namespace
