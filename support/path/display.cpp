// Cutting a folder or a name to a width with dots, on a device context, for a control or for a font.
#include "support/path/display.h"

#include "support/kit/codes.h"
#include "support/kit/gdi.h"
#include "support/kit/geometry.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/path/path.h"
#include "support/text/ellipsis.h"

#include <string>

namespace
{

constexpr wchar_t kDots[] = L"...";
constexpr int kEllipsisGrowth = 4;  // The dots and a separator.

std::wstring ShortenFolder(HDC dc, const std::wstring& path, int width)
{
    const size_t separator = path.find_last_of(L"\\/");
    if (separator == path.npos)
        return kDots + (L'\\' + path);

    const int pathWidth = TextWidth(dc, path);
    if (pathWidth <= width)
        return path;

    const LONGLONG excess = LONGLONG{pathWidth} + TextWidth(dc, kDots) - width;
    const std::wstring_view folder(path.data(), separator);
    size_t kept = folder.size();
    while (kept > 0 && TextWidth(dc, folder.substr(kept)) < excess)
        --kept;
    return path.substr(0, kept) + kDots + path.substr(separator);
}

void CutToWidth(HDC dc, const wchar_t* text, wchar_t* buffer, int size, int width)
{
    constexpr int kLongestText = 255;
    if (CopyText(TextSpan(buffer, std::min(size, kLongestText + 1)), text) > 0)
        VqCalcStringEllipsis(dc, buffer, size, width);
}

template <class Action>
HRESULT OnScreen(HFONT font, Action action)
{
    const ClientDc screen(nullptr);
    if (!screen)
        return E_FAIL;
    const SelectedObject selected(screen, font);
    return action(screen);
}

HFONT FontOf(HWND window)
{
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

}  // namespace

HRESULT WINAPI VqCalcPathEllipsisEx(HDC dc, const wchar_t* path, wchar_t* buffer, int size, int width)
try
{
    CopyText(TextSpan(buffer, size), ShortenFolder(dc, std::wstring(TextView(path)), width));
    return S_OK;
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqCalcPathEllipsisExCtl(HWND window, const wchar_t* path, wchar_t* buffer, int size, int margin)
{
    const int width = std::max(Width(ClientRect(window)) - margin, 0);
    return OnScreen(FontOf(window), [&](HDC dc) { return VqCalcPathEllipsisEx(dc, path, buffer, size, width); });
}

BOOL WINAPI VqCalcPathEllipsis(HDC dc, wchar_t* text, int width)
{
    wchar_t path[5 * MAX_PATH];
    const int length = CopyText(path, TextView(text));
    return SUCCEEDED(VqCalcPathEllipsisEx(dc, path, text, length + kEllipsisGrowth + 1, width));
}

HRESULT WINAPI VqFilenameFormat(HDC dc, int width, const wchar_t* path, wchar_t* buffer, int size,
                                VQFILENAMESTYLE style)
{
    if (!path || !buffer)
        return E_INVALIDARG;
    if (!*path)
        return S_OK;

    switch (style)
    {
    case VQFILENAME_NAME: CopyText(TextSpan(buffer, size), VqGetFileNamePtrW(path)); return S_OK;
    case VQFILENAME_PATH_ELLIPSIS: return VqCalcPathEllipsisEx(dc, path, buffer, size, width);
    case VQFILENAME_NAME_CUT: CutToWidth(dc, VqGetFileNamePtrW(path), buffer, size, width); return S_OK;
    case VQFILENAME_NONE: return S_OK;
    case VQFILENAME_PATH_CUT: CutToWidth(dc, path, buffer, size, width); return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT WINAPI VqFilenameFormatForCtl(HWND window, const wchar_t* path, wchar_t* buffer, int size,
                                      VQFILENAMESTYLE style)
{
    constexpr int kMargin = 4;
    if (!window && buffer && !TextView(path).empty())
        return VQ_S_NOT_HANDLED;
    return VqFilenameFormatForWidth(FontOf(window), Width(ClientRect(window)) - kMargin, path, buffer, size, style);
}

HRESULT WINAPI VqFilenameFormatForWidth(HFONT font, int width, const wchar_t* path, wchar_t* buffer, int size,
                                        VQFILENAMESTYLE style)
{
    return OnScreen(font, [&](HDC dc) { return VqFilenameFormat(dc, std::max(width, 0), path, buffer, size, style); });
}
