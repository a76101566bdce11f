// The release that each version kind stands for, a version's name, and whether a version is at least a given one.
#include "support/platform/windows_version.h"

#include <cwchar>
#include <tuple>

namespace sysinfo
{
namespace
{

struct Release
{
    DWORD platform;
    DWORD major;
    DWORD minor;
};

Release ReleaseOf(VQOSVERSION kind)
{
    switch (kind)
    {
    case VQOS_WIN95: return {VER_PLATFORM_WIN32_WINDOWS, 4, 0};
    case VQOS_WIN98:
    case VQOS_WIN98_SE: return {VER_PLATFORM_WIN32_WINDOWS, 4, 1};
    case VQOS_NT4: return {VER_PLATFORM_WIN32_NT, 4, 0};
    case VQOS_WIN2000: return {VER_PLATFORM_WIN32_NT, 5, 0};
    case VQOS_WINXP: return {VER_PLATFORM_WIN32_NT, 5, 1};
    default: return {VER_PLATFORM_WIN32_WINDOWS, 0, 0};
    }
}

const wchar_t* Windows9xName(const OSVERSIONINFOW& version)
{
    constexpr DWORD kMinorOfMe = 90;
    if (version.dwMajorVersion < 4)
        return L"Windows 95";
    if (version.dwMinorVersion >= kMinorOfMe)
        return L"Windows Me";
    if (version.dwMinorVersion > 0)
        return version.szCSDVersion[1] == L'A' ? L"Windows 98 SE" : L"Windows 98";
    return version.dwMajorVersion == 4 ? L"Windows 95" : L"";
}

}  // namespace

const wchar_t* WindowsName(const OSVERSIONINFOW& version)
{
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
        return Windows9xName(version);
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT)
        return nullptr;
    if (version.dwMajorVersion < 5)
        return L"Windows NT";
    return version.dwMinorVersion == 0 ? L"Windows 2000" : L"Windows XP";
}

bool IsAtLeast(const OSVERSIONINFOW& version, VQOSVERSION kind, int servicePack)
{
    int installedPack = 0;
    std::swscanf(version.szCSDVersion, L"Service Pack %d", &installedPack);

    const Release wanted = ReleaseOf(kind);
    const WORD wantedPack = kind == VQOS_WIN98_SE ? 1 : LOWORD(servicePack);
    return version.dwPlatformId == wanted.platform &&
           std::tuple(version.dwMajorVersion, version.dwMinorVersion, LOWORD(installedPack)) >=
               std::tuple(wanted.major, wanted.minor, wantedPack);
}

}  // namespace sysinfo
