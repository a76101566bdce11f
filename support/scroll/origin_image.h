// The picture of the window that marks where auto-scroll began.
#pragma once

#include "support/kit/gdi.h"
#include "support/scroll/auto_scroll.h"

namespace wheel
{

constexpr int kOriginSize = 32;

// Fills the record's drawing objects with a picture of the cursor, and returns the shape for the window.
UniqueRegion CreateOriginImage(VQAUTOSCROLL& scroll, HCURSOR cursor);
void DeleteOriginImage(VQAUTOSCROLL& scroll);

}  // namespace wheel
