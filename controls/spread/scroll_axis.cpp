// The extent, position and page of a scroll axis, and where a scroll bar code moves it.
#include "controls/spread/scroll_axis.h"

#include <algorithm>

namespace spread
{
namespace
{

// Stops at 0, where plain unsigned subtraction would wrap to a huge index.
UINT Minus(UINT value, UINT amount)
{
    return value > amount ? value - amount : 0;
}

}  // namespace

void ScrollAxis::SetExtent(UINT first, UINT last, UINT newPage, bool fullLastPage)
{
    // Must run before page is overwritten, as it needs the growth. With last 99, a page growing
    // from 9 to 19 and position 90, the position drops by 10 to 80, and 80 to 99 fill the page.
    if (fullLastPage && newPage > page && position + newPage > last)
        position = Minus(position, newPage - page);
    minimum = first;
    maximum = std::max(first, Minus(last, newPage));
    page = newPage;
    // In this case position may stay above maximum, so other methods must not take position <=
    // maximum for granted.
    const bool mayLeaveGap = !fullLastPage && maximum > minimum && position <= last;
    position = mayLeaveGap ? std::max(position, minimum) : Clamp(position);
}

UINT ScrollAxis::Clamp(UINT wanted) const
{
    return std::clamp(wanted, minimum, maximum);
}

UINT ScrollAxis::PositionShowing(UINT index) const
{
    if (index < position)
        return Clamp(index);
    // The last index shown in full is position + page: at position 10 with page 5, index 17 needs
    // position 12.
    return index - position > page ? Clamp(index - page) : position;
}

UINT ScrollAxis::PositionAfter(UINT code, UINT thumb) const
{
    const UINT step = std::max(page, 1u);
    switch (code)
    {
    case SB_LINEUP: return Clamp(Minus(position, 1));
    // Clamping a position that already stands above maximum would move it backwards on a step
    // down.
    case SB_LINEDOWN: return position < maximum ? position + 1 : position;
    case SB_PAGEUP: return Clamp(Minus(position, step));
    case SB_PAGEDOWN: return position < maximum ? Clamp(position + step) : position;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return Clamp(thumb);
    default: return position;
    }
}

SCROLLINFO ScrollAxis::BarInfo() const
{
    const UINT barPage = std::max(page, 1u);  // With a page of 0 the thumb could not reach the maximum.
    // A scroll bar stops at nMax - nPage + 1, which this nMax makes equal to maximum.
    return {.cbSize = sizeof(SCROLLINFO),
            .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
            .nMin = static_cast<int>(minimum),
            .nMax = static_cast<int>(maximum + barPage - 1),
            .nPage = barPage,
            .nPos = static_cast<int>(Clamp(position)),
            .nTrackPos = 0};
}

}  // namespace spread
