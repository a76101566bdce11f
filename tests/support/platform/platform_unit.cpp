// The platform: Windows versions and service packs, and the processor's level and flags.
#include "support/kit/text.h"
#include "support/platform/processor.h"
#include "support/platform/windows_version.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"

#include <cpuid.h>
#include <xmmintrin.h>

namespace
{

constexpr DWORD k9x = VER_PLATFORM_WIN32_WINDOWS;
constexpr DWORD kNt = VER_PLATFORM_WIN32_NT;

OSVERSIONINFOW Version(DWORD platform, DWORD major, DWORD minor, std::wstring_view servicePack = L"")
{
    OSVERSIONINFOW version{sizeof version, major, minor, 0, platform};
    CopyText(version.szCSDVersion, servicePack);
    return version;
}

}  // namespace

TEST_CASE("Windows versions have names")
{
    const std::pair<OSVERSIONINFOW, std::wstring_view> cases[] = {
        {Version(k9x, 4, 0), L"Windows 95"},
        {Version(k9x, 4, 10), L"Windows 98"},
        {Version(k9x, 4, 10, L" A"), L"Windows 98 SE"},
        {Version(k9x, 4, 90), L"Windows Me"},
        {Version(kNt, 4, 0), L"Windows NT"},
        {Version(kNt, 5, 1), L"Windows XP"},
        {Version(kNt, 6, 0), L"Windows 2000"},
    };
    for (const auto& [version, name] : cases)
        CHECK(sysinfo::WindowsName(version) == name);
    CHECK(sysinfo::WindowsName(Version(VER_PLATFORM_WIN32s, 3, 1)) == nullptr);
}

TEST_CASE("the service pack counts only at exactly the version asked for")
{
    const struct
    {
        OSVERSIONINFOW running;
        VQOSVERSION kind;
        int servicePack;
        bool ok;
    } cases[] = {
        {Version(kNt, 5, 1, L"Service Pack 2"), VQOS_WINXP, 2, true},
        {Version(kNt, 5, 1, L"Service Pack 1"), VQOS_WINXP, 2, false},
        {Version(kNt, 5, 2), VQOS_WINXP, 2, true},
        {Version(kNt, 6, 0), VQOS_WINXP, 9, true},
        {Version(kNt, 5, 0, L"Service Pack 4"), VQOS_WINXP, 0, false},
        {Version(kNt, 5, 1), VQOS_WIN95, 0, false},
        {Version(k9x, 4, 1), VQOS_WIN98_SE, 0, false},
    };
    for (const auto& c : cases)
    {
        CAPTURE(&c - cases);
        CHECK(sysinfo::IsAtLeast(c.running, c.kind, c.servicePack) == c.ok);
    }
}

TEST_CASE("a processor's level and flags follow what it reports and what really runs")
{
    constexpr DWORD kFpu = 1, kTsc = 0x10, kPentium2 = kFpu | kTsc | bit_CMOV | bit_MMX;
    const std::pair<sysinfo::ProcessorReport, VQCPUFLAGS> cases[] = {
        {{386}, 0},
        {{486}, 1},
        {{586, kFpu | kTsc | bit_MMX}, 0x412},
        {{586, bit_CMOV}, 0x102},
        {{586, kFpu | bit_CMOV}, 0x303},
        {{586, kPentium2}, 0x714},
        {{586, kPentium2 | bit_SSE}, 0x735},
        {{586, kPentium2 | bit_SSE, 0, VQCPU_SSE}, 0x714},
        {{586, kPentium2 | bit_SSE | bit_SSE2, bit_SSE3}, 0x1776},
        {{586, kPentium2 | bit_SSE | bit_SSE2, bit_SSE3, VQCPU_SSE2 | VQCPU_SSE3}, 0x735},
    };
    for (const auto& [report, flags] : cases)
        CHECK(sysinfo::ProcessorFlags(report) == flags);
}

TEST_CASE("the probe survives a faulting instruction, and has found SSE2 here")
{
    CHECK(!sysinfo::RunsWithoutFault([] { asm volatile("ud2"); }));
    CHECK(sysinfo::RunsWithoutFault([] {}));
    CHECK(VqGetCPUSupport(VQCPU_SSE2) == VQCPU_SSE2);
    // Any processor this runs on has a counter, conditional moves, MMX and SSE to SSE3: level 6 with them all.
    CHECK(VqGetCPUSupport(0) == 0x1776);
    CHECK((_mm_getcsr() & 0x8040) == 0x8040);
}

TEST_CASE("the running system is asked about itself")
{
    GuardedBuffer<wchar_t> text(8);
    CHECK(VqGetOS(text.data(), 8));
    CHECK(text.data() == L"Windows"sv);
    CHECK(VqOSVersionOK(VQOS_WIN2000, 0));
    CHECK(!VqIsWin95());
    CHECK(VqIsHighColor());
    CHECK(VqIsAllMonitorsHighColor());
    CHECK(VqFourCCToStringCPU(0x44C84241, text.data()) == L"AB"sv);
}
