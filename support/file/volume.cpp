// The free and total space of the volume that holds a path, in a unit the caller chooses, and the free space as text.
#include "support/file/volume.h"

#include "resources/strings/volume.h"
#include "support/kit/text.h"
#include "support/language/language.h"
#include "support/locale/format.h"
#include "support/path/path.h"
#include "support/path/path_text.h"

namespace
{

struct Space
{
    ULARGE_INTEGER available;
    ULARGE_INTEGER total;
};

// The member pointer picks which of the two figures is returned, so both exported functions share
// one query and one set of failure rules.
DWORD QuerySpace(const wchar_t* path, DWORD unit, ULARGE_INTEGER Space::*wanted)
{
    const std::wstring_view root = RootPart(TextView(path));
    wchar_t folder[MAX_PATH];
    if (root.empty() || VqGetPathNameFromFilePath(path, folder, MAX_PATH) >= MAX_PATH)
        return 0;

    Space space;
    // A root starting with two backslashes that gives no figures counts as unknown, while a
    // failing drive counts as 0. Callers can thus tell a silent share from a drive without space.
    if (!GetDiskFreeSpaceExW(folder, &space.available, &space.total, nullptr))
        return root.starts_with(L"\\\\") ? VQDISKSPACE_UNKNOWN : 0;
    // A unit of 0 is raised to 1, which avoids dividing by zero. The quotient rounds down and is
    // capped: 10 GiB asked for in bytes is 10,737,418,240, above 4,294,967,295, so
    // VQDISKSPACE_UNKNOWN comes back instead of a wrapped number.
    return std::min<ULONGLONG>((space.*wanted).QuadPart / std::max<DWORD>(unit, 1), VQDISKSPACE_UNKNOWN);
}

}  // namespace

DWORD WINAPI VqGetDiskFreeSpace(const wchar_t* path, DWORD unit)
{
    return QuerySpace(path, unit, &Space::available);
}

DWORD WINAPI VqGetDiskTotalSpace(const wchar_t* path, DWORD unit)
{
    return QuerySpace(path, unit, &Space::total);
}

int WINAPI VqFormatDiskFreeSpace(const wchar_t* path, wchar_t* buffer)
{
    constexpr DWORD kTenthOfMegabyte = 102'400;
    constexpr int kBufferSize = 64;
    const DWORD tenths = TextView(path).empty() ? VQDISKSPACE_UNKNOWN : VqGetDiskFreeSpace(path, kTenthOfMegabyte);
    // VQDISKSPACE_UNKNOWN lies above INT_MAX and so selects the unknown text, also for an empty
    // path. A drive that cannot be queried gives 0 and is shown as a number.
    const UINT format = tenths > INT_MAX ? IDS_MEGABYTES_UNKNOWN : IDS_MEGABYTES;
    return FormatText(TextSpan(buffer, kBufferSize), LibraryString(format), tenths);
}
