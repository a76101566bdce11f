// Loading the strip of button pictures, and making the normal, hot and disabled image lists from it.
#include "editlist/list/toolbar_images.h"

#include "imaging/skin/image_lists.h"
#include "imaging/skin/stored_dib.h"
#include "resources/bitmap_ids.h"
#include "resources/image_types.h"

namespace editlist
{

ToolbarImages ToolbarImages::Load(HVQLANG lang)
{
    constexpr SIZE kImageSize{16, 16};
    constexpr BYTE kTintOpacity = 0x33;
    constexpr BYTE kSaturationLoss = 0x80;

    const wchar_t* const types[] = {RT_BITMAP, MAKEINTRESOURCEW(RT_PNG_NUMBER), RT_PNG_NAME};
    const imaging::ImageResource strip = imaging::LoadImageResource(lang, MAKEINTRESOURCEW(IDB_TOOLBAR_STRIP), types);

    SIZE size = kImageSize;
    HIMAGELIST lists[3]{};
    VqSkin_GetImageLists(strip.dib, &size, lists, std::size(lists), VqSkinTint(kTintOpacity, kSaturationLoss), nullptr);
    return {UniqueImageList(lists[0]), UniqueImageList(lists[1]), UniqueImageList(lists[2])};
}

}  // namespace editlist
