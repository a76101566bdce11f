// Counting the CoTaskMem blocks that a test leaves behind.
#pragma once

#include <objidl.h>

// Counts the CoTaskMem blocks that are allocated during its life and not yet freed. One at a time.
class TaskMemoryWatch
{
public:
    TaskMemoryWatch();
    TaskMemoryWatch(const TaskMemoryWatch&) = delete;
    TaskMemoryWatch& operator=(const TaskMemoryWatch&) = delete;
    ~TaskMemoryWatch();

    int LiveBlocks() const;
    // Frees of blocks that had been freed already. These are not carried out.
    int DoubleFrees() const;
};
