// The controls of a dialog, by id.
#pragma once

#include "support/kit/api.h"

// Both return FALSE when there is no such control. The new size is the *client* size plus the deltas.
VQAPI BOOL WINAPI VqDlgDeltaControlMove(HWND dialog, int id, int dx, int dy);
VQAPI BOOL WINAPI VqDlgDeltaControlSize(HWND dialog, int id, int dx, int dy);

VQAPI void WINAPI VqDlgEnableControls(HWND dialog, const int* ids, int count, BOOL enable);
VQAPI void WINAPI VqDlgShowControls(HWND dialog, const int* ids, int count, BOOL show);
// The id of the first checked button in the range, else `fallback`.
VQAPI int WINAPI VqDlgWhichRadioButton(HWND dialog, int firstId, int lastId, int fallback);

// In the dialog's client coordinates. The id is used when `control` is null.
VQAPI BOOL WINAPI VqDlgGetControlRect(HWND dialog, HWND control, int id, RECT* rect);
// The point is in screen coordinates, or in the dialog's with `client`.
VQAPI BOOL WINAPI VqIsMouseInControl(HWND dialog, int id, int x, int y, BOOL client);
// Closes the open list of the focused combo box; FALSE when there is none.
VQAPI BOOL WINAPI VqDlgUndropComboBox(HWND dialog);

// For the hook dialog that extends a common dialog. A null main dialog means the hook's parent.
// Gives the hook's control the left edge and the width of the main dialog's.
VQAPI BOOL WINAPI VqSetHorizHookControlPos(HWND hook, HWND mainDialog, int hookId, int mainId);
// Stretches the hook to the main dialog's right edge; TRUE when it reached that already.
VQAPI BOOL WINAPI VqLineupHookWithMainDialog(HWND hook, HWND mainDialog);
