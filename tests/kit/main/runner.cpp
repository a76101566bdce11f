#define DOCTEST_CONFIG_IMPLEMENT
#include "tests/kit/main/runner.h"

#include "tests/kit/test.h"

#include <cstdio>

namespace
{

// Announces each case. scripts/lib/run-test takes these lines out, and names the last one after a crash or a hang.
struct CaseListener : doctest::IReporter
{
    explicit CaseListener(const doctest::ContextOptions&) {}

    void test_case_start(const doctest::TestCaseData& data) override
    {
        std::printf("[running] %s\n", data.m_name);
        std::fflush(stdout);
    }

    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void test_case_end(const doctest::CurrentTestCaseStats&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}
};
REGISTER_LISTENER("case", 0, CaseListener);

bool IsOurModule(HMODULE module)
{
    return module == GetModuleHandleW(nullptr) || module == GetModuleHandleW(L"listeditor.dll");
}

// With the module and where it was loaded, from which the address that addr2line takes can be worked out.
void PrintCodeAddress(const void* address)
{
    HMODULE module = nullptr;
    char path[MAX_PATH] = "?";
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<const wchar_t*>(address), &module))
    {
        GetModuleFileNameA(module, path, MAX_PATH);
    }
    std::printf("  at %p in %s, loaded at %p\n", address, path, static_cast<void*>(module));
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    std::printf("exception 0x%08lX\n", record.ExceptionCode);
    PrintCodeAddress(record.ExceptionAddress);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Windows may swallow a fault inside a window procedure. One in our own code ends the run wherever it happens.
LONG WINAPI CatchOurFaults(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const bool isFault = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION ||
                         record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION ||
                         record.ExceptionCode == EXCEPTION_INT_DIVIDE_BY_ZERO;
    MEMORY_BASIC_INFORMATION region;
    if (isFault && VirtualQuery(record.ExceptionAddress, &region, sizeof region) && region.AllocationBase &&
        IsOurModule(static_cast<HMODULE>(region.AllocationBase)))
    {
        return ReportCrash(exception);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int RunTests(int argc, char** argv)
{
    SetUnhandledExceptionFilter(ReportCrash);
    AddVectoredExceptionHandler(FALSE, CatchOurFaults);
    return doctest::Context(argc, argv).run();
}
