// A list's life, its capacity, and insertion and deletion.
#include "support/list/list.h"

#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/list/list_items.h"
#include "support/memory/memory.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace lists;

namespace
{

constexpr DWORD kMagic = 'B' | 'R' << 8 | 'I' << 16 | 'X' << 24;
constexpr int kDefaultCount = 16;
constexpr int kSmallestStep = 4;
constexpr int kLargestStep = 66560;
constexpr SIZE_T kPrivateHeapStart = 4096;

// Sizes are worked out in 64 bits, where none can overflow.
constexpr int64_t RoundUp(int64_t value, int64_t step)
{
    return (value + step - 1) / step * step;
}

HRESULT SetCapacity(tVQLIST& list, int64_t capacity)
{
    if (capacity > INT_MAX || capacity * list.itemSize > INT_MAX)
        return E_OUTOFMEMORY;
    void* items = VqMemAlloc(static_cast<SIZE_T>(std::max<int64_t>(capacity, 1)) * list.itemSize);
    if (!items)
        return E_OUTOFMEMORY;
    if (list.items)
        std::memcpy(items, list.items, static_cast<size_t>(std::min<int64_t>(capacity, list.capacity)) * list.itemSize);
    VqMemFree(std::exchange(list.items, items));
    list.capacity = static_cast<int>(capacity);
    return S_OK;
}

HRESULT MakeRoomFor(tVQLIST& list, int64_t count)
{
    return count > list.capacity ? SetCapacity(list, list.capacity + RoundUp(count - list.capacity, list.growBy))
                                 : S_OK;
}

void GiveBackSlack(tVQLIST& list)
{
    if (list.capacity - list.count > list.growBy)
        VqList_ShrinkAllocated(&list, -1);
}

HRESULT Initialize(tVQLIST& list, DWORD itemSize, int initialCount, int growBy, DWORD options)
{
    list.magic = kMagic;
    list.options = options | VQLIST_ANY_THREAD;
    list.ownerThread = GetCurrentThreadId();
    list.growBy = std::clamp(growBy < 1 ? kDefaultCount : growBy, kSmallestStep, kLargestStep);
    if (options & VQLIST_LOCKED)
        InitializeCriticalSection(&list.lock);

    const int64_t slotSize = options & VQLIST_IN_PLACE ? RoundUp(itemSize, sizeof(DWORD)) : sizeof(void*);
    if (slotSize > INT_MAX)
        return E_OUTOFMEMORY;
    list.itemSize = static_cast<DWORD>(slotSize);
    RETURN_IF_FAILED(MakeRoomFor(list, initialCount < 1 ? kDefaultCount : initialCount));

    if (OwnsItems(list))
    {
        list.heapFlags = HEAP_NO_SERIALIZE;
        if (options & VQLIST_PRIVATE_HEAP && !(list.heap = HeapCreate(list.heapFlags, kPrivateHeapStart, 0)))
            return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT InsertSlots(tVQLIST& list, int index, const void* source, int64_t count)
{
    if (list.count + count > INT_MAX || count * list.itemSize > INT_MAX)
        return E_OUTOFMEMORY;
    const size_t bytes = static_cast<size_t>(count) * list.itemSize;

    // Items of this same list would move, or go with the old array, before they are read.
    UniqueBlock<void> copy;
    if (source >= list.items && source < Slot(list, list.capacity))
    {
        copy.Reset(VqMemAlloc(bytes));
        if (!copy)
            return E_OUTOFMEMORY;
        source = std::memcpy(copy.Get(), source, bytes);
    }

    RETURN_IF_FAILED(MakeRoomFor(list, list.count + count));
    BYTE* gap = Slot(list, HasIndex(list, index) ? index : list.count);
    std::memmove(gap + bytes, gap, Slot(list, list.count) - gap);
    std::memcpy(gap, source, bytes);
    list.count += static_cast<int>(count);
    return S_OK;
}

void FreeItems(tVQLIST& list, int index, int count)
{
    for (int i = 0; OwnsItems(list) && i < count; ++i)
        FreeBlock(list, PointerAt(list, index + i));
}

}  // namespace

void lists::RemoveSlots(tVQLIST& list, int index, int count)
{
    BYTE* const end = Slot(list, list.count);
    std::fill(std::copy(Slot(list, index + count), end, Slot(list, index)), end, 0);
    list.count -= count;
}

HRESULT WINAPI VqList_CreateExZ(tVQLIST** list, DWORD itemSize, int initialCount, int growBy, DWORD options, void*,
                                void*, void*)
{
    if (!list)
        return E_POINTER;
    if (!(options & VQLIST_CALLER_HEADER))
        *list = nullptr;
    else if (*list)
        **list = {};
    else
        return E_FAIL;
    if (options & VQLIST_OWNED && options & VQLIST_IN_PLACE)
        return E_FAIL;

    Unique<tVQLIST*, VqList_Destroy> header(*list ? *list : static_cast<tVQLIST*>(std::calloc(1, sizeof(tVQLIST))));
    if (!header)
        return E_OUTOFMEMORY;
    RETURN_IF_FAILED(Initialize(*header.Get(), itemSize, initialCount, growBy, options));
    *list = header.Release();
    return S_OK;
}

HRESULT WINAPI VqList_Destroy(tVQLIST* list)
{
    if (!list)
        return S_OK;
    if (list->heap)
    {
        HeapDestroy(list->heap);
    }
    else
    {
        FreeItems(*list, 0, list->count);
        FreeBlock(*list, list->pendingItem);
    }
    VqMemFree(list->items);
    if (list->options & VQLIST_LOCKED)
        DeleteCriticalSection(&list->lock);

    if (list->options & VQLIST_CALLER_HEADER)
    {
        *list = {.options = VQLIST_CALLER_HEADER};  // Harmless to destroy again.
        return S_OK;
    }
    SecureZeroMemory(&list->magic, sizeof list->magic);  // A plain store before free would be optimised away.
    std::free(list);
    return S_OK;
}

HRESULT WINAPI VqList_ConvertToInPlace(tVQLIST** list, tVQLIST* header)
{
    if (!list || !header || !VqList_IsListFast(*list))
        return E_INVALIDARG;
    tVQLIST* old = *list;
    if (old->options & VQLIST_CALLER_HEADER)
        return E_FAIL;

    *header = *old;
    header->options |= VQLIST_CALLER_HEADER;
    if (old->options & VQLIST_LOCKED)
    {
        // A critical section cannot be moved.
        DeleteCriticalSection(&old->lock);
        InitializeCriticalSection(&header->lock);
    }
    std::free(std::exchange(*list, nullptr));
    return S_OK;
}

BOOL WINAPI VqList_IsList(const void* memory, DWORD size)
{
    return size == sizeof(tVQLIST) && !IsBadReadPtr(memory, size) && VqList_IsListFast(memory);
}

BOOL WINAPI VqList_IsListFast(const void* memory)
{
    return memory && static_cast<const tVQLIST*>(memory)->magic == kMagic;
}

LPARAM WINAPI VqList_GetUserData(tVQLIST* list)
{
    return list->userData;
}

LPARAM WINAPI VqList_SetUserData(tVQLIST* list, LPARAM data)
{
    return InterlockedExchange(&list->userData, data);
}

DWORD WINAPI VqList_GetCreateOptions(tVQLIST* list)
{
    return list->options;
}

LPARAM WINAPI VqList_GetSortCriteria(tVQLIST* list)
{
    return list->sortCriteria;
}

DWORD WINAPI VqList_GetThreadOwner(tVQLIST* list)
{
    return list->ownerThread;
}

HRESULT WINAPI VqList_SetThreadOwner(tVQLIST* list, DWORD thread)
{
    list->ownerThread = thread ? thread : GetCurrentThreadId();
    return S_OK;
}

BOOL WINAPI VqList_IsValidIndexSlow(tVQLIST* list, int index)
{
    const auto lock = Hold(*list);
    return HasIndex(*list, index);
}

int WINAPI VqList_GetFileAndLine(tVQLIST*, wchar_t* file, int size)
{
    CopyText(TextSpan(file, size), L"");
    return -1;
}

SIZE_T WINAPI VqList_AllocSize(tVQLIST* list, int index)
{
    const auto lock = Hold(*list);
    if (index >= 0)
    {
        if (!OwnsItems(*list))
            return list->itemSize;
        return HasIndex(*list, index) ? BlockSize(*list, PointerAt(*list, index)) : 0;
    }

    SIZE_T total = sizeof(tVQLIST) + GlobalSize(GlobalHandle(list->items));
    for (int i = 0; OwnsItems(*list) && i < list->count; ++i)
        total += BlockSize(*list, PointerAt(*list, i));
    return total;
}

HRESULT WINAPI VqList_InsertList(tVQLIST* list, int index, const void* source, int count)
{
    const auto lock = Hold(*list);
    if (count == 0)
        return S_OK;
    if (count > 0 && OwnsItems(*list))
        return E_FAIL;
    if (!source && (count != -1 || !list->pendingItem))
        return E_FAIL;

    RETURN_IF_FAILED(InsertSlots(*list, index, source ? source : &list->pendingItem, std::abs(int64_t{count})));
    list->pendingItem = nullptr;
    return S_OK;
}

HRESULT WINAPI VqList_InsertItem(tVQLIST* list, int index, const void* source)
{
    return VqList_InsertList(list, index, source, 1);
}

HRESULT WINAPI VqList_DeleteList(tVQLIST* list, int index, int count, BOOL shrink)
{
    const auto lock = Hold(*list);
    if (index < 0 && count < 0)
    {
        if (!list->pendingItem)
            return E_FAIL;
        FreeBlock(*list, std::exchange(list->pendingItem, nullptr));
        return S_OK;
    }
    if (count == 0 || (count < 0 && index == list->count))
        return S_OK;
    if (!HasIndex(*list, index))
        return E_FAIL;

    const int rest = list->count - index;
    count = count < 0 ? rest : std::min(count, rest);
    FreeItems(*list, index, count);
    RemoveSlots(*list, index, count);
    if (shrink)
        GiveBackSlack(*list);
    return S_OK;
}

HRESULT WINAPI VqList_MoveRange(tVQLIST* list, int from, int to, int count)
{
    const auto lock = Hold(*list);
    if (from < 0)
        return E_INVALIDARG;
    to = std::max(to, 0);
    const int room = list->count - std::max(from, to);
    if (room < 0 || count > room)
        return E_FAIL;
    if (count < 0)
        count = room;

    if (to < from)
        std::rotate(Slot(*list, to), Slot(*list, from), Slot(*list, from + count));
    else
        std::rotate(Slot(*list, from), Slot(*list, from + count), Slot(*list, to + count));
    return S_OK;
}

HRESULT WINAPI VqList_ArrayForceItemCount(tVQLIST* list, int count, BOOL shrink)
{
    const auto lock = Hold(*list);
    if (!(list->options & VQLIST_IN_PLACE))
        return E_FAIL;
    if (count < 0)
        return E_INVALIDARG;
    RETURN_IF_FAILED(MakeRoomFor(*list, count));
    list->count = count;
    if (shrink)
        GiveBackSlack(*list);
    return S_OK;
}

HRESULT WINAPI VqList_GrowAllocated(tVQLIST* list, int count)
{
    const auto lock = Hold(*list);
    return MakeRoomFor(*list, int64_t{list->capacity} + std::max(count, 1));
}

HRESULT WINAPI VqList_ShrinkAllocated(tVQLIST* list, int count)
{
    const auto lock = Hold(*list);
    const int unused = list->capacity - list->count;
    const int64_t asked = RoundUp(count < 0 ? unused : count, list->growBy);
    const int64_t amount = std::min<int64_t>(asked, unused - unused % list->growBy);
    return amount > 0 ? SetCapacity(*list, list->capacity - amount) : S_OK;
}
