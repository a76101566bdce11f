// Moving a folder tree.
#pragma once

#include "support/kit/api.h"

// Called first with no path, then after each file copied. A failure cancels the move.
using VQMOVEFOLDERPROGRESS = HRESULT(CALLBACK*)(LPARAM cookie, double percent, const wchar_t* path);

// On one volume the files are renamed one by one, and a failure leaves each where it then is. Across volumes they
// are copied, with progress, and the source is deleted only when every copy is still there as it was made, else it
// stays whole and the result is VQ_E_CANNOT_WRITE; when some of it cannot be deleted then, the copies stay and the
// result is VQ_E_FOLDER_IN_USE. The count is of the files that left the source. Files of the same name are replaced,
// unless they are the source's own under another path, or were brought by this move: two names that differ only in
// case, where the destination does not tell case apart. The count and the callback may be null.
VQAPI HRESULT WINAPI VqMoveFolder(const wchar_t* destination, const wchar_t* source, DWORD* fileCount,
                                  VQMOVEFOLDERPROGRESS progress, LPARAM cookie);

// VQ_E_FOLDER_IN_USE when a file of the tree could not be moved now, VQ_E_NOT_FOUND when there is no such folder.
VQAPI HRESULT WINAPI VqCanMoveFolder(const wchar_t* source);
