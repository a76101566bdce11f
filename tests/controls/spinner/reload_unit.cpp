#include "controls/spinner/spinner.h"
#include "editlist/module.h"
#include "resources/class_names.h"
#include "support/kit/handle.h"
#include "tests/kit/test.h"
#include "tests/kit/windows.h"

TEST_CASE("spinner: the class comes and goes with the DLL")
{
    // This program has the module linked in, and its class would stand in the DLL's way.
    const HINSTANCE program = GetModuleHandleW(nullptr);
    DetachModule(program);
    for (int load = 0; load < 2; ++load)
    {
        const TestWindow frame;
        CHECK_FALSE(frame.AddChild(SPINNER_CLASS, 0, {0, 0, 20, 20}));
        const UniqueLibrary library(LoadLibraryW(L"listeditor.dll"));
        const UniqueWindow spinner(frame.AddChild(SPINNER_CLASS, 0, {0, 0, 20, 20}));
        CHECK(SendMessageW(spinner.Get(), VCM_GETVALUE, 0, 0) == 50);
    }
    AttachModule(program);
}
