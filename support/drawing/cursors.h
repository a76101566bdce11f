// One cache for the cursors of the library (IDC_UI_...), the program and the system.
#pragma once

#include "resources/cursor_ids.h"
#include "support/kit/api.h"

// The resource id of the first of the program's own cursors.
constexpr int kProgramCursorBase = 100;

// The caller never destroys the cursor. An unknown id gives the arrow.
VQAPI HCURSOR WINAPI VqGetUICursor(UINT cursorId);
// Shows the arrow and destroys the cached cursors of the library and the program.
VQAPI BOOL WINAPI VqDestroyUICursors();
