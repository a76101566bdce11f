// Cursors: which ids reach the library, the program and the system, and their hot spots.
#include "support/drawing/cursors.h"
#include "support/kit/gdi.h"
#include "tests/fixtures/test.h"
#include "tests/support/program_ids.h"

TEST_CASE("cursor ids reach the library, the program and the system, and all others give the arrow")
{
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    for (UINT id = 1; id <= IDC_UI_LAST; ++id)
    {
        CAPTURE(id);
        CHECK(VqGetUICursor(id) != arrow);
        CHECK(VqGetUICursor(id) == VqGetUICursor(id));
    }
    CHECK(VqGetUICursor(IDC_PROGRAM) != arrow);
    CHECK(VqGetUICursor(32514) == LoadCursorW(nullptr, IDC_WAIT));
    CHECK(VqGetUICursor(32651) == LoadCursorW(nullptr, IDC_HELP));
    for (const UINT id : {0, 58, IDC_PROGRAM + 1, 200, 32517, 32650 + 0x10000})
        CHECK(VqGetUICursor(id) == arrow);

    const HCURSOR hand = VqGetUICursor(IDC_UI_HAND);
    SetCursor(hand);
    VqDestroyUICursors();
    CHECK(GetCursor() == arrow);
    CHECK(CopyIcon(hand) == nullptr);
}

TEST_CASE("every cursor's hot spot is on its picture")
{
    for (UINT id = 1; id <= IDC_UI_LAST; ++id)
    {
        CAPTURE(id);
        ICONINFO info{};
        REQUIRE(GetIconInfo(VqGetUICursor(id), &info));
        const UniqueBitmap mask(info.hbmMask), colors(info.hbmColor);
        CHECK(GetPixel(MemoryDc(nullptr, info.hbmMask), info.xHotspot, info.yHotspot) == RGB(0, 0, 0));
    }
}
