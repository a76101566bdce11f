// The toolbars' buttons: whole, and a picture of their own for each command and state.
#include "resources/list_ids.h"
#include "tests/fixtures/test_editor.h"
#include "tests/support/drawing/canvas.h"

#include <set>

TEST_CASE("both toolbars show whole buttons, with a different picture for each command and state")
{
    TestHost host;
    const TestEditor editor(host);
    for (const int toolbar : {IDC_EDIT_TOOLBAR, IDC_TRANSPORT_TOOLBAR})
    {
        RECT button{};
        SendMessageW(editor.Control(toolbar), TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button));
        // The first button stands for its row: a bottom edge below the client area would mean that
        // the toolbar cuts it off.
        CHECK(button.bottom <= ClientRect(editor.Control(toolbar)).bottom);

        // The set starts with a blank white picture, so an empty image fails to insert just as a
        // repeated one does. It is made anew for each toolbar: the 3 lists of 18 images must give
        // 54 different pictures within one toolbar, while the two toolbars may share theirs.
        std::set<std::vector<COLORREF>> pictures{std::vector(16 * 16, kWhite)};
        for (const UINT message : {TB_GETIMAGELIST, TB_GETHOTIMAGELIST, TB_GETDISABLEDIMAGELIST})
        {
            const auto list = reinterpret_cast<HIMAGELIST>(SendMessageW(editor.Control(toolbar), message, 0, 0));
            REQUIRE(ImageList_GetImageCount(list) == 18);
            for (int image = 0; image < 18; ++image)
            {
                const Canvas canvas(16, 16);
                ImageList_Draw(list, image, canvas, 0, 0, ILD_NORMAL);
                std::vector<COLORREF> pixels;
                for (int i = 0; i < 16 * 16; ++i)
                    pixels.push_back(GetPixel(canvas, i % 16, i / 16));
                CHECK(pixels[0] == kWhite);
                CHECK(pictures.insert(pixels).second);
            }
        }
    }
}
