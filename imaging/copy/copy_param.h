// Clipping the two rectangles of a whole-pixel copy between DIBs.
#pragma once

#include "imaging/dib/dib_view.h"

// Clips each rectangle to its image and cuts the other in proportion. A null rectangle is its whole image, and
// stays that. `cuts` gets how much the source rectangle lost on each side.
VQAPI void WINAPI VqDibPrepareRects(const BITMAPINFOHEADER* destination, RECT* clippedDestination,
                                    const RECT* destinationRect, const BITMAPINFOHEADER* source, RECT* clippedSource,
                                    const RECT* sourceRect, RECT* cuts);

namespace imaging
{

struct DibCopyParam
{
    DibView destination;
    DibView source;
    RECT destinationRect;
    RECT sourceRect;
    RECT cuts;
    DWORD flags;

    bool IsEmpty() const { return IsRectEmpty(&destinationRect) || IsRectEmpty(&sourceRect); }
    bool IsScaled() const { return !HaveSameSize(destinationRect, sourceRect); }
};

// Checks both DIBs as DibView::Status does, and clips. The result may be empty.
HRESULT DibPrepareCopyParam(DibCopyParam& param, const DibView& destination, const RECT* destinationRect,
                            const DibView& source, const RECT* sourceRect, DWORD flags);

}  // namespace imaging
