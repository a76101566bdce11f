// What the headers and the cells are drawn with: an off-screen bitmap, and the image strips of the owner.
#pragma once

#include "controls/painting.h"
#include "controls/spread/spread.h"
#include "support/kit/gdi.h"
#include "support/kit/geometry.h"

#include <string_view>

namespace spread
{

constexpr int kFrameGap = 2;  // Between the frames of an image strip.

// The off-screen bitmap in which headers are composed, so that they never flicker.
class Strip
{
public:
    // Grows when it must, and never shrinks. Null when there is no memory for it.
    HDC Prepare(HDC compatibleWith, SIZE size);

private:
    UniqueBitmap m_bitmap;  // Outlives the context that it is selected into.
    UniqueDc m_dc;
    SIZE m_size{};
};

// The rows of an image strip.
enum class StripState
{
    Normal,
    Selected,
    SelectedWithoutFocus
};

// The width of the frames that the cell's flags show, with a gap after each.
int FramesWidth(const SpreadCell& cell);
// From `left` on, centred in the height of `clip`.
void DrawFrames(HDC dc, const SpreadCell& cell, int left, const RECT& clip, StripState state);

}  // namespace spread
