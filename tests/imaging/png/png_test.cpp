// PNG files: every kind decoded as the system's decoder does, gamma, palettes and damaged chunks.
#include "imaging/dib/dib.h"
#include "imaging/png/png_dib.h"
#include "support/kit/codes.h"
#include "support/kit/com.h"
#include "support/kit/scope.h"
#include "tests/imaging/png/png_file.h"

#include <cmath>
#include <wincodec.h>

using imaging::UniqueDib;

namespace
{

// The data ends at a guard page.
HRESULT Decode(const std::string& file, UniqueDib& dib)
{
    const GuardedBuffer<char> data(file.size());
    std::ranges::copy(file, data.begin());
    const HRESULT result = VqDibFromPng(dib.Put(), data.data(), data.size());
    // There is a DIB exactly when the result is S_OK. Since this holds for each file decoded here,
    // the damaged ones included, a failure can neither leave half a picture nor keep the previous
    // one.
    CHECK(static_cast<bool>(dib) == (result == S_OK));
    return result;
}

UniqueDib Decoded(const PngFile& file)
{
    UniqueDib dib;
    REQUIRE(Decode(file.Bytes(), dib) == S_OK);
    return dib;
}

const VQRGBA* PaletteOf(const UniqueDib& dib)
{
    // The palette follows directly after the header.
    return reinterpret_cast<const VQRGBA*>(dib.Get() + 1);
}

// Red, green, blue and alpha of each pixel from the top, in 16 bits; read without the library's help.
Levels PixelsOf(const UniqueDib& dib)
{
    const int bits = dib->biBitCount;
    // The pixels follow after as many palette entries as biClrUsed says.
    const auto* rows = reinterpret_cast<const BYTE*>(PaletteOf(dib) + dib->biClrUsed);
    Levels levels;
    // Rows are stored from the bottom up, so the last one is the top of the picture.
    for (int y = dib->biHeight - 1; y >= 0; --y)
    {
        for (int x = 0; x < dib->biWidth; ++x)
        {
            // The row length is taken from the image size, which includes any padding. For depths
            // below 8, this is the byte that the pixel lies in.
            const BYTE* p = rows + y * (dib->biSizeImage / dib->biHeight) + x * bits / 8;
            const auto word = [&](int i) { return p[2 * i] | p[2 * i + 1] << 8; };
            const int top = bits <= 16 ? (1 << bits) - 1 : 0;
            // Pixels fill a byte from the top: at 2 bits, pixel 5 starts at bit 10, which is byte
            // 1 shifted right by 8 - 2 - 2 = 4. Deeper pixels have no single value and get 0.
            const int value = bits == 16 ? word(0) : bits <= 8 ? *p >> (8 - bits - x * bits % 8) & top : 0;
            // From here on an indexed pixel is read like a 32-bit one, with its palette entry in
            // place of the pixel.
            if (bits <= 16 && dib->biCompression != VQ_BI_GRAY)
                p = &PaletteOf(dib)[value].blue;

            if (dib->biCompression == VQ_BI_GRAY)
                levels.insert(levels.end(), {65535 / top * value, 65535 / top * value, 65535 / top * value, 65535});
            else if (bits == 64)
                levels.insert(levels.end(), {word(2), word(1), word(0), word(3)});
            else
                levels.insert(levels.end(), {p[2] * 257, p[1] * 257, p[0] * 257, bits == 24 ? 65535 : p[3] * 257});
        }
    }
    // Widening is exact, as 1, 3, 15 and 255 all divide 65535. A byte times 257 repeats itself, so
    // 0xAB becomes 0xABAB.
    return levels;
}

// Brings 16-bit levels down to what the system's decoder gives. For a level widened from a byte
// this restores the byte exactly.
Levels HighBytes(Levels levels)
{
    for (int& level : levels)
        level >>= 8;
    return levels;
}

// What the system's own decoder makes of a file: bytes of red, green, blue and alpha.
Levels SystemPixels(std::string file)
{
    CoInitialize(nullptr);
    // Declared before the interfaces, so it runs after they have been released.
    const ScopeExit uninitialize(CoUninitialize);
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> bgra;
    REQUIRE(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC, IID_PPV_ARGS(factory.GetAddressOf())) ==
            S_OK);
    REQUIRE(factory->CreateStream(stream.GetAddressOf()) == S_OK);
    // The stream reads from the string's own memory, which therefore has to last until the
    // function returns; the parameter taken by value sees to that.
    REQUIRE(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(file.data()), file.size()) == S_OK);
    REQUIRE(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                             decoder.GetAddressOf()) == S_OK);
    REQUIRE(decoder->GetFrame(0, frame.GetAddressOf()) == S_OK);
    // Converting to one format spares a separate reading for each kind of file.
    REQUIRE(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), bgra.GetAddressOf()) == S_OK);

    UINT width = 0, height = 0;
    bgra->GetSize(&width, &height);
    std::vector<VQRGBA> pixels(width * height);
    // Rows are packed without gaps, so a row is width * 4 bytes.
    REQUIRE(bgra->CopyPixels(nullptr, width * 4, pixels.size() * 4, &pixels[0].blue) == S_OK);
    Levels levels;
    for (const VQRGBA& pixel : pixels)
        levels.insert(levels.end(), {pixel.red, pixel.green, pixel.blue, pixel.alpha});
    return levels;
}

// A file together with the pixels worked out from its samples, independently of either decoder.
struct Sample
{
    PngFile file;
    Levels pixels;  // As PixelsOf should give them.
};

// The transparent colour is that of the first pixel; the last pixel misses it by one bit.
Sample RandomSample(std::mt19937& random, PngFile file, bool transparent)
{
    const int channels = file.Channels();
    const int top = (1 << file.depth) - 1;
    // There must be at least two pixels, or the changes below would hit the first one, from which
    // the key is taken.
    file.samples.resize(file.width * file.height * channels);
    std::ranges::generate(file.samples, [&] { return RandomIn(random, 0, top); });
    const Levels key(file.samples.begin(), file.samples.begin() + channels);
    std::ranges::copy(key, file.samples.end() - channels);
    // Flipping the lowest bit keeps the sample within its depth, even at 1 bit. A decoder that
    // compares only the high bytes of 16-bit samples would wrongly make this pixel transparent.
    file.samples.back() ^= 1;

    std::string palette, transparency;
    if (file.color == kPngPalette)
    {
        for (int i = 0; i <= top; ++i)
            palette += BigEndian(random(), 3);
        // Only the lower half of the entries gets an alpha: two of four at depth 2. The others
        // have to come out opaque.
        for (int i = 0; i <= top / 2; ++i)
            transparency += BigEndian(random(), 1);
        // The palette is set first and tRNS appended, since PNG wants PLTE before it.
        file.chunks = Chunk("PLTE", palette);
    }
    else
    {
        // The key has two bytes for each channel, whatever the depth.
        for (int value : key)
            transparency += BigEndian(value, 2);
    }
    if (transparent)
        file.chunks += Chunk("tRNS", transparency);

    Levels pixels;
    for (auto p = file.samples.begin(); p != file.samples.end(); p += channels)
    {
        // Gives 16-bit red, green or blue. Grey kinds repeat their first sample; palette bytes go
        // through BYTE because a char may be negative.
        const auto color = [&](int i) {
            return file.color == kPngPalette ? BYTE(palette[*p * 3 + i]) * 257
                                             : p[channels < 3 ? 0 : i] * (65535 / top);
        };
        // The kinds with two or four channels are those that carry their own alpha, as the last
        // sample.
        int alpha = channels % 2 == 0 ? p[channels - 1] * (65535 / top) : 65535;
        // An index past the end of tRNS keeps the opaque value from above.
        if (transparent && file.color == kPngPalette && *p < std::ssize(transparency))
            alpha = BYTE(transparency[*p]) * 257;
        else if (transparent && file.color != kPngPalette && std::equal(key.begin(), key.end(), p))
            alpha = 0;
        pixels.insert(pixels.end(), {color(0), color(1), color(2), alpha});
    }
    return {file, pixels};
}

// The seed is fixed, so each call gives the same bytes. The file is interlaced and has both PLTE
// and tRNS, which gives the damage tests more places to hit.
std::string SmallFile()
{
    std::mt19937 random(2);
    return RandomSample(random, {kPngPalette, 2, 9, 9, {}, {}, true}, true).file.Bytes();
}

}  // namespace

TEST_CASE("every kind of PNG decodes to its pixels, as the system's decoder has them")
{
    // Colour, depth, and the pixel type expected without and with a tRNS chunk. The kinds with an
    // alpha channel leave out the last number, which makes it 0.
    const struct
    {
        PngColor color;
        int depth, type, typeWithTransparency;
    } kinds[] = {
        {kPngGray, 1, 17, 29},    {kPngGray, 2, 18, 29},    {kPngGray, 4, 19, 29},    {kPngGray, 8, 20, 29},
        {kPngGray, 16, 21, 31},   {kPngRgb, 8, 27, 29},     {kPngRgb, 16, 31, 31},    {kPngPalette, 1, 24, 29},
        {kPngPalette, 2, 23, 29}, {kPngPalette, 4, 23, 29}, {kPngPalette, 8, 24, 29}, {kPngGrayAlpha, 8, 29},
        {kPngGrayAlpha, 16, 31},  {kPngRgba, 8, 29},        {kPngRgba, 16, 31},
    };
    std::mt19937 random(1);
    for (const auto& kind : kinds)
        for (const bool transparent : {false, true})
            for (const bool interlaced : {false, true})
                for (const auto [width, height] : {SIZE{1, 2}, SIZE{5, 3}, SIZE{18, 9}})
                {
                    const int type = transparent ? kind.typeWithTransparency : kind.type;
                    // A kind that has its own alpha is not tried with tRNS.
                    if (!type)
                        continue;
                    INFO(kind.color, " depth ", kind.depth, " tRNS ", transparent, " Adam7 ", interlaced, " ", +width);
                    // The sizes matter for interlacing: 1 by 2 leaves five of the seven passes
                    // empty, while 18 by 9 reaches past the 8 by 8 pattern in both directions.
                    const Sample sample =
                        RandomSample(random, {kind.color, kind.depth, width, height, {}, {}, interlaced}, transparent);
                    const UniqueDib dib = Decoded(sample.file);
                    CHECK(VqGetPixelType(dib.Get()) == type);
                    // Compared in full 16 bits with the test's own model, then by high bytes with
                    // the system's decoder, so a mistake in the model would show as well.
                    CHECK(PixelsOf(dib) == sample.pixels);
                    CHECK(HighBytes(PixelsOf(dib)) == SystemPixels(sample.file.Bytes()));
                }
}

TEST_CASE("gamma changes the colours, but not which of them is transparent")
{
    // The chunk holds gamma times 100000, so this stands for linear samples.
    const std::string linear = Chunk("gAMA", BigEndian(100000));
    for (const PngColor color : {kPngGray, kPngRgb})
        for (const int depth : {8, 16})
        {
            // For the screen 64 becomes 136, and 12 becomes 64.
            PngFile file{color, depth, 2, 1};
            // At 16 bits 64 becomes 64 * 257 = 0x4040, the same brightness as at 8.
            const int scale = depth == 16 ? 257 : 1;
            std::string key;
            for (int i = 0; i < file.Channels(); ++i)
                key += BigEndian(64 * scale, 2);
            file.samples.assign(file.Channels(), 64 * scale);
            // Only the new elements get the 12, so the first pixel is the key colour and the
            // second is not.
            file.samples.resize(2 * file.Channels(), 12 * scale);
            file.chunks = linear + Chunk("tRNS", key);

            const Levels pixels = HighBytes(PixelsOf(Decoded(file)));
            CHECK(std::abs(pixels[0] - 136) <= 1);
            CHECK(std::abs(pixels[4] - 64) <= 1);
            // The second pixel turns into 64, the number in the key, once gamma is applied.
            // Looking for the key after gamma would pick that pixel and miss the first.
            CHECK(Levels{pixels[3], pixels[7]} == Levels{0, 255});
        }
}

TEST_CASE("a palette has the file's entries, under the same gamma as pixels")
{
    const std::string palette = Chunk("PLTE", "\x80\x40\xC8\x01\x02\x03\x04\x05\x06");
    // The file stores red, green, blue, so 0x80, 0x40, 0xC8 appears here as 200, 64, 128. The
    // gamma of 45455 is 1 / 2.2 and changes nothing; under 100000 the same levels brighten to 228,
    // 136, 186.
    const std::pair<std::string, VQRGBA> cases[] = {{"", {200, 64, 128, 255}},
                                                    {Chunk("sRGB", "\1"), {200, 64, 128, 255}},
                                                    {Chunk("gAMA", BigEndian(45455)), {200, 64, 128, 255}},
                                                    {Chunk("gAMA", BigEndian(100000)), {228, 136, 186, 255}}};
    for (const auto& [gamma, first] : cases)
    {
        const UniqueDib dib = Decoded({kPngPalette, 4, 1, 1, {0}, gamma + palette});
        // Depth 4 could address 16 entries, but the count comes from the nine bytes of PLTE.
        CHECK(dib->biClrUsed == 3);
        CHECK(PaletteOf(dib)[0] == first);
        CHECK(PixelsOf(dib) == PixelsOf(Decoded({kPngRgb, 8, 1, 1, {128, 64, 200}, gamma})));
        // An alpha of 255 changes no pixel, although the kinds table above gives a palette file
        // with tRNS a different pixel type.
        CHECK(PixelsOf(dib) == PixelsOf(Decoded({kPngPalette, 4, 1, 1, {0}, gamma + palette + Chunk("tRNS", "\xFF")})));
    }
}

TEST_CASE("a bad checksum is forgiven only in a chunk that has no bearing on the pixels")
{
    // The s suffix keeps the zero byte inside the text; without it the string would end at Title.
    const std::pair<std::string, HRESULT> cases[] = {{Chunk("tEXt", "Title\0Icons"s), S_OK},
                                                     {Chunk("pHYs", BigEndian(72) + BigEndian(72) + '\0'), S_OK},
                                                     {Chunk("gAMA", BigEndian(100000)), E_FAIL},
                                                     {Chunk("tRNS", BigEndian(7, 2)), E_FAIL}};
    for (auto [chunk, result] : cases)
    {
        // The last byte belongs to the checksum, so the data itself stays sound.
        chunk.back() ^= 1;
        UniqueDib dib;
        CHECK(Decode(PngFile{kPngGray, 8, 1, 1, {7}, chunk}.Bytes(), dib) == result);
    }
}

TEST_CASE("cut, damaged and huge files are refused")
{
    const std::string file = SmallFile();
    UniqueDib dib;
    // Each length from nothing up to one byte short, so the cut falls at least once inside every
    // chunk.
    for (size_t size = 0; size < file.size(); ++size)
        CHECK(Decode(file.substr(0, size), dib) == E_FAIL);

    std::mt19937 random(3);
    for (size_t position = 0; position < file.size(); ++position)
    {
        CAPTURE(position);
        std::string damaged = file;
        // The range leaves out 0, which would change nothing.
        damaged[position] ^= RandomIn(random, 1, 255);
        // The first eight bytes are the signature; damage there means that this is no PNG at all,
        // and has its own error.
        CHECK(Decode(damaged, dib) == (position < 8 ? VQ_E_BAD_FORMAT : E_FAIL));
    }

    // Sound checksums around a header that does not fit the pixels.
    const std::string pixels = file.substr(file.find("IDAT") - 4);
    // Nothing across; more rows than the data holds; 16000 by 16000 at 8 bytes a pixel, just under
    // 2 GB; 65536 squared, which overflows 32 bits; and sizes at or past the end of the signed
    // range.
    for (const auto [width, height] :
         {SIZE{0, 1}, SIZE{90, 90}, SIZE{16000, 16000}, SIZE{65536, 65536}, SIZE{INT_MAX, 1}, SIZE{-1, -1}})
        CHECK(FAILED(Decode(PngFile{kPngRgba, 16, width, height}.Head() + pixels, dib)));
    // PNG has no RGB at depth 4, so the header alone rules this out.
    CHECK(Decode(PngFile{kPngRgb, 4, 1, 1}.Head() + pixels, dib) == E_FAIL);
}

TEST_CASE("a header that lies about the pixels, under a sound checksum, leads to no fault")
{
    const std::string file = SmallFile();
    // Steps back over the length field, so the palette, tRNS and pixels follow the false header
    // unchanged.
    const std::string rest = file.substr(file.find("PLTE") - 4);
    int decoded = 0;
    // Colour 5 and depths 0, 3 and 32 do not exist in PNG.
    for (const PngColor color : {kPngGray, kPngRgb, kPngPalette, kPngGrayAlpha, kPngRgba, PngColor(5)})
        for (const int depth : {0, 1, 2, 3, 4, 8, 16, 32})
            for (const int side : {1, 3, 9, 40})
                for (const bool interlaced : {false, true})
                {
                    UniqueDib dib;
                    const PngFile lie{color, depth, side, side, {}, {}, interlaced};
                    decoded += Decode(lie.Head() + rest, dib) == S_OK;
                }
    // The true header is among the combinations and accounts for one success, so more than one
    // means that a false header was decoded too.
    CHECK(decoded > 1);  // Some lies get as far as the rows.
}

TEST_CASE("PNGs load from files and from both resource types")
{
    const auto* type32 = MAKEINTRESOURCEW(32);
    // Number 1 exists under both types, with widths 1 and 2, so the width tells which was taken.
    // Number 2 exists only as BINARY, and 3 is no PNG.
    const ResourceModule pictures(
        {{type32, 1, PngOfWidth(1)}, {L"BINARY", 1, PngOfWidth(2)}, {L"BINARY", 2, PngOfWidth(3)}, {type32, 3, "GIF"}});
    const HVQLANG lang = pictures.lang.Get();
    UniqueDib dib;
    // The numeric type is preferred, hence width 1. The temporary owner frees the DIB after the
    // comparison.
    CHECK(UniqueDib(VqLoadResourcePngDib(lang, MAKEINTRESOURCEW(1)))->biWidth == 1);
    CHECK(UniqueDib(VqLoadResourcePngDib(lang, MAKEINTRESOURCEW(2)))->biWidth == 3);
    CHECK(VqLoadResourcePngDibEx(lang, MAKEINTRESOURCEW(3), dib.Put()) == VQ_E_BAD_FORMAT);
    CHECK(VqLoadResourcePngDibEx(lang, MAKEINTRESOURCEW(4), dib.Put()) == VQ_E_RESOURCE_MISSING);

    const std::wstring path = pictures.folder + L"picture.png";
    CHECK(VqLoadDiskPngDibEx(nullptr, dib.Put()) == E_INVALIDARG);
    CHECK(VqLoadDiskPngDibEx(path.c_str(), dib.Put()) == VQ_E_CANNOT_OPEN);
    const std::string file = PngOfWidth(4);
    // Seven bytes are less than a signature and count as a bad format on disk, whereas the same
    // cut in memory gave E_FAIL above.
    for (const auto& [size, result] : {std::pair{7u, VQ_E_BAD_FORMAT}, {file.size() - 1, E_FAIL}, {file.size(), S_OK}})
    {
        WriteBytes(path, file.substr(0, size));
        CHECK(VqLoadDiskPngDibEx(path.c_str(), dib.Put()) == result);
        CHECK(static_cast<bool>(UniqueDib(VqLoadDiskPngDib(path.c_str()))) == (result == S_OK));
        // Also proves that the loaders have closed the file, after failures too: an open handle
        // that does not share deletion would make this fail.
        CHECK(DeleteFileW(path.c_str()));
    }
}

TEST_CASE("a saved image reads back the same")
{
    const std::wstring path = NewFolder() + L"saved.png";
    // Signature 8, chunk length and type 8, width and height 8, then depth, colour, compression
    // and filter: 28 bytes come before the interlace flag.
    constexpr size_t kInterlaceByte = 28;
    std::mt19937 random(4);
    for (const PngColor color : {kPngRgba, kPngRgb, kPngGray})
        for (const VQPNGFILEOPTIONS options : {VQPNGFILEOPTIONS{VQPIXEL_RGB32, FALSE}, {VQPIXEL_RGBA32, 7}})
        {
            // Made without tRNS. The RGBA sample must keep its alpha under both options, RGB32
            // included.
            const Sample sample = RandomSample(random, {color, 8, 11, 6}, false);
            REQUIRE(VqSaveDiskPngDib(path.c_str(), Decoded(sample.file).Get(), nullptr, &options) == S_OK);
            CHECK(PixelsOf(UniqueDib(VqLoadDiskPngDib(path.c_str()))) == sample.pixels);
            CHECK(SystemPixels(ReadBytes(path)) == HighBytes(sample.pixels));
            // An option of 7 is written as 1, the only value besides 0 that PNG defines here.
            CHECK(ReadBytes(path)[kInterlaceByte] == (options.interlace != 0));
        }
}

TEST_CASE("a save that cannot work says so, and spares the file where it can")
{
    const std::wstring folder = NewFolder();
    const std::wstring path = folder + L"kept.png";
    WriteBytes(path, "precious");
    const VQPNGFILEOPTIONS good{VQPIXEL_RGBA32};
    std::mt19937 random(5);
    const UniqueDib dib = Decoded(RandomSample(random, {kPngRgba, 8, 2, 2}, false).file);
    // A header alone, with no pixels after it, so the refusal has to come before any row is read.
    BITMAPINFOHEADER empty = *dib.Get();
    empty.biWidth = 0;

    // The rows are written as 8-bit blue, green, red and alpha, whatever the type says.
    for (const VQPIXELTYPE type : {VQPIXEL_RGB24, VQPIXEL_RGBA64, VQPIXEL_GRAY8, VQPIXEL_PALETTE8})
    {
        const VQPNGFILEOPTIONS other{type};
        CHECK(VqSaveDiskPngDib(path.c_str(), dib.Get(), nullptr, &other) == E_INVALIDARG);
    }
    CHECK(VqSaveDiskPngDib(path.c_str(), &empty, nullptr, &good) == E_FAIL);
    // Four refused types and an empty image have gone by, and the existing file must not have been
    // opened for writing by any of them.
    CHECK(ReadBytes(path) == "precious");
    CHECK(VqSaveDiskPngDib(nullptr, dib.Get(), nullptr, &good) == E_INVALIDARG);
    CHECK(VqSaveDiskPngDib((folder + L"no\\such.png").c_str(), dib.Get(), nullptr, &good) == VQ_E_CANNOT_CREATE);

    // A small image meets the full disk when the file is closed, a large one while it is written.
    for (const int side : {2, 80})
    {
        // Random samples hardly compress, so 80 by 80 pixels give about 25 KB of output, against a
        // few bytes for the small one.
        const UniqueDib image = Decoded(RandomSample(random, {kPngRgba, 8, side, side}, false).file);
        CHECK(VqSaveDiskPngDib(L"Z:\\dev\\full", image.Get(), nullptr, &good) == E_FAIL);
    }
}
