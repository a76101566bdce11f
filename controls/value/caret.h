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
    std::array<RECT, 2> patches{};  // The parts of the area that blink. All empty: the whole area.

    bool operator==(const CaretShape&) const = default;
};

class Caret
{
public:
    // Cheap when the shape is the one already shown.
    void Show(HWND window, const CaretShape& shape);
    void Remove();

private:
    HWND m_window = nullptr;
    CaretShape m_shape;
    UniqueBitmap m_bitmap;
};

}  // namespace value
