// Painting the grid, in the classic look or the themed one.
#pragma once

#include <windows.h>

namespace spread
{

class SpreadInst;

void OnPaint(SpreadInst& grid);
void OnEraseBackground(SpreadInst& grid, HDC dc);

// The parts of the column header and the row header that lie in `area`.
void PaintHeaders(SpreadInst& grid, HDC dc, const RECT& area);

}  // namespace spread
