// Writing a DIB to a PNG file as 32-bit pixels, with or without interlacing.
#include "imaging/copy/copy.h"
#include "imaging/dib/dib_view.h"
#include "imaging/png/codec.h"
#include "imaging/png/png_dib.h"
#include "support/kit/codes.h"
#include "support/kit/result.h"

#include <zlib.h>

using namespace imaging;

namespace
{

// Touches no file, so a size that libpng refuses is found before one is created.
void Describe(png_structp png, png_infop info, const DibView& dib, bool interlace)
{
    // Leaves libpng to choose among these three filters for each row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_PAETH);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_set_IHDR(png, info, dib.Width(), dib.Height(), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
}

void Write(png_structp png, png_infop info, const DibView& dib, FILE* file)
{
    // The stream is attached only in this second run, as it does not exist during the first.
    png_init_io(png, file);
    png_write_info(png, info);
    // The DIB's rows are blue first and the file's red first; libpng swaps them on the way out.
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    // With interlacing, all rows are offered in each of the 7 passes, and libpng picks the pixels
    // that belong to the pass.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < dib.Height(); ++y)
            png_write_row(png, dib.Row(y));
    png_write_end(png, nullptr);
}

}  // namespace

HRESULT WINAPI VqSaveDiskPngDib(const wchar_t* path, const BITMAPINFOHEADER* header, const void* bits,
                                const VQPNGFILEOPTIONS* options)
{
    // The type decides how the copy below is made; the file is RGBA with 8 bits a channel either
    // way.
    if (!path || !header || !options || !IsBgra32(options->pixelType))
        return E_INVALIDARG;

    UniqueDib copy;
    // The caller's pixels are converted into a DIB of our own, so Write has one layout to deal
    // with whatever the type of the input.
    RETURN_IF_FAILED(VqDibAlloc(copy.Put(), options->pixelType, header->biWidth, header->biHeight, nullptr, 0, 0));
    RETURN_IF_FAILED(VqDibCopy(copy.Get(), nullptr, nullptr, 0, header, bits, nullptr, 0, VQXCHG_MODE_GOOD));
    const DibView dib(copy.Get());

    PngCodec codec(PngCodec::kWrite);
    RETURN_IF_FAILED(codec.Run([&](png_structp png, png_infop info) { Describe(png, info, dib, options->interlace); }));

    UniqueStream file(_wfopen(path, L"wb+"));
    if (!file)
        return VQ_E_CANNOT_CREATE;
    // When this fails, the stream is closed on return, and what was written so far stays on the
    // disk.
    RETURN_IF_FAILED(codec.Run([&](png_structp png, png_infop info) { Write(png, info, dib, file.Get()); }));
    // The last bytes reach the disk only now.
    return fflush(file.Get()) == 0 && fclose(file.Release()) == 0 ? S_OK : E_FAIL;
}
