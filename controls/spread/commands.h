// The clipboard and the editing commands, which the grid routes to its owner for the current range.
#pragma once

#include <windows.h>

namespace spread
{

class Grid;

// WM_CUT or WM_COPY. Returns whether anything was put on the clipboard.
bool CopyToClipboard(Grid& grid, UINT message);
// Returns whether the clipboard held a format that the owner takes.
bool Paste(Grid& grid);
// WM_CLEAR, WM_UNDO, SPM_REDO or SPM_SELECTALL.
void RunCommand(Grid& grid, UINT message);
// Hands the message to the owner and repaints, without the notifications of a change. Returns the repaint flags.
UINT RunQuietly(Grid& grid, UINT message);

// These ask the in-place edit while it is open.
UINT AvailableCommands(Grid& grid);
bool CanUndo(Grid& grid);
LRESULT Undo(Grid& grid);

}  // namespace spread
