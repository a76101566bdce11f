// The language handle, through which every text and resource is loaded in the user's language.
#pragma once

#include "support/instance/instance.h"

constexpr LCID LCID_ENGLISH = 1033;
constexpr LCID LCID_GERMAN = 1031;
constexpr LCID LCID_JAPANESE = 1041;

// Opens a handle that serves the module's default resources until its language is set. A ring size of 0 means 8,192
// characters. A resource module with the module's name and the extension LNG is loaded when there is one.
VQAPI HRESULT WINAPI VqLang_Open(HVQLANG* lang, HINSTANCE module, LCID lcid, DWORD ringSize);
VQAPI HRESULT WINAPI VqLang_Close(HVQLANG lang);

// The language instance while a language other than English is set, else the module.
VQAPI HINSTANCE WINAPI VqLang_InstFromLang(HVQLANG lang);

VQAPI LCID WINAPI VqLang_GetLCID(HVQLANG lang);

// Sets the language (0: English) of the handle, of the library's handle and of the calling thread. A change ends the
// life of the texts that VqGetString has handed out.
VQAPI BOOL WINAPI VqLang_UpdateKernelLCID(HVQLANG lang, LCID lcid, DWORD reserved);

// Makes `instance` the language instance of the handle and of the library's handle. The old one is not freed.
VQAPI BOOL WINAPI VqLang_ChangeLangInst(HVQLANG lang, HINSTANCE instance);

VQAPI BOOL WINAPI VqLang_IsLCIDEnglish(LCID lcid);

// Whether the handle's language is written from right to left.
VQAPI BOOL WINAPI VqLang_UseRTL(HVQLANG lang);

VQAPI BOOL WINAPI VqLang_EnableProcessMirroring();
VQAPI BOOL WINAPI VqLang_DisableProcessMirroring();
VQAPI BOOL WINAPI VqLang_UpdateThreadLocale(HVQLANG lang);

// The three-letter abbreviation of the handle's language, such as "DEU".
VQAPI BOOL WINAPI VqLang_GetLangAbbrev(HVQLANG lang, wchar_t* buffer, int size);

// Whether the family name comes first.
VQAPI BOOL WINAPI VqLang_IsNameOrderReversed(HVQLANG lang);

// Joins a person's names in the language's order, and returns the length.
VQAPI int WINAPI VqLang_LocalizeUserName(HVQLANG lang, const wchar_t* firstName, const wchar_t* lastName,
                                         wchar_t* buffer, int size);

VQAPI DWORD WINAPI VqLang_GetUserDefaultUILanguage();

// Lists the languages of a version resource of the language instance, as "DEU,ENU". Returns the list's full length.
VQAPI int WINAPI VqEnumResourceLanguages(HVQLANG lang, UINT id, wchar_t* buffer, int size);

// Loads a string without its leading "^*" marker, and returns the length stored.
VQAPI int WINAPI VqLoadString(HVQLANG lang, UINT id, wchar_t* buffer, int size);

// The cached string, never null. It lives until the handle's language changes or the handle is closed.
VQAPI const wchar_t* WINAPI VqGetString(HVQLANG lang, UINT id);

// As VqGetString, with the cached text's tabs turned into backspaces, which align a menu's shortcut to the right.
VQAPI const wchar_t* WINAPI VqGetMenuString(HVQLANG lang, UINT id);

// The next slot of the ring, good until the ring comes round again. Null for a length that no slot can hold.
VQAPI wchar_t* WINAPI VqGetTempStringBuffer(HVQLANG lang, int length);

// Print strings are wide, so these two return their argument.
VQAPI const wchar_t* WINAPI VqGetWideFromPrintString(HVQLANG lang, const wchar_t* text);
VQAPI const wchar_t* WINAPI VqGetPrintFromWideString(HVQLANG lang, const wchar_t* text);

// Converted copies in a ring slot; empty when the conversion fails or does not fit.
VQAPI const char* WINAPI VqGetMultiByteFromPrintString(HVQLANG lang, const wchar_t* text);
VQAPI const wchar_t* WINAPI VqGetPrintFromMultiByteString(HVQLANG lang, const char* text);

// VqGetString on the library's handle.
const wchar_t* LibraryString(UINT id);

// Reads a field that holds either the id of a library string or the address of a text. Null stays null.
const wchar_t* ResolveText(const wchar_t* idOrText);
