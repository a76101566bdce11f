// Makes one of the DLL's allocations fail, whether by `new`, malloc or GlobalAlloc.
#pragma once

#include "tests/kit/import_hook.h"

#include <set>

// One at a time, and for one thread.
class FailingMemory
{
public:
    static constexpr int kNever = -1;

    // That many allocations succeed, the next one fails, and the rest succeed again.
    explicit FailingMemory(int successes);

    bool HasFailed() const { return m_failed; }

    // The blocks allocated before the failure and not yet freed. Later ones do not count, since the runtime keeps
    // some that it makes for its first exception.
    int LiveBlocks() const { return static_cast<int>(m_blocks.size()); }

private:
    template <class Allocate>
    void* Attempt(Allocate allocate);

    static void* __cdecl Malloc(size_t size);
    static void __cdecl Free(void* block);
    static HGLOBAL WINAPI AllocateGlobal(UINT flags, SIZE_T size);
    static HGLOBAL WINAPI FreeGlobal(HGLOBAL block);

    int m_successes;
    bool m_failed = false;
    std::set<void*> m_blocks;
    ImportHook m_hooks[4] = {
        {"malloc", Malloc}, {"free", Free}, {"GlobalAlloc", AllocateGlobal}, {"GlobalFree", FreeGlobal}};
};
