// Named texts that formats refer to as $(Name). Names match in any case. Usable from any thread.
#pragma once

#include "support/kit/api.h"
#include "support/kit/text.h"

// Replaces a token of the same name.
VQAPI BOOL WINAPI VqPrintF_AddToken(const wchar_t* name, const wchar_t* text);

// False when there was no such token.
VQAPI BOOL WINAPI VqPrintF_DeleteToken(const wchar_t* name);

// For the library's start-up and shutdown.
VQAPI HRESULT WINAPI VqPrintF_CreateTokenTable();
VQAPI HRESULT WINAPI VqPrintF_DestroyTokenTable();

// Writes the token's text; false when the name is unknown.
bool WriteToken(TextWriter& out, const wchar_t* name);
