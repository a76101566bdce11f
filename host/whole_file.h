// Files that are read and written in one piece. Both functions throw Failure.
#pragma once

#include "host/items.h"

#include <filesystem>
#include <span>

namespace host
{

Bytes ReadWholeFile(const std::filesystem::path& path);

// Writes a temporary file beside it and renames that, so that a failure leaves the old file whole.
void ReplaceWholeFile(const std::filesystem::path& path, std::span<const BYTE> bytes);

}  // namespace host
