// What the list's own source files share. Nothing here takes the lock but Hold.
#pragma once

#include "support/kit/lock.h"
#include "support/list/list.h"

namespace lists
{

inline LockGuard Hold(tVQLIST& list)
{
    return LockGuard(list.options & VQLIST_LOCKED ? &list.lock : nullptr);
}

inline bool OwnsItems(const tVQLIST& list)
{
    return list.options & VQLIST_OWNED;
}

inline bool HasIndex(const tVQLIST& list, int index)
{
    return index >= 0 && index < list.count;
}

inline BYTE* Slot(const tVQLIST& list, int index)
{
    return static_cast<BYTE*>(list.items) + index * list.itemSize;
}

inline void*& PointerAt(const tVQLIST& list, int index)
{
    return static_cast<void**>(list.items)[index];
}

// An item as callbacks see it.
inline void* Item(const tVQLIST& list, int index)
{
    return list.options & VQLIST_IN_PLACE ? Slot(list, index) : PointerAt(list, index);
}

// Closes the gap over a run, without freeing what it pointed to.
void RemoveSlots(tVQLIST& list, int index, int count);

// The blocks of a list that owns its items, from whichever heap it uses.
void FreeBlock(const tVQLIST& list, void* block);
SIZE_T BlockSize(const tVQLIST& list, void* block);

}  // namespace lists
