// Folders and folder trees. A folder may be given with or without its "\". A path that is empty or too long is
// refused, and no walk follows a junction or a link.
#pragma once

#include "support/kit/api.h"

// Creates every missing level below the root, which must exist.
VQAPI BOOL WINAPI VqCreateDirectory(const wchar_t* path, SECURITY_ATTRIBUTES* security);

// The sum over all files of the tree; what cannot be listed counts as empty.
VQAPI HRESULT WINAPI VqGetDirectorySize(const wchar_t* folder, ULONGLONG* size);

// These delete read-only files too, and go on after a failure.
VQAPI BOOL WINAPI VqDeleteFiles(const wchar_t* folder, const wchar_t* pattern, BOOL recurse);
VQAPI BOOL WINAPI VqDeleteDirectoryTree(const wchar_t* folder, BOOL removeFolder);

// TRUE also for a folder that cannot be listed.
VQAPI BOOL WINAPI VqIsDirectoryEmpty(const wchar_t* folder);
VQAPI BOOL WINAPI VqIsDirectoryWritable(const wchar_t* folder);

// The first of parent\name, parent\name1 ... parent\name65535 that is not a folder. The size is at least MAX_PATH.
VQAPI HRESULT WINAPI VqGetUniqueSubFolder(const wchar_t* parent, const wchar_t* name, wchar_t* buffer, int size);
