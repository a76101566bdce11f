// Owned events: clearing them, and the one owner of their long data.
#include "plugin/event/event.h"

#include "tests/fixtures/task_memory.h"
#include "tests/fixtures/test.h"

#include <algorithm>
#include <cstring>

using namespace plugin;

// Checks which kinds of event own the memory behind their data pointer, and that this memory is
// freed exactly once. The first test clears raw records of several kinds, the second copies,
// replaces and moves data between owning events. Both count live task memory blocks to see the
// effect.
TEST_CASE("clearing an event frees the data of the long kinds only")
{
    const struct
    {
        RZLEventKind kind;
        DWORD length;
        bool freed;
    } cases[] = {{RZL_KIND_SYSEX, 4, true},        {RZL_KIND_SYSEX_CONTINUE, 4, true}, {RZL_KIND_MCI, 4, true},
                 {RZL_KIND_LONG_MESSAGE, 4, true}, {RZL_KIND_META, 4, true},           {RZL_KIND_META, 0, false},
                 {RZL_KIND_WAVE_DATA, 4, false},   {RZL_KIND_NOTE_ON, 4, false}};
    for (const auto& [kind, length, freed] : cases)
    {
        CAPTURE(kind);
        const TaskMemoryWatch memory;
        BYTE* data = static_cast<BYTE*>(CoTaskMemAlloc(4));
        RZLMidiEvent event;
        // Fills the record with a pattern, so the comparison below finds any byte that clearing
        // has left.
        std::memset(&event, 0x55, sizeof(event));
        event.kind = kind;
        event.length = length;
        event.longData = data;

        CHECK(RZLMidiEvent_Clear(&event) == S_OK);
        // The bool stands for a count: one block is left if the data was not freed, none if it
        // was.
        CHECK(memory.LiveBlocks() == !freed);
        const RZLMidiEvent empty{.kind = RZL_KIND_NONE};
        CHECK(std::memcmp(&event, &empty, sizeof(event)) == 0);
        // The block still belongs to the test in these cases.
        if (!freed)
            CoTaskMemFree(data);
    }
}

TEST_CASE("long data has one owner through copies and moves")
{
    const TaskMemoryWatch memory;
    {
        const BYTE bytes[] = {1, 2, 3};
        OwnedEvent first;
        first.kind = RZL_KIND_SYSEX;
        REQUIRE(SetLongData(first, bytes) == S_OK);
        OwnedEvent second;
        REQUIRE(second.CopyFrom(first) == S_OK);
        // Copying an event to itself must not free the data it is about to read.
        REQUIRE(second.CopyFrom(second) == S_OK);
        // The new data lies inside the block it replaces, so it has to be copied before that block
        // is freed. What is left is {2, 3}.
        REQUIRE(SetLongData(first, LongData(first).subspan(1)) == S_OK);

        const OwnedEvent third(std::move(second));
        CHECK(std::ranges::equal(LongData(third), bytes));
        CHECK(std::ranges::equal(LongData(first), std::span(bytes).subspan(1)));
        // One block each for `first` and `third`; `second` gave its own away.
        CHECK(memory.LiveBlocks() == 2);
    }
    CHECK(memory.LiveBlocks() == 0);
    CHECK(memory.DoubleFrees() == 0);
}
