// The library's growable array. Its items are records held in place, or pointers, which the list may own.
// Inside the module, use the typed List<T> of typed_list.h.
//
// In a range, a negative first index means 0, and a count that is negative or too large means "to the end".
#pragma once

#include "support/kit/api.h"

#include <cstddef>

constexpr DWORD VQLIST_OWNED = 0x2;          // The items are pointers to blocks that the list allocates and frees.
constexpr DWORD VQLIST_IN_PLACE = 0x4;       // The items are records in the array.
constexpr DWORD VQLIST_CALLER_HEADER = 0x8;  // The header is the caller's memory.
constexpr DWORD VQLIST_PRIVATE_HEAP = 0x10000000;  // Owned items come from a heap of the list's own.
constexpr DWORD VQLIST_ANY_THREAD = 0x40000000;    // Always set.
constexpr DWORD VQLIST_LOCKED = 0x80000000;        // Every operation holds the list's lock.

struct tVQLIST
{
    int count;
    DWORD itemSize;
    void* items;
    CRITICAL_SECTION lock;
    DWORD magic;
    DWORD options;
    LPARAM userData;
    LPARAM sortCriteria;
    DWORD ownerThread;
    int capacity;
    int growBy;
    HANDLE heap;
    DWORD heapFlags;
    void* pendingItem;  // From VqList_AllocItem, and not yet inserted.
};
static_assert(sizeof(tVQLIST) == 76 && offsetof(tVQLIST, magic) == 36 && offsetof(tVQLIST, capacity) == 56);

// An `item` is the stored pointer of a pointer list, or the address of an in-place record.
// Negative, zero or positive as the key sorts before, with or after the item.
using VqListCompareProc = int(CALLBACK*)(LPARAM criteria, const void* key, const void* item);
// Zero for a match.
using VqListMatchProc = int(CALLBACK*)(const void* key, const void* item);

// With VQLIST_CALLER_HEADER, `*list` names the header to use. An initial count or a growth below 1 means 16.
VQAPI HRESULT WINAPI VqList_CreateExZ(tVQLIST** list, DWORD itemSize, int initialCount, int growBy, DWORD options,
                                      void* reserved1, void* reserved2, void* reserved3);
VQAPI HRESULT WINAPI VqList_Destroy(tVQLIST* list);

// Moves the header into the caller's memory and sets `*list` to null.
VQAPI HRESULT WINAPI VqList_ConvertToInPlace(tVQLIST** list, tVQLIST* header);

// Whether the memory is a list's header. The fast form trusts that it can be read.
VQAPI BOOL WINAPI VqList_IsList(const void* memory, DWORD size);
VQAPI BOOL WINAPI VqList_IsListFast(const void* memory);

VQAPI LPARAM WINAPI VqList_GetUserData(tVQLIST* list);
// Returns the previous value.
VQAPI LPARAM WINAPI VqList_SetUserData(tVQLIST* list, LPARAM data);
VQAPI DWORD WINAPI VqList_GetCreateOptions(tVQLIST* list);
VQAPI LPARAM WINAPI VqList_GetSortCriteria(tVQLIST* list);
VQAPI DWORD WINAPI VqList_GetThreadOwner(tVQLIST* list);
// 0 means the calling thread.
VQAPI HRESULT WINAPI VqList_SetThreadOwner(tVQLIST* list, DWORD thread);
VQAPI BOOL WINAPI VqList_IsValidIndexSlow(tVQLIST* list, int index);

// Lists do not record where they were made: an empty name, and -1.
VQAPI int WINAPI VqList_GetFileAndLine(tVQLIST* list, wchar_t* file, int size);

// The bytes that an item takes; for a negative index, those of the whole list.
VQAPI SIZE_T WINAPI VqList_AllocSize(tVQLIST* list, int index);

// Copies items from an array; an index outside the list appends. A list that owns its items takes only a negative
// count, and with it that many pointers; a null source with a count of -1 inserts the pending item.
VQAPI HRESULT WINAPI VqList_InsertList(tVQLIST* list, int index, const void* source, int count);
VQAPI HRESULT WINAPI VqList_InsertItem(tVQLIST* list, int index, const void* source);

// A negative count deletes to the end; with a negative index too, it frees the pending item instead.
VQAPI HRESULT WINAPI VqList_DeleteList(tVQLIST* list, int index, int count, BOOL shrink);

// Moves a run of items so that it starts at `to`.
VQAPI HRESULT WINAPI VqList_MoveRange(tVQLIST* list, int from, int to, int count);

// Sets the count of an in-place list, without touching the array's contents.
VQAPI HRESULT WINAPI VqList_ArrayForceItemCount(tVQLIST* list, int count, BOOL shrink);

// Change the capacity, in whole steps. Growing by less than 1 is one step; shrinking by less than 0 is all it can.
VQAPI HRESULT WINAPI VqList_GrowAllocated(tVQLIST* list, int count);
VQAPI HRESULT WINAPI VqList_ShrinkAllocated(tVQLIST* list, int count);

// Allocates the pending item of a list that owns its items.
VQAPI HRESULT WINAPI VqList_AllocItem(tVQLIST* list, DWORD size, void** item);

// Allocates an item, fills it from `source` when there is one, and inserts it. `insertedAt` may be null.
VQAPI HRESULT WINAPI VqList_AllocAndInsertItem(tVQLIST* list, const void* source, DWORD size, int index,
                                               int* insertedAt);
VQAPI HRESULT WINAPI VqList_ReAllocItem(tVQLIST* list, int index, DWORD size);

// Hands a run of owned items from one list to another.
VQAPI HRESULT WINAPI VqList_MoveItemsBetweenHeapLists(tVQLIST* destination, int index, tVQLIST* source, int first,
                                                      int count);

// These return an index, or -1.
VQAPI int WINAPI VqList_FindSpecificItemRange(tVQLIST* list, int first, int count, const void* item);
VQAPI int WINAPI VqList_FindItemRange(tVQLIST* list, int first, int count, const void* key, VqListMatchProc match);
VQAPI int WINAPI VqList_FindSortedItemRange(tVQLIST* list, const void* key, int first, int count,
                                            VqListCompareProc compare);

// Where the key belongs in a sorted range: in front of an equal item when there is one.
VQAPI int WINAPI VqList_FindSortedInsertIndexRange(tVQLIST* list, const void* key, int first, int count,
                                                   VqListCompareProc compare);

// Store the criteria and sort ascending, by selection or by a heap. Neither keeps the order of equal items.
VQAPI HRESULT WINAPI VqList_Sort(tVQLIST* list, LPARAM criteria, VqListCompareProc compare);
VQAPI HRESULT WINAPI VqList_HeapSort(tVQLIST* list, LPARAM criteria, VqListCompareProc compare);

// Inserts each item of `source` at its sorted place in `destination`.
VQAPI HRESULT WINAPI VqList_SortTo(tVQLIST* destination, tVQLIST* source, LPARAM criteria, VqListCompareProc compare);
