// Starting the library: when it is not running, and when start-up runs out of memory.
#include "support/drawing/cursors.h"
#include "support/locale/format.h"
#include "support/locale/tokens.h"
#include "support/startup/startup.h"
#include "tests/fixtures/failing_memory.h"
#include "tests/fixtures/test.h"
#include "tests/support/program_ids.h"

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
    // Without a program module of its own, the program's cursors come from the executable.
    CHECK(VqGetUICursor(IDC_PROGRAM) != LoadCursorW(nullptr, IDC_ARROW));
}

TEST_CASE("a start-up that runs out of memory says so, and leaves a library that answers harmlessly")
{
    const HINSTANCE library = GetModuleHandleW(L"listeditor.dll");
    wchar_t text[kFormatBufferSize];
    bool reportedFailure = false;
    for (int successes = 0;; ++successes)
    {
        CAPTURE(successes);
        VqKernel_Exit(library);
        BOOL started;
        {
            const FailingMemory memory(successes);
            started = VqKernel_Init(library, nullptr);
            if (!memory.HasFailed())
                break;
        }
        reportedFailure |= !started;
        VqPrintF(text, L"$(Unset) $d", 12);
        CHECK(text == L"$(Unset) 12"sv);
        VqPrintF(text, L"$(MusicTime.Label)");
    }
    CHECK(reportedFailure);
    VqPrintF(text, L"$(MusicTime.Label)");
    CHECK(text == L"ms.bt.tk"sv);
}
