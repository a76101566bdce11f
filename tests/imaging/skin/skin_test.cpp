// Skins: images replaced from resources and files, and BMP files held to what they claim.
#include "imaging/skin/image_lists.h"
#include "imaging/skin/skin.h"
#include "tests/imaging/png/png_file.h"

#include <functional>

namespace
{

// Loads skins from resources, PNG files and BMP files made on the spot, and checks what a skin
// then holds, shares and gives back. Skin starts out zeroed and frees itself at the end of its
// scope; tests that free it by hand before that rely on a second free doing no harm. BmpFile is a
// small valid file that tests damage, extend or use without its file header as a bitmap resource.
// LoadFile writes such bytes to a new folder and loads them from there.
struct Skin : tVQSKINBMP
{
    Skin() : tVQSKINBMP{} {}
    ~Skin() { VqSkin_Bmp_Free(this); }

    // A mapped DIB is not aligned.
    std::string Bytes(size_t offset, size_t size) const { return {reinterpret_cast<const char*>(dib) + offset, size}; }
    // Reads just the low byte of biWidth, as a char, so test images must be at most 127 wide.
    // Without a DIB the width is 0, by which the tests recognise an empty skin.
    int Width() const { return dib ? Bytes(offsetof(BITMAPINFOHEADER, biWidth), 1)[0] : 0; }
};

// Copies raw memory, so a record with padding would bring undefined bytes into the comparison.
template <class Record>
std::string BytesOf(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Two rows of four palette indices.
struct BmpFile
{
    // 70 bytes in all: 14 of file header, 40 of info header, 8 for two palette entries and 8 for
    // the pixels, which start at 62. A change to one part has to be carried into these numbers.
    BITMAPFILEHEADER file{0x4D42, 70, 0, 0, 62};
    BITMAPINFOHEADER info{.biSize = 40, .biWidth = 4, .biHeight = 2, .biPlanes = 1, .biBitCount = 8, .biClrUsed = 2};
    // The s suffix keeps the zero bytes; as a plain literal the string would end after "abc".
    std::string rest = "abc\0def\0\1\0\1\0\0\0\1\1"s;

    std::string Dib() const { return BytesOf(info) + rest; }
    std::string Bytes() const { return BytesOf(file) + Dib(); }
};

HRESULT LoadFile(Skin& skin, const std::string& bytes)
{
    const std::wstring path = NewFolder() + L"skin";
    WriteBytes(path, bytes);
    return VqSkin_Bmp_GetFromFile(&skin, path.c_str());
}

bool IsMapped(const void* address)
{
    // Zeroed, so a query that fails counts as not mapped. Once a view is unmapped, its state is no
    // longer MEM_COMMIT.
    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(address, &region, sizeof region);
    return region.State == MEM_COMMIT && region.Type == MEM_MAPPED;
}

VQRGBA* SavedPalette(const std::string& bytes)
{
    return static_cast<VQRGBA*>(std::memcpy(malloc(bytes.size()), bytes.data(), bytes.size()));
}

const wchar_t* const kType32 = MAKEINTRESOURCEW(32);

}  // namespace

TEST_CASE("skins.ini replaces a built-in image by a resource or a file")
{
    // Ids and widths agree except for 250 and 1000, whose pictures are 50 and 100 wide to stay
    // within what Skin::Width can read.
    const ResourceModule program({{kType32, 7, PngOfWidth(7)},
                                  {kType32, 25, PngOfWidth(25)},
                                  {kType32, 250, PngOfWidth(50)},
                                  {kType32, 1000, PngOfWidth(100)}});
    const std::wstring picture = program.folder + L"a.png";
    WriteBytes(picture, PngOfWidth(9));
    // UseSection leads to [night], so Id means 250 and not 25. Short and Long name resources that
    // exist, yet like Gone, whose resource does not, they end at the built-in 7. The file has to
    // be written before the context, which has read its section once it is made.
    WriteBytes(
        program.folder + L"skins.ini",
        "[skins]\nUseSection=night\nId=25\n[night]\nId=250\nTileId=0\nMaskId=2\nShort=25\nMaskShort=1\nLong=1000\n"
        "Gone=251\nVqSkin_ColorizeFile=1\nFile=" +
            Utf8(picture));
    const CVqSkinContext context(program.lang.Get(), program.module.Get(), 5);
    CHECK(context.section == L"night"sv);

    // In the flags, 1 stands for tiling, 4 for colourising and 8 for the mask. For Id, TileId=0
    // removes the 1 and MaskId=2 adds the 8, which turns 0x43 into 0x4A. MaskShort changes
    // nothing, as Short itself is not followed.
    const struct
    {
        const wchar_t* key;
        int width;
        DWORD flags;
    } cases[] = {{L"Id", 50, 0x4A},  {L"File", 9, 0x45},    {L"Short", 7, 0x43}, {L"Long", 7, 0x43},
                 {L"Gone", 7, 0x43}, {L"Unnamed", 7, 0x43}, {L"", 7, 0x43}};
    Skin skin;
    for (const auto& item : cases)
    {
        INFO(Utf8(item.key));
        const CSkinID id{VQSKINID_TILE, item.key, 7};
        CHECK(VqSkin_Bmp_Load(&skin, &id, &context) == S_OK);
        CHECK(skin.Width() == item.width);
        CHECK(skin.flags == item.flags);
    }

    const CVqSkinContext plain(program.lang.Get(), nullptr, 0);
    // No module has an id 8. The failed load drops the picture of the load before it, but the
    // flags still tell what the id asked for.
    const CSkinID missing{VQSKINID_COLORIZE | VQSKINID_MASK, L"Id", 8};
    CHECK(VqSkin_Bmp_Load(&skin, &missing, &plain) == E_FAIL);
    CHECK(skin.Width() == 0);
    CHECK((skin.flags & 0xD) == 0xC);
}

TEST_CASE("a skin takes a bitmap resource in place, and never what fails to decode")
{
    const std::string dib = BmpFile().Dib();
    const ResourceModule program({{kType32, 1, PngOfWidth(1)},
                                  {RT_BITMAP, 1, dib},
                                  {RT_BITMAP, 2, dib},
                                  {L"BINARY", 2, PngOfWidth(2)},
                                  {L"BINARY", 3, PngOfWidth(3)},
                                  {kType32, 4, PngOfWidth(4).substr(0, 50)},
                                  {RT_BITMAP, 5, dib.substr(0, 55)}});
    Skin skin;
    // Id 1 shows that type 32 goes before a bitmap, and id 2 that a bitmap goes before BINARY. Id
    // 4 is a PNG cut short, 5 a DIB without its last byte, and 6 does not exist. Id 2 comes last
    // because the steps below need a skin that sits on a bitmap resource.
    for (const auto& [id, width] : {std::pair{1, 1}, {3, 3}, {4, 0}, {5, 0}, {6, 0}, {2, 4}})
    {
        CHECK(VqSkin_Bmp_GetFromResource(&skin, MAKEINTRESOURCEW(id), program.lang.Get()) == (width ? S_OK : E_FAIL));
        CHECK(skin.Width() == width);
    }
    REQUIRE(skin.flags == VQSKINBMP_RESOURCE);

    // An untouched palette is not written to; one that was recoloured comes back.
    skin.savedPalette = SavedPalette(skin.Bytes(40, 8));
    Skin copy;
    CHECK(VqSkin_Bmp_Copy(&copy, &skin) == S_OK);
    CHECK(copy.dib == skin.dib);
    VqSkin_Bmp_Free(&copy);

    char* resource = reinterpret_cast<char*>(skin.dib);
    DWORD protection = 0;
    REQUIRE(VirtualProtect(resource, dib.size(), PAGE_READWRITE, &protection));
    // Byte 46 lies in the second palette entry. The free must put the saved palette back, since
    // the resource stays loaded after the skin is gone.
    resource[46] = 'x';
    VqSkin_Bmp_Free(&skin);
    CHECK(std::string(resource, dib.size()) == dib);
}

TEST_CASE("a copy of a mapped BMP file outlives the skin")
{
    const BmpFile bmp;
    Skin skin, copy;
    REQUIRE(LoadFile(skin, bmp.Bytes()) == S_OK);
    CHECK(skin.flags == 0);
    const void* view = skin.dib;
    CHECK(IsMapped(view));

    SIZE size{2, 0};
    HIMAGELIST list = nullptr;
    CHECK(VqSkin_GetImageLists(&skin, &size, &list, 1, 0, nullptr) == 2);
    ImageList_Destroy(list);

    skin.savedPalette = SavedPalette("12345678");
    const HGDIOBJ object = skin.object = CreateSolidBrush(0);
    REQUIRE(VqSkin_Bmp_Copy(&copy, &skin) == S_OK);
    // Copying a skin onto itself must succeed and lose nothing; the checks after the free look at
    // its contents.
    CHECK(VqSkin_Bmp_Copy(&copy, &copy) == S_OK);
    CHECK(copy.savedPalette != skin.savedPalette);
    // The palette is duplicated, but the object stays with the first skin alone, whose free
    // deletes it.
    CHECK(copy.object == nullptr);

    VqSkin_Bmp_Free(&skin);
    CHECK_FALSE(IsMapped(view));
    CHECK(GetObjectType(object) == 0);
    CHECK(copy.flags == VQSKINBMP_COPY);
    CHECK(copy.Bytes(0, bmp.Dib().size()) == bmp.Dib());
    CHECK(BytesOf(copy.savedPalette[1]) == "5678");
}

TEST_CASE("a BMP file must hold all that it claims")
{
    // Each entry damages a file that otherwise loads. A width of 5 pads the rows to 8 bytes and
    // needs 16 where there are 8, and a biClrUsed of 0 means 256 palette entries at 8 bits.
    // 0x40000000 rows or palette entries of 4 bytes come to 2^32, which wraps to 0 in 32 bits and
    // would then seem to fit.
    const std::function<void(BmpFile&)> damages[] = {
        [](BmpFile& bmp) { ++bmp.file.bfSize; },
        [](BmpFile& bmp) { ++bmp.file.bfOffBits; },
        [](BmpFile& bmp) { bmp.file.bfOffBits = MAXDWORD; },
        [](BmpFile& bmp) { bmp.info.biSize = 12; },
        [](BmpFile& bmp) { bmp.info.biSize = MAXDWORD; },
        [](BmpFile& bmp) { ++bmp.info.biWidth; },
        [](BmpFile& bmp) { bmp.info.biWidth = INT_MAX; },
        [](BmpFile& bmp) { bmp.info.biHeight = 0x40000000; },
        [](BmpFile& bmp) { bmp.info.biHeight = INT_MIN; },
        [](BmpFile& bmp) { bmp.info.biClrUsed = 0; },
        [](BmpFile& bmp) { bmp.info.biClrUsed = 0x40000000; },
        [](BmpFile& bmp) { bmp.info.biCompression = BI_PNG; },
        [](BmpFile& bmp) { bmp.info.biCompression = BI_RLE8, bmp.info.biSizeImage = 9; },
        [](BmpFile& bmp) { bmp.info.biCompression = BI_RLE8, bmp.info.biSizeImage = 8, bmp.info.biClrUsed = 0; },
    };
    for (const auto& damage : damages)
    {
        INFO((&damage - damages));
        BmpFile bmp;
        damage(bmp);
        Skin skin;
        CHECK(LoadFile(skin, bmp.Bytes()) == E_FAIL);
        CHECK(skin.Width() == 0);
    }
}

TEST_CASE("the rows of a BMP file with a long header come right behind its masks")
{
    // In the long header the masks take bytes 40 to 51, and 72 zeros fill it up to 124. The pixel
    // therefore starts at 14 + 124 = 138 in the file.
    const std::string masks = BytesOf(imaging::ColorMasks{0xFF0000, 0xFF00, 0xFF});
    const BmpFile bmp{
        {0x4D42, 142, 0, 0, 138}, {124, 1, 1, 1, 32, BI_BITFIELDS}, masks + std::string(72, '\0') + "bgra"};
    Skin skin;
    REQUIRE(LoadFile(skin, bmp.Bytes()) == S_OK);
    // Once loaded, the header claims 40 bytes and the 72 zeros are gone: the pixel follows the
    // masks at offset 52, where a 40-byte header with BI_BITFIELDS has its rows.
    CHECK(skin.Bytes(0, 4) == BytesOf(DWORD{40}));
    CHECK(skin.Bytes(40, 16) == masks + "bgra");
}
