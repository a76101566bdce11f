// Painting the grid, in the classic look or the themed one.
#pragma once

#include <windows.h>

namespace spread
{

class Grid;

void OnPaint(Grid& grid);
void OnEraseBackground(Grid& grid, HDC dc);

// The parts of the column header and the row header that lie in `area`.
void PaintHeaders(Grid& grid, HDC dc, const RECT& area);

}  // namespace spread
