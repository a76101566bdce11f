// The page on a long song: painting it, and following a cursor that jumps.
#include "bench/bench.h"
#include "bench/repaint.h"
#include "editlist/list/event_cells.h"
#include "resources/list_ids.h"
#include "support/kit/geometry.h"
#include "tests/fixtures/test_editor.h"

#include <random>

namespace
{

using namespace editlist;

constexpr int kEvents = 60'000;
constexpr int kStep = 120;
constexpr int kFirstShownRow = kEvents / 2;
constexpr int kMostShownRows = 64;

// The list view is handed finished texts, while the page reads and formats each event as it paints.
double PaintRatio(TestEditor& editor)
{
    const GridDriver grid = editor.Grid();
    grid.Send(SPM_SETTOPROW, kFirstShownRow);
    const auto* columns = reinterpret_cast<const SpreadColumn*>(grid.Send(SPM_GETLAYOUT));

    std::vector<int> widths;
    std::vector<std::vector<std::wstring>> texts;
    for (int column = kTrackColumn; column <= kLastDataColumn; ++column)
    {
        widths.push_back(columns[column].pixelWidth);
        texts.emplace_back();
        for (int row = 0; row < kMostShownRows; ++row)
            texts.back().push_back(grid.Text(kFirstShownRow + row, column));
    }

    const RECT place = WindowRect(grid);
    const UniqueWindow list(bench::AddListView(
        editor.frame, Offset(place, -place.left, -place.top), widths, kEvents,
        [&](int row, int column) -> std::wstring_view { return texts[column][row % kMostShownRows]; }));
    PumpMessages();
    const auto repaintGrid = [&] {
        BringWindowToTop(editor.Window());
        bench::RepaintOf(grid)();
    };
    return bench::Ratio(repaintGrid, bench::RepaintOf(list.Get()));
}

// All that the page asks when it hears of the jump, except for painting the rows that then come into view.
double CallsToFollow(TestHost& host, const TestEditor& editor)
{
    std::mt19937 random(1);
    ShowWindow(editor.Window(), SW_HIDE);
    editor.Command(ID_PLAY);
    int most = 0;
    for (int jump = 0; jump < 100; ++jump)
    {
        const int row = random() % kEvents;
        host.ResetCalls();
        host.GetTransport().SetCursor(row * kStep + 1);
        PumpMessages();
        most = std::max(most, host.Calls());
        if (editor.Grid().CurrentRow() != row)
            return std::numeric_limits<double>::infinity();
    }
    return most;
}

void Measure()
{
    TestHost host;
    host.AddTrack();
    const RZLItemKey block = host.AddTrack();
    for (int index = 0; index < kEvents; ++index)
        host.AddEvent(block, NoteEvent(index * kStep, 36 + index % 48, kStep));

    TestEditor editor(host);
    bench::Report("editor-paint", PaintRatio(editor), 1.5);
    bench::Report("editor-follow-calls", CallsToFollow(host, editor), 200);
}

const bench::Group g_editor("editor", Measure);

}  // namespace
