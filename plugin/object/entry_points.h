// Two of the module's three entry points. The third creates the page, and is the editor's.
#pragma once

#include "plugin/wire/plugin.h"
#include "support/kit/api.h"

// The name is cut to fit, and terminated. Any output may be null.
VQAPI HRESULT WINAPI VqRZLPlug_GetRZLObjectInfo(CLSID* classId, wchar_t* name, int nameSize, DWORD* flags);

// A new, detached plug-in object with one reference, which belongs to the calling thread.
VQAPI HRESULT WINAPI VqRZLPlug_CreateRZLObject(IUnknown** object);
