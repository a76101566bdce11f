// The grid's keys.
#pragma once

#include <windows.h>

namespace spread
{

class Grid;

void OnKeyDown(Grid& grid, UINT key, LPARAM keyData);
void OnChar(Grid& grid, WPARAM character, LPARAM keyData);
void OnContextMenu(Grid& grid);
UINT DialogCode(const Grid& grid, WPARAM key);

}  // namespace spread
