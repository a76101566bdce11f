// The parts of the grid that need no window.

#include "controls/spread/columns.h"
#include "controls/spread/layout.h"
#include "tests/fixtures/test.h"

#include <random>
#include <set>

using namespace spread;

// Checks the grid's arithmetic on plain values, with no window behind it. Most tests are tables of
// numbers worked out by hand: nominal column widths against pixels, font sizes against header and
// row sizes, extents against scroll positions. The selection is instead driven by random steps and
// compared with a std::set after each. Every test builds its own layout, axis or selection, so
// none depends on another.
TEST_CASE("Spread: column widths")
{
    struct Case
    {
        const char* name;
        std::vector<SpreadColumn> columns;
        int freeWidth;
        Options options;
        std::vector<int> pixels;
    };
    constexpr WORD kStretch = SPCOL_STRETCH;
    const Options stretchLast{.style = SPS_STRETCHLAST};
    // A width counts eighths of the 7 pixel character, so 80 gives 70; a negative one is
    // thousandths of what the fixed columns leave, so -1000 of 352 - 70 gives 282. In the too wide
    // cases the last two columns fill 140 of 150, and the remaining 10 go to the flagged or the
    // last column, or to none if the last page is to be full.
    const Case cases[] = {
        {"a share of the rest", {{80}, {-1000}}, 352, {}, {70, 282}},
        {"no rest to share", {{80}, {-1000}}, 52, {}, {70, 0}},
        {"shares of one rest", {{-250}, {80}, {-500}}, 270, {}, {50, 70, 100}},
        {"the last stretches", {{80}, {80}}, 200, stretchLast, {70, 130}},
        {"the last flagged one goes before it",
         {{80, 0, kStretch}, {80, 0, kStretch}, {80}},
         300,
         stretchLast,
         {70, 160, 70}},
        {"one flagged column takes the rest, wherever it stands",
         {{80, 0, kStretch}, {80}, {80}},
         300,
         stretchLast,
         {160, 70, 70}},
        {"too wide: the gap of the last page", {{80, 0, kStretch}, {80}, {80}}, 150, {}, {80, 70, 70}},
        {"too wide: always the last", {{80, 0, kStretch}, {80}, {80}}, 150, stretchLast, {70, 70, 80}},
        {"too wide, full last page", {{80}, {80}, {80}}, 150, {SPS_STRETCHLAST, SPS_EX_FULLLASTPAGE}, {70, 70, 70}},
        {"more than a short holds", {{-32000}}, 30000, {}, {32767}},
    };
    // Taken by value, because FitColumns writes the pixel widths into the columns and the table is
    // const.
    for (Case c : cases)
    {
        INFO(std::string(c.name));
        CHECK(FitColumns(c.columns, c.freeWidth, 7, c.options));
        for (size_t i = 0; i < c.pixels.size(); ++i)
            CHECK(c.columns[i].pixelWidth == c.pixels[i]);
        // The result tells whether a width changed, so a second pass over fitted columns must
        // report nothing.
        CHECK_FALSE(FitColumns(c.columns, c.freeWidth, 7, c.options));
    }
}

TEST_CASE("Spread: a resized share stays a share")
{
    // 100 pixels stand for 500 thousandths, so 50 stand for 250. At 0 or below the share is held
    // at -1, as a width of 0 would no longer be negative and so no longer a share.
    for (const auto& [pixels, share] : {std::pair{50, -250}, {0, -1}, {-20, -1}})
    {
        SpreadColumn column{-500, 100};
        ResizeColumn(column, pixels, 7);
        CHECK(column.width == share);
    }
}

TEST_CASE("Spread: header and row sizes")
{
    Layout layout{.rowCount = 250};
    const auto measure = [&](Sizing sizing, int lines = 1, int image = 0) {
        layout.Measure(sizing, {7, 13}, lines, image);
        return RECT{layout.rowHeaderWidth, layout.headerHeight, layout.rowHeight, 0};
    };
    // 43 is five digits of 7 pixels and 8 of margin, 17 is one line of 13 and 4, and 16 is 13 and
    // 3.
    CHECK(measure({}) == RECT{43, 17, 16});
    // 250 rows need three digits: 3 * 7 + 8, and 20 for the image, give 49.
    CHECK(measure({.digitsOfRowCount = true}, 3, 20) == RECT{49, 43, 16});
    CHECK(measure({.fixedDigits = 0, .rowHeightExtra = 4, .columnHeader = false}) == RECT{0, 0, 20});
    CHECK(measure({.fixedDigits = 2, .rowHeaderExtra = -500, .rowHeightExtra = -500}) == RECT{7, 17, 1});
    measure({.rowHeightExtra = 5});
    CHECK(layout.textRise == 4);
    // Added to the height of a line this would overflow an int, so the sum has to be bounded.
    measure({.rowHeightExtra = INT_MAX});
    CHECK(layout.textRise < layout.rowHeight);
}

TEST_CASE("Spread: a growing page at the end leaves a gap, unless the last page is to be full")
{
    for (const auto& [full, position] : {std::pair{false, 90u}, {true, 85u}})
    {
        ScrollAxis axis{0, 90, 90, 9};
        axis.SetExtent(0, 99, 14, full);
        CHECK(axis.position == position);
        // The last row is 99 and the page reaches 14 rows beyond its first, hence 99 - 14.
        CHECK(axis.maximum == 85);
        axis.SetExtent(0, 10, 14, full);
        CHECK(axis.position == 0);
    }
}

TEST_CASE("Spread: the thumb reaches the last position even when a page holds one row only")
{
    ScrollAxis axis;
    axis.SetExtent(0, 9, 0, false);
    const SCROLLINFO bar = axis.BarInfo();
    // Windows lets a thumb go no further than nMax - max(nPage - 1, 0), which is the sum written
    // here.
    CHECK(bar.nMax - static_cast<int>(std::max(bar.nPage, 1u)) + 1 == 9);
}

TEST_CASE("Spread: a column is brought into view in full, however wide the earlier ones are")
{
    // The frozen column leaves 200 of the 230 pixels: room for one column of 150, or for all four
    // of 40.
    SpreadColumn columns[] = {{0, 30}, {0, 150}, {0, 150}, {0, 150}, {0, 40}, {0, 40}, {0, 40}, {0, 40}};
    Layout layout{.client = {230, 100}, .frozenColumns = 1, .columns = columns};
    layout.UpdateScrollRanges({});
    for (UINT column = 0; column < std::size(columns); ++column)
    {
        layout.horizontal.position = layout.PositionShowing({0, column}).column;
        const ColumnEdges edges = layout.Edges(column);
        // A column scrolled out or cut off on its left would report less than its own width.
        CHECK(edges.right - edges.left == columns[column].pixelWidth);
        CHECK(edges.right <= layout.client.cx);
    }
}

TEST_CASE("Spread: the selection holds the same cells as a plain set")
{
    constexpr UINT kSide = 6;
    std::mt19937 random(4);
    const auto anyCell = [&] { return Cell{random() % kSide, random() % kSide}; };
    Selection selection;
    // A new selection already holds the cell 0,0, so the model starts with it.
    std::set<std::pair<UINT, UINT>> model{{0, 0}};
    for (int step = 0; step < 300; ++step)
    {
        const Cell cell = anyCell();
        if (random() % 5 == 0)
        {
            const Cell end = anyCell();
            selection.Add(cell);
            selection.ExtendTo(end);
            for (UINT row = std::min(cell.row, end.row); row <= std::max(cell.row, end.row); ++row)
            {
                for (UINT column = std::min(cell.column, end.column); column <= std::max(cell.column, end.column);
                     ++column)
                    model.insert({row, column});
            }
        }
        else
        {
            // Four steps in five take out a single cell, often from the middle of a range, whose
            // other cells must all stay.
            selection.Remove(cell, {kSide - 1, kSide - 1});
            model.erase({cell.row, cell.column});
        }
        for (UINT i = 0; i < kSide * kSide; ++i)
            REQUIRE(selection.Contains({i / kSide, i % kSide}) == model.contains({i / kSide, i % kSide}));
    }
}

TEST_CASE("Spread: a range of whole rows or columns covers every cell of them")
{
    constexpr UINT kWhole = SPREAD_WHOLE;
    // Ranges read first row, first column, last row, last column. The last case has its columns
    // the wrong way round: 4 to 2 must still cover 3 and leave out 1.
    const struct
    {
        SpreadRange range;
        Cell inside, outside;
    } cases[] = {
        {{3, kWhole, 7, kWhole}, {7, 400}, {8, 0}},
        {{3, kWhole, 7, kWhole}, {3, 0}, {2, 0}},
        {{kWhole, 2, kWhole, 2}, {60000, 2}, {0, 3}},
        {{kWhole, 4, kWhole, 2}, {0, 3}, {0, 1}},
    };
    for (const auto& c : cases)
    {
        Selection selection;
        selection.Assign({&c.range, 1}, First(c.range));
        CHECK(Covers(c.range, c.inside));
        CHECK(selection.Contains(c.inside));
        CHECK_FALSE(Covers(c.range, c.outside));
        CHECK_FALSE(selection.Contains(c.outside));
    }
}
