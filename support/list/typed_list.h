// The library's list as a typed container, for the library's own code.
#pragma once

#include "support/kit/handle.h"
#include "support/kit/result.h"
#include "support/list/list.h"

#include <algorithm>
#include <span>
#include <type_traits>

using UniqueList = Unique<tVQLIST*, VqList_Destroy>;

// A tVQLIST of records held in place. It is a contiguous range, so the standard algorithms search and sort it.
// Nothing throws: what allocates returns an HRESULT, and a failure leaves the list as it was.
template <class T>
class List
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0, "items are moved as whole 32-bit words");

public:
    int Count() const { return m_list ? m_list->count : 0; }
    bool IsEmpty() const { return Count() == 0; }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }

    T* begin() { return m_list ? static_cast<T*>(m_list->items) : nullptr; }
    T* end() { return begin() + Count(); }
    const T* begin() const { return const_cast<List*>(this)->begin(); }
    const T* end() const { return begin() + Count(); }

    T& operator[](int index) { return std::span<T>(*this)[index]; }
    const T& operator[](int index) const { return std::span<const T>(*this)[index]; }

    // Makes room for `count` items in all.
    HRESULT Reserve(int count)
    {
        if (!m_list)
            return VqList_CreateExZ(m_list.Put(), sizeof(T), count, 0, VQLIST_IN_PLACE, nullptr, nullptr, nullptr);
        return count > m_list->capacity ? VqList_GrowAllocated(m_list.Get(), count - m_list->capacity) : S_OK;
    }

    // An index outside the list appends.
    HRESULT Insert(int index, std::span<const T> items)
    {
        const int count = static_cast<int>(items.size());
        // Growing by half keeps a long run of insertions linear.
        if (!m_list || count > m_list->capacity - Count())
            RETURN_IF_FAILED(Reserve(Count() + std::max(count, Count() / 2)));
        return count ? VqList_InsertList(m_list.Get(), index, items.data(), count) : S_OK;
    }

    HRESULT Insert(int index, T item) { return Insert(index, std::span<const T>(&item, 1)); }
    HRESULT Append(T item) { return Insert(Count(), item); }

    // What lies outside the list is ignored.
    void Remove(int index, int count = 1)
    {
        if (HasIndex(index) && count > 0)
            VqList_DeleteList(m_list.Get(), index, count, FALSE);
    }

    // Gives the memory back too.
    void Clear() { m_list.Reset(); }

private:
    UniqueList m_list;
};
