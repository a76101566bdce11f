// The address of each of the maker's pages, and opening a page in the browser.
#include "support/internet/addresses.h"
#include "support/internet/internet.h"
#include "support/kit/result.h"

#include <shellapi.h>

#include <string>

namespace
{

// Empty for an unknown id.
std::wstring PageAddress(UINT_PTR pageId)
{
    const std::wstring site = internet::kProductPage;
    switch (pageId)
    {
    case WEBPAGE_NEWS: return site + L"?Place=News";
    case WEBPAGE_FAQ: return site + L"?Place=FAQ";
    case WEBPAGE_SUPPORT: return site + L"?Place=Support";
    case WEBPAGE_HOME: return site + L"?Place=Home";
    case WEBPAGE_OTHER_PRODUCT: return site + L"?Product=" + internet::kOtherProduct;
    default: return {};
    }
}

}  // namespace

HINSTANCE WINAPI Internet_BrowseWebPage(HWND, const wchar_t* page)
try
{
    // A pointer value of up to 0xFFFF is taken as a page id, anything larger as the text of an
    // address. Null therefore counts as id 0, which matches no page and ends in SE_ERR_FNF.
    const std::wstring address = IS_INTRESOURCE(page) ? PageAddress(reinterpret_cast<UINT_PTR>(page)) : page;
    if (address.empty())
        return reinterpret_cast<HINSTANCE>(SE_ERR_FNF);

    // Without a folder of its own, the started program would inherit this process's current
    // directory.
    wchar_t folder[MAX_PATH]{};
    GetWindowsDirectoryW(folder, MAX_PATH);
    return ShellExecuteW(GetDesktopWindow(), L"open", address.c_str(), nullptr, folder, SW_HIDE);
}
// Both error codes used here lie below 32, so a caller's usual test for success rejects them.
CATCH_RETURN(reinterpret_cast<HINSTANCE>(SE_ERR_OOM))
