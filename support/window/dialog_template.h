// Dialog templates built from plain records, and taken apart into them.
#pragma once

#include "support/language/language.h"

#include <cstddef>

// A title or a face is a text, a string id in MAKEINTRESOURCEW form, or null for none. A class or a menu is a text
// or a number in that form. A null face means 8-point "MS Sans Serif", whatever the other font fields hold.

struct tVQDLGTEMPLATE
{
    DWORD style;
    DWORD exStyle;
    WORD itemCount;  // At most 256 are used.
    short x, y, cx, cy;
    WORD menuId;
    WORD classAtom;
    const wchar_t* title;
    int pointSize;
    const wchar_t* face;
};
static_assert(sizeof(tVQDLGTEMPLATE) == 36 && offsetof(tVQDLGTEMPLATE, title) == 24);

struct tVQDLGITEM
{
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    WORD id;
    const wchar_t* windowClass;
    const wchar_t* title;
};
static_assert(sizeof(tVQDLGITEM) == 28 && offsetof(tVQDLGITEM, windowClass) == 20);

struct tVQDLGTEMPLATEEX
{
    DWORD helpId;
    DWORD exStyle;
    DWORD style;
    WORD itemCount;
    short x, y, cx, cy;
    const wchar_t* menu;
    const wchar_t* windowClass;
    const wchar_t* title;
    WORD pointSize;
    WORD weight;
    BYTE italic;
    BYTE charset;
    const wchar_t* face;
};
static_assert(sizeof(tVQDLGTEMPLATEEX) == 48 && offsetof(tVQDLGTEMPLATEEX, menu) == 24);

struct tVQDLGITEMEX
{
    DWORD helpId;
    DWORD exStyle;
    DWORD style;
    short x, y, cx, cy;
    DWORD id;
    const wchar_t* windowClass;
    const wchar_t* title;
    WORD dataSize;
    const void* data;
};
static_assert(sizeof(tVQDLGITEMEX) == 40 && offsetof(tVQDLGITEMEX, dataSize) == 32);

// The numbers by which a template names the system's control classes.
constexpr WORD DLGCLASS_BUTTON = 0x80;
constexpr WORD DLGCLASS_EDIT = 0x81;
constexpr WORD DLGCLASS_STATIC = 0x82;

// Finds a template among the resources and returns its size; 0 and null when there is none.
VQAPI DWORD WINAPI VqDialogTemplateFromRCID(HVQLANG lang, const wchar_t* name, const DLGTEMPLATE** found);

// The caller frees the template with VqMemFree. `size` may be null.
VQAPI DLGTEMPLATE* WINAPI VqCreateDialogTemplate(HVQLANG lang, const tVQDLGTEMPLATE* dialog, const tVQDLGITEM* items);
VQAPI DLGTEMPLATE* WINAPI VqCreateDialogTemplateEx(HVQLANG lang, const tVQDLGTEMPLATEEX* dialog,
                                                   const tVQDLGITEMEX* items, DWORD* size);

// Unpacks a template of either form into one block, freed with VqMemFree: the dialog's record, those of its items,
// then what they point to. Returns the size of the records; 0 for a damaged template.
VQAPI DWORD WINAPI VqMapDialogTemplate(const DLGTEMPLATE* source, DWORD size, tVQDLGTEMPLATEEX** mapped);
