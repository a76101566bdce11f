// Library bitmaps: recolouring, masking, refusals, resources over files, and markers.
#include "resources/bitmap_ids.h"
#include "support/drawing/bitmaps.h"
#include "support/drawing/marker.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/module_lang.h"
#include "tests/support/drawing/canvas.h"
#include "tests/support/program_ids.h"

#include <tuple>

namespace
{

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
const std::map<COLORREF, char> kLegend = {{kBlack, '#'}, {kWhite, '.'}, {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}};

struct LibraryResources
{
    // The texture, with its light grey as red, its white as green and its dark grey as blue.
    UniqueBitmap Load(const wchar_t* name) const
    {
        return UniqueBitmap(VqLoadUIBitmapEx(lang, name, 0, kBlue, kRed, kGreen, 0, 0));
    }

    ModuleLang lang{L"listeditor.dll"};
    const wchar_t* const texture = MAKEINTRESOURCEW(IDB_BRUSH_TEXTURE);
};

std::string TopLeftCorner(const UniqueBitmap& bitmap)
{
    const Canvas canvas(4, 2);
    BitBlt(canvas, 0, 0, 4, 2, MemoryDc(nullptr, bitmap.Get()), 0, 0, SRCCOPY);
    return canvas.Picture(kLegend);
}

}  // namespace

TEST_CASE_FIXTURE(LibraryResources, "a bitmap is recoloured as it loads, then by its corner, then masked")
{
    CHECK_FALSE(Load(L"Absent"));
    const UniqueBitmap bitmap = Load(texture);
    CHECK(TopLeftCorner(bitmap) == "\ngbrr\nrgbr");

    BITMAP description{};
    GetObjectW(bitmap.Get(), sizeof description, &description);
    CHECK(VqBitmapColorTranslate(MemoryDc(nullptr, bitmap.Get()), &description, kWhite));
    CHECK(TopLeftCorner(bitmap) == "\n.brr\nr.br");

    const UniqueBitmap mask(VqCreateBitmapMask(nullptr, bitmap.Get(), kRed));
    CHECK(TopLeftCorner(mask) == "\n##..\n.##.");
    CHECK(TopLeftCorner(bitmap) == "\n.b##\n#.b#");
}

TEST_CASE("what is not a whole 16-colour bitmap is refused")
{
    const ModuleLang program(nullptr);
    for (const int id : {IDB_CORE_HEADER, IDB_TRUE_COLOR, IDB_CUT_OFF})
    {
        REQUIRE(FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_BITMAP));
        CHECK(VqLoadUIBitmapEx(program, MAKEINTRESOURCEW(id), 0, 0, 0, 0, 0, 0) == nullptr);
    }
}

TEST_CASE_FIXTURE(LibraryResources, "a resource replaces a longer file, and failures are told apart")
{
    const std::wstring path = NewFolder() + L"extracted.bin";
    WriteBytes(path, std::string(1000, 'x'));

    CHECK(VqExtractResourceToFile(lang, L"Absent", RT_BITMAP, path.c_str()) == HRESULT(0x8004E00A));
    CHECK(VqExtractResourceToFile(lang, texture, RT_BITMAP, (path + L"\\below").c_str()) == HRESULT(0x8004E007));
    CHECK(VqExtractResourceToFile(lang, texture, RT_BITMAP, path.c_str()) == S_OK);
    CHECK(ReadBytes(path).size() == sizeof(BITMAPINFOHEADER) + 16 * sizeof(RGBQUAD) + 8 * 4);
    CHECK(ReadBytes(path).front() == sizeof(BITMAPINFOHEADER));
}

TEST_CASE("a marker points to its corner, lit from the top left")
{
    constexpr COLORREF kFill = RGB(150, 30, 0);
    const std::map<COLORREF, char> legend = {
        {kFill, 'f'}, {RGB(100, 20, 0), '#'}, {RGB(185, 105, 85), '+'}, {kWhite, '.'}};
    // A notch as high as the marker leaves no tip: the slope starts one pixel above the rectangle.
    const std::tuple<int, int, std::string> cases[] = {
        {VQMARKER_BOTTOM_LEFT, 4, "\n++++++\n+ffff#\n+ffff#\n+ffff#\n+f####\n+#....\n#....."},
        {VQMARKER_BOTTOM_RIGHT, 4, "\n++++++\n+ffff#\n+ffff#\n+ffff#\n####f#\n....##\n.....#"},
        {VQMARKER_TOP_LEFT, 4, "\n++....\n+f++..\n+fff++\n+ffff#\n+ffff#\n+ffff#\n######"},
        {VQMARKER_TOP_RIGHT, 4, "\n....++\n..++f#\n++fff#\n+ffff#\n+ffff#\n+ffff#\n######"},
        {VQMARKER_TOP_LEFT, 7, "\n+++ff#\n+ffff#\n+ffff#\n+ffff#\n+ffff#\n+ffff#\n######"},
    };
    for (const auto& [type, notch, picture] : cases)
    {
        CAPTURE(notch);
        const Canvas canvas(6, 7);
        const RECT rect{0, 0, 6, 7};
        VqMarker_Create(canvas, &rect, type, kFill, notch);
        CHECK(canvas.Picture(legend) == picture);
    }

    const Canvas canvas(10, 14);
    const RECT rect{0, 0, 10, 14};
    SetBkColor(canvas, kRed);
    VqMarker_Create(canvas, &rect, VQMARKER_TOP_LEFT | VQMARKER_HOLLOW, kFill, 10);
    CHECK(GetPixel(canvas, 2, 4) == kFill);
    CHECK(GetPixel(canvas, 2, 5) == GetSysColor(COLOR_BTNFACE));
    CHECK(GetBkColor(canvas) == kRed);
    CHECK(GetCurrentObject(canvas, OBJ_PEN) == GetStockObject(BLACK_PEN));
}
