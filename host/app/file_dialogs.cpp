// The common dialogs for opening and saving songs: MIDI files first, in the open song's folder.
#include "host/app/file_dialogs.h"

#include "host/app/texts.h"

#include <commdlg.h>

namespace host
{
namespace
{

std::optional<std::filesystem::path> Ask(decltype(GetOpenFileNameW)* show, HWND owner, DWORD flags,
                                         const std::filesystem::path& folder, const std::wstring& name)
{
    std::wstring filter;
    for (const wchar_t* piece : {kMidiFiles.Get(), L"*.mid;*.midi;*.smf;*.kar", kAllFiles.Get(), L"*.*"})
        filter.append(piece).push_back(L'\0');
    wchar_t path[MAX_PATH]{};
    name.copy(path, MAX_PATH - 1);

    OPENFILENAMEW request{
        .lStructSize = sizeof request,
        .hwndOwner = owner,
        .lpstrFilter = filter.c_str(),
        .lpstrFile = path,
        .nMaxFile = MAX_PATH,
        .lpstrInitialDir = folder.empty() ? nullptr : folder.c_str(),
        .Flags = flags | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
        .lpstrDefExt = L"mid",
    };
    return show(&request) ? std::optional<std::filesystem::path>(path) : std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> AskWhatToOpen(HWND owner, const std::filesystem::path& current)
{
    return Ask(GetOpenFileNameW, owner, OFN_FILEMUSTEXIST, current.parent_path(), {});
}

std::optional<std::filesystem::path> AskWhereToSave(HWND owner, const std::filesystem::path& current)
{
    return Ask(GetSaveFileNameW, owner, OFN_OVERWRITEPROMPT, current.parent_path(), SongName(current));
}

}  // namespace host
