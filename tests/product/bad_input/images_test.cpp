// The image library against damaged PNG and BMP files.
#include "imaging/copy/copy.h"
#include "imaging/png/png_dib.h"
#include "imaging/skin/image_lists.h"
#include "support/kit/codes.h"
#include "tests/imaging/png/png_file.h"
#include "tests/product/bad_input/damage.h"

using imaging::UniqueDib;

namespace
{

std::string Noise(Random& random, size_t size)
{
    std::string bytes(size, '\0');
    // std::ref keeps the draws on the caller's generator. Otherwise a copy would be advanced, and
    // the caller's next draws would repeat the numbers used here.
    std::ranges::generate(bytes, std::ref(random));
    return bytes;
}

// The damage mostly lies under sound checksums, or the reader would never get to see it.
std::string DamagedPng(Random& random)
{
    const PngColor color = OneOf(random, {kPngGray, kPngRgb, kPngPalette, kPngGrayAlpha, kPngRgba});
    // Only depths that PNG allows for the colour type: 1 to 16 for gray, 1 to 8 for a palette, and
    // 8 or 16 for the rest.
    const int depth = color == kPngGray      ? 1 << random() % 5
                      : color == kPngPalette ? 1 << random() % 4
                                             : 8 << random() % 2;
    PngFile file{color, depth, RandomIn(random, 1, 20), RandomIn(random, 1, 12), {}, {}, random() % 2 == 0};
    file.samples.resize(file.width * file.height * file.Channels());
    std::ranges::generate(file.samples, [&] { return random() % (1 << depth); });
    if (random() % 2)
        file.chunks += Chunk("gAMA", BigEndian(45'455));
    // Three bytes for each index that a sample can hold: at depth 4 that is 48 bytes for 16
    // colours, so no undamaged pixel points past the palette.
    if (color == kPngPalette)
        file.chunks += Chunk("PLTE", Noise(random, 3 << depth));
    if (random() % 2)
        file.chunks += Chunk("tRNS", Noise(random, 2 * file.Channels()));

    std::string bytes = file.Bytes();
    const std::string type = OneOf(random, {"IHDR", "IHDR", "gAMA", "PLTE", "tRNS", "IDAT"});
    const size_t typeAt = bytes.find(type);
    // gAMA, PLTE and tRNS are not in every file. Where the chosen one is missing, the damage may
    // fall anywhere, checksums included.
    if (typeAt == bytes.npos)
        return Damaged(random, bytes);

    constexpr size_t kField = 4;  // Each of a chunk's length, type and checksum.
    DWORD length;
    std::memcpy(&length, &bytes[typeAt - kField], kField);
    length = _byteswap_ulong(length);
    const std::string data = Damaged(random, bytes.substr(typeAt + kField, length));
    // The whole chunk is replaced, from its length field to its checksum, since both must fit the
    // damaged data. For an IHDR with 13 bytes of data that is 13 + 3 * 4 = 25 bytes.
    return bytes.replace(typeAt - kField, length + 3 * kField, Chunk(type, data));
}

// The damage is to the headers: any pixels are sound.
std::string DamagedBmp(Random& random)
{
    const VQPIXELTYPE type = RandomPixelType(random);
    const SIZE size{RandomIn(random, 1, 20), RandomIn(random, 1, 12)};
    const std::vector<VQRGBA> palette = RandomPalette(random, type);
    UniqueDib dib;
    REQUIRE(VqDibAlloc(dib.Put(), type, size.cx, size.cy, palette.data(), palette.size(), VQDIB_ZEROINIT) == S_OK);
    BITMAPINFOHEADER& info = *dib.Get();
    // The rows written below are noise, so under these values they are read as random run-length
    // codes. The choice does not look at the bit depth, and the two may disagree.
    if (!palette.empty() && random() % 2)
        info.biCompression = OneOf(random, {BI_RLE4, BI_RLE8});
    // What follows the header is either three colour masks or the palette, four bytes an entry: 16
    // colours take 64 bytes.
    const DWORD masksAndPalette = (info.biCompression == BI_BITFIELDS ? 3 : info.biClrUsed) * sizeof(DWORD);
    const std::string_view head(reinterpret_cast<const char*>(&info), sizeof info + masksAndPalette);
    const DWORD rowsAt = sizeof(BITMAPFILEHEADER) + head.size();
    const BITMAPFILEHEADER file{MAKEWORD('B', 'M'), rowsAt + info.biSizeImage, 0, 0, rowsAt};

    const std::string bytes =
        std::string(reinterpret_cast<const char*>(&file), sizeof file).append(head) + Noise(random, info.biSizeImage);
    // 14 + 40 = 54 bytes are open to damage. The masks or palette and the rows are appended as
    // they were.
    const size_t headers = sizeof file + sizeof info;
    return Damaged(random, bytes.substr(0, headers)) + bytes.substr(headers);
}

// Reads every pixel of an image that was taken, in the ways that a program would.
void Use(const tVQSKINBMP& skin)
{
    tVQSKINBMP copy{};
    REQUIRE(VqSkin_Bmp_Copy(&copy, &skin) == S_OK);
    UniqueDib target;
    REQUIRE(VqDibAlloc(target.Put(), VQPIXEL_RGBA32, 24, 16, nullptr, 0, 0) == S_OK);
    // The results are ignored: a copy may fail, but it must not read outside the image.
    for (const DWORD mode : {DWORD{0}, VQXCHG_MODE_GOOD})
        VqDibCopy(target.Get(), nullptr, nullptr, 0, copy.dib, nullptr, nullptr, 0, mode);
    VqSkin_Bmp_Free(&copy);

    SIZE size{4, 0};
    Unique<HIMAGELIST, ImageList_Destroy> list;
    VqSkin_GetImageLists(&skin, &size, list.Put(), 1, 0, nullptr);
}

bool LoadAndUse(const std::wstring& path, const std::string& bytes)
{
    WriteBytes(path, bytes);
    tVQSKINBMP skin{};
    const HRESULT result = VqSkin_Bmp_GetFromFile(&skin, path.c_str());
    // An image and S_OK come together, and without an image the only code accepted is E_FAIL.
    CHECK(result == (skin.dib ? S_OK : E_FAIL));
    if (skin.dib)
        Use(skin);
    VqSkin_Bmp_Free(&skin);
    CHECK(ReadBytes(path) == bytes);
    return result == S_OK;
}

}  // namespace

TEST_CASE("a damaged PNG file is refused or usable, and the same from memory as from disk")
{
    // The name has no extension, so it tells the loader nothing about the format.
    const std::wstring path = NewFolder() + L"image";
    ForEachSeed("PNG files", 100, [&](Random& random) {
        const std::string bytes = DamagedPng(random);
        // Exactly as long as the file, without the terminator that a std::string keeps behind its
        // text and that could hide a read past the end.
        const GuardedBuffer<char> data(bytes.size());
        std::ranges::copy(bytes, data.begin());
        UniqueDib dib;
        const HRESULT result = VqDibFromPng(dib.Put(), data.data(), data.size());
        // The inner parentheses are needed: doctest puts an operator before the expression, which
        // would otherwise bind to the condition alone.
        CHECK((dib ? result == S_OK : FAILED(result)));
        CHECK(LoadAndUse(path, bytes) == (result == S_OK));
        return result == S_OK;
    });
}

TEST_CASE("a damaged BMP file is refused or usable, and stays as it is")
{
    const std::wstring path = NewFolder() + L"image";
    ForEachSeed("BMP files", 100, [&](Random& random) { return LoadAndUse(path, DamagedBmp(random)); });
}
