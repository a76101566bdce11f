// The pictures of the toolbars' buttons.
#pragma once

#include "support/kit/gdi.h"
#include "support/language/language.h"

namespace editlist
{

// The page owns them, and lends them to each dialog that it opens.
struct ToolbarImages
{
    // A list that cannot be built stays null, and the buttons go without pictures.
    static ToolbarImages Load(HVQLANG lang);

    UniqueImageList normal;
    UniqueImageList hot;
    UniqueImageList disabled;
};

}  // namespace editlist
