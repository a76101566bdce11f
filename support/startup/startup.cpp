// The order in which the library's parts are started and shut down, redoing colours on a change, and the splash.
#include "support/startup/startup.h"

#include "support/drawing/colors.h"
#include "support/drawing/cursors.h"
#include "support/instance/instance.h"
#include "support/language/language.h"
#include "support/locale/locale.h"
#include "support/locale/tokens.h"
#include "support/monitor/monitor.h"
#include "support/platform/platform.h"
#include "support/platform/processor.h"
#include "support/timer/timer.h"

namespace
{

HWND g_splash;

void CloseLibraryLang()
{
    VqLang_Close(instance::ExchangeLibraryLang(nullptr));
}

bool SetUpTexts(HINSTANCE module)
{
    CloseLibraryLang();
    if (FAILED(VqPrintF_CreateTokenTable()))
        return false;
    HVQLANG lang = nullptr;
    const bool opened = SUCCEEDED(VqLang_Open(&lang, module, 0, 0));
    instance::ExchangeLibraryLang(lang);
    return opened && SUCCEEDED(VqLang_GetInternationals(nullptr, 0));
}

}  // namespace

BOOL WINAPI VqKernel_Init(HINSTANCE libraryModule, HINSTANCE programModule)
{
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    VqTimer_Initialize();
    VqIsWin95();
    instance::SetModules(libraryModule, programModule);
    VqGetCPUSupport(0);
    g_splash = nullptr;
    VqMonitor_Initialize(libraryModule);
    VqResetUIObjects(TRUE);
    const bool hasTexts = SetUpTexts(libraryModule);
    VqTimer_LateInitialize();
    return hasTexts;
}

BOOL WINAPI VqKernel_Exit(HINSTANCE libraryModule)
{
    CloseLibraryLang();
    VqPrintF_DestroyTokenTable();
    VqMonitor_Terminate(libraryModule);
    VqFreeUIObjects();
    VqDestroyUICursors();
    instance::SetModules(nullptr, ProgramModule());
    return TRUE;
}

LRESULT WINAPI VqKernel_UserPrefChanges(HWND, UINT message, WPARAM, LPARAM)
{
    if (message == WM_SYSCOLORCHANGE || message == WM_DISPLAYCHANGE)
        RefreshColorDepth();
    if (message == WM_SYSCOLORCHANGE)
    {
        VqResetUIObjects(FALSE);
        VqResetUIObjects(TRUE);
    }
    return 0;
}

HWND WINAPI VqKernel_SetSplash(HWND splash)
{
    return g_splash = splash;
}
