// The clipboard and the editing commands, which the grid routes to its owner for the current range.
#pragma once

#include <windows.h>

namespace spread
{

class SpreadInst;

// WM_CUT or WM_COPY. Returns whether anything was put on the clipboard.
bool CopyToClipboard(SpreadInst& grid, UINT message);
// Returns whether the clipboard held a format that the owner takes.
bool Paste(SpreadInst& grid);
// WM_CLEAR, WM_UNDO, SPM_REDO or SPM_SELECTALL.
void RunCommand(SpreadInst& grid, UINT message);
// Hands the message to the owner and repaints, without the notifications of a change. Returns the repaint flags.
UINT RunQuietly(SpreadInst& grid, UINT message);

// These ask the in-place edit while it is open.
UINT AvailableCommands(SpreadInst& grid);
bool CanUndo(SpreadInst& grid);
LRESULT Undo(SpreadInst& grid);

}  // namespace spread
