#include "support/kernel/kernel.h"

namespace
{

HINSTANCE g_libraryModule;
HINSTANCE g_programModule;
HVQLANG g_libraryLang;
HWND g_splash;

}  // namespace

BOOL WINAPI VqKernel_Init(HINSTANCE libraryModule, HINSTANCE programModule)
{
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    g_libraryModule = libraryModule;
    g_programModule = programModule ? programModule : GetModuleHandleW(nullptr);
    g_splash = nullptr;
    return TRUE;
}

BOOL WINAPI VqKernel_Exit(HINSTANCE)
{
    g_libraryModule = nullptr;
    return TRUE;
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
