// Full repaints, and the system's list view that they are measured against.
#pragma once

#include "tests/fixtures/windows.h"

#include <span>
#include <string_view>

namespace bench
{

// Brings a child of a frame to the top, so that no other hides it, and repaints it a few times.
std::function<void()> RepaintOf(HWND window);

using TextOfCell = std::function<std::wstring_view(int row, int column)>;

// A virtual list view with grid lines. It takes over the frame's messages.
HWND AddListView(TestWindow& frame, const RECT& place, std::span<const int> columnWidths, int rows, TextOfCell textOf);

}  // namespace bench
