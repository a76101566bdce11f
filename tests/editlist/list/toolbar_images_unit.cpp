// The toolbars' image lists, from a module that has the strip or lacks it.
#include "editlist/list/toolbar_images.h"
#include "tests/fixtures/module_lang.h"

TEST_CASE("a module without the strip gives no image lists")
{
    const auto images = editlist::ToolbarImages::Load(ModuleLang(L"kernel32.dll"));
    CHECK_FALSE(images.normal);
    CHECK_FALSE(images.hot);
    CHECK_FALSE(images.disabled);
}
