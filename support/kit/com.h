// Owners for what crosses a COM boundary.
#pragma once

#include "support/kit/handle.h"

#include <objbase.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

// A block from CoTaskMemAlloc.
template <class T>
using UniqueTaskMem = Unique<T*, CoTaskMemFree>;
