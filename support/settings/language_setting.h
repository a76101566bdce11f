// The language that was chosen for an application, in the machine's registry.
#pragma once

#include "support/kit/api.h"

// The language chosen for an application on this machine. `version` holds major and minor in its two top bytes.
VQAPI BOOL WINAPI VqLang_LoadUserLCIDMetric(const wchar_t* application, DWORD version, LANGID* language);
VQAPI BOOL WINAPI VqLang_SaveUserLCIDMetric(const wchar_t* application, DWORD version, LANGID language);
