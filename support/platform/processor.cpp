// Probing the processor: the features it reports, a trial of those that may fault all the same, and the count.
#include "support/platform/processor.h"

#include "support/kit/handle.h"
#include "support/locale/quantity_text.h"
#include "support/platform/platform.h"

#include <cpuid.h>
#include <xmmintrin.h>

namespace sysinfo
{
namespace
{

constexpr DWORD kFeatureFpu = 1 << 0;
constexpr DWORD kFeatureTsc = 1 << 4;
constexpr unsigned kFlushDenormals = 0x8040;  // Flush-to-zero and denormals-are-zero.

// GCC has no __try, so a vectored handler resumes the trying thread where its trial began.
struct Trial
{
    DWORD thread;
    CONTEXT start;
    volatile bool faulted;
};
Trial g_trial;

LONG WINAPI AbandonTrial(EXCEPTION_POINTERS* exception)
{
    if (GetCurrentThreadId() != g_trial.thread)
        return EXCEPTION_CONTINUE_SEARCH;
    g_trial.faulted = true;
    exception->ContextRecord->Eip = g_trial.start.Eip;
    exception->ContextRecord->Esp = g_trial.start.Esp;
    exception->ContextRecord->Ebp = g_trial.start.Ebp;
    return EXCEPTION_CONTINUE_EXECUTION;
}

VQCPUFLAGS FaultingGenerations(const ProcessorReport& report)
{
    VQCPUFLAGS faulting = 0;
    if (report.features & bit_SSE && !RunsWithoutFault([] { asm volatile("orps %xmm0, %xmm0"); }))
        faulting |= VQCPU_SSE;
    if (report.features & bit_SSE2 && !RunsWithoutFault([] { asm volatile("orpd %xmm0, %xmm0"); }))
        faulting |= VQCPU_SSE2;
    if (report.moreFeatures & bit_SSE3 && !RunsWithoutFault([] { asm volatile("movddup %xmm0, %xmm0"); }))
        faulting |= VQCPU_SSE3;
    return faulting;
}

struct Processors
{
    VQCPUFLAGS flags;
    DWORD count;
};

Processors Probe()
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    ProcessorReport report{.type = system.dwProcessorType};

    // __get_cpuid itself checks that the identification flag toggles and that the leaf exists.
    unsigned signature, brand, ecx, edx;
    if ((VqIsWin95() || report.type == PROCESSOR_INTEL_PENTIUM) && __get_cpuid(1, &signature, &brand, &ecx, &edx))
    {
        report.features = edx;
        report.moreFeatures = ecx;
        report.faulting = FaultingGenerations(report);
    }

    const VQCPUFLAGS flags = ProcessorFlags(report);
    if (flags & VQCPU_SSE2)
        RunsWithoutFault([] { _mm_setcsr(_mm_getcsr() | kFlushDenormals); });
    return {flags, system.dwNumberOfProcessors};
}

const Processors& Probed()
{
    static const Processors processors = Probe();
    return processors;
}

}  // namespace

bool RunsWithoutFault(void (*trial)())
{
    const Unique<void*, RemoveVectoredExceptionHandler> handler(AddVectoredExceptionHandler(TRUE, AbandonTrial));
    g_trial.thread = GetCurrentThreadId();
    g_trial.faulted = false;
    asm volatile("movl $1f, %[eip]\n"
                 "movl %%esp, %[esp]\n"
                 "movl %%ebp, %[ebp]\n"
                 "call *%[trial]\n"
                 "1:"
                 : [eip] "=m"(g_trial.start.Eip), [esp] "=m"(g_trial.start.Esp), [ebp] "=m"(g_trial.start.Ebp),
                   [trial] "+a"(trial)
                 :
                 : "ebx", "ecx", "edx", "esi", "edi", "xmm0", "cc", "memory");
    return !g_trial.faulted;
}

VQCPUFLAGS ProcessorFlags(const ProcessorReport& report)
{
    VQCPUFLAGS flags = 0;
    const auto add = [&](bool present, VQCPUFLAGS flag) { flags |= present ? flag & ~report.faulting : 0; };
    add(report.features & kFeatureTsc, VQCPU_TSC);
    add(report.features & bit_CMOV, VQCPU_CMOV);
    add(report.features & bit_CMOV && report.features & kFeatureFpu, VQCPU_FCMOV);
    add(report.features & bit_MMX, VQCPU_MMX);
    add(report.features & bit_SSE, VQCPU_SSE);
    add(report.features & bit_SSE2, VQCPU_SSE2);
    add(report.moreFeatures & bit_SSE3, VQCPU_SSE3);

    if (flags & VQCPU_SSE2)
        return flags | VQCPU_LEVEL_SSE2;
    if (flags & VQCPU_SSE)
        return flags | VQCPU_LEVEL_SSE;
    if (flags & VQCPU_FCMOV)
        return flags | (flags & VQCPU_MMX ? VQCPU_LEVEL_MMX : VQCPU_LEVEL_CMOV);
    if (report.type == PROCESSOR_INTEL_PENTIUM)
        return flags | VQCPU_LEVEL_PENTIUM;
    return report.type == PROCESSOR_INTEL_486 ? flags | VQCPU_LEVEL_486 : flags;
}

}  // namespace sysinfo

VQCPUFLAGS WINAPI VqGetCPUSupport(VQCPUFLAGS mask)
{
    const VQCPUFLAGS flags = sysinfo::Probed().flags;
    return mask ? flags & mask : flags;
}

DWORD WINAPI VqGetProcessorCount()
{
    return sysinfo::Probed().count;
}

wchar_t* WINAPI VqFourCCToStringCPU(DWORD value, wchar_t* buffer)
{
    number::FourCCToText(value, buffer, L'\0');
    return buffer;
}
