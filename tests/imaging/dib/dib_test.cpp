// Packed DIBs: every pixel type made and classified, their rows, foreign headers, attributes and freeing.
#include "imaging/dib/dib.h"
#include "imaging/dib/format_text.h"
#include "imaging/exchange/pixel_access.h"
#include "support/kit/text.h"
#include "tests/fixtures/failing_memory.h"
#include "tests/imaging/test_image.h"

using imaging::UniqueDib;

namespace
{

// The masks sit directly behind the 40-byte header, where a BI_BITFIELDS DIB keeps them, so a
// pointer to `header` alone lets the classifier read past it to `masks`. Moving or reordering the
// fields would break that.
struct HeaderWithMasks
{
    BITMAPINFOHEADER header;
    DWORD masks[3];

    // Header fields after the compression are zero-initialised, so these headers carry no image
    // size and no palette count.
    HeaderWithMasks(int bits, DWORD compression, DWORD red = 0, DWORD green = 0, DWORD blue = 0)
        : header{sizeof header, 1, 1, 1, static_cast<WORD>(bits), compression}, masks{red, green, blue}
    {}
};

}  // namespace

TEST_CASE("every pixel type makes a DIB that is classified as that type")
{
    // `entries` is the expected biClrUsed. For the types that have a palette it is one less than
    // the bit depth allows, such as 255 for 8 bits and 3 for 2 bits.
    struct Case
    {
        int type;
        WORD bits;
        DWORD entries;
    };
    constexpr Case cases[] = {
        {16, 1, 1},  {17, 1, 1},  {18, 2, 3},   {19, 4, 15}, {20, 8, 255}, {21, 16, 0},
        {22, 32, 0}, {23, 4, 15}, {24, 8, 255}, {25, 16, 0}, {26, 16, 0},  {27, 24, 0},
        {28, 32, 0}, {29, 32, 0}, {30, 32, 0},  {31, 64, 0}, {32, 128, 0},
    };
    for (const imaging::PixelFormat& format : imaging::kPixelFormats)
    {
        CAPTURE(format.type);
        const auto c = std::ranges::find(cases, int{format.type}, &Case::type);
        REQUIRE(c != std::end(cases));
        UniqueDib dib;
        REQUIRE(VqDibAlloc(dib.Put(), format.type, 5, 3, nullptr, 0, VQDIB_ZEROINIT) == S_OK);
        CHECK(VqGetPixelType(dib.Get()) == c->type);
        CHECK(dib->biBitCount == c->bits);
        CHECK(dib->biClrUsed == c->entries);
        // Rows are rounded up to 32 bits. Five pixels of 1 bit need 36 / 32 = 1 word, so three
        // rows take 12 bytes; five of 24 bits need 151 / 32 = 4 words, so three rows take 48.
        CHECK(dib->biSizeImage == (c->bits * 5 + 31) / 32 * 4 * 3);
        CHECK_FALSE(VqVideo_IsCompressed(dib.Get()));

        const HGLOBAL block = GlobalHandle(dib.Get());
        // The DIB pointer comes from a global block, and GlobalHandle finds the block again. A
        // lock count of 1 shows it is a movable block locked once, since fixed blocks report 0.
        CHECK((GlobalFlags(block) & GMEM_LOCKCOUNT) == 1);
        // Behind the header come either three masks (12 bytes) or the palette entries, then the
        // rows. The test is for at least that much because GlobalSize may report a rounded-up
        // size.
        CHECK(GlobalSize(block) >= 40 + (dib->biCompression == BI_BITFIELDS ? 12 : 4 * c->entries) + dib->biSizeImage);
    }
    // The loop shows that each format has a case; equal counts also show that no case is left
    // without a format.
    CHECK(std::size(cases) == imaging::kPixelFormats.size());
}

TEST_CASE("a DIB's own rows start behind the entries it reserved, and are whole words")
{
    UniqueDib indexed;
    REQUIRE(VqDibAlloc(indexed.Put(), VQPIXEL_PALETTE8, 1, 1, nullptr, 0, VQDIB_ZEROINIT) == S_OK);
    auto* bytes = reinterpret_cast<BYTE*>(indexed.Get());
    // Entry 7 starts at byte 68 and is stored blue, green, red, so offset 2 sets its red to 3.
    bytes[40 + 4 * 7 + 2] = 3;
    // With 255 entries reserved, not 256, the only row starts at byte 1060. Its pixel gets index
    // 7, the entry coloured above.
    bytes[40 + 4 * 255] = 7;
    VQRGBA16 color;
    CHECK(VqDibGetPixel(indexed.Get(), nullptr, 0, 0, 0, &color) == S_OK);
    // Palette levels widen by a shift of 8 bits, 3 to 0x300, and not by a factor of 257. Alpha
    // comes back opaque although the entry's fourth byte is 0.
    CHECK(color == VQRGBA16{0, 0, 0x300, 0xFFFF});

    UniqueDib bilevel;
    REQUIRE(VqDibAlloc(bilevel.Put(), VQPIXEL_GRAY1, 1, 2, nullptr, 0, VQDIB_ZEROINIT) == S_OK);
    // One reserved entry puts the rows at byte 44. Each is padded to 4 bytes, so 4 further on is
    // the second row in memory, which is the top row of the picture; 0x80 is its leftmost pixel.
    reinterpret_cast<BYTE*>(bilevel.Get())[40 + 4 * 1 + 4] = 0x80;
    CHECK(VqDibGetPixel(bilevel.Get(), nullptr, 0, 0, 0, &color) == S_OK);
    CHECK(color.red == 0xFFFF);
}

TEST_CASE("headers from elsewhere are classified by bit counts")
{
    // Mask order decides between 16-bit types: red in the low bits gives 26, while 5-5-5 with red
    // on top gives 25. RLE8 still gets type 24 from its bit count, so a valid type alone does not
    // mean that the rows are uncompressed.
    const std::tuple<HeaderWithMasks, int, bool> cases[] = {
        {{16, BI_BITFIELDS, 0x1F, 0x7E0, 0xF800}, 26, false},
        {{16, BI_BITFIELDS, 0x7C00, 0x3E0, 0x1F}, 25, false},
        {{32, BI_BITFIELDS, 0xFF, 0xFF00, 0xFF0000}, 28, false},
        {{24, BI_BITFIELDS, 0xFF, 0xFF00, 0xFF0000}, 0, true},
        {{8, BI_RLE8}, 24, true},
        {{2, BI_RGB}, 0, true},
        {{16, VQ_BI_DEEP}, 0, true},
    };
    for (const auto& [info, type, compressed] : cases)
    {
        CHECK(VqGetPixelType(&info.header) == type);
        CHECK(VqVideo_IsCompressed(&info.header) == compressed);
    }
}

TEST_CASE("a type's attributes")
{
    // Nonzero starting values make it visible when the call for an unknown type clears its
    // outputs.
    DWORD compression = 1;
    DWORD masks[3] = {1, 1, 1};
    VQBITATTRIBS attribs{};
    // A size of 63 is one byte short of the structure, so the call returns 0 and leaves
    // `attribs.size` at 0. With 64 it returns the 8 bits per pixel.
    CHECK(VqPixelTypeToBitAttribs(VQPIXEL_GRAY8, &compression, &attribs, 63, nullptr) == 0);
    CHECK(attribs.size == 0);
    CHECK(VqPixelTypeToBitAttribs(VQPIXEL_GRAY8, &compression, &attribs, 64, nullptr) == 8);
    CHECK((std::memcmp(&compression, "VQGS", 4) == 0 && attribs.size == 64 && attribs.channels == 4096));
    CHECK(VqPixelTypeToBitAttribs(PixelType(33), &compression, nullptr, 0, masks) == 0);
    CHECK((compression | masks[0] | masks[1] | masks[2]) == 0);

    VQRGBA bits;
    // The pointer is to the first of four adjacent bytes, which receive the blue, green, red and
    // alpha bits; the result is their sum, 5 + 6 + 5 + 0.
    CHECK(VqGetPixelBitsPerChannel(VQPIXEL_RGB565, &bits.blue) == 16);
    CHECK(bits == VQRGBA{5, 6, 5, 0});
}

TEST_CASE("impossible DIBs are refused")
{
    // Each row breaks one limit. 32768 x 32768 x 4 bytes is exactly 2^32, and 2^28 pixels of 16
    // bytes reach 2^32 in a single row, so a 32-bit size would wrap to 0. The last row asks for
    // 257 entries where 8 bits can index 256.
    const std::array<int, 4> cases[] = {
        {15, 1, 1, 0},       {28, -1, 1, 0}, {28, 1, -1, 0}, {28, 32768, 32768, 0}, {32, INT_MAX, INT_MAX, 0},
        {32, 1 << 28, 1, 0}, {24, 1, 1, 257}};
    for (const auto [type, width, height, entries] : cases)
    {
        // A pointer that is not null shows that a refused call clears it; it is never
        // dereferenced.
        auto* dib = reinterpret_cast<BITMAPINFOHEADER*>(4);
        CHECK(VqDibAlloc(&dib, PixelType(type), width, height, nullptr, entries, 0) == E_INVALIDARG);
        CHECK(dib == nullptr);
    }
}

TEST_CASE("freeing gives the block back")
{
    BITMAPINFOHEADER* dib = nullptr;
    CHECK(VqDibFree(dib, 0) == S_OK);
    for (const int mode : {0, VQDIB_FREE_CHECKED})
    {
        const FailingMemory memory(FailingMemory::kNever);
        REQUIRE(VqDibAlloc(&dib, VQPIXEL_RGB24, 3, 3, nullptr, 0, 0) == S_OK);
        CHECK(memory.LiveBlocks() == 1);
        CHECK(VqDibFree(dib, mode) == S_OK);
        CHECK(memory.LiveBlocks() == 0);
    }
}

TEST_CASE("a palette of no entries still leaves room for the rows")
{
    const VQRGBA unused{};
    UniqueDib dib;
    REQUIRE(VqDibAlloc(dib.Put(), VQPIXEL_PALETTE8, 4, 4, &unused, 0, 0) == S_OK);
    // A palette pointer with a count of 0 must still get the full table: 256 entries of 4 bytes,
    // then four rows of 4 bytes.
    CHECK(GlobalSize(GlobalHandle(dib.Get())) >= 40 + 1024 + 16);
}

TEST_CASE("a DIB's own rows lie behind its palette, bottom row first")
{
    const VQRGBA palette[] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
    UniqueDib dib;
    REQUIRE(VqDibAlloc(dib.Put(), VQPIXEL_PALETTE8, 1, 2, palette, 2, 0) == S_OK);
    // Given a palette of two entries, the rows begin right behind them, at 40 + 2 * 4, and not
    // behind a full table.
    BYTE* rows = reinterpret_cast<BYTE*>(dib.Get()) + 48;
    // The first row in memory is y = 1. Its index 200 lies beyond the two entries, while the top
    // row, 4 bytes on, uses entry 1.
    rows[0] = 200;
    rows[4] = 1;

    VQRGBA16 color;
    CHECK(VqDibGetPixel(dib.Get(), nullptr, 0, 0, 0, &color) == S_OK);
    CHECK(color == VQRGBA16{0x400, 0x500, 0x600, 0xFFFF});
    CHECK(VqDibGetPixel(dib.Get(), nullptr, 0, 0, 1, &color) == S_OK);
    CHECK_MESSAGE((color == VQRGBA16{0, 0, 0, 0xFFFF}), "an index beyond the palette is black");
}

TEST_CASE("format texts stay within their buffers")
{
    // Sizes count characters including the terminator: the 15 characters of "RGB (bitfields)" just
    // fit in 16, and a size of 1 leaves room for the terminator only. An unknown code is spelled
    // from its bytes, lowest first, and a short buffer cuts it without an error.
    const std::tuple<DWORD, int, std::wstring_view> cases[] = {{BI_BITFIELDS, 16, L"RGB (bitfields)"},
                                                               {VQ_BI_GRAY, 5, L"Gray"},
                                                               {BI_RGB, 1, L""},
                                                               {0x44434241, 5, L"ABCD"},
                                                               {0x44434241, 3, L"AB"}};
    for (const auto& [code, size, expected] : cases)
    {
        const GuardedBuffer<wchar_t> text(size);
        CHECK(VqVideo_GetFormatText(code, text.data(), size) == S_OK);
        CHECK(TextView(text.data()) == expected);
    }

    wchar_t text[30];
    VqVideo_GetAttribsTextEx(TestImage(VQPIXEL_RGB24, 1200, 3).Header(), 0, text, 0, 0);
    CHECK(TextView(text) == L"1200x3x24"sv);
}

TEST_CASE("palette entries and bit masks")
{
    const PALETTEENTRY entry{1, 2, 3, PC_NOCOLLAPSE};
    VQRGBA color;
    PALETTEENTRY back;
    // PALETTEENTRY stores red first and VQRGBA blue first, so the order is reversed each way. The
    // flags are dropped: alpha becomes 0, and the entry coming back has 0 in its top byte.
    VqVideo_PaletteRGBAFromEntry(&color, &entry, 1);
    VqVideo_PaletteEntryFromRGBA(&back, &color, 1);
    CHECK(color == VQRGBA{3, 2, 1, 0});
    CHECK(std::bit_cast<DWORD>(back) == 0x030201);

    // The low half holds `3` bits from bit 4 up, 0x70; the high half holds the single bit that
    // follows them, bit 7. A negative count gives an empty mask and leaves the start bit in the
    // high half, and a count that is too large stops at bit 31 with nothing following.
    CHECK(VqCreateBitMask(4, 3) == 0x80'00000070);
    CHECK(VqCreateBitMask(2, -1) == 0x4'00000000);
    CHECK(VqCreateBitMask(28, INT_MAX) == 0xF0000000);
    CHECK(VqCountBits(0x80000103) == 4);
}
