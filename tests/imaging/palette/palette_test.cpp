// Palettes: the inverse colour map, and choosing a palette for an image.
#include "imaging/exchange/inverse_map.h"
#include "imaging/palette/choose_palette.h"
#include "tests/imaging/test_image.h"

namespace
{

using Palette = std::vector<VQRGBA>;

// Marks entries that were not written. The chosen entries compared below have alpha 0, so they
// cannot be mistaken for it.
constexpr VQRGBA kUnused{1, 1, 1, 1};

// Builds the library's map and copies it out before the block is freed. The temporary image lives
// until the call has returned.
Levels MapOf(const Palette& palette)
{
    UniqueBlock<VQCOLORQUANTIZER> map;
    REQUIRE(VqDibCreateColorQuantizer(map.Put(), TestImage(VQPIXEL_PALETTE8, 1, 1, {}, palette).Header()) == S_OK);
    return {std::begin(map->indices), std::end(map->indices)};
}

// Scans the whole grid once for every distance.
Levels MapModel(const Palette& palette)
{
    // One cell for each 5-bit red, green and blue, 32 * 32 * 32 in all. A distance of 0 means not
    // reached yet, so the entries' own cells start at 1.
    Levels map(32768), distance(32768);
    // Runs backwards so that of several entries in one cell the lowest index is written last and
    // wins.
    for (int i = std::ssize(palette) - 1; i >= 0; --i)
    {
        const int cell = palette[i].red >> 3 << 10 | palette[i].green >> 3 << 5 | palette[i].blue >> 3;
        map[cell] = i;
        distance[cell] = 1;
    }
    // Each pass grows the regions by one cell, until no cell is left at 0. An empty palette would
    // never get there, so there must be at least one entry.
    for (int d = 1; std::ranges::count(distance, 0) > 0; ++d)
        for (int cell = 0; cell < 32768; ++cell)
            for (const int step : {-1024, -32, -1, 1024, 32, 1})
                if (distance[cell] == d && cell / std::abs(step) % 32 != (step < 0 ? 0 : 31) && !distance[cell + step])
                {
                    // The first entry to arrive keeps the cell, so the order of cells and steps
                    // decides ties. The test above stops a step at the edge of its axis: from cell
                    // 31, a step of 1 would otherwise land in cell 32, which is the next green at
                    // blue 0.
                    map[cell + step] = map[cell];
                    distance[cell + step] = d + 1;
                }
    return map;
}

Palette Choose(const Palette& pixels, int entries)
{
    const TestImage source(VQPIXEL_RGB32, pixels.size(), 1);
    std::ranges::copy(pixels, &source.At(0));
    // Filled with the marker, so that entries which the choice leaves alone can be recognised.
    const TestImage target(VQPIXEL_PALETTE8, 1, 1, {}, Palette(entries, kUnused));
    REQUIRE(VqDibQuantizePalette(target.Header(), source.Header(), source.Bits(), nullptr, 0, 0) == S_OK);
    return {target.Palette(), target.Palette() + entries};
}

}  // namespace

TEST_CASE("the inverse colour map grows each entry's region as the model does")
{
    std::mt19937 random(2);
    Palette full(256);
    for (VQRGBA& entry : full)
        entry = std::bit_cast<VQRGBA>(static_cast<DWORD>(random() & 0xFFFFFF));
    // 255 and 250 share cell 31, which puts the rule for duplicates to the test.
    for (const Palette& palette :
         {Palette{GrayPixel(255), GrayPixel(8), GrayPixel(250)}, Palette{GrayPixel(0), GrayPixel(255)},
          RandomPalette(random, VQPIXEL_PALETTE8), full})
        CHECK((MapOf(palette) == MapModel(palette)));
}

TEST_CASE("a palette of 256 entries maps exactly")
{
    Palette palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back({static_cast<BYTE>(i % 16 * 16), static_cast<BYTE>(i / 16 * 16), 0, 0});
    const Levels map = MapOf(palette);
    for (int i = 0; i < 256; ++i)
        REQUIRE(map[imaging::ColorCellOf(palette[i])] == i);
    // The last cell is white; the entry nearest to it is the last one, with blue and green at 240.
    CHECK(map.back() == 255);
}

TEST_CASE("a palette is chosen by the finest boxes that fit")
{
    const auto blue = [](BYTE level) { return VQRGBA{level, 0, 0, 0}; };
    const Palette blues{blue(0), blue(8), blue(16), blue(48)};
    // Levels lose their low three bits and alpha becomes 0: 100, 50, 255 gives 96, 48, 248. The
    // entry left over is not touched.
    CHECK(Choose({{100, 50, 255, 9}}, 2) == Palette{{96, 48, 248, 0}, kUnused});
    CHECK(Choose(blues, 4) == blues);
    CHECK(Choose(blues, 3) == Palette{blue(0), blue(16), blue(48)});
    CHECK(Choose(blues, 2) == Palette{blue(8), blue(48)});
    // The result fits the middle of the box's extent, (0 + 48) / 2 = 24, and not the mean of the
    // four levels, which is 18.
    CHECK(Choose(blues, 1) == Palette{blue(24)});
    CHECK_MESSAGE((Choose({{240, 240, 240}, {248, 248, 248}, {0, 0, 0}, {8, 8, 8}, {16, 16, 16}}, 3) ==
                   Palette{{0, 0, 0}, {16, 16, 16}, {240, 240, 240}}),
                  "boxes of two cells a side");
}

TEST_CASE("the search for a palette ends when no box that grows upward can do")
{
    // The extent runs from cell 0 to 31 on each axis; the middle, 15, times 8 is 120.
    CHECK(Choose({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, 1) == Palette{{120, 120, 120, 0}});

    std::mt19937 random(3);
    for (const int entries : {1, 2, 5, 16})
        CHECK(Choose(RandomPalette(random, VQPIXEL_PALETTE8), entries)[0] != kUnused);
}

TEST_CASE("palettes need a palette DIB with entries")
{
    const TestImage plain(VQPIXEL_RGB32, 1, 1);
    const TestImage indexed(VQPIXEL_PALETTE4, 1, 1, {}, {kUnused});
    const RECT outside{1, 1, 2, 2};
    CHECK(VqDibQuantizePalette(plain.Header(), plain.Header(), plain.Bits(), nullptr, 0, 0) == E_NOTIMPL);
    // Nothing is left of the source after clipping, which counts as success and leaves the palette
    // as it was.
    CHECK(VqDibQuantizePalette(indexed.Header(), plain.Header(), plain.Bits(), &outside, 0, 0) == S_OK);
    CHECK(indexed.Palette()[0] == kUnused);
    // With no entries counted there is no room for a result. It comes last because the header
    // stays changed.
    indexed.Header()->biClrUsed = 0;
    CHECK(VqDibQuantizePalette(indexed.Header(), plain.Header(), plain.Bits(), nullptr, 0, 0) == E_INVALIDARG);
}
