// The shared folders read from the maker's registry key, the product folders under the user's, and their defaults.
#include "support/file/shared_folders.h"

#include "support/file/folder.h"
#include "support/kit/codes.h"
#include "support/kit/enum_table.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/path/path_text.h"
#include "support/registry/key.h"

#include <shlobj.h>

namespace
{

// Folder paths come from registry values, or are built under a shell folder and created on demand.
// A table indexed by the folder's enum value gives the registry value and the default name, so
// each public function checks the enum before using it. Paths go out through one helper that
// returns a whole path or an empty buffer.
constexpr wchar_t kSharedComponentsValue[] = L"SharedComponentsFolder";

constexpr struct SpecialFolder
{
    VQSPECIALFOLDER folder;
    const wchar_t* value;
    const wchar_t* defaultName;
} kSpecialFolders[] = {
    {VQFOLDER_THEMES, L"QuillonThemesFolder", L"Quillon Themes"},
    {VQFOLDER_AUDIO_TRANSITIONS, L"AudioTransitionsFolder", L"Revez Azezadizada"},
};
// The enum value is used directly as the index, so a row out of order would return another
// folder's path; this stops the build instead.
static_assert(RunsThrough(kSpecialFolders, VQFOLDER_THEMES, VQFOLDER_AUDIO_TRANSITIONS, &SpecialFolder::folder));

bool IsKnown(VQSPECIALFOLDER folder)
{
    // The cast turns a negative value into a huge one, so -1 is refused by the same comparison.
    return static_cast<size_t>(folder) < std::size(kSpecialFolders);
}

HRESULT ReturnFolder(std::span<wchar_t> buffer, std::wstring_view folder)
{
    if (buffer.empty())
        return E_INVALIDARG;
    // A path that does not fit is dropped, since a shortened one could name a different folder.
    // The size must be strictly smaller, to leave room for the terminator.
    const bool usable = !folder.empty() && folder.size() < buffer.size();
    CopyText(buffer, usable ? folder : L"");
    return usable ? S_OK : E_FAIL;
}

}  // namespace

HRESULT WINAPI VqGetSpecialFolderVer(wchar_t* buffer, int size, int shellFolder, const wchar_t* product, int major,
                                     int minor)
try
{
    if (!buffer || size < MAX_PATH || !product)
        return E_INVALIDARG;

    wchar_t base[MAX_PATH]{};
    *buffer = L'\0';
    RETURN_IF_FAILED(SHGetFolderPathW(nullptr, shellFolder, nullptr, SHGFP_TYPE_CURRENT, base));

    // Without a base, which the shell may withhold with S_FALSE, the path would be a relative one.
    const std::wstring folder =
        WithSlash(base) + L"Orva\\" + product + L'\\' + std::to_wstring(major) + L'.' + std::to_wstring(minor) + L'\\';
    // Product "Studio" with version 7 and 2 ends in "Orva\Studio\7.2\". The folder is created
    // before it is returned, so success means that it exists.
    return *base && VqCreateDirectory(folder.c_str(), nullptr) ? ReturnFolder(TextSpan(buffer, size), folder) : E_FAIL;
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqGetSharedComponentsFolder(wchar_t* buffer, int size)
try
{
    return ReturnFolder(TextSpan(buffer, size), ReadSharedFolder(kSharedComponentsValue));
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqGetSpecialOrvaFolder(wchar_t* buffer, int size, VQSPECIALFOLDER folder)
try
{
    if (!IsKnown(folder))
        return E_INVALIDARG;

    std::wstring path = ReadSharedFolder(kSpecialFolders[folder].value);
    if (path.empty())
    {
        path = ReadSharedFolder(kSharedComponentsValue);
        // With no shared components folder the default name alone would be a relative path, so the
        // path stays empty and the result is E_FAIL.
        if (!path.empty())
            path += WithSlash(kSpecialFolders[folder].defaultName);
    }
    return ReturnFolder(TextSpan(buffer, size), path);
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqGetSpecialOrvaDefaultFolderName(wchar_t* buffer, int size, VQSPECIALFOLDER folder)
{
    if (!IsKnown(folder) || !buffer)
        return E_INVALIDARG;
    // This is the bare name without a "\", and the registry is not read for it.
    CopyText(TextSpan(buffer, size), kSpecialFolders[folder].defaultName);
    return S_OK;
}

HRESULT WINAPI VqSetSpecialOrvaFolder(const wchar_t* path, VQSPECIALFOLDER folder)
{
    if (!IsKnown(folder) || !path)
        return E_INVALIDARG;
    // The value is stored for the whole machine, which normally takes administrator rights. The
    // path is written as given, and the folder is not created.
    const UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, kSharedInformationKey);
    return SUCCEEDED(WriteText(key.Get(), kSpecialFolders[folder].value, path)) ? S_OK : VQ_E_REGISTRY_WRITE;
}
