// The controls' window classes, registered and unregistered with the DLL.
#include "controls/spinner/spinner.h"
#include "controls/spread/spread.h"
#include "editlist/module.h"
#include "resources/class_names.h"
#include "support/kit/handle.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

TEST_CASE("controls: the classes come and go with the DLL")
{
    // This program has the module linked in, and its classes would stand in the DLL's way.
    const HINSTANCE program = GetModuleHandleW(nullptr);
    DetachModule(program);
    for (int load = 0; load < 2; ++load)
    {
        const TestWindow frame;
        CHECK_FALSE(frame.AddChild(SPINNER_CLASS, 0, {0, 0, 20, 20}));
        CHECK_FALSE(frame.AddChild(SPREAD_CLASS, 0, {0, 0, 20, 20}));
        CHECK_FALSE(frame.AddChild(L"VqSpreadEdit", 0, {0, 0, 20, 20}));
        const UniqueLibrary library(LoadLibraryW(L"listeditor.dll"));
        const UniqueWindow spinner(frame.AddChild(SPINNER_CLASS, 0, {0, 0, 20, 20}));
        CHECK(SendMessageW(spinner.Get(), VCM_GETVALUE, 0, 0) == 50);
        const UniqueWindow grid(frame.AddChild(SPREAD_CLASS, SPS_EDITABLE, {0, 0, 20, 20}));
        CHECK(SendMessageW(grid.Get(), SPM_GETEDIT, 0, 0) != 0);
    }
    AttachModule(program);
}
