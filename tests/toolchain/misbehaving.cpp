// Each way in which a test program can end. The script beside this file runs them one at a time.
#include "tests/kit/test.h"

#include <cstdlib>

namespace
{

void Crash()
{
    volatile int* volatile nowhere = nullptr;
    *nowhere = 0;
}

}  // namespace

TEST_CASE("passes")
{
    CHECK(true);
}

TEST_CASE("fails")
{
    CHECK(false);
}

TEST_CASE("crashes")
{
    Crash();
}

TEST_CASE("crashes at exit")
{
    std::atexit(Crash);
}

TEST_CASE("leaves early")
{
    ExitProcess(EXIT_SUCCESS);
}

TEST_CASE("hangs")
{
    Sleep(INFINITE);
}
