// Skins: a program's built-in bitmaps, or those that a skins.ini beside it names in their place.
#pragma once

#include "imaging/dib/dib.h"
#include "support/language/language.h"

// How the caller is to use a skin bitmap.
constexpr DWORD VQSKINBMP_TILE = 0x01;
constexpr DWORD VQSKINBMP_COLORIZE = 0x04;
constexpr DWORD VQSKINBMP_MASK = 0x08;
constexpr DWORD VQSKINBMP_NO_IMAGE_LISTS = 0x20;

// Where its DIB came from. With none of these it lies in a copy-on-write view of a BMP file.
constexpr DWORD VQSKINBMP_RESOURCE = 0x02;
constexpr DWORD VQSKINBMP_COPY = 0x10;
constexpr DWORD VQSKINBMP_DECODED = 0x40;

// Starts out all zero, and owns what it points to until VqSkin_Bmp_Free.
struct tVQSKINBMP
{
    BITMAPINFOHEADER* dib;
    VQRGBA* savedPalette;  // From malloc: the colour table as it was before the caller changed it.
    DWORD flags;
    HGDIOBJ object;  // What the caller made from the DIB.
};
static_assert(sizeof(tVQSKINBMP) == 16);

constexpr DWORD VQSKINID_TILE = 0x1;
constexpr DWORD VQSKINID_COLORIZE = 0x2;
constexpr DWORD VQSKINID_MASK = 0x4;

struct CSkinID
{
    DWORD defaultFlags;
    const wchar_t* key;  // In the ini file; empty for an image that cannot be replaced.
    WORD resourceId;
};
static_assert(sizeof(CSkinID) == 12);

class VQEXPORT CVqSkinContext
{
public:
    // Without a module there is no ini file, unless the caller then fills in strings of its own.
    CVqSkinContext(HVQLANG language, HINSTANCE module, DWORD value);
    CVqSkinContext(const CVqSkinContext&) = delete;
    CVqSkinContext& operator=(const CVqSkinContext&) = delete;
    ~CVqSkinContext();

    wchar_t* section = nullptr;
    wchar_t* iniPath = nullptr;
    HVQLANG lang;
    DWORD callerValue;
    BOOL ownsStrings;
};
static_assert(sizeof(CVqSkinContext) == 20);

// These first free what the record holds, and return S_OK or E_FAIL.

// The image that the ini file names, by a resource id of three digits or by a path; else the built-in one.
VQAPI HRESULT WINAPI VqSkin_Bmp_Load(tVQSKINBMP* bitmap, const CSkinID* id, const CVqSkinContext* context);

// A resource of type 32, RT_BITMAP or "BINARY", in that order.
VQAPI HRESULT WINAPI VqSkin_Bmp_GetFromResource(tVQSKINBMP* bitmap, const wchar_t* name, HVQLANG lang);

// A BMP or PNG file.
VQAPI HRESULT WINAPI VqSkin_Bmp_GetFromFile(tVQSKINBMP* bitmap, const wchar_t* path);

// The two can be freed in any order: they share at most a resource, and the copy has no GDI object yet.
VQAPI HRESULT WINAPI VqSkin_Bmp_Copy(tVQSKINBMP* target, const tVQSKINBMP* source);

// Gives a resource its saved palette back. Keeps the flags that say how the bitmap is used.
VQAPI void WINAPI VqSkin_Bmp_Free(tVQSKINBMP* bitmap);
