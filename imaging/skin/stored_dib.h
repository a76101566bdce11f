// Packed DIBs that lie in resources and files, where nothing vouches for their headers or their alignment.
#pragma once

#include "imaging/dib/dib.h"
#include "support/language/language.h"

#include <span>

namespace imaging
{

BITMAPINFOHEADER ReadDibHeader(const void* dib);

// Null for a header that makes no sense, or without memory.
UniqueDib DuplicateDib(const void* dib);

// The packed DIB right behind the file header of a BMP file, or null when the file does not hold all that it claims.
// Where the file leaves a gap before the rows, they are moved up.
BITMAPINFOHEADER* DibInBitmapFile(std::span<BYTE> file);

struct ImageResource
{
    BITMAPINFOHEADER* dib = nullptr;  // Null when the resource is missing or damaged.
    UniqueDib decoded;                // Owns `dib`, unless that is the resource itself.
};

// Takes the resource from the first of the types that has it: an RT_BITMAP in place, any other as a PNG file.
ImageResource LoadImageResource(HVQLANG lang, const wchar_t* name, std::span<const wchar_t* const> types);

}  // namespace imaging
