// Windows paths as text: their parts, their composition, and the system's long forms.
// Sizes count characters and include the terminator. "/" is not a separator here.
#pragma once

#include "support/kit/api.h"

// What follows the last ":" or "\", else the path itself.
VQAPI wchar_t* WINAPI VqGetFileNamePtrW(const wchar_t* path);
VQAPI char* WINAPI VqGetFileNamePtrA(const char* path);

// The last ".", or the end of the text when there is none or white space follows it anywhere.
VQAPI wchar_t* WINAPI VqGetFileNameExtensionPtrW(const wchar_t* text);
VQAPI char* WINAPI VqGetFileNameExtensionPtrA(const char* text);

// Returns the place in the buffer where the extension was cut off.
VQAPI wchar_t* WINAPI VqGetFileNameWithoutPathOrExtension(const wchar_t* path, wchar_t* buffer, int size);

// FALSE when the name holds a character that no file name may; with `fix` each becomes "_".
VQAPI BOOL WINAPI VqValidateFileName(wchar_t* name, BOOL fix);

// Case-sensitive. "*" stops at the first "." or at the pattern's next character and never backtracks.
VQAPI BOOL WINAPI VqIsMatchWildCard(const wchar_t* pattern, const wchar_t* name);

// These return the new length; 0 for a path that is empty or unterminated, or has no room for the "\".
VQAPI int WINAPI VqAddSlashToPathName(wchar_t* path, int size);
VQAPI int WINAPI VqRemoveSlashFromPathNameEnd(wchar_t* path, int size);

// Replaces or appends the extension, given with or without its "."; returns the new length. Without room for the
// whole of it the path is left as it was, and the result is 0.
VQAPI int WINAPI VqAddExtensionToPathName(wchar_t* path, int size, const wchar_t* extension);

// The folder, and the root ("C:\", "\\server\share\"), each with its last separator. Both return the part's
// length, and leave the buffer empty when it does not fit.
VQAPI int WINAPI VqGetPathNameFromFilePath(const wchar_t* path, wchar_t* buffer, int size);
VQAPI int WINAPI VqGetRootPathFromFilePath(const wchar_t* path, wchar_t* buffer, int size);

// The system's paths in long form. Each returns the length written, the size needed, or 0 on failure.
VQAPI DWORD WINAPI VqGetLongPathName(const wchar_t* path, wchar_t* buffer, DWORD size);
VQAPI DWORD WINAPI VqGetFullPathName(const wchar_t* fileName, DWORD size, wchar_t* buffer, wchar_t** filePart);
VQAPI DWORD WINAPI VqGetTempPath(DWORD size, wchar_t* buffer);
VQAPI DWORD WINAPI VqGetModuleFileName(HMODULE module, wchar_t* buffer, DWORD size);
VQAPI DWORD WINAPI VqGetModulePath(HMODULE module, wchar_t* buffer, DWORD size);  // Ends with "\".

// TRUE when the full path fits the buffer.
VQAPI BOOL WINAPI VqQualifyPath(const wchar_t* fileName, wchar_t* buffer, DWORD size);

// The trailing components of `b` that `a` ends with too, and what stands before them.
VQAPI wchar_t* WINAPI VqGetFileNamePtrRelative(const wchar_t* a, const wchar_t* b);
VQAPI HRESULT WINAPI VqGetBasePathRelative(const wchar_t* a, const wchar_t* b, wchar_t* buffer, int size);

// E_FAIL when the path does not begin with the old base or the result does not fit.
VQAPI HRESULT WINAPI VqReplaceBasePathRelative(const wchar_t* path, const wchar_t* oldBase, const wchar_t* newBase,
                                               wchar_t* buffer, int size);
