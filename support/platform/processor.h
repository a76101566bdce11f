// What the processor can do. It is probed on first use, which start-up makes.
#pragma once

#include "support/kit/api.h"

// A level in the low four bits, and features above them.
using VQCPUFLAGS = DWORD;
constexpr VQCPUFLAGS VQCPU_LEVEL_MASK = 0xF;
constexpr VQCPUFLAGS VQCPU_LEVEL_486 = 1;
constexpr VQCPUFLAGS VQCPU_LEVEL_PENTIUM = 2;
constexpr VQCPUFLAGS VQCPU_LEVEL_CMOV = 3;
constexpr VQCPUFLAGS VQCPU_LEVEL_MMX = 4;
constexpr VQCPUFLAGS VQCPU_LEVEL_SSE = 5;
constexpr VQCPUFLAGS VQCPU_LEVEL_SSE2 = 6;
constexpr VQCPUFLAGS VQCPU_MMX = 0x10;
constexpr VQCPUFLAGS VQCPU_SSE = 0x20;
constexpr VQCPUFLAGS VQCPU_SSE2 = 0x40;
constexpr VQCPUFLAGS VQCPU_CMOV = 0x100;
constexpr VQCPUFLAGS VQCPU_FCMOV = 0x200;
constexpr VQCPUFLAGS VQCPU_TSC = 0x400;
constexpr VQCPUFLAGS VQCPU_SSE3 = 0x1000;

// The flags within the mask; all of them for a mask of 0. With SSE2, the probe makes its thread flush denormals to
// zero.
VQAPI VQCPUFLAGS WINAPI VqGetCPUSupport(VQCPUFLAGS mask);

VQAPI DWORD WINAPI VqGetProcessorCount();

// The four bytes, lowest first, as characters; an unprintable one becomes 0. The buffer holds five.
VQAPI wchar_t* WINAPI VqFourCCToStringCPU(DWORD value, wchar_t* buffer);

namespace sysinfo
{

struct ProcessorReport
{
    DWORD type;           // From GetSystemInfo.
    DWORD features;       // Of identification leaf 1: EDX,
    DWORD moreFeatures;   // and ECX.
    VQCPUFLAGS faulting;  // The SSE generations whose trial instruction faulted.
};

VQCPUFLAGS ProcessorFlags(const ProcessorReport& report);

// Whether `trial` comes through without a fault. It is abandoned at one, so it must own nothing.
bool RunsWithoutFault(void (*trial)());

}  // namespace sysinfo
