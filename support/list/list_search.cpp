// Searching and sorting.
#include "support/kit/result.h"
#include "support/list/list_items.h"

#include <algorithm>
#include <cstring>

using namespace lists;

namespace
{

// Finds items by scanning or by binary search, and sorts a list in place or into another list. The
// range searches hold the lock, clip the requested range to the list and then test its items.
// Comparisons take their criteria from the list's `sortCriteria`, so the sorts store the new
// criteria before they compare. The binary searches rely on the range already being in the order
// of those criteria and the callback.
struct Range
{
    int begin;
    int end;
};

Range ClipRange(const tVQLIST& list, int first, int count)
{
    first = std::max(first, 0);
    // With 5 items, first = 3 and count = 9 give 3 to 5, where `end` is exclusive. A first index
    // past the end gives an empty range.
    const int rest = std::max(list.count - first, 0);
    return {first, first + (count < 0 ? rest : std::min(count, rest))};
}

template <class Predicate>
int FindFirst(tVQLIST& list, int first, int count, Predicate matches)
{
    const auto lock = Hold(list);
    const Range range = ClipRange(list, first, count);
    for (int index = range.begin; index < range.end; ++index)
    {
        if (matches(Item(list, index)))
            return index;
    }
    return -1;
}

struct Place
{
    int index;
    bool isEqual;
};

Place BinarySearch(const tVQLIST& list, const void* key, Range range, VqListCompareProc compare)
{
    while (range.begin < range.end)
    {
        // The lower middle, found without adding two indexes, which could overflow: for 4 to 8 it
        // is 4 + 3 / 2 = 5. Among equal items the first one hit is returned, which need not be the
        // leftmost.
        const int middle = range.begin + (range.end - 1 - range.begin) / 2;
        const int order = compare(list.sortCriteria, key, Item(list, middle));
        if (order == 0)
            return {middle, true};
        if (order < 0)
            range.end = middle;
        else
            range.begin = middle + 1;
    }
    // No equal item was met, so this is the first one that sorts after the key, or the range's
    // end.
    return {range.begin, false};
}

// A list being sorted in place.
class Sorter
{
public:
    Sorter(tVQLIST& list, VqListCompareProc compare) : m_list(list), m_compare(compare) {}

    // Callers can tell in which order equal items come out, so this stays a selection sort.
    void BySelection()
    {
        for (int last = m_list.count - 1; last > 0; --last)
        {
            int largest = 0;
            for (int index = 1; index <= last; ++index)
            {
                // Strictly greater keeps the first of several equal largest items, and that one
                // goes to the back; >= would change the order that callers see.
                if (IsGreater(index, largest))
                    largest = index;
            }
            Swap(largest, last);
        }
    }

    void ByHeap()
    {
        // Items from count / 2 on have no children. Going backwards means that the subtrees below
        // `root` are heaps already: with 5 items, 1 is sifted first, then 0.
        for (int root = m_list.count / 2 - 1; root >= 0; --root)
            SiftDown(root, m_list.count);
        for (int last = m_list.count - 1; last > 0; --last)
        {
            Swap(0, last);
            SiftDown(0, last);
        }
    }

private:
    bool IsGreater(int a, int b) const { return m_compare(m_list.sortCriteria, Item(m_list, a), Item(m_list, b)) > 0; }

    void Swap(int a, int b)
    {
        if (a != b)
            std::swap_ranges(Slot(m_list, a), Slot(m_list, a + 1), Slot(m_list, b));
    }

    void SiftDown(int parent, int count)
    {
        while (parent < count / 2)
        {
            int child = 2 * parent + 1;
            // The larger child has to rise, or it would end up below its smaller sibling.
            if (child + 1 < count && IsGreater(child + 1, child))
                ++child;
            if (!IsGreater(child, parent))
                return;
            Swap(parent, child);
            parent = child;
        }
    }

    tVQLIST& m_list;
    VqListCompareProc m_compare;
};

HRESULT Sort(tVQLIST& list, LPARAM criteria, VqListCompareProc compare, void (Sorter::*method)())
{
    const auto lock = Hold(list);
    list.sortCriteria = criteria;
    // Without a callback the criteria are stored and nothing moves, which counts as success.
    if (compare)
        (Sorter(list, compare).*method)();
    return S_OK;
}

}  // namespace

int WINAPI VqList_FindSpecificItemRange(tVQLIST* list, int first, int count, const void* item)
{
    return FindFirst(*list, first, count, [&](const void* candidate) {
        // Records match on all their bytes, padding included; pointers match by address, not by
        // what they point to.
        return list->options & VQLIST_IN_PLACE ? std::memcmp(candidate, item, list->itemSize) == 0 : candidate == item;
    });
}

int WINAPI VqList_FindItemRange(tVQLIST* list, int first, int count, const void* key, VqListMatchProc match)
{
    return FindFirst(*list, first, count, [&](const void* candidate) { return match(key, candidate) == 0; });
}

int WINAPI VqList_FindSortedItemRange(tVQLIST* list, const void* key, int first, int count, VqListCompareProc compare)
{
    const auto lock = Hold(*list);
    const Place place = BinarySearch(*list, key, ClipRange(*list, first, count), compare);
    return place.isEqual ? place.index : -1;
}

int WINAPI VqList_FindSortedInsertIndexRange(tVQLIST* list, const void* key, int first, int count,
                                             VqListCompareProc compare)
{
    const auto lock = Hold(*list);
    if (list->count == 0)
        return 0;
    // A first index equal to the count is an empty range and gives the count, the place to append.
    return first > list->count ? -1 : BinarySearch(*list, key, ClipRange(*list, first, count), compare).index;
}

HRESULT WINAPI VqList_Sort(tVQLIST* list, LPARAM criteria, VqListCompareProc compare)
{
    return Sort(*list, criteria, compare, &Sorter::BySelection);
}

HRESULT WINAPI VqList_HeapSort(tVQLIST* list, LPARAM criteria, VqListCompareProc compare)
{
    return Sort(*list, criteria, compare, &Sorter::ByHeap);
}

HRESULT WINAPI VqList_SortTo(tVQLIST* destination, tVQLIST* source, LPARAM criteria, VqListCompareProc compare)
{
    const auto lock = Hold(*source);
    if (destination == source || destination->itemSize != source->itemSize)
        return E_INVALIDARG;

    destination->sortCriteria = criteria;
    for (int index = 0; compare && index < source->count; ++index)
    {
        // The search covers what earlier rounds inserted, so the destination must be sorted from
        // the start. If an insertion fails, those before it stay.
        const int place = VqList_FindSortedInsertIndexRange(destination, Item(*source, index), 0, -1, compare);
        RETURN_IF_FAILED(VqList_InsertItem(destination, place, Slot(*source, index)));
    }
    return S_OK;
}
