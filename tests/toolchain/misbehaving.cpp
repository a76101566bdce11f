// Each way in which a test program can end. The script beside this file runs them one at a time.
#include "support/kit/result.h"
#include "tests/fixtures/test.h"

#include <cstdlib>

namespace
{

void Crash()
{
    volatile int* volatile nowhere = nullptr;
    *nowhere = 0;
}

// A failure that the checked build traces.
HRESULT Refuse()
{
    RETURN_IF_FAILED(E_ACCESSDENIED);
    return S_OK;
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

TEST_CASE("fails after a traced failure")
{
    CHECK(Refuse() == S_OK);
}

TEST_CASE("crashes")
{
    Crash();
}

TEST_CASE("crashes after a traced failure")
{
    CHECK(Refuse() == E_ACCESSDENIED);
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
