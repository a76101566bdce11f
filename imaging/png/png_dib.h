// PNG images to and from packed DIBs. A DIB that is handed out is freed with VqDibFree, and is null on failure.
#pragma once

#include "imaging/dib/dib.h"
#include "support/language/language.h"

constexpr DWORD VQPNG_FROM_FILE = 0x1;  // VqLoadPngDib: the name is a path, not a resource's.

struct VQPNGFILEOPTIONS
{
    VQPIXELTYPE pixelType;  // VQPIXEL_RGB32 or VQPIXEL_RGBA32.
    BOOL interlace;
};
static_assert(sizeof(VQPNGFILEOPTIONS) == 8);

// The pixel type follows the image: grey and palette images stay so unless they have transparency, and 16 bits stay
// 16 bits. A file's gamma is converted to the screen's, 2.2. VQ_E_BAD_FORMAT without the signature, E_FAIL for damage
// that could change the pixels.
VQAPI HRESULT WINAPI VqDibFromPng(BITMAPINFOHEADER** dib, const void* data, DWORD size);

// Reads a file, or a resource of type 32 or else "BINARY". Also fails with VQ_E_CANNOT_OPEN and VQ_E_RESOURCE_MISSING.
VQAPI HRESULT WINAPI VqLoadPngDib(HVQLANG lang, const wchar_t* name, DWORD flags, BITMAPINFOHEADER** dib);

VQAPI HRESULT WINAPI VqLoadResourcePngDibEx(HVQLANG lang, const wchar_t* name, BITMAPINFOHEADER** dib);
VQAPI HRESULT WINAPI VqLoadDiskPngDibEx(const wchar_t* path, BITMAPINFOHEADER** dib);
VQAPI BITMAPINFOHEADER* WINAPI VqLoadResourcePngDib(HVQLANG lang, const wchar_t* name);
VQAPI BITMAPINFOHEADER* WINAPI VqLoadDiskPngDib(const wchar_t* path);

// Writes a DIB of any type as 8-bit RGBA. Null bits are the DIB's own rows. The file is touched only once the image is
// known to be good: then VQ_E_CANNOT_CREATE, or E_FAIL when it cannot be written to its end.
VQAPI HRESULT WINAPI VqSaveDiskPngDib(const wchar_t* path, const BITMAPINFOHEADER* header, const void* bits,
                                      const VQPNGFILEOPTIONS* options);
