// Each returns nothing when the user cancels. `current` is the open song's path, or empty.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>

namespace host
{

std::optional<std::filesystem::path> AskWhatToOpen(HWND owner, const std::filesystem::path& current);
std::optional<std::filesystem::path> AskWhereToSave(HWND owner, const std::filesystem::path& current);

}  // namespace host
