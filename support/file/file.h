// Single files: existence, size, time, and new files with numbered names.
#pragma once

#include "support/kit/api.h"

struct VQDATETIME
{
    WORD year;
    BYTE day;
    BYTE month;
    BYTE hundredths;
    BYTE second;
    BYTE minute;
    BYTE hour;
};
static_assert(sizeof(VQDATETIME) == 8);

// TRUE also for a file that another program has locked; FALSE for a folder.
VQAPI BOOL WINAPI VqDoesFileExist(const wchar_t* path);

VQAPI HRESULT WINAPI VqGetFileSizeByName(const wchar_t* path, ULONGLONG* size);

// When the file was last written: the DOS time in the high word, the DOS date in the low one; 0 on failure.
VQAPI DWORD WINAPI VqDosGetDateTime(const wchar_t* path);
VQAPI DWORD WINAPI VqDosGetDateTimeUTC(const wchar_t* path);

// The local time; returns its hundredths.
VQAPI int WINAPI VqGetDateTime(VQDATETIME* now);

// Creates the first of folder + prefix + number + suffix, counting from 1, that does not exist. The folder brings
// its own "\"; any of the texts may be null. On failure the buffer is empty.
VQAPI HRESULT WINAPI VqCreateTempFileAndNameEx(const wchar_t* folder, const wchar_t* prefix, const wchar_t* suffix,
                                               const wchar_t* numberFormat, wchar_t* buffer, int size);
VQAPI HRESULT WINAPI VqCreateTempFileAndName(const wchar_t* folder, const wchar_t* suffix, wchar_t* buffer, int size);
