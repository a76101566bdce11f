/*
 * Brings the library's services up and down in a set order and holds the modules, language handle
 * and splash window that the accessors at the end hand out. Start-up records the modules before it
 * opens the texts, and it carries on when the texts fail, reporting that only in its result.
 * Shutdown closes the language handle before the token table, the reverse of how they were made.
 */
#include "support/kernel/kernel.h"

#include "support/locale/locale.h"
#include "support/look/colors.h"
#include "support/look/cursors.h"
#include "support/monitor/monitor.h"
#include "support/system/processor.h"
#include "support/system/system.h"
#include "support/text/tokens.h"
#include "support/timer/timer.h"

#include <utility>

namespace
{

HINSTANCE g_libraryModule;
HINSTANCE g_programModule;
HVQLANG g_libraryLang;
HWND g_splash;

void CloseLibraryLang()
{
    // The global is cleared as the handle is taken out, so a second call cannot close the same
    // handle twice.
    VqLang_Close(std::exchange(g_libraryLang, nullptr));
}

bool SetUpTexts(HINSTANCE module)
{
    // A repeated start-up releases the earlier handle here, before VqLang_Open overwrites it.
    CloseLibraryLang();
    return SUCCEEDED(VqPrintF_CreateTokenTable()) && SUCCEEDED(VqLang_Open(&g_libraryLang, module, 0, 0)) &&
           SUCCEEDED(VqLang_GetInternationals(nullptr, 0));
}

}  // namespace

BOOL WINAPI VqKernel_Init(HINSTANCE libraryModule, HINSTANCE programModule)
{
    // Setting a mode returns the previous one, so the inner call reads the current flags and the
    // outer call puts them back with two more.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    VqTimer_Initialize();
    VqIsWin95();
    g_libraryModule = libraryModule;
    VqGetCPUSupport(0);
    g_programModule = programModule ? programModule : GetModuleHandleW(nullptr);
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
    g_libraryModule = nullptr;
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

HINSTANCE LibraryModule()
{
    return g_libraryModule;
}

HINSTANCE ProgramModule()
{
    return g_programModule;
}

HVQLANG LibraryLang()
{
    return g_libraryLang;
}
