// Zero-filled blocks from the global heap, in which the module's objects and large records live.
#pragma once

#include "support/kit/api.h"
#include "support/kit/handle.h"

#include <new>

// A zero-filled, locked block, or null.
VQAPI void* WINAPI VqMemAlloc(SIZE_T size);

// Returns null on success, as GlobalFree does.
VQAPI HGLOBAL WINAPI VqMemFree(void* block);

template <class T>
using UniqueBlock = Unique<T*, VqMemFree>;

// The base of a class whose objects live in such a block. Its `new` gives null instead of throwing.
struct ZeroedObject
{
    static void* operator new(size_t size) noexcept { return VqMemAlloc(size); }
    static void operator delete(void* block) { VqMemFree(block); }
    static void* operator new[](size_t size) noexcept { return VqMemAlloc(size); }
    static void operator delete[](void* block) { VqMemFree(block); }
};
