// Starting the support library and registering the controls' classes at loading, and undoing both at unloading.
#include "editlist/module.h"

#include "controls/logo/logo.h"
#include "controls/spinner/spinner.h"
#include "controls/spread/spread.h"
#include "resources/bitmap_ids.h"
#include "resources/class_names.h"
#include "support/msgbox/msgbox.h"
#include "support/registry/registry.h"
#include "support/startup/startup.h"

namespace __gnu_cxx
{
// Frees the C++ runtime's reserve for exceptions, which would otherwise stay behind at every unloading.
void __freeres();
}  // namespace __gnu_cxx

namespace
{

struct LogoBitmaps
{
    UINT normal, hover;
};

LogoBitmaps LogoBitmapsFor(UINT locale)
{
    constexpr LogoBitmaps kByLocale[] = {{IDB_LOGO, IDB_LOGO_HOVER}, {IDB_LOCAL_LOGO, IDB_LOCAL_LOGO_HOVER}};
    return locale < ARRAYSIZE(kByLocale) ? kByLocale[locale] : LogoBitmaps{};
}

}  // namespace

void AttachModule(HINSTANCE module)
{
    // A failed start-up leaves the editor without its texts, which is no reason to fail the host's LoadLibrary.
    VqKernel_Init(module, nullptr);
    const LogoBitmaps logo = LogoBitmapsFor(VqGetLocale());
    VqMsgBoxSetAppData(module, nullptr, L"ZEZO Vedi Ruzive");
    if (LogoInitialize(module, LOGO_CLASS))
        LogoSetBitmapIds(logo.normal, logo.hover);
    SpreadInitialize(module, SPREAD_CLASS);
    SpinnerInitialize(module, SPINNER_CLASS);
}

void DetachModule(HINSTANCE module)
{
    // A class left behind would point into the unloaded module, and block its registration after a reload.
    SpinnerTerminate(module, SPINNER_CLASS);
    SpreadTerminate(module, SPREAD_CLASS);
    SpreadShutdown();
    LogoTerminate(module, LOGO_CLASS);
    VqKernel_Exit(module);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        AttachModule(module);
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        DetachModule(module);
        __gnu_cxx::__freeres();
    }
    return TRUE;
}
