// The items of a list that owns them.
#include "support/kit/result.h"
#include "support/list/list_items.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

using namespace lists;

namespace
{

// Allocates, resizes, frees and hands over the blocks behind an owning list's pointers. The heap
// follows from `heap`: null means the C runtime's, otherwise the list's own. A new block first
// waits in `pendingItem`, until VqList_InsertList with a count of -1 gives it a slot. The public
// functions hold the lock while they call one another, which works because a thread may re-enter a
// critical section it holds.
void* AllocateBlock(const tVQLIST& list, SIZE_T size)
{
    // A size of 0 becomes 1 on the C heap, because calloc may return null for 0 and
    // VqList_AllocItem reads null as out of memory.
    return list.heap ? HeapAlloc(list.heap, list.heapFlags, size) : std::calloc(1, std::max<SIZE_T>(size, 1));
}

// A block must go back to the heap it came from, so a list with another heap gets copies.
HRESULT MoveByCopying(tVQLIST& destination, int index, tVQLIST& source, int first, int count)
{
    for (int i = 0; i < count; ++i)
    {
        void* block = PointerAt(source, first + i);
        const HRESULT result =
            VqList_AllocAndInsertItem(&destination, block, BlockSize(source, block), index + i, nullptr);
        if (FAILED(result))
        {
            // The failed insertion has freed its own block, so just the `i` earlier copies go:
            // failing at i = 2 with index 5 removes items 5 and 6. The source is still whole.
            VqList_DeleteList(&destination, index, i, FALSE);
            return result;
        }
    }
    return VqList_DeleteList(&source, first, count, FALSE);
}

}  // namespace

void lists::FreeBlock(const tVQLIST& list, void* block)
{
    if (!list.heap)
        std::free(block);
    else if (block)
        HeapFree(list.heap, list.heapFlags, block);
}

SIZE_T lists::BlockSize(const tVQLIST& list, void* block)
{
    if (!block)
        return 0;
    return list.heap ? HeapSize(list.heap, list.heapFlags, block) : _msize(block);
}

HRESULT WINAPI VqList_AllocItem(tVQLIST* list, DWORD size, void** item)
{
    const auto lock = Hold(*list);
    if (!OwnsItems(*list) || list->pendingItem)
        return E_FAIL;
    list->pendingItem = AllocateBlock(*list, size);
    if (item)
        *item = list->pendingItem;
    return list->pendingItem ? S_OK : E_OUTOFMEMORY;
}

HRESULT WINAPI VqList_AllocAndInsertItem(tVQLIST* list, const void* source, DWORD size, int index, int* insertedAt)
{
    const auto lock = Hold(*list);
    if (insertedAt)
        *insertedAt = -1;
    RETURN_IF_FAILED(VqList_AllocItem(list, size, nullptr));
    if (source)
        std::memcpy(list->pendingItem, source, size);

    // Settled here so that `insertedAt` reports the real position: with 4 items, index -1 becomes
    // 4.
    if (!HasIndex(*list, index))
        index = list->count;
    const HRESULT result = VqList_InsertList(list, index, nullptr, -1);
    // Frees the pending block; left there, it would make the next VqList_AllocItem fail.
    if (FAILED(result))
        VqList_DeleteList(list, -1, -1, FALSE);
    else if (insertedAt)
        *insertedAt = index;
    return result;
}

HRESULT WINAPI VqList_ReAllocItem(tVQLIST* list, int index, DWORD size)
{
    const auto lock = Hold(*list);
    if (!OwnsItems(*list) || !HasIndex(*list, index))
        return E_FAIL;

    void*& item = PointerAt(*list, index);
    // Asked for 0 bytes, realloc may free the block and return null, which would leave the slot
    // dangling.
    void* resized =
        list->heap ? HeapReAlloc(list->heap, list->heapFlags, item, size) : std::realloc(item, std::max(size, 1UL));
    if (!resized)
        return E_OUTOFMEMORY;
    item = resized;
    return S_OK;
}

HRESULT WINAPI VqList_MoveItemsBetweenHeapLists(tVQLIST* destination, int index, tVQLIST* source, int first, int count)
{
    const auto destinationLock = Hold(*destination);
    const auto sourceLock = Hold(*source);
    if (destination == source || !OwnsItems(*destination) || !OwnsItems(*source) || destination->pendingItem)
        return E_FAIL;
    if (count == 0)
        return S_OK;

    first = std::max(first, 0);
    const int rest = source->count - first;
    if (rest < 0 || count > rest)
        return E_FAIL;
    if (count < 0)
        count = rest;
    if (!HasIndex(*destination, index))
        index = destination->count;

    if (destination->heap != source->heap)
        return MoveByCopying(*destination, index, *source, first, count);
    RETURN_IF_FAILED(VqList_InsertList(destination, index, Slot(*source, first), -count));
    // The destination owns these blocks now, so the slots are closed up without VqList_DeleteList,
    // which would free them.
    RemoveSlots(*source, first, count);
    return S_OK;
}
