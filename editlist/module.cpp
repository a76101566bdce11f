#include "editlist/module.h"

#include "controls/spinner/spinner.h"
#include "controls/spread/spread.h"
#include "resources/class_names.h"
#include "support/kernel/kernel.h"
#include "support/msgbox/msgbox.h"

void AttachModule(HINSTANCE module)
{
    // A failed start-up leaves the editor without its texts, which is no reason to fail the host's LoadLibrary.
    VqKernel_Init(module, nullptr);
    VqMsgBoxSetAppData(module, nullptr, L"ZEZO Vedi Ruzive");
    SpreadInitialize(module, SPREAD_CLASS);
    SpinnerInitialize(module, SPINNER_CLASS);
}

void DetachModule(HINSTANCE module)
{
    // A class left behind would point into the unloaded module, and block its registration after a reload.
    SpinnerTerminate(module, SPINNER_CLASS);
    SpreadTerminate(module, SPREAD_CLASS);
    SpreadShutdown();
    VqKernel_Exit(module);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
        AttachModule(module);
    else if (reason == DLL_PROCESS_DETACH)
        DetachModule(module);
    return TRUE;
}
