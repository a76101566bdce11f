// Counting the CoTaskMem blocks that a test leaves behind, through a malloc spy.
#include "tests/kit/task_memory.h"

#include "host/com.h"

#include <set>
#include <stdexcept>

namespace
{

// COM makes its calls under a lock of its own.
struct Spy : host::Lent<IMallocSpy>
{
    std::set<void*> live;
    std::set<void*> freed;
    int doubleFrees = 0;

    STDMETHODIMP_(void*) PostAlloc(void* block) override
    {
        live.insert(block);
        freed.erase(block);
        return block;
    }

    STDMETHODIMP_(void*) PreFree(void* block, BOOL) override
    {
        if (live.erase(block))
            freed.insert(block);
        else if (freed.contains(block))
            return ++doubleFrees, nullptr;
        return block;
    }

    STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T size) override { return size; }
    STDMETHODIMP_(void) PostFree(BOOL) override {}
    STDMETHODIMP_(SIZE_T) PreRealloc(void* block, SIZE_T size, void** actual, BOOL) override
    {
        live.erase(*actual = block);
        return size;
    }
    STDMETHODIMP_(void*) PostRealloc(void* block, BOOL) override { return PostAlloc(block); }
    STDMETHODIMP_(void*) PreGetSize(void* block, BOOL) override { return block; }
    STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T size, BOOL) override { return size; }
    STDMETHODIMP_(void*) PreDidAlloc(void* block, BOOL) override { return block; }
    STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int actual) override { return actual; }
    STDMETHODIMP_(void) PreHeapMinimize() override {}
    STDMETHODIMP_(void) PostHeapMinimize() override {}
};

Spy g_spy;

}  // namespace

TaskMemoryWatch::TaskMemoryWatch()
{
    g_spy.live.clear();
    g_spy.freed.clear();
    g_spy.doubleFrees = 0;
    // A spy that has seen a leak cannot be revoked, and is still there.
    const HRESULT result = CoRegisterMallocSpy(&g_spy);
    if (FAILED(result) && result != CO_E_OBJISREG && result != E_ACCESSDENIED)
        throw std::runtime_error("task memory cannot be watched");
}

// What the spy has noted is given back with it, so that a watch leaves nothing on the heap to be counted.
TaskMemoryWatch::~TaskMemoryWatch()
{
    if (FAILED(CoRevokeMallocSpy()))
        return;
    g_spy.live.clear();
    g_spy.freed.clear();
}

int TaskMemoryWatch::LiveBlocks() const
{
    return static_cast<int>(g_spy.live.size());
}

int TaskMemoryWatch::DoubleFrees() const
{
    return g_spy.doubleFrees;
}
