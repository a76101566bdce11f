// Allocating and freeing the zero-filled blocks.
#include "support/memory/memory.h"

void* WINAPI VqMemAlloc(SIZE_T size)
{
    const HGLOBAL handle = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, size);
    return handle ? GlobalLock(handle) : nullptr;
}

HGLOBAL WINAPI VqMemFree(void* block)
{
    if (!block)
        return nullptr;
    const HGLOBAL handle = GlobalHandle(block);
    GlobalUnlock(handle);
    return GlobalFree(handle);
}
