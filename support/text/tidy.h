// Tidying typed texts: characters replaced, white space trimmed, and names made ready for use and for menus.
#pragma once

#include "support/kit/api.h"

// Both work in place and return the text's length.
VQAPI int WINAPI VqStringReplaceChars(wchar_t* text, wchar_t find, wchar_t replacement);
VQAPI int WINAPI VqStripWhiteSpace(wchar_t* text);

// Copies `source` without white space at either end. Returns the buffer, or null when no name is left.
VQAPI wchar_t* WINAPI VqPrepareName(const wchar_t* source, wchar_t* buffer, int size);

// Copies `source`, which may be the buffer itself, with every "&" doubled so that a menu shows it. Returns the length.
VQAPI int WINAPI VqFixNameForMenu(wchar_t* buffer, const wchar_t* source, int size);
