// The name of each compression, and a header's type and size described for the user.
#include "imaging/dib/format_text.h"

#include "imaging/dib/pixel_type.h"
#include "support/kit/text.h"
#include "support/locale/format.h"
#include "support/locale/quantity_text.h"

namespace
{

// Writes short descriptions of a compression code or a header into the caller's buffer, and
// reports success even when there is nothing to write.
constexpr int kAttribsTextSize = 30;

const wchar_t* CompressionName(DWORD compression)
{
    switch (compression)
    {
    case BI_RGB: return L"RGB";
    case BI_BITFIELDS: return L"RGB (bitfields)";
    case VQ_BI_DEEP: return L"RGBA";
    case VQ_BI_GRAY: return L"Grayscale";
    // Null makes VqVideo_GetFormatText fall back on the code's four characters.
    default: return nullptr;
    }
}

}  // namespace

HRESULT WINAPI VqVideo_GetFormatText(DWORD compression, wchar_t* buffer, int size)
{
    wchar_t characters[sizeof compression + 1];
    VqFourCCToString(compression, characters);
    const wchar_t* name = CompressionName(compression);
    CopyText(TextSpan(buffer, size), name ? name : characters);
    return S_OK;
}

HRESULT WINAPI VqVideo_GetAttribsText(const BITMAPINFOHEADER* header, wchar_t* buffer, int /*ignored*/)
{
    // The longest text is 11 + 1 + 11 + 1 + 5 characters and a terminator, 30 in all. The caller's
    // size is not read, so the buffer must hold that many whatever was passed.
    if (header && buffer)
        FormatText(TextSpan(buffer, kAttribsTextSize), L"%dx%dx%d", header->biWidth, header->biHeight,
                   header->biBitCount);
    return S_OK;
}

HRESULT WINAPI VqVideo_GetAttribsTextEx(const BITMAPINFOHEADER* header, int, wchar_t* buffer, int, int)
{
    return VqVideo_GetAttribsText(header, buffer, 0);
}
