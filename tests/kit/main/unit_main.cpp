// The start of a program that has the module linked in, and so does what the DLL's entry callback would.
#include "editlist/module.h"
#include "tests/kit/main/runner.h"

int main(int argc, char** argv)
{
    const HINSTANCE program = GetModuleHandleW(nullptr);
    AttachModule(program);
    const int result = RunTests(argc, argv);
    DetachModule(program);
    return result;
}
