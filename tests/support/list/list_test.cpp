// The list: capacity, random edits against a vector, refusals, and owned items.
#include "support/list/typed_list.h"
#include "tests/fixtures/test.h"

#include <climits>
#include <random>
#include <thread>
#include <vector>

namespace
{

// Zero for `initialCount` or `growBy` leaves the choice to the list, which then uses 16 for both.
UniqueList MakeList(DWORD options, DWORD itemSize = sizeof(int), int initialCount = 0, int growBy = 0)
{
    UniqueList list;
    REQUIRE(VqList_CreateExZ(list.Put(), itemSize, initialCount, growBy, options, nullptr, nullptr, nullptr) == S_OK);
    return list;
}

UniqueList ListOf(const std::vector<int>& values)
{
    UniqueList list = MakeList(VQLIST_IN_PLACE);
    // Index -1 appends.
    VqList_InsertList(list.Get(), -1, values.data(), std::ssize(values));
    return list;
}

// The list holds a pointer to a separate allocation for each value, while ListOf keeps the values
// in its own array.
UniqueList OwnedListOf(DWORD options, const std::vector<int>& values)
{
    UniqueList list = MakeList(VQLIST_OWNED | options);
    for (const int value : values)
        VqList_AllocAndInsertItem(list.Get(), &value, sizeof value, -1, nullptr);
    return list;
}

std::vector<int> Values(const tVQLIST* list)
{
    std::vector<int> values;
    for (int i = 0; i < list->count; ++i)
        values.push_back(list->options & VQLIST_OWNED ? *static_cast<int**>(list->items)[i]
                                                      : static_cast<int*>(list->items)[i]);
    return values;
}

// Compares in units of `unit`, so that different values can be equal.
int CALLBACK CompareIn(LPARAM unit, const void* key, const void* item)
{
    // The division makes near values equal: in units of 10, both 11 and 12 become 1. A unit of 1
    // compares the values themselves.
    return *static_cast<const int*>(key) / unit - *static_cast<const int*>(item) / unit;
}

}  // namespace

TEST_CASE("a list's capacity comes in whole steps")
{
    const struct
    {
        // The step is rounded up to a multiple of four, so 2 becomes 4, and is limited to 66,560.
        // The capacity is then rounded up to whole steps: 17 items in steps of 16 need 32.
        int initialCount, growBy, capacity, step;
    } cases[] = {{0, 0, 16, 16}, {1, 2, 4, 4}, {17, 16, 32, 16}, {1, 100000, 66560, 66560}};
    for (const auto& c : cases)
    {
        const UniqueList list = MakeList(VQLIST_IN_PLACE, 5, c.initialCount, c.growBy);
        // An item size of 5 is rounded up to 8, which is why the item inserted below is eight
        // bytes long.
        CHECK(list->itemSize == 8);
        CHECK(list->capacity == c.capacity);
        // Fills the list exactly, so that the next insertion has to grow it by one step.
        CHECK(VqList_ArrayForceItemCount(list.Get(), c.capacity, FALSE) == S_OK);
        const LONGLONG item = 0;
        CHECK(VqList_InsertItem(list.Get(), 0, &item) == S_OK);
        CHECK(list->capacity == c.capacity + c.step);
        CHECK(VqList_ArrayForceItemCount(list.Get(), c.capacity + 1, FALSE) == S_OK);
        CHECK(list->capacity == c.capacity + c.step);
        CHECK(VqList_ArrayForceItemCount(list.Get(), 1, FALSE) == S_OK);
        // One item is left, and it still takes a whole step.
        CHECK(VqList_ShrinkAllocated(list.Get(), INT_MAX) == S_OK);
        CHECK(list->capacity == c.step);
    }
}

TEST_CASE("a list follows a vector through random insertions, deletions and moves")
{
    // The fixed seed repeats the same edits on each run, so a failure can be found again by its
    // step.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const UniqueList list = MakeList(VQLIST_IN_PLACE | VQLIST_LOCKED, sizeof(int), 1, 4);
    std::vector<int> model;

    for (int step = 0; step < 3000; ++step)
    {
        CAPTURE(step);
        const int size = std::ssize(model);
        // `at` may be the end and `count` may be 0, but the range never leaves the list, so each
        // call has to succeed.
        const int at = below(size + 1);
        const int count = below(size - at + 1);
        const std::vector<int> run(model.begin() + at, model.begin() + at + count);
        // Above 200 items only deletions and moves are drawn, which keeps the list short.
        switch (below(size > 200 ? 2 : 4))
        {
        case 0:
            REQUIRE(VqList_DeleteList(list.Get(), at, count, step % 2) == S_OK);
            model.erase(model.begin() + at, model.begin() + at + count);
            break;
        case 1:
        {
            // The target index counts without the moved items, as in the model: moving two items
            // of {1, 2, 3, 4} from 0 to 2 gives {3, 4, 1, 2}.
            const int to = below(size - count + 1);
            REQUIRE(VqList_MoveRange(list.Get(), at, to, count) == S_OK);
            model.erase(model.begin() + at, model.begin() + at + count);
            model.insert(model.begin() + to, run.begin(), run.end());
            break;
        }
        case 2:
            // The source lies in the list's own array, which the insertion shifts and may
            // reallocate. The list must not read it from its old place afterwards.
            REQUIRE(VqList_InsertList(list.Get(), 0, static_cast<int*>(list->items) + at, count) == S_OK);
            model.insert(model.begin(), run.begin(), run.end());
            break;
        default: REQUIRE(VqList_InsertItem(list.Get(), at, &step) == S_OK); model.insert(model.begin() + at, step);
        }
        REQUIRE(Values(list.Get()) == model);
    }
}

TEST_CASE("what a list refuses leaves it as it was")
{
    const UniqueList list = ListOf({1, 2, 3, 4, 5});
    const int item = 0;
    CHECK(VqList_DeleteList(list.Get(), 5, 1, FALSE) == E_FAIL);
    CHECK(VqList_MoveRange(list.Get(), 3, 0, 3) == E_FAIL);
    CHECK(VqList_MoveRange(list.Get(), -1, 0, 1) == E_INVALIDARG);
    CHECK(VqList_InsertList(list.Get(), 0, nullptr, -1) == E_FAIL);
    // In items of four bytes, 0x40000000 makes exactly 2^32 bytes, which wraps to 0 in 32 bits.
    for (const int huge : {0x40000000, INT_MAX})
    {
        CHECK(VqList_InsertList(list.Get(), 0, &item, huge) == E_OUTOFMEMORY);
        // For INT_MAX this is INT_MIN, the one count whose sign cannot be turned.
        CHECK(VqList_InsertList(list.Get(), 0, &item, -huge - 1) == E_OUTOFMEMORY);
        CHECK(VqList_GrowAllocated(list.Get(), huge) == E_OUTOFMEMORY);
        CHECK(VqList_ArrayForceItemCount(list.Get(), huge, FALSE) == E_OUTOFMEMORY);
    }
    // Start plus count passes INT_MAX here and in the next call, so a sum in 32 bits would wrap
    // and seem to fit.
    CHECK(VqList_MoveRange(list.Get(), 1, 0, INT_MAX) == E_FAIL);
    CHECK(VqList_MoveRange(list.Get(), INT_MAX, 0, 2) == E_FAIL);
    CHECK(Values(list.Get()) == std::vector{1, 2, 3, 4, 5});
    CHECK(list->capacity == 16);

    // Item size times capacity passes what 32 bits hold.
    tVQLIST* wide = nullptr;
    CHECK(VqList_CreateExZ(&wide, 0x10000, 1, 66560, VQLIST_IN_PLACE, nullptr, nullptr, nullptr) == E_OUTOFMEMORY);
    // Four such items fit, while 0x10000 of them take 2^32 bytes.
    const UniqueList large = MakeList(VQLIST_IN_PLACE, 0x10000, 1, 4);
    CHECK(VqList_GrowAllocated(large.Get(), 0x10000) == E_OUTOFMEMORY);
    CHECK(VqList_ArrayForceItemCount(large.Get(), 0x10001, FALSE) == E_OUTOFMEMORY);
    CHECK(large->capacity == 4);

    // A count that runs past the end is cut to what is there, whereas a start past the end is
    // refused.
    CHECK(VqList_DeleteList(list.Get(), 3, INT_MAX, FALSE) == S_OK);
    CHECK(Values(list.Get()) == std::vector{1, 2, 3});
    // Count -1 deletes up to the end.
    CHECK(VqList_DeleteList(list.Get(), 2, -1, FALSE) == S_OK);
    CHECK(VqList_ArrayForceItemCount(list.Get(), 5, FALSE) == S_OK);
    // The new places are zero, not the 3, 4 and 5 that were stored there before.
    CHECK(Values(list.Get()) == std::vector{1, 2, 0, 0, 0});

    tVQLIST* none = list.Get();
    // Rounding this size up to a multiple of four wraps to 0. `none` starts non-null to show that
    // the failed call clears it.
    CHECK(VqList_CreateExZ(&none, 0xFFFFFFFE, 1, 1, VQLIST_IN_PLACE, nullptr, nullptr, nullptr) == E_OUTOFMEMORY);
    CHECK(none == nullptr);
    // Items are either stored in the array or owned through pointers, never both.
    CHECK(VqList_CreateExZ(&none, 4, 1, 1, VQLIST_IN_PLACE | VQLIST_OWNED, nullptr, nullptr, nullptr) == E_FAIL);
}

TEST_CASE("owned items are allocated one at a time, and outlive the list they came from")
{
    for (const DWORD heap : {0UL, VQLIST_PRIVATE_HEAP})
    {
        CAPTURE(heap);
        const UniqueList list = OwnedListOf(0, {10, 20});
        {
            const UniqueList source = OwnedListOf(heap, {1, 2, 3});
            void* pending = nullptr;
            // `pending` is still null, and an owned list refuses a null item.
            CHECK(VqList_InsertItem(source.Get(), 0, &pending) == E_FAIL);
            REQUIRE(VqList_AllocItem(source.Get(), sizeof(int), &pending) == S_OK);
            CHECK(VqList_AllocItem(source.Get(), sizeof(int), nullptr) == E_FAIL);
            *static_cast<int*>(pending) = 4;
            // A null source with count -1 inserts the item allocated above: the 4 becomes the last
            // item.
            CHECK(VqList_InsertList(source.Get(), -1, nullptr, -1) == S_OK);
            // Unlike insertion, deletion does not take index -1 as the end.
            CHECK(VqList_DeleteList(source.Get(), -1, -1, FALSE) == E_FAIL);
            // Growing the item keeps its content, which shows when the 2 arrives in the other
            // list.
            CHECK(VqList_ReAllocItem(source.Get(), 1, 1000) == S_OK);
            CHECK(VqList_AllocSize(source.Get(), 1) == 1000);

            // Only two items are left from index 2, so a move of three is refused as a whole.
            CHECK(VqList_MoveItemsBetweenHeapLists(list.Get(), 1, source.Get(), 2, 3) == E_FAIL);
            CHECK(VqList_MoveItemsBetweenHeapLists(list.Get(), 1, source.Get(), 1, INT_MAX) == E_FAIL);
            CHECK(VqList_MoveItemsBetweenHeapLists(list.Get(), 1, source.Get(), 1, 2) == S_OK);
            CHECK(Values(source.Get()) == std::vector{1, 4});
        }
        // The source is gone by now, with its private heap if it had one, so the moved items must
        // not depend on either.
        CHECK(Values(list.Get()) == std::vector{10, 2, 3, 20});
    }
}

TEST_CASE("lists sort and search")
{
    std::mt19937 random(2);
    std::vector<int> values(101);
    // All values are even, so every odd key is missing, and 101 values out of 60 must contain
    // duplicates.
    for (int& value : values)
        value = 2 * (random() % 60);
    std::vector<int> sorted = values;
    std::ranges::sort(sorted);

    for (const auto sort : {VqList_Sort, VqList_HeapSort})
    {
        for (const UniqueList& list : {ListOf(values), OwnedListOf(0, values)})
        {
            sort(list.Get(), 1, CompareIn);
            CHECK(Values(list.Get()) == sorted);
        }
    }

    const UniqueList list = ListOf({});
    // The source is a temporary that ends with this statement, so the values must have been
    // copied.
    CHECK(VqList_SortTo(list.Get(), ListOf(values).Get(), 1, CompareIn) == S_OK);
    REQUIRE(Values(list.Get()) == sorted);
    for (int key = -1; key < 122; ++key)
    {
        const auto [first, last] = std::ranges::equal_range(sorted, key);
        const int found = VqList_FindSortedItemRange(list.Get(), &key, -1, -1, CompareIn);
        const int place = VqList_FindSortedInsertIndexRange(list.Get(), &key, 0, 1000, CompareIn);
        // A binary search may stop at any of several equal items, so the value is checked and not
        // the index.
        CHECK((first == last ? found == -1 : sorted.at(found) == key));
        // A missing key gets the index that keeps the order. A present one gets the same index as
        // the search.
        CHECK((first == last ? place == first - sorted.begin() : place == found));
        // This search goes from the front, so among duplicates it finds the first.
        CHECK(VqList_FindSpecificItemRange(list.Get(), 0, -1, &key) == (first == last ? -1 : first - sorted.begin()));
    }

    const VqListMatchProc isAbove = [](const void* key, const void* item) CALLBACK -> int {
        // Returns 0 for a match, as a comparison does. An item above the limit is what the search
        // looks for.
        return *static_cast<const int*>(item) <= *static_cast<const int*>(key);
    };
    const int limit = 4;
    const UniqueList unsorted = ListOf({9, 1, 2, 7});
    CHECK(VqList_FindItemRange(unsorted.Get(), -1, -1, &limit, isAbove) == 0);
    CHECK(VqList_FindItemRange(unsorted.Get(), 1, 2, &limit, isAbove) == -1);
    CHECK(VqList_FindItemRange(unsorted.Get(), 1, INT_MAX, &limit, isAbove) == 3);
    CHECK(VqList_FindSortedInsertIndexRange(unsorted.Get(), &limit, 5, -1, CompareIn) == -1);

    const UniqueList equal = ListOf({11, 12});
    VqList_Sort(equal.Get(), 10, CompareIn);
    // The sort does not keep equal items in order, and this fixes the order it gives them. Another
    // algorithm may fail here.
    CHECK(Values(equal.Get()) == std::vector{12, 11});
}

TEST_CASE("a locked list keeps a working lock when its header moves")
{
    tVQLIST* created = MakeList(VQLIST_IN_PLACE | VQLIST_LOCKED).Release();
    tVQLIST header;
    // Moves the list into the caller's own header and clears the old pointer. From here on the
    // test has to destroy the list itself.
    REQUIRE(VqList_ConvertToInPlace(&created, &header) == S_OK);
    CHECK(created == nullptr);
    CHECK(VqList_IsList(&header, sizeof header));

    const auto fill = [&] {
        for (int i = 0; i < 2000; ++i)
            VqList_InsertItem(&header, 0, &i);
    };
    std::thread other(fill);
    fill();
    other.join();
    // Two threads insert 2,000 items each. Without a working lock, some would be lost.
    CHECK(header.count == 4000);
    VqList_Destroy(&header);
    CHECK(!VqList_IsListFast(&header));
}

TEST_CASE("a typed list comes into being with its first item, and ignores what lies outside it")
{
    List<int> list;
    // No list exists before the first item, and removing from it does nothing.
    list.Remove(0);
    CHECK(list.IsEmpty());
    for (int value = 0; value < 100; ++value)
        REQUIRE(list.Append(value) == S_OK);
    // Leaves 0, 1 and 99. The negative range after it changes nothing.
    list.Remove(2, 97);
    list.Remove(-1, -1);
    CHECK(list.Insert(1, 7) == S_OK);
    // The failed request must leave the items as they are.
    CHECK(list.Reserve(INT_MAX) == E_OUTOFMEMORY);
    CHECK(std::vector(list.begin(), list.end()) == std::vector{0, 7, 1, 99});
}
