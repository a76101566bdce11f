// The scroll state of the rows or of the columns. No window is involved.
#pragma once

#include <windows.h>

namespace spread
{

struct ScrollAxis
{
    UINT minimum = 0;
    UINT maximum = 0;
    UINT position = 0;  // The first row or column shown.
    UINT page = 0;      // How many more are shown in full.

    // Takes a new extent: the indices from `first` to `last` scroll. With `fullLastPage`, a page that grows at the end
    // takes in earlier rows and leaves no gap.
    void SetExtent(UINT first, UINT last, UINT newPage, bool fullLastPage);

    UINT Clamp(UINT wanted) const;
    // The nearest position from which the index is within the page.
    UINT PositionShowing(UINT index) const;
    // The position that an SB_ code asks for.
    UINT PositionAfter(UINT code, UINT thumb) const;
    SCROLLINFO BarInfo() const;
};

}  // namespace spread
