// The previous instance's window, client areas, styles and classes, empty toolbars, global blocks and OLE.
#include "support/window/window.h"

#include "support/activation/activation.h"
#include "support/kit/geometry.h"

#include <algorithm>
#include <commctrl.h>
#include <cstring>
#include <ole2.h>

HWND WINAPI VqActivatePrevAppInstance(const wchar_t* className)
{
    const HWND window = FindWindowW(className, nullptr);
    if (!window)
        return nullptr;

    const HWND popup = GetLastActivePopup(window);
    if (IsIconic(popup))
    {
        ShowWindow(popup, SW_RESTORE);
    }
    else
    {
        BringWindowToTop(window);
        SetForegroundWindow(popup);
    }
    return window;
}

void WINAPI VqGetRealClientRect(HWND window, RECT* rect)
{
    const DWORD style = GetWindowLongW(window, GWL_STYLE);
    *rect = ClientRect(window);
    if (style & WS_HSCROLL)
        rect->bottom += GetSystemMetrics(SM_CYHSCROLL);
    if (style & WS_VSCROLL)
        rect->right += GetSystemMetrics(SM_CXVSCROLL);
}

DWORD WINAPI SetWindowStyle(HWND window, DWORD style)
{
    return SetWindowLongW(window, GWL_STYLE, style);
}

ATOM WINAPI VqRegisterClass(const WNDCLASSW* windowClass)
{
    return InModuleContext(RegisterClassW, windowClass);
}

BOOL WINAPI VqUnregisterClass(const wchar_t* className, HINSTANCE instance)
{
    const ActivationScope scope;
    WNDCLASSW found;
    return className && GetClassInfoW(instance, className, &found) && UnregisterClassW(className, instance);
}

HWND WINAPI VqCreateToolbarEmpty(HVQLANG lang, HWND parent, DWORD style, UINT id)
{
    const HWND toolbar = InModuleContext(CreateWindowExW, 0, TOOLBARCLASSNAMEW, nullptr, style, 0, 0, 0, 0, parent,
                                         reinterpret_cast<HMENU>(id), VqLang_InstFromLang(lang), nullptr);
    if (toolbar)
        SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    return toolbar;
}

void WINAPI VqGetToolbarSize(HWND toolbar, SIZE* size)
{
    *size = {};
    const LRESULT count = SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0);
    for (int index = 0; index < count; ++index)
    {
        TBBUTTON button{};
        SendMessageW(toolbar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
        if (button.fsState & TBSTATE_HIDDEN)
            continue;
        RECT rect{};
        SendMessageW(toolbar, TB_GETRECT, button.idCommand, reinterpret_cast<LPARAM>(&rect));
        size->cx += Width(rect);
        size->cy = std::max<LONG>(size->cy, Height(rect));
    }
}

HGLOBAL WINAPI VqCopyHandle(HGLOBAL source)
{
    const SIZE_T size = source ? GlobalSize(source) : 0;
    const HGLOBAL copy = source ? GlobalAlloc(GMEM_MOVEABLE, size) : nullptr;
    if (copy && size)
    {
        std::memcpy(GlobalLock(copy), GlobalLock(source), size);
        GlobalUnlock(source);
        GlobalUnlock(copy);
    }
    return copy;
}

BOOL WINAPI VqOleInit(BOOL initialize)
{
    static bool initialized;
    if (initialize)
        return initialized = initialized || SUCCEEDED(OleInitialize(nullptr));
    if (initialized)
        OleUninitialize();
    return initialized = false;
}
