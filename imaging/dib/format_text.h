// Texts that describe a bitmap to the user. All three return S_OK, and write nothing to a null buffer.
#pragma once

#include "support/kit/api.h"

#include <windows.h>

// The name of a compression code, or its four characters.
VQAPI HRESULT WINAPI VqVideo_GetFormatText(DWORD compression, wchar_t* buffer, int size);

// "WIDTHxHEIGHTxBITS", which takes up to 30 characters with its terminator.
VQAPI HRESULT WINAPI VqVideo_GetAttribsText(const BITMAPINFOHEADER* header, wchar_t* buffer, int ignored);
VQAPI HRESULT WINAPI VqVideo_GetAttribsTextEx(const BITMAPINFOHEADER* header, int ignored1, wchar_t* buffer,
                                              int ignored2, int ignored3);
