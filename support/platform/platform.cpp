// The running version and its name, the colour depth of the screen and of every monitor, and the sounds of beeps.
#include "support/platform/platform.h"

#include "support/kit/gdi.h"
#include "support/kit/text.h"
#include "support/monitor/monitor.h"
#include "support/platform/windows_version.h"

#include <mmsystem.h>
#include <optional>

namespace
{

std::optional<bool> g_isHighColor;
std::optional<bool> g_areAllMonitorsHighColor;

OSVERSIONINFOW RunningVersion()
{
    OSVERSIONINFOW version{sizeof version};
    GetVersionExW(&version);
    return version;
}

bool IsHighColor(HDC dc)
{
    constexpr int kHighColorBits = 16;
    return GetDeviceCaps(dc, BITSPIXEL) >= kHighColorBits;
}

BOOL CALLBACK CheckMonitorDepth(HMONITOR monitor, HDC, RECT*, LPARAM allHighColor)
{
    MONITORINFOEXW info{{sizeof info}};
    if (VqMonitor_GetMonitorInfo(monitor, &info))
    {
        const UniqueDc dc(CreateDCW(L"DISPLAY", info.szDevice, nullptr, nullptr));
        if (dc && !IsHighColor(dc.Get()))
            *reinterpret_cast<bool*>(allHighColor) = false;
    }
    return TRUE;
}

const wchar_t* SoundAlias(VQBEEP kind)
{
    switch (kind)
    {
    case VQBEEP_EXCLAMATION: return L"SystemExclamation";
    case VQBEEP_ASTERISK: return L"SystemAsterisk";
    case VQBEEP_QUESTION: return L"SystemQuestion";
    case VQBEEP_DONE_PROCESSING: return L"VelvetAnvil_DoneProcessing";
    default: return L"SystemDefault";
    }
}

}  // namespace

BOOL WINAPI VqIsWin95()
{
    static const bool isWindows9x = RunningVersion().dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    return isWindows9x;
}

BOOL WINAPI VqGetOS(wchar_t* buffer, int size)
{
    const wchar_t* name = sysinfo::WindowsName(RunningVersion());
    CopyText(TextSpan(buffer, size), name ? name : L"Unknown");
    return name != nullptr;
}

BOOL WINAPI VqOSVersionOK(VQOSVERSION kind, int servicePack)
{
    return sysinfo::IsAtLeast(RunningVersion(), kind, servicePack);
}

BOOL WINAPI VqIsHighColor()
{
    if (!g_isHighColor)
        g_isHighColor = IsHighColor(ClientDc(nullptr));
    return *g_isHighColor;
}

BOOL WINAPI VqIsAllMonitorsHighColor()
{
    if (!g_areAllMonitorsHighColor)
    {
        bool all = true;
        VqMonitor_EnumDisplayMonitors(nullptr, nullptr, CheckMonitorDepth, reinterpret_cast<LPARAM>(&all));
        g_areAllMonitorsHighColor = all;
    }
    return *g_areAllMonitorsHighColor;
}

void RefreshColorDepth()
{
    g_isHighColor.reset();
    g_areAllMonitorsHighColor.reset();
}

BOOL WINAPI VqBeep(VQBEEP kind)
{
    return sndPlaySoundW(SoundAlias(kind), SND_ASYNC);
}
