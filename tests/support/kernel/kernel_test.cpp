/*
 * Stops the library, checks that token and format calls still answer plainly, then starts it again
 * and finds its own token back, so that later tests have it running.
 */
#include "support/kernel/kernel.h"
#include "support/text/format.h"
#include "support/text/tokens.h"
#include "tests/kit/test.h"

TEST_CASE("a library that is not running answers harmlessly, and can be started again")
{
    const HINSTANCE library = GetModuleHandleW(L"listeditor.dll");
    wchar_t text[kFormatBufferSize];

    VqKernel_Exit(library);
    CHECK(!VqPrintF_AddToken(L"Name", L"text"));
    VqPrintF(text, L"$(m.b) $d", 12);
    CHECK(text == L"$(m.b) 12"sv);

    CHECK(VqKernel_Init(library, nullptr));
    VqPrintF(text, L"$(MusicTime.Label)");
    CHECK(text == L"ms.bt.tk"sv);
}
