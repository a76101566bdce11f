// The logo strip's window class, its procedure and its exported functions.
#include "controls/logo/logo.h"

#include "controls/logo/logo_inst.h"
#include "controls/window_class.h"
#include "support/language/resources.h"
#include "support/window/window.h"

namespace
{

using logo::LogoInst;

UINT g_normalBitmapId;
UINT g_hoverBitmapId;

LRESULT CALLBACK LogoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* instance = reinterpret_cast<LogoInst*>(GetWindowLongPtrW(window, kInstanceSlot));
    if (message == WM_CREATE)
    {
        instance = new (std::nothrow) LogoInst(window, g_normalBitmapId, g_hoverBitmapId);
        SetWindowLongPtrW(window, kInstanceSlot, reinterpret_cast<LONG_PTR>(instance));
        return instance ? 0 : -1;
    }
    if (message == WM_DESTROY)
    {
        SetWindowLongPtrW(window, kInstanceSlot, 0);
        delete instance;
        return 0;
    }
    const auto answer = instance ? instance->OnMessage(message, wParam, lParam) : std::nullopt;
    return answer ? *answer : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

BOOL WINAPI LogoInitialize(HINSTANCE module, const wchar_t* className)
{
    return RegisterControlClass(module, className, LogoProc, VqLoadCursor(nullptr, IDC_ARROW), COLOR_WINDOW);
}

BOOL WINAPI LogoTerminate(HINSTANCE module, const wchar_t* className)
{
    return VqUnregisterClass(className, module);
}

void WINAPI LogoSetBitmapIds(UINT normalId, UINT hoverId)
{
    g_normalBitmapId = normalId;
    g_hoverBitmapId = hoverId;
}
