// The blinking grey caret by which a value control shows that it has the focus.
#pragma once

#include "support/kit/gdi.h"
#include "support/kit/geometry.h"

#include <array>

namespace value
{

struct CaretShape
{
    RECT area{};
    std::array<RECT, 2> patches{};  // The parts that blink, from the corner of the area. All empty: all of it.
};

class Caret
{
public:
    // Only moves the caret when it has the right shape already.
    void Show(HWND window, const CaretShape& shape);
    void Remove();

private:
    HWND m_window = nullptr;
    CaretShape m_shape;
    UniqueBitmap m_bitmap;
};

}  // namespace value
