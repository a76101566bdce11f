// Placing the list dialog's controls, and the size below which it stops shrinking.
#include "editlist/list/layout.h"
#include "tests/fixtures/test.h"

using namespace editlist;

// Gives one starting layout to Arrange with a roomy and a tiny client area and compares the
// rectangles that come back, to the pixel.
TEST_CASE("the grid takes the room between the two rows, and the layout stops shrinking at 35 by 10 digits")
{
    constexpr ListLayout kStart{.grid{5, 28, 500, 230},
                                .editToolbar{63, 0, 363, 22},
                                .transportToolbar{5, 0, 185, 22},
                                .loopLabel{0, 0, 38, 13},
                                .loopStart{0, 0, 68, 20},
                                .loopEnd{0, 0, 68, 20},
                                .loopLength{0, 0, 68, 20}};
    const auto arrange = [&](SIZE client) { return Arrange(kStart, {45, 3, 210, 24}, client, {6, 13}); };

    const ListLayout large = arrange({800, 600});
    CHECK(large.grid == RECT{5, 28, 795, 572});
    CHECK(large.editToolbar == RECT{63, 2, 363, 24});
    CHECK(large.transportToolbar == RECT{5, 576, 185, 598});
    CHECK(large.loopLabel == RECT{535, 580, 573, 593});
    // Three fields of 68, each after a gap of 6, end at the grid's right edge: 573 + 3 * (6 + 68)
    // = 795.
    CHECK(large.loopLength == RECT{727, 577, 795, 597});

    const ListLayout small = arrange({100, 50});
    CHECK(small.grid == RECT{5, 28, 205, 100});
    // Kept against the right edge, the label would start at 205 - 260 = -55; it stops at the
    // toolbar's right edge, 185, instead.
    CHECK(small.loopLabel.left == small.transportToolbar.right);
}
