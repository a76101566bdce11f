// The library's own results.
#pragma once

#include <windows.h>

constexpr HRESULT VQ_E_FILE_OPEN = 0x8004E007;
constexpr HRESULT VQ_E_FILE_WRITE = 0x8004E009;
constexpr HRESULT VQ_E_FILE_NOT_FOUND = 0x8004E00A;
