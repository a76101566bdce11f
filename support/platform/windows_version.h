// Decisions on a Windows version, apart from the question which one is running.
#pragma once

#include "support/platform/platform.h"

namespace sysinfo
{

// Null for an unknown platform; empty for an unknown version of a known one.
const wchar_t* WindowsName(const OSVERSIONINFOW& version);

bool IsAtLeast(const OSVERSIONINFOW& version, VQOSVERSION kind, int servicePack);

}  // namespace sysinfo
