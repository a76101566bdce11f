// Hex dumps of memory that may not be readable, the parts of an exception's report, and the filter that shows it.
// The report is written without the heap, which may be what is broken.
#include "support/error/crash.h"

#include "support/error/error.h"
#include "support/kit/text.h"
#include "support/msgbox/msgbox.h"
#include "support/path/path.h"
#include "support/text/strings.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace
{

using Address = unsigned;
static_assert(sizeof(Address) == sizeof(void*));

constexpr unsigned kWordSize = sizeof(DWORD);

Address AddressOf(const void* pointer)
{
    return reinterpret_cast<Address>(pointer);
}

// 8-bit text that is cut to its buffer and always terminated.
class Report
{
public:
    Report(char* buffer, int size) : m_buffer(TextSpan(buffer, size)) { Print("%s", ""); }

    [[gnu::format(printf, 2, 3)]] void Print(const char* format, ...)
    {
        if (m_buffer.empty())
            return;
        va_list arguments;
        va_start(arguments, format);
        const int wanted = std::vsnprintf(m_buffer.data() + m_length, m_buffer.size() - m_length, format, arguments);
        va_end(arguments);
        m_length = std::min(m_length + std::max(wanted, 0), m_buffer.size() - 1);
    }

    bool HasRoomForLine() const { return m_buffer.size() - m_length >= kLineRoom; }
    int Length() const { return static_cast<int>(m_length); }

private:
    static constexpr size_t kLineRoom = 50;
    std::span<char> m_buffer;
    size_t m_length = 0;
};

template <class T>
std::optional<T> Peek(Address address)
{
    const auto* source = reinterpret_cast<const void*>(address);
    if (IsBadReadPtr(source, sizeof(T)))
        return std::nullopt;
    T value;
    std::memcpy(&value, source, sizeof value);
    return value;
}

// The allocation that an address lies in.
struct Region
{
    explicit Region(Address address)
    {
        MEMORY_BASIC_INFORMATION info{};
        if (!VirtualQuery(reinterpret_cast<const void*>(address), &info, sizeof info) || !info.AllocationBase)
            return;
        base = AddressOf(info.AllocationBase);
        pagesStart = AddressOf(info.BaseAddress);
        pagesEnd = pagesStart + info.RegionSize;
        GetModuleFileNameA(static_cast<HMODULE>(info.AllocationBase), modulePath, MAX_PATH - 1);
    }

    bool IsModule() const { return *modulePath; }
    const char* ModuleName() const { return VqGetFileNamePtrA(modulePath); }

    Address base = 0;        // 0 for free memory.
    Address pagesStart = 0;  // The run of like pages from the address on.
    Address pagesEnd = 0;
    char modulePath[MAX_PATH]{};
};

const char* ExceptionName(DWORD code)
{
    switch (code)
    {
    case STATUS_GUARD_PAGE_VIOLATION: return "guard page violation";
    case STATUS_DATATYPE_MISALIGNMENT: return "datatype misalignment";
    case STATUS_BREAKPOINT: return "breakpoint";
    case STATUS_SINGLE_STEP: return "single step";
    case STATUS_ACCESS_VIOLATION: return "access violation";
    case STATUS_IN_PAGE_ERROR: return "in page error";
    case STATUS_INVALID_HANDLE: return "invalid handle";
    case STATUS_NO_MEMORY: return "no memory";
    case STATUS_ILLEGAL_INSTRUCTION: return "illegal instruction";
    case STATUS_NONCONTINUABLE_EXCEPTION: return "noncontinuable exception";
    case STATUS_INVALID_DISPOSITION: return "invalid disposition";
    case STATUS_ARRAY_BOUNDS_EXCEEDED: return "array bounds exceeded";
    case STATUS_FLOAT_DENORMAL_OPERAND: return "float denormal operand";
    case STATUS_FLOAT_DIVIDE_BY_ZERO: return "float divide by zero";
    case STATUS_FLOAT_INEXACT_RESULT: return "float inexact result";
    case STATUS_FLOAT_INVALID_OPERATION: return "float invalid operation";
    case STATUS_FLOAT_OVERFLOW: return "float overflow";
    case STATUS_FLOAT_STACK_CHECK: return "float stack check";
    case STATUS_FLOAT_UNDERFLOW: return "float underflow";
    case STATUS_INTEGER_DIVIDE_BY_ZERO: return "integer divide by zero";
    case STATUS_INTEGER_OVERFLOW: return "integer overflow";
    case STATUS_PRIVILEGED_INSTRUCTION: return "privileged instruction";
    case STATUS_STACK_OVERFLOW: return "stack overflow";
    case STATUS_CONTROL_C_EXIT: return "control+c exit";
    }
    return "Unknown Type";
}

void PrintBytes(Report& report, Address address, int count)
{
    constexpr int kPerLine = 8;
    for (; count > 0 && report.HasRoomForLine(); count -= kPerLine, address += kPerLine)
    {
        char characters[kPerLine + 1]{};
        report.Print(" %08X: ", address);
        for (int i = 0; i < std::min(count, kPerLine); ++i)
        {
            const auto byte = Peek<BYTE>(address + i);
            byte ? report.Print("%02X ", *byte) : report.Print(".. ");
            characters[i] = byte >= ' ' && byte <= '~' ? *byte : '.';
        }
        for (int i = count; i < kPerLine; ++i)
            report.Print("   ");
        report.Print("%s\r\n", characters);
    }
}

void PrintWord(Report& report, std::optional<unsigned> word)
{
    word ? report.Print("%08X ", *word) : report.Print("........ ");
}

// Prints the top of a stack in full and, further down, only what may be a return address and its arguments.
class StackPrinter
{
public:
    StackPrinter(Report& report, Address top) : m_report(report), m_top(top), m_end(Region(top).pagesEnd) {}

    void Print()
    {
        const unsigned depth = m_end ? (m_end - m_top) / kWordSize : 0;
        const bool reachesEnd = m_end && depth <= kTopWords + kBottomWords;
        PrintRun(m_top, reachesEnd ? std::max(depth, kTopWords) : kTopWords);
        if (!m_end || reachesEnd)
            return;

        const Address bottom = m_end - kBottomWords * kWordSize;
        Scan(m_top + kTopWords * kWordSize, bottom);
        if (m_report.HasRoomForLine())
            m_report.Print("- - -\r\n");
        PrintRun(bottom, kBottomWords);
    }

private:
    static constexpr unsigned kTopWords = 16;
    static constexpr unsigned kBottomWords = 4;
    static constexpr int kEnoughCodeHits = 6;
    static constexpr int kWordsAfterHit = 4;
    static constexpr int kWordsAfterAllHits = 16;
    static constexpr Address kLastProgramBase = 0x10000000;  // The system's modules lie higher.

    void PrintLine(char mark, Address address, std::optional<unsigned> word, const Region& target)
    {
        m_report.Print("%c%08X: ", mark, address);
        PrintWord(m_report, word);
        if (target.base)
            m_report.Print(" %08X + %X ", target.base, *word - target.base);
        if (target.IsModule())
            m_report.Print("(%s)", target.ModuleName());
        m_report.Print("\r\n");
        m_codeHits += target.IsModule() && target.base <= kLastProgramBase;
    }

    void PrintRun(Address address, unsigned count)
    {
        for (; count > 0 && m_report.HasRoomForLine(); --count, address += kWordSize)
        {
            const auto word = Peek<unsigned>(address);
            PrintLine(' ', address, word, Region(word.value_or(0)));
        }
    }

    void Scan(Address address, Address end)
    {
        int following = 0;
        int allowance = kWordsAfterAllHits;
        for (; address < end && m_codeHits < kEnoughCodeHits && m_report.HasRoomForLine(); address += kWordSize)
        {
            const auto word = Peek<unsigned>(address);
            if (!word)
                return;
            if (const Region target(*word); target.base)
            {
                PrintLine('>', address, word, target);
                following = kWordsAfterHit;
            }
            else if (following > 0 && allowance > 0)
            {
                PrintLine(' ', address, word, target);
                --following;
                --allowance;
            }
        }
    }

    Report& m_report;
    Address m_top;
    Address m_end;  // 0 when unknown.
    int m_codeHits = 0;
};

void PrintException(Report& report, const EXCEPTION_RECORD& record)
{
    report.Print("Exception 0x%lX (%s)", record.ExceptionCode, ExceptionName(record.ExceptionCode));
    if (record.NumberParameters == 2)
        report.Print(" %s:0x%lX", record.ExceptionInformation[0] ? "WRITE" : "READ", record.ExceptionInformation[1]);
    report.Print(" IP:0x%X\r\n", AddressOf(record.ExceptionAddress));
}

void PrintModule(Report& report, Address address)
{
    if (const Region code(address); code.IsModule())
        report.Print("In Module '%s' at Address 0x%X + 0x%X\r\n", code.ModuleName(), code.base, address - code.base);
}

void PrintThread(Report& report, const char* name, Address stackPointer)
{
    report.Print("Thread: %s ID=0x%lX Stack=", name ? name : "", GetCurrentThreadId());
    if (const Region stack(stackPointer); stack.base)
        report.Print("0x%X-0x%X", stack.pagesStart, stack.pagesEnd);
    report.Print("\r\n");
}

void PrintRegisters(Report& report, const CONTEXT& cpu)
{
    report.Print("Registers:\r\n");
    report.Print(" EAX=%08lx CS=%04x EIP=%08lx EFLGS=%08lx\r\n", cpu.Eax, LOWORD(cpu.SegCs), cpu.Eip, cpu.EFlags);
    report.Print(" EBX=%08lx SS=%04x ESP=%08lx EBP=%08lx\r\n", cpu.Ebx, LOWORD(cpu.SegSs), cpu.Esp, cpu.Ebp);
    report.Print(" ECX=%08lx DS=%04x ESI=%08lx FS=%04x\r\n", cpu.Ecx, LOWORD(cpu.SegDs), cpu.Esi, LOWORD(cpu.SegFs));
    report.Print(" EDX=%08lx ES=%04x EDI=%08lx GS=%04x\r\n", cpu.Edx, LOWORD(cpu.SegEs), cpu.Edi, LOWORD(cpu.SegGs));
}

}  // namespace

int WINAPI VqErrorHandler_DumpHex(char* buffer, int size, const void* address, int byteCount)
{
    Report report(buffer, size);
    PrintBytes(report, AddressOf(address), byteCount);
    return report.Length();
}

int WINAPI VqErrorHandler_DumpHexDWords(char* buffer, int size, const DWORD* address, int wordCount)
{
    constexpr int kPerLine = 4;
    Report report(buffer, size);
    for (Address at = AddressOf(address); wordCount > 0 && report.HasRoomForLine(); wordCount -= kPerLine)
    {
        report.Print(" %08X: ", at);
        for (int i = 0; i < std::min(wordCount, kPerLine); ++i, at += kWordSize)
            PrintWord(report, Peek<unsigned>(at));
        report.Print("\r\n");
    }
    return report.Length();
}

int WINAPI VqErrorHandler_DumpExceptionRecord(char* buffer, int size, const char* threadName,
                                              const EXCEPTION_POINTERS* exception, DWORD parts)
{
    constexpr int kCodeBytes = 16;
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const CONTEXT& cpu = *exception->ContextRecord;
    Report report(buffer, size);
    const auto wants = [&](DWORD part) { return (parts == 0 || (parts & part)) && report.HasRoomForLine(); };

    if (wants(VQDUMP_EXCEPTION))
        PrintException(report, record);
    if (wants(VQDUMP_MODULE))
        PrintModule(report, AddressOf(record.ExceptionAddress));
    if (wants(VQDUMP_THREAD))
        PrintThread(report, threadName, cpu.Esp);
    if (wants(VQDUMP_REGISTERS))
        PrintRegisters(report, cpu);
    if (wants(VQDUMP_CODE))
    {
        report.Print("Bytes at CS:EIP:\r\n");
        PrintBytes(report, cpu.Eip, kCodeBytes);
    }
    if (wants(VQDUMP_STACK))
    {
        report.Print("Stack Dump:\r\n");
        StackPrinter(report, cpu.Esp).Print();
    }
    return report.Length();
}

LONG WINAPI VqErrorHandler_ExceptionFilter(const EXCEPTION_POINTERS* exception, const char* threadName)
{
    if (exception->ExceptionRecord->ExceptionCode == STATUS_DATATYPE_MISALIGNMENT || IsDebuggerPresent())
        return EXCEPTION_CONTINUE_SEARCH;

    constexpr int kReportSize = 4096;
    char report[kReportSize];
    wchar_t wideReport[kReportSize];
    VqErrorHandler_DumpExceptionRecord(report, kReportSize, threadName, exception, 0);
    VqMultiByteToWide(wideReport, report, kReportSize);

    VqErrorHandler_DetailsInit();
    AddErrorDetail(VQ_E_EXCEPTION, MsgBoxAppName());
    AddErrorDetail(VQ_E_EXCEPTION, wideReport);
    VqErrorHandler_MsgBox(VQMB_NO_OWNER, MB_OK | MB_ICONEXCLAMATION, nullptr, VQ_E_EXCEPTION, nullptr, FALSE);
    return EXCEPTION_EXECUTE_HANDLER;
}
