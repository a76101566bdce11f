// Choosing a DIB for a PNG's colour type and depth, decoding its rows, and loading from memory, files and resources.
#include "imaging/dib/dib_view.h"
#include "imaging/png/codec.h"
#include "imaging/png/png_dib.h"
#include "resources/image_types.h"
#include "support/kit/codes.h"
#include "support/kit/result.h"
#include "support/language/resources.h"

using namespace imaging;

namespace
{

using Bytes = std::span<const BYTE>;

// Both loaders compare these eight bytes themselves, so Decode expects a source that already
// stands just behind them.
constexpr std::array<BYTE, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr double kScreenGamma = 2.2;

// The DIB that a file asks for.
struct Description
{
    VQPIXELTYPE type;
    png_uint_32 width;
    png_uint_32 height;
    int depth;   // Of a sample in the file.
    int passes;  // Over the rows.
    int paletteCount;
    std::array<VQRGBA, kMaxPaletteEntries> palette;
};

// Transparency is looked at first, so a palette image with a tRNS chunk becomes RGBA32 and its
// indices are expanded to colours. The remaining cases can take the image to be opaque.
VQPIXELTYPE ChoosePixelType(int colorType, int depth, bool hasTransparency)
{
    if (hasTransparency || colorType & PNG_COLOR_MASK_ALPHA)
        return depth == 16 ? VQPIXEL_RGBA64 : VQPIXEL_RGBA32;
    // Opaque 16-bit RGB also goes into four channels; RequestPixelType then has libpng fill in the
    // alpha.
    if (colorType == PNG_COLOR_TYPE_RGB)
        return depth == 16 ? VQPIXEL_RGBA64 : VQPIXEL_RGB24;
    // A 1-bit index is stored as a whole byte, and a 2-bit one as four bits, which Decode arranges
    // after reading.
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        return depth == 2 || depth == 4 ? VQPIXEL_PALETTE4 : VQPIXEL_PALETTE8;
    switch (depth)
    {
    case 1: return VQPIXEL_GRAY1;
    case 2: return VQPIXEL_GRAY2;
    case 4: return VQPIXEL_GRAY4;
    case 8: return VQPIXEL_GRAY8;
    default: return VQPIXEL_GRAY16;
    }
}

// libpng turns a transparent colour into alpha before it applies the gamma.
void RequestPixelType(png_structp png, png_infop info, VQPIXELTYPE type)
{
    // Without a gAMA chunk the call returns 0, and the samples keep their values.
    if (double gamma = 0; png_get_gAMA(png, info, &gamma))
        png_set_gamma(png, kScreenGamma, gamma);
    if (type == VQPIXEL_RGBA32 || type == VQPIXEL_RGBA64)
    {
        // The expansion turns palette and grey samples into full ones and a tRNS colour into
        // alpha. The filler at the end is used only where no alpha exists by then, as in a 16-bit
        // RGB file without tRNS.
        png_set_expand(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, kFullScale<WORD>, PNG_FILLER_AFTER);
    }
    // Puts each index in a byte of its own; indices of 8 bits are unaffected.
    if (type == VQPIXEL_PALETTE8)
        png_set_packing(png);
    // PNG stores 16-bit samples with the high byte first and colours as red, green, blue, while
    // the DIB wants the reverse of both. Neither call changes 8-bit grey or palette rows.
    png_set_swap(png);
    png_set_bgr(png);
}

// Must run after png_read_update_info, or the colours would lack the gamma. Every entry is opaque,
// because a palette with transparency never gets here.
void ReadPalette(png_structp png, png_infop info, Description& image)
{
    png_colorp colors = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colors, &count);
    // Indices of the file's depth cannot reach further: at 2 bits, a chunk of 16 colours yields 4
    // entries.
    image.paletteCount = std::min(count, 1 << image.depth);
    for (int i = 0; i < image.paletteCount; ++i)
        image.palette[i] = {colors[i].blue, colors[i].green, colors[i].red, kFullScale<BYTE>};
}

// Reads the chunks before the pixels, and sets libpng up for the rows.
void ReadDescription(png_structp png, png_infop info, Description& image)
{
    // The signature has been consumed by now; without this call libpng would look for it in the
    // bytes that follow.
    png_set_sig_bytes(png, kSignature.size());
    png_read_info(png, info);
    int colorType = 0;
    png_get_IHDR(png, info, &image.width, &image.height, &image.depth, &colorType, nullptr, nullptr, nullptr);
    image.type = ChoosePixelType(colorType, image.depth, png_get_valid(png, info, PNG_INFO_tRNS));

    RequestPixelType(png, info, image.type);
    // Has to come before png_read_update_info. It gives 7 passes for an interlaced file and 1 for
    // any other.
    image.passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);  // Applies the gamma to the palette.
    if (UsesPalette(image.type))
        ReadPalette(png, info, image);
}

// Each pass visits all the rows again, and libpng merges its new pixels into what the earlier
// passes left there, so the rows must not be touched in between.
void ReadRows(png_structp png, png_infop info, int passes, const DibView& dib)
{
    // The row size is the one after all the transformations. png_error does not return: it ends in
    // Fail, which jumps back into Run.
    if (png_get_rowbytes(png, info) > static_cast<size_t>(dib.Stride()))
        png_error(png, "The rows do not fit the DIB");
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < dib.Height(); ++y)
            png_read_row(png, dib.Row(y), nullptr);
    // Reads on to the end chunk, so data that breaks off after the last row is still an error.
    png_read_end(png, nullptr);
}

// From 2 bits a pixel to 4. Going from right to left, it overwrites only bytes that it has read.
void WidenIndices(const DibView& dib)
{
    for (int y = 0; y < dib.Height(); ++y)
    {
        BYTE* row = dib.Row(y);
        // Byte i of the result holds pixels 2i and 2i + 1. A width of 5 takes i from 2 down to 0.
        for (int i = (dib.Width() - 1) / 2; i >= 0; --i)
        {
            // An even i finds its two pixels in the upper half of the source byte, an odd one in
            // the lower half. The pair 1101, indices 3 and 1, becomes 0x30 | 0x01 = 0x31.
            const int pair = i % 2 ? row[i / 2] : row[i / 2] >> 4;
            row[i] = static_cast<BYTE>((pair & 0xC) << 2 | (pair & 0x3));
        }
    }
}

// Reads what follows the signature. Without a function, the source is a FILE.
HRESULT Decode(void* source, png_rw_ptr read, BITMAPINFOHEADER** result)
{
    // One codec serves both runs below, since the second continues where the first stopped
    // reading.
    PngCodec codec(PngCodec::kRead);
    Description image{};
    RETURN_IF_FAILED(codec.Run([&](png_structp png, png_infop info) {
        png_set_read_fn(png, source, read);
        ReadDescription(png, info, image);
    }));

    // Allocated between the runs and not inside one, because a jump out of a step would skip
    // destructors. If the second run fails, the DIB is freed here and the caller's pointer stays
    // null.
    UniqueDib dib;
    RETURN_IF_FAILED(VqDibAlloc(dib.Put(), image.type, image.width, image.height,
                                UsesPalette(image.type) ? image.palette.data() : nullptr, image.paletteCount, 0));
    const DibView view(dib.Get());
    RETURN_IF_FAILED(codec.Run([&](png_structp png, png_infop info) { ReadRows(png, info, image.passes, view); }));

    // Rows of 4-bit indices already have the DIB's layout.
    if (image.type == VQPIXEL_PALETTE4 && image.depth == 2)
        WidenIndices(view);
    *result = dib.Release();
    return S_OK;
}

// The span behind the io pointer is the read position: each call takes bytes off its front. It
// belongs to VqDibFromPng, which outlives the decoding.
void ReadFromMemory(png_structp png, png_bytep buffer, size_t size)
{
    Bytes& rest = *static_cast<Bytes*>(png_get_io_ptr(png));
    if (size > rest.size())
        png_error(png, "The data ends early");
    std::ranges::copy(rest.first(size), buffer);
    rest = rest.subspan(size);
}

HRESULT LoadFromFile(const wchar_t* path, BITMAPINFOHEADER** dib)
{
    if (!path)
        return E_INVALIDARG;
    const UniqueStream file(_wfopen(path, L"rb"));
    if (!file)
        return VQ_E_CANNOT_OPEN;
    std::array<BYTE, kSignature.size()> start;
    // Asks for one item of eight bytes, so a shorter file counts as a bad format too.
    if (fread(start.data(), start.size(), 1, file.Get()) != 1 || start != kSignature)
        return VQ_E_BAD_FORMAT;
    return Decode(file.Get(), nullptr, dib);
}

HRESULT LoadFromResource(HVQLANG lang, const wchar_t* name, BITMAPINFOHEADER** dib)
{
    DWORD size = 0;
    // The numbered type is tried first, and the named one only when that finds nothing.
    HGLOBAL resource = VqLoadResourceCustom(lang, name, MAKEINTRESOURCEW(RT_PNG_NUMBER), &size);
    if (!resource)
        resource = VqLoadResourceCustom(lang, name, RT_PNG_NAME, &size);
    // An empty resource is reported as missing.
    return resource && size ? VqDibFromPng(dib, LockResource(resource), size) : VQ_E_RESOURCE_MISSING;
}

}  // namespace

HRESULT WINAPI VqDibFromPng(BITMAPINFOHEADER** dib, const void* data, DWORD size)
{
    if (!dib)
        return E_POINTER;
    *dib = nullptr;
    if (!data && size)
        return E_POINTER;

    const Bytes bytes(static_cast<const BYTE*>(data), size);
    // Data shorter than the signature is compared as far as it goes. Three matching bytes pass,
    // and Decode then fails with E_FAIL when libpng asks for more.
    const Bytes start = bytes.first(std::min(bytes.size(), kSignature.size()));
    if (!std::equal(start.begin(), start.end(), kSignature.begin()))
        return VQ_E_BAD_FORMAT;
    Bytes rest = bytes.subspan(start.size());
    return Decode(&rest, ReadFromMemory, dib);
}

HRESULT WINAPI VqLoadPngDib(HVQLANG lang, const wchar_t* name, DWORD flags, BITMAPINFOHEADER** dib)
{
    if (!dib)
        return E_POINTER;
    *dib = nullptr;
    // Only this one bit is tested, and a path makes no use of the language.
    return flags & VQPNG_FROM_FILE ? LoadFromFile(name, dib) : LoadFromResource(lang, name, dib);
}

HRESULT WINAPI VqLoadResourcePngDibEx(HVQLANG lang, const wchar_t* name, BITMAPINFOHEADER** dib)
{
    return VqLoadPngDib(lang, name, 0, dib);
}

HRESULT WINAPI VqLoadDiskPngDibEx(const wchar_t* path, BITMAPINFOHEADER** dib)
{
    return VqLoadPngDib(nullptr, path, VQPNG_FROM_FILE, dib);
}

BITMAPINFOHEADER* WINAPI VqLoadResourcePngDib(HVQLANG lang, const wchar_t* name)
{
    BITMAPINFOHEADER* dib = nullptr;
    // The result code is dropped; a null pointer is all that tells of a failure.
    VqLoadResourcePngDibEx(lang, name, &dib);
    return dib;
}

BITMAPINFOHEADER* WINAPI VqLoadDiskPngDib(const wchar_t* path)
{
    BITMAPINFOHEADER* dib = nullptr;
    VqLoadDiskPngDibEx(path, &dib);
    return dib;
}
