// Loading a 16-colour bitmap with its colours replaced, painting over the corner's colour, masks, and saving resources.
#include "support/drawing/bitmaps.h"

#include "support/kit/codes.h"
#include "support/kit/gdi.h"
#include "support/language/resources.h"

#include <cstring>
#include <utility>

namespace
{

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The raster operation DSPDxax: the brush where the source is white, else what was there.
constexpr DWORD kBrushWhereSourceIsSet = 0x00E20746;

constexpr DWORD kPaletteSize = 16;

struct SixteenColorInfo
{
    BITMAPINFOHEADER header;
    RGBQUAD palette[kPaletteSize];
};

// Copies header and palette, and returns the rows; null unless the resource holds a whole 16-colour bitmap.
const BYTE* ReadSixteenColorDib(const BYTE* data, DWORD size, SixteenColorInfo& info)
{
    BITMAPINFOHEADER& header = info.header;
    if (!data || size < sizeof header)
        return nullptr;
    std::memcpy(&header, data, sizeof header);
    if (header.biSize != sizeof header || header.biBitCount != 4 || header.biClrUsed > kPaletteSize)
        return nullptr;

    const DWORD paletteBytes = (header.biClrUsed ? header.biClrUsed : kPaletteSize) * sizeof(RGBQUAD);
    const LONGLONG rowBytes = (LONGLONG{header.biWidth} + 7) / 8 * 4;
    const LONGLONG pixelBytes =
        header.biCompression == BI_RGB ? rowBytes * std::abs(LONGLONG{header.biHeight}) : header.biSizeImage;
    if (size < sizeof header + paletteBytes + pixelBytes)
        return nullptr;
    std::memcpy(info.palette, data + sizeof header, paletteBytes);
    header.biClrUsed = kPaletteSize;
    return data + sizeof header + paletteBytes;
}

// Paints the pixels of `color` in the DC's bitmap with the brush, and returns the mask that is set at them.
UniqueBitmap ReplaceColor(HDC dc, const BITMAP& bitmap, COLORREF color, HGDIOBJ brush)
{
    UniqueBitmap mask(CreateBitmap(bitmap.bmWidth, bitmap.bmHeight, 1, 1, nullptr));
    const MemoryDc maskDc(dc, mask.Get());
    if (!mask || !maskDc)
        return {};
    const SavedDc saved(dc);

    // Between colour and monochrome, the background colour stands for 1 and the text colour for 0.
    SetBkColor(dc, color);
    BitBlt(maskDc, 0, 0, bitmap.bmWidth, bitmap.bmHeight, dc, 0, 0, SRCCOPY);
    SetBkColor(dc, kWhite);
    SetTextColor(dc, kBlack);
    SelectObject(dc, brush);
    BitBlt(dc, 0, 0, bitmap.bmWidth, bitmap.bmHeight, maskDc, 0, 0, kBrushWhereSourceIsSet);
    return mask;
}

}  // namespace

HBITMAP WINAPI VqLoadUIBitmapEx(HVQLANG lang, const wchar_t* name, COLORREF forBlack, COLORREF forDarkGray,
                                COLORREF forLightGray, COLORREF forWhite, COLORREF forYellow, COLORREF forGreen)
{
    DWORD size = 0;
    const void* data = LockResource(VqLoadResourceCustom(lang, name, RT_BITMAP, &size));
    SixteenColorInfo info{};
    const BYTE* rows = ReadSixteenColorDib(static_cast<const BYTE*>(data), size, info);
    if (!rows)
        return nullptr;

    const std::pair<int, COLORREF> replacements[] = {{0, forBlack},  {7, forDarkGray}, {8, forLightGray},
                                                     {15, forWhite}, {11, forYellow},  {10, forGreen}};
    for (const auto& [entry, color] : replacements)
        info.palette[entry] = {GetBValue(color), GetGValue(color), GetRValue(color), 0};
    return CreateDIBitmap(ClientDc(nullptr), &info.header, CBM_INIT, rows, reinterpret_cast<BITMAPINFO*>(&info),
                          DIB_RGB_COLORS);
}

BOOL WINAPI VqBitmapColorTranslate(HDC dc, const BITMAP* bitmap, COLORREF color)
{
    const COLORREF corner = GetPixel(dc, 0, 0);
    if (bitmap->bmPlanes * bitmap->bmBitsPixel == 1 || corner == color)
        return TRUE;
    const UniqueBrush brush(CreateSolidBrush(color));
    return brush && ReplaceColor(dc, *bitmap, corner, brush.Get());
}

HBITMAP WINAPI VqCreateBitmapMask(HDC dc, HBITMAP bitmap, COLORREF transparent)
{
    BITMAP description{};
    const MemoryDc bitmapDc(dc, bitmap);
    if (!bitmapDc || !GetObjectW(bitmap, sizeof description, &description))
        return nullptr;
    return ReplaceColor(bitmapDc, description, transparent, GetStockObject(BLACK_BRUSH)).Release();
}

HRESULT WINAPI VqExtractResourceToFile(HVQLANG lang, const wchar_t* name, const wchar_t* type, const wchar_t* path)
{
    if (!VqFindResource(lang, name, type))
        return VQ_E_NOT_FOUND;
    DWORD size = 0;
    const void* data = LockResource(VqLoadResourceCustom(lang, name, type, &size));
    if (!data || size == 0)
        return E_UNEXPECTED;

    const UniqueHandle file(
        NullIfInvalid(CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!file)
        return VQ_E_CANNOT_OPEN;
    DWORD written = 0;
    WriteFile(file.Get(), data, size, &written, nullptr);
    return SetEndOfFile(file.Get()) && written == size ? S_OK : VQ_E_CANNOT_WRITE;
}
