// Decoding a 1920 x 1080 RGBA file, against libpng with nothing around it.
#include "bench/bench.h"
#include "bench/picture.h"
#include "imaging/png/png_dib.h"

#include <cmath>
#include <cstring>
#include <png.h>
#include <vector>

namespace
{

// Builds one PNG in memory, then times VqDibFromPng on it against a bare libpng read loop. Both
// sides decode the same bytes, and the seed is fixed, so the pixels are the same in every run.
constexpr png_uint_32 kWidth = bench::kFullFrame.cx;
constexpr png_uint_32 kHeight = bench::kFullFrame.cy;
constexpr size_t kStride = kWidth * sizeof(VQRGBA);

// Gradients with a little grain, which compress about as a photograph does.
std::vector<BYTE> MakeFile()
{
    std::mt19937 random(1);
    std::vector<BYTE> pixels(kStride * kHeight);
    // Byte 3 of row 8 gets 0 + 8 * 3 / 8 = 3 plus a grain of 0 to 3. Sums above 255 wrap in the
    // cast.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<BYTE>(i % kStride / 32 + i / kStride * (i % 4) / 8 + random() % 4);

    png_image image{.version = PNG_IMAGE_VERSION, .width = kWidth, .height = kHeight, .format = PNG_FORMAT_RGBA};
    // An upper bound for the buffer. The write replaces size with the bytes used, and the resize
    // below cuts off the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<BYTE> file(size);
    png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr);
    file.resize(size);
    return file;
}

void ReadBare(const BYTE* file, BYTE* pixels)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The reader's state is the address of the parameter itself, so each read moves file forward.
    // It is valid only until this function returns.
    png_set_read_fn(png, &file, [](png_structp reader, png_bytep buffer, size_t size) {
        const BYTE*& next = *static_cast<const BYTE**>(png_get_io_ptr(reader));
        std::memcpy(buffer, next, size);
        next += size;
    });
    png_read_info(png, info);
    for (size_t y = 0; y < kHeight; ++y)
        png_read_row(png, pixels + y * kStride, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
}

const bench::Group g_png("png", [] {
    const std::vector<BYTE> file = MakeFile();
    std::vector<BYTE> pixels(kStride * kHeight);
    bool decoded = true;
    const auto decode = [&] {
        // A new dib each round, so what the decoder allocates counts in its time, while ReadBare
        // refills one buffer.
        imaging::UniqueDib dib;
        decoded &= VqDibFromPng(dib.Put(), file.data(), file.size()) == S_OK;
    };
    const double ratio = bench::Ratio(
        decode, [&] { ReadBare(file.data(), pixels.data()); }, 15);
    bench::Report("png-decode", decoded ? ratio : INFINITY, 1.2);
});

}  // namespace
