// Registry chores that the library and its applications share.
#pragma once

#include "support/kit/api.h"

// `longestName`, which may be null, gets the size that holds any of the names with its terminator.
VQAPI DWORD WINAPI VqRegGetSubKeyCount(HKEY root, const wchar_t* path, DWORD* longestName);

// Deletes the key with all that is below it; TRUE also when there is no such key. An empty name is refused.
VQAPI BOOL WINAPI VqRegDeleteKey(HKEY parent, const wchar_t* name);

// TRUE when the user may create keys under HKEY_LOCAL_MACHINE.
VQAPI BOOL WINAPI VqIsPowerUser();

VQAPI BOOL WINAPI VqIsExplorerFileExtHidden();

// The locale index. Only index 0 is in use, whatever has been stored for other programs.
VQAPI int WINAPI VqGetLocale();
VQAPI HRESULT WINAPI VqSetLocale(int index);
