// The start of a program that calls the built DLL.
#include "tests/kit/main/runner.h"

int main(int argc, char** argv)
{
    return RunTests(argc, argv);
}
