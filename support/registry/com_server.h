// Registering in-process COM servers, and GUIDs as text.
#pragma once

#include "support/kit/api.h"

// S_OK when the file's version resource says "OLESelfRegister", E_NOTIMPL when it does not, E_FAIL without one.
VQAPI HRESULT WINAPI VqSelfRegister_IsSupported(const wchar_t* path);

// Loads such a file and returns the result of its DllRegisterServer or DllUnregisterServer.
VQAPI HRESULT WINAPI VqSelfRegister_Register(const wchar_t* path, BOOL unregister);

// Enters the module as the server of the class or, without `add`, removes the class.
VQAPI HRESULT WINAPI VqRegisterServer(HMODULE module, REFCLSID classId, const wchar_t* description, BOOL add);

// The form is 989ef27a-4796-4fb9-85cb-a151d89a2bd8, without braces. A text that is refused leaves the GUID alone.
VQAPI HRESULT WINAPI VqGuidFromString(const wchar_t* text, GUID* guid);
VQAPI HRESULT WINAPI VqGuidToString(REFGUID guid, wchar_t* buffer, int size);
