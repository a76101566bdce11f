// Finding, graying and removing menu commands.
#pragma once

#include "support/language/language.h"

// Searches the menu and its popups. `holder` gets the menu that holds the command and `position` the place of that
// menu's popup item in its parent. TRUE only when `menu` itself is the holder.
VQAPI BOOL WINAPI VqFindSubMenu(HMENU menu, UINT id, HMENU* holder, int* position);
// The menu that holds the command, or null. `position`, which may be null, gets -1 unless that is a popup.
VQAPI HMENU WINAPI VqGetSubmenuByID(HMENU menu, UINT id, int* position);

// Removes empty popups and needless separators. A menu that ends empty leaves its parent, if given, and gives TRUE.
VQAPI BOOL WINAPI VqCleanMenu(HMENU menu, HMENU parent, int position);

// A list of ids ends at a 0 or after `count` of them; a negative count relies on the 0.
VQAPI void WINAPI VqGrayMenu(HMENU menu, const UINT* ids, int count);
// Deletes the commands.
VQAPI BOOL WINAPI VqCullMenu(HMENU menu, const UINT* ids, int count, BOOL clean);
VQAPI HMENU WINAPI VqLoadCulledMenu(HVQLANG lang, const wchar_t* name, const UINT* ids, int count, BOOL clean);

VQAPI void WINAPI VqGrayAllMenuItems(HMENU menu);
VQAPI void WINAPI VqEnableAllMenuItems(HMENU menu);

// Expands the named tokens, such as $(AppName), in the menu and its popups. Returns the menu's item count.
VQAPI int WINAPI VqMenuReplaceTokens(HMENU menu);
