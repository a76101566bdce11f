// The grid's keys.
#pragma once

#include <windows.h>

namespace spread
{

class SpreadInst;

void OnKeyDown(SpreadInst& grid, UINT key, LPARAM keyData);
void OnChar(SpreadInst& grid, WPARAM character, LPARAM keyData);
void OnContextMenu(SpreadInst& grid);
UINT DialogCode(const SpreadInst& grid, WPARAM key);

}  // namespace spread
