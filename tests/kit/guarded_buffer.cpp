// Buffers against a guard page, before them or after.
#include "tests/kit/guarded_buffer.h"

#include <windows.h>

#include <new>

// Reserves whole pages with one more on either side that stays inaccessible, and commits those
// between, which Windows hands over zeroed.
GuardedBytes::GuardedBytes(size_t size, Guard guard)
{
    constexpr size_t kPage = 4096;
    // Rounds up to whole pages: 100 bytes take 4096, 4097 take 8192, and 0 takes none. With
    // Guard::After, the 100 bytes then start at offset 3996, so that their end meets the guard
    // page.
    const size_t usable = (size + kPage - 1) / kPage * kPage;
    m_region = static_cast<std::byte*>(VirtualAlloc(nullptr, usable + 2 * kPage, MEM_RESERVE, PAGE_NOACCESS));
    if (!m_region || (usable && !VirtualAlloc(m_region + kPage, usable, MEM_COMMIT, PAGE_READWRITE)))
        throw std::bad_alloc();
    m_data = m_region + kPage + (guard == Guard::After ? usable - size : 0);
}

GuardedBytes::~GuardedBytes()
{
    VirtualFree(m_region, 0, MEM_RELEASE);
}
