// The skin's image lists: tints, strips cut into rows, and the row each list gets.
#include "imaging/paint/fill.h"
#include "imaging/skin/image_lists.h"
#include "support/kit/scope.h"
#include "tests/imaging/test_image.h"
#include "tests/support/drawing/canvas.h"

using imaging::UniqueDib;

namespace
{

// Builds strips of coloured bands in memory, has the skin functions turn them into image lists,
// and judges the lists by drawing them over white and reading pixels back. Bands makes a strip,
// Lists::Fill cuts it into up to four lists, and Lists::Shows draws one image and compares it. A
// Lists object carries its handles and size from one Fill to the next, which the test of reuse
// depends on. Tinted runs the tint alone, on a single pixel. VQRGBA values are written blue first,
// the colours made by RGB() red first.
constexpr VQRGBA kRed{0, 0, 255, 255};

// Bands of equal height, from the top.
UniqueDib Bands(int width, int bandHeight, const std::vector<VQRGBA>& colors, VQPIXELTYPE type = VQPIXEL_RGBA32)
{
    UniqueDib dib;
    REQUIRE(VqDibAlloc(dib.Put(), type, width, bandHeight * colors.size(), nullptr, 0, 0) == S_OK);
    const int pixelSize = dib->biBitCount / 8;
    // The pixels follow right behind the header, and rows run from the bottom up, so the colours
    // are taken from last to first. Row padding is not stepped over: width * pixelSize has to be a
    // multiple of 4, as 32 * 3 and 4 * 3 are. At 24 bits the copy drops alpha.
    BYTE* pixel = reinterpret_cast<BYTE*>(dib.Get() + 1);
    for (int i = 0; i < width * dib->biHeight; ++i, pixel += pixelSize)
        std::memcpy(pixel, &colors.rbegin()[i / width / bandHeight], pixelSize);
    return dib;
}

struct Lists
{
    // The handles belong to this object; a copy of it would destroy them a second time.
    ~Lists() { std::ranges::for_each(lists, ImageList_Destroy); }

    // size goes in with the width wanted and comes out with the row height. Handles already in
    // lists are used again, and the result is the number of images in a list.
    int Fill(const UniqueDib& strip, int count, DWORD flags = 0)
    {
        return VqSkin_GetImageLists(strip.Get(), &size, lists, count, flags, &previous);
    }

    // How an image looks over white, from its top row to its bottom row; within the rounding of the blend.
    bool Shows(int list, COLORREF expected, int image = 0) const
    {
        const Canvas canvas(size.cx, size.cy);
        ImageList_Draw(lists[list], image, canvas, 0, 0, ILD_NORMAL);
        return std::ranges::all_of(std::array{0L, size.cy - 1}, [&](int y) {
            const COLORREF color = GetPixel(canvas, 0, y);
            return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
                return std::abs(BYTE(color >> shift) - BYTE(expected >> shift)) <= 1;
            });
        });
    }

    HIMAGELIST lists[4]{};
    SIZE size{16, 0};
    int previous = -1;
};

VQRGBA Tinted(VQRGBA pixel, DWORD flags, COLORREF color)
{
    const TestImage image(VQPIXEL_RGB32, 1, 1);
    image.At(0) = pixel;
    CHECK(VqSkin_TintDib(image.Header(), image.Bits(), nullptr, flags, color));
    return image.At(0);
}

}  // namespace

TEST_CASE("a tint desaturates, turns the hue and overlays, and keeps alpha")
{
    // The low byte of the flags is the strength of the overlay, the second desaturates, and the
    // top byte turns the hue, 0x55 being a third of the circle. 0x8033 first halves the
    // saturation, {0, 0, 255} to {64, 64, 191}, and then goes 0x33 / 0xFF, a fifth, of the way to
    // the overlay {0, 64, 255}: {51, 64, 204}.
    const struct
    {
        VQRGBA pixel;
        DWORD flags;
        VQRGBA expected;
    } cases[] = {
        {{10, 20, 30, 40}, 0, {10, 20, 30, 40}},        {{0, 0, 255, 77}, 0x8000, {64, 64, 191, 77}},
        {{0, 0, 255, 77}, 0xFF00, {127, 127, 127, 77}}, {{0, 0, 255, 77}, 0x55000000, {0, 255, 0, 77}},
        {{255, 0, 0, 77}, 0xAA000000, {0, 255, 0, 77}}, {{64, 64, 64, 255}, 0xFF, {0, 64, 128, 255}},
        {{64, 64, 64, 255}, 0x80, {32, 64, 96, 255}},   {{0, 0, 255, 77}, 0x8033, {51, 64, 204, 77}},
    };
    for (const auto& item : cases)
    {
        const VQRGBA pixel = Tinted(item.pixel, item.flags, RGB(255, 128, 0));
        INFO(item.flags, " gives ", pixel);
        // A channel becomes 1 where it is off by more than one level and 0 where it fits, so a
        // match shows as three zeros.
        const auto misses = imaging::MapColors([](int a, int b) { return std::abs(a - b) > 1; }, pixel, item.expected);
        CHECK(misses == VQRGBA{0, 0, 0, item.expected.alpha});
    }

    const TestImage image(VQPIXEL_RGB32, 2, {64, 64, 64, 64});
    // Reaches past the image above and to the right; clipped, it leaves one pixel, column 1 of the
    // top row.
    const RECT corner{1, -5, 9, 1};
    CHECK(VqSkin_TintDib(image.Header(), image.Bits(), &corner, 0xFF, kBlack));
    CHECK(image.GetLevels() == Levels{64, 0, 64, 64});
    CHECK_FALSE(VqSkin_TintDib(Bands(4, 1, {kRed}, VQPIXEL_RGB24).Get(), nullptr, nullptr, 0xFF, kBlack));
}

TEST_CASE("the default tint is the caption's colour, unless that is grey")
{
    const int ids[] = {COLOR_ACTIVECAPTION, COLOR_GRADIENTACTIVECAPTION};
    const COLORREF before[] = {GetSysColor(ids[0]), GetSysColor(ids[1])};
    // SetSysColors changes the whole desktop, so the old colours are read and the restore is armed
    // before the first change.
    const ScopeExit restore([&] { SetSysColors(2, ids, before); });
    // The tint is the mean of the two caption colours, (200 + 101) / 2 = 150 for red. Channels
    // only 12 apart still count as grey and bring the light blue instead.
    const COLORREF cases[][3] = {{RGB(200, 0, 40), RGB(101, 50, 0), RGB(150, 25, 20)},
                                 {RGB(134, 122, 122), RGB(134, 122, 122), RGB(140, 190, 255)}};
    for (const auto& colors : cases)
    {
        SetSysColors(2, ids, colors);
        CHECK(Tinted(GrayPixel(120), 0xFF, VQSKIN_CAPTION_COLOR) == Tinted(GrayPixel(120), 0xFF, colors[2]));
    }
}

TEST_CASE("a strip is cut into the rows that come nearest to squares")
{
    // The width asked for, the strip's height, then the row height and image count expected. A
    // strip 40 high could make two rows of 20 or three of 13, and 13 is nearer to 16. A width of 0
    // or less yields nothing.
    const int cases[][4] = {{16, 64, 16, 2}, {16, 40, 13, 2}, {16, 5, 5, 2}, {0, 16, 0, 0}, {-4, 16, 0, 0}};
    for (const auto& [width, stripHeight, height, images] : cases)
    {
        Lists result{.size{width, 0}};
        CHECK(result.Fill(Bands(32, stripHeight, {kRed}), 3) == images);
        CHECK(result.size.cy == height);
    }
}

TEST_CASE("each list gets its row, or one that is derived from the first")
{
    Lists drawn;
    // Three rows for four lists, so the last list shows the first row again. Blue at half alpha
    // over white gives 127, 127, 255, and black at alpha 5 gives 250.
    drawn.Fill(Bands(16, 16, {kRed, {255, 0, 0, 128}, {0, 0, 0, 5}}), 4);
    CHECK(drawn.Shows(0, RGB(255, 0, 0)));
    CHECK(drawn.Shows(1, RGB(127, 127, 255)));
    CHECK(drawn.Shows(2, RGB(250, 250, 250)));
    CHECK(drawn.Shows(3, RGB(255, 0, 0)));

    Lists derived;
    // With a single row, the first list takes the tint of 0x8000, the third turns fully grey, and
    // the fourth keeps the strip's own red.
    derived.Fill(Bands(16, 16, {kRed}), 4, 0x8000);
    CHECK(derived.Shows(0, RGB(191, 64, 64)));
    CHECK(derived.Shows(1, RGB(178, 26, 26)));
    CHECK(derived.Shows(2, RGB(127, 127, 127)));
    CHECK(derived.Shows(3, RGB(255, 0, 0)));
}

TEST_CASE("masked lists are composed over the button face, or keyed on magenta")
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    Lists composed;
    // Black at half alpha leaves half of the button face. Alpha 0 becomes transparent, so the
    // white canvas shows.
    composed.Fill(Bands(16, 16, {{0, 0, 0, 128}, {9, 9, 9, 0}}), 2, VQSKIN_MASKED);
    CHECK(composed.Shows(0, RGB(GetRValue(face) / 2, GetGValue(face) / 2, GetBValue(face) / 2)));
    CHECK(composed.Shows(1, kWhite));

    Lists keyed;
    // These 24-bit pixels carry no alpha, and magenta marks the transparent ones. The tint flags
    // leave the red alone here, and the list without a row stays null instead of being derived.
    CHECK(keyed.Fill(Bands(32, 16, {kRed, {255, 0, 255}, {0, 99, 0}}, VQPIXEL_RGB24), 4, 0x8033) == 2);
    CHECK(keyed.Shows(0, RGB(255, 0, 0)));
    CHECK(keyed.Shows(1, kWhite));
    CHECK(keyed.Shows(2, RGB(0, 99, 0)));
    CHECK(keyed.lists[3] == nullptr);
}

TEST_CASE("grey and 16-bit strips show, although GDI cannot draw them")
{
    const std::tuple<VQPIXELTYPE, VQRGBAFLOAT, COLORREF> cases[] = {
        {VQPIXEL_GRAY8, {0.4f, 0.4f, 0.4f, 1}, RGB(102, 102, 102)},
        {VQPIXEL_RGBA64, {0.4f, 0.4f, 0.4f, 0.5f}, RGB(178, 178, 178)}};
    for (const auto& [type, color, expected] : cases)
    {
        UniqueDib strip;
        // Bands copies the bytes of a VQRGBA and cannot write these formats. 0.4 * 255 is 102, and
        // at half alpha over white that makes about 51 + 127 = 178.
        REQUIRE(VqDibAlloc(strip.Put(), type, 16, 16, nullptr, 0, 0) == S_OK);
        REQUIRE(VqDibFillRect(strip.Get(), nullptr, nullptr, 0, &color, 0) == S_OK);
        Lists result;
        result.Fill(strip, 1);
        CHECK(result.Shows(0, expected));
    }
}

TEST_CASE("lists are reused, added to and thinned out")
{
    Lists result;
    CHECK(result.Fill(Bands(48, 16, {kRed}), 2) == 3);
    const HIMAGELIST first = result.lists[0];
    CHECK(result.Fill(Bands(32, 16, {kRed}), 2) == 2);
    CHECK(result.previous == 3);
    CHECK(result.Fill(Bands(64, 16, {{0, 0, 0, 255}}), 2, VQSKIN_KEEP_IMAGES) == 6);
    CHECK(result.lists[0] == first);

    // Of two red and four black images, numbers 1 and 2 go, which leaves one red and three black.
    // Two of the four handles are null and have to be tolerated.
    VqSkin_RemoveImageListsItems(result.lists, 4, 1, 2);
    CHECK(result.Shows(0, RGB(255, 0, 0), 0));
    CHECK(result.Shows(0, kBlack, 1));
    // Start, number and the images left, each row working on what the one before it left. A start
    // past the end removes nothing, too large a number stops at the end, and -1 removes everything
    // from the start on.
    const int removals[][3] = {{9, 1, 4}, {3, INT_MAX, 3}, {-2, 1, 2}, {1, -1, 1}, {0, -1, 0}};
    for (const auto& [start, number, left] : removals)
    {
        VqSkin_RemoveImageListsItems(result.lists, 4, start, number);
        CHECK(ImageList_GetImageCount(result.lists[1]) == left);
    }
}

TEST_CASE("track icons come in a colour for each list")
{
    const UniqueDib strip = Bands(32, 16, {{64, 64, 64, 255}, kRed});
    tVQSKINBMP skin{strip.Get()};
    const COLORREF colors[] = {RGB(255, 0, 0), RGB(0, 0, 255)};
    Lists result;
    CHECK(VqSkin_GetTrackIconImageLists(&skin, &result.size, colors, 2, result.lists, 0xFF) == 2);
    // Overlaying the first row's grey 64 gives 2 * 64 * 255 / 255 = 128 in the channel of the
    // list's own colour.
    CHECK(result.Shows(0, RGB(128, 0, 0)));
    CHECK(result.Shows(1, RGB(0, 0, 128)));

    skin.flags = VQSKINBMP_NO_IMAGE_LISTS;
    // With VQSKIN_KEEP_IMAGES a strip would add its two images and make 4; the count of 2 shows
    // that the flagged skin adds none.
    CHECK(VqSkin_GetTrackIconImageLists(&skin, &result.size, colors, 2, result.lists, VQSKIN_KEEP_IMAGES) == 2);
    CHECK(VqSkin_GetImageLists(&skin, &result.size, result.lists, 2, VQSKIN_KEEP_IMAGES, nullptr) == 2);
}
