// Ending a test program on a crash, with where it happened.
#include "tests/kit/faults.h"

#include "tests/kit/failure_trace.h"

#include <cstdio>
#include <iostream>

namespace
{

// Reports a crash on standard output and ends the process with the status kept here.
// EndRunOnFaults installs two ways in: a vectored handler, which runs before the handlers of any
// stack frame and acts on three kinds of fault in our modules, and a filter for exceptions that
// nobody handled. Both lead to ReportCrash.
UINT g_status = 1;

bool IsOurModule(HMODULE module)
{
    return module == GetModuleHandleW(nullptr) || module == GetModuleHandleW(L"listeditor.dll");
}

// With the module and where it was loaded, from which the address that addr2line takes can be worked out.
void PrintCodeAddress(const void* address)
{
    HMODULE module = nullptr;
    char path[MAX_PATH] = "?";
    // The module's reference count stays as it was, so there is nothing to release. For an address
    // in no module, the path stays "?" and the base null.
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
    if (const FailureTrace trace = ReadFailureTrace(); trace.count || trace.missed)
    {
        std::printf("failures traced on this thread, oldest first:\n");
        WriteFailureTrace(std::cout, trace, "  ");
        std::cout.flush();
    }
    // TerminateProcess does not flush the C runtime's buffers, so output still held there would be
    // lost.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), g_status);
    return EXCEPTION_EXECUTE_HANDLER;
}

LONG WINAPI CatchOurFaults(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const bool isFault = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION ||
                         record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION ||
                         record.ExceptionCode == EXCEPTION_INT_DIVIDE_BY_ZERO;
    MEMORY_BASIC_INFORMATION region;
    // For code in a loaded image, the allocation base is the module handle. Null is ruled out
    // first because GetModuleHandleW gives null for a DLL that is not loaded, and the two would
    // compare equal.
    if (isFault && VirtualQuery(record.ExceptionAddress, &region, sizeof region) && region.AllocationBase &&
        IsOurModule(static_cast<HMODULE>(region.AllocationBase)))
    {
        return ReportCrash(exception);
    }
    // Other exceptions go on to the usual handlers, since code may raise and catch them in its
    // normal work.
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void EndRunOnFaults(UINT status)
{
    g_status = status;
    SetUnhandledExceptionFilter(ReportCrash);
    AddVectoredExceptionHandler(FALSE, CatchOurFaults);
}
