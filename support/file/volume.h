// The space on a volume.
#pragma once

#include "support/kit/api.h"

// More than 32 bits can hold, or a network share that does not say.
constexpr DWORD VQDISKSPACE_UNKNOWN = 0xFFFFFFFF;

// In units of so many bytes (0: bytes); 0 on failure. What follows the path's last "\" is ignored.
VQAPI DWORD WINAPI VqGetDiskFreeSpace(const wchar_t* path, DWORD unit);
VQAPI DWORD WINAPI VqGetDiskTotalSpace(const wchar_t* path, DWORD unit);

// "1,234.5 Megabytes", into a buffer of at least 64 characters; returns the length.
VQAPI int WINAPI VqFormatDiskFreeSpace(const wchar_t* path, wchar_t* buffer);
