// Clipping both rectangles in proportion to each other, for the exchange's copies and for callers.
#include "imaging/copy/copy_param.h"

#include "imaging/pixel/fixed.h"
#include "support/kit/geometry.h"
#include "support/kit/result.h"

using namespace imaging;

namespace
{

// Trims a source and a destination rectangle so that both fit their images and keep their
// proportion. VqDibPrepareRects clips the source first and cuts the destination by the same share,
// then does the reverse on the results. ClipInProportion turns away empty overlaps before ClipAxis
// divides by a length. DibPrepareCopyParam checks both DIBs first and stores the outcome with the
// flags.
void ClipAxis(LONG& begin, LONG& end, LONG limit, LONG& partnerBegin, LONG& partnerEnd)
{
    const LONGLONG length = LONGLONG{end} - begin;
    const LONGLONG partnerLength = LONGLONG{partnerEnd} - partnerBegin;
    const LONGLONG before = std::max(-LONGLONG{begin}, 0LL);
    const LONGLONG after = std::max(LONGLONG{end} - limit, 0LL);

    // Both cuts are shares of the partner's original length. With -10 to 90 in a limit of 50 and a
    // partner from 0 to 200, before is 10 and after is 40, so the partner becomes 20 to 120.
    partnerBegin = static_cast<LONG>(partnerBegin + before * partnerLength / length);
    partnerEnd = static_cast<LONG>(partnerEnd - after * partnerLength / length);
    begin = std::max(begin, 0L);
    end = std::min(end, limit);
}

void ClipInProportion(RECT& rect, const RECT& bounds, RECT& partner)
{
    if (rect.left >= 0 && rect.top >= 0 && rect.right <= bounds.right && rect.bottom <= bounds.bottom)
        return;
    if (ClipRect(&rect, bounds) == RECT{})
    {
        rect = partner = {};
        return;
    }
    ClipAxis(rect.left, rect.right, bounds.right, partner.left, partner.right);
    ClipAxis(rect.top, rect.bottom, bounds.bottom, partner.top, partner.bottom);
}

LONG Difference(LONG a, LONG b)
{
    // The edges come from the caller and may lie far apart, so the subtraction is done in 64 bits.
    return NarrowToLong(LONGLONG{a} - b);
}

}  // namespace

void WINAPI VqDibPrepareRects(const BITMAPINFOHEADER* destination, RECT* clippedDestination,
                              const RECT* destinationRect, const BITMAPINFOHEADER* source, RECT* clippedSource,
                              const RECT* sourceRect, RECT* cuts)
{
    const RECT destinationBounds = DibView(destination).Bounds();
    const RECT sourceBounds = DibView(source).Bounds();
    const RECT asked = sourceRect ? *sourceRect : sourceBounds;

    RECT to = destinationRect ? *destinationRect : destinationBounds;
    RECT from = asked;
    ClipInProportion(from, sourceBounds, to);
    ClipInProportion(to, destinationBounds, from);
    // Puts back what clipping the destination cut. A null source 100 wide, sent to 0 to 100 of an
    // image 50 wide, stays 100 wide against 50, so the copy becomes a scaled one.
    if (!sourceRect)
        from = sourceBounds;

    *clippedDestination = destinationRect ? to : destinationBounds;
    *clippedSource = from;
    if (cuts)
        *cuts = {Difference(from.left, asked.left), Difference(from.top, asked.top),
                 Difference(asked.right, from.right), Difference(asked.bottom, from.bottom)};
}

HRESULT imaging::DibPrepareCopyParam(DibCopyParam& param, const DibView& destination, const RECT* destinationRect,
                                     const DibView& source, const RECT* sourceRect, DWORD flags)
{
    RETURN_IF_FAILED(source.Status());
    RETURN_IF_FAILED(destination.Status());
    param = {destination, source, {}, {}, {}, flags};
    VqDibPrepareRects(destination.Header(), &param.destinationRect, destinationRect, source.Header(), &param.sourceRect,
                      sourceRect, &param.cuts);
    return S_OK;
}
