// The copy loops that go through the pixel exchange. Both may throw std::bad_alloc.
#pragma once

#include "imaging/copy/copy_param.h"

namespace imaging
{

// Converts, scales and feathers between two rectangles that are not empty.
HRESULT CopyWholePixels(const DibCopyParam& param);

// Between fixed-point rectangles, moving each destination pixel toward the source by its coverage. A rectangle
// of less than a pixel copies nothing.
HRESULT CopySubPixels(const DibView& destination, const RECT* destinationRect, const DibView& source,
                      const RECT* sourceRect, DWORD flags);

}  // namespace imaging
