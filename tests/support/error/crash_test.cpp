// Crash reports: dumps, the exception and its module, the stack, and the filter.
#include "support/error/crash.h"
#include "support/kit/handle.h"
#include "support/kit/scope.h"
#include "tests/fixtures/box_recorder.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"

#include <algorithm>
#include <winternl.h>

namespace
{

template <class... Arguments>
std::string Printed(const char* format, Arguments... arguments)
{
    char text[1024];
    wsprintfA(text, format, arguments...);
    return text;
}

// Where IsDebuggerPresent looks.
PEB& ProcessBlock()
{
    return *FindExport<PEB*(WINAPI*)()>(GetModuleHandleW(L"ntdll.dll"), "RtlGetCurrentPeb")();
}

// An access violation in this program, on a stack of 64 words that the test fills.
struct Crash
{
    std::string Report(DWORD parts)
    {
        char text[4096];
        const int length = VqErrorHandler_DumpExceptionRecord(text, sizeof text, "Worker", &pointers, parts);
        return {text, text + length};
    }

    std::string StackLine(int index, char mark = ' ') const
    {
        return Printed("%c%08X: %08X ", mark, &stack[index], stack[index]);
    }

    DWORD base = reinterpret_cast<DWORD>(GetModuleHandleW(nullptr));
    GuardedBuffer<DWORD> stack{64};
    EXCEPTION_RECORD record{STATUS_ACCESS_VIOLATION, 0, nullptr, reinterpret_cast<void*>(base + 0x1234), 2, {1, 0xBAD}};
    CONTEXT cpu{.Ebx = 0xB, .Eax = 0xA, .Eip = base, .Esp = reinterpret_cast<DWORD>(stack.data())};
    EXCEPTION_POINTERS pointers{&record, &cpu};
};

}  // namespace

TEST_CASE("dumps mark what cannot be read, and start no line without room for it")
{
    GuardedBuffer<char> bytes(3);
    std::ranges::copy("AB\n"sv, bytes.begin());
    char text[200];
    VqErrorHandler_DumpHex(text, sizeof text, bytes.data(), 3);
    CHECK(text == Printed(" %08X: 41 42 0A                AB.\r\n", bytes.data()));
    CHECK(VqErrorHandler_DumpHex(text, 45 + 49, bytes.data(), 100) == 45);
    CHECK(text == Printed(" %08X: 41 42 0A .. .. .. .. .. AB......\r\n", bytes.data()));

    GuardedBuffer<DWORD> word(1);
    word[0] = 0xC0FFEE;
    VqErrorHandler_DumpHexDWords(text, sizeof text, word.data(), 5);
    CHECK(text ==
          Printed(" %08X: 00C0FFEE ........ ........ ........ \r\n %08X: ........ \r\n", word.data(), word.data() + 4));
    CHECK(VqErrorHandler_DumpHexDWords(text, sizeof text, word.data(), -1) == 0);
}

TEST_CASE_FIXTURE(Crash, "a report names the exception, the module, the thread and the registers")
{
    CHECK(Report(VQDUMP_EXCEPTION | VQDUMP_MODULE) ==
          Printed("Exception 0xC0000005 (access violation) WRITE:0xBAD IP:0x%X\r\n"
                  "In Module 'support_test.exe' at Address 0x%X + 0x1234\r\n",
                  base + 0x1234, base));
    CHECK(Report(VQDUMP_THREAD) == Printed("Thread: Worker ID=0x%X Stack=0x%X-0x%X\r\n", GetCurrentThreadId(),
                                           cpu.Esp & ~0xFFF, stack.data() + 64));
    CHECK(Report(VQDUMP_REGISTERS)
              .starts_with(
                  Printed("Registers:\r\n EAX=0000000a CS=0000 EIP=%08x EFLGS=00000000\r\n EBX=0000000b SS=", base)));
    CHECK(Report(VQDUMP_CODE).starts_with(Printed("Bytes at CS:EIP:\r\n %08X: 4D 5A ", base)));

    for (int size = 1; size < 1200; size += 37)
    {
        GuardedBuffer<char> text(size);
        const size_t length = VqErrorHandler_DumpExceptionRecord(text.data(), size, nullptr, &pointers, 0);
        CHECK(length == strlen(text.data()));
    }
}

TEST_CASE_FIXTURE(Crash, "the stack is shown whole at its ends, and between them only around addresses")
{
    stack[30] = base + 0x10;
    std::string expected = "Stack Dump:\r\n";
    const auto addLines = [&](int first, int last) {
        for (int index = first; index <= last; ++index)
            expected += StackLine(index) + "\r\n";
    };
    addLines(0, 15);
    expected += StackLine(30, '>') + Printed(" %08X + 10 (support_test.exe)\r\n", base);
    addLines(31, 34);
    expected += "- - -\r\n";
    addLines(60, 63);
    CHECK(Report(VQDUMP_STACK) == expected);

    std::ranges::fill(stack, base);
    std::fill_n(stack.begin(), 12, 0);
    CHECK(std::ranges::count(Report(VQDUMP_STACK), '>') == 2);

    std::ranges::fill(stack, 0);
    cpu.Esp += 44 * sizeof(DWORD);
    expected = "Stack Dump:\r\n";
    addLines(44, 63);
    CHECK(Report(VQDUMP_STACK) == expected);
}

TEST_CASE_FIXTURE(Crash, "the filter shows the whole report, except for a misalignment or under a debugger")
{
    BoxRecorder box;
    const std::string name = "100%s" + std::string(2500, 'n');
    CHECK(VqErrorHandler_ExceptionFilter(&pointers, name.c_str()) == EXCEPTION_EXECUTE_HANDLER);
    CHECK(box.text.starts_with(L"An error occurred during the current operation.\n\nAn Exception has occurred."
                               L"\r\n<Details>\r\nZEZO Vedi Ruzive\r\nException 0xC0000005"));
    CHECK(Utf8(box.text).find(name) != std::string::npos);
    CHECK(box.type == (MB_ICONEXCLAMATION | VQMB_DETAILS));

    {
        const ScopedValue<BYTE> debugged(ProcessBlock().BeingDebugged, TRUE);
        CHECK(VqErrorHandler_ExceptionFilter(&pointers, nullptr) == EXCEPTION_CONTINUE_SEARCH);
    }
    record.ExceptionCode = STATUS_DATATYPE_MISALIGNMENT;
    CHECK(VqErrorHandler_ExceptionFilter(&pointers, nullptr) == EXCEPTION_CONTINUE_SEARCH);
    CHECK(box.count == 1);
}
