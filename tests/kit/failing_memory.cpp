// Allocations that fail after a number of successes, and the blocks that are still live.
#include "tests/kit/failing_memory.h"

#include <cstdlib>

namespace
{

// Lets a set number of allocations through, fails one, and tracks the blocks made before it. The
// hooked functions are static, so they reach the counter and the set through this pointer, which
// the object made last takes over.
FailingMemory* g_current;

}  // namespace

FailingMemory::FailingMemory(int successes) : m_successes(successes)
{
    g_current = this;
}

template <class Allocate>
void* FailingMemory::Attempt(Allocate allocate)
{
    // The count runs on below zero, so one call fails: from 2, the calls see 2, 1 and 0, and the
    // third gets null. Starting at kNever, it moves away from zero.
    if (m_successes-- == 0)
    {
        m_failed = true;
        return nullptr;
    }
    void* block = allocate();
    if (block && !m_failed)
        m_blocks.insert(block);
    return block;
}

void* __cdecl FailingMemory::Malloc(size_t size)
{
    return g_current->Attempt([&] { return std::malloc(size); });
}

void __cdecl FailingMemory::Free(void* block)
{
    // Erasing a block that is not in the set, such as null or one made after the failure, changes
    // nothing.
    g_current->m_blocks.erase(block);
    std::free(block);
}

HGLOBAL WINAPI FailingMemory::AllocateGlobal(UINT flags, SIZE_T size)
{
    return g_current->Attempt([&] { return GlobalAlloc(flags, size); });
}

HGLOBAL WINAPI FailingMemory::FreeGlobal(HGLOBAL block)
{
    g_current->m_blocks.erase(block);
    return GlobalFree(block);
}
