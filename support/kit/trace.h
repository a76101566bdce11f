// Where failures began: the newest failures that the guards of result.h passed on, a few for each thread.
// Only the checked build writes here; the release build's guards leave it empty.
//
// The whole of it is in this header, so that each binary has a trace of its own: a program with the module linked
// in reads the module's, and listeditor.dll keeps its own, which nothing outside it reads. Writing takes no lock,
// allocates no memory and keeps the thread's last error. A thread takes one of a fixed set of rings at its first
// failure, and finds it again through a TLS slot, so any thread may fail, one that the binary did not create
// included. When every ring is taken, the one written least recently goes to the newcomer.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <span>

// One failure as the guard saw it. The texts are literals of the binary that wrote them.
struct TracedFailure
{
    const char* expression;  // The guard with its expression, as written: "RETURN_IF_FAILED(edit.Status())".
    const char* file;
    int line;
    HRESULT result;  // For a caught exception, what ResultFromCaughtException makes of it.
};

constexpr size_t kTraceDepth = 16;     // Failures that a thread's ring holds; an older one gives way to a newer.
constexpr size_t kTracedThreads = 64;  // Rings in a binary.

// A copy of one thread's ring, oldest failure first.
struct FailureTrace
{
    std::array<TracedFailure, kTraceDepth> failures{};
    size_t count = 0;

    std::span<const TracedFailure> Failures() const { return {failures.data(), count}; }
};

namespace trace_detail
{

struct ThreadRing
{
    std::atomic<DWORD> owner;      // The thread's id; 0 while no thread has it, since no thread has that id.
    std::atomic<ULONG> lastWrite;  // g_clock when the ring was last written.
    std::atomic<ULONG> written;    // Failures written since the ring was taken or cleared.
    TracedFailure failures[kTraceDepth]{};
};

// The TLS slot that points each thread at its ring, taken at the binary's first failure and given back when the
// binary unloads or its program ends.
struct RingSlot
{
    std::atomic<DWORD> index{TLS_OUT_OF_INDEXES};

    constexpr RingSlot() = default;
    RingSlot(const RingSlot&) = delete;
    RingSlot& operator=(const RingSlot&) = delete;
    ~RingSlot()
    {
        if (const DWORD taken = index.load(); taken != TLS_OUT_OF_INDEXES)
            TlsFree(taken);
    }

    // TLS_OUT_OF_INDEXES when the slot is not taken, and `take` is false or Windows has no slot left.
    DWORD Index(bool take) noexcept
    {
        DWORD current = index.load(std::memory_order_acquire);
        if (current != TLS_OUT_OF_INDEXES || !take)
            return current;
        const DWORD mine = TlsAlloc();
        if (mine == TLS_OUT_OF_INDEXES || index.compare_exchange_strong(current, mine, std::memory_order_acq_rel))
            return mine;
        TlsFree(mine);  // Another thread was first.
        return current;
    }
};

inline constinit ThreadRing g_rings[kTracedThreads];
inline constinit RingSlot g_slot;
inline constinit std::atomic<ULONG> g_clock;

inline ULONG Tick() noexcept
{
    return g_clock.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A free ring, or else the one written least recently, whose thread has most likely ended. A ring counts as written
// when it is taken, so that two newcomers do not take the same one; they might only if one judged it in the few
// instructions between the other's taking and that count.
inline ThreadRing& TakeRing(DWORD self) noexcept
{
    for (;;)
    {
        ThreadRing* oldest = &g_rings[0];
        DWORD oldestOwner = oldest->owner.load(std::memory_order_relaxed);
        ULONG oldestWrite = oldest->lastWrite.load(std::memory_order_relaxed);
        for (ThreadRing& ring : g_rings)
        {
            DWORD nobody = 0;
            if (ring.owner.compare_exchange_strong(nobody, self, std::memory_order_relaxed))
            {
                ring.lastWrite.store(Tick(), std::memory_order_relaxed);
                return ring;
            }
            if (const ULONG lastWrite = ring.lastWrite.load(std::memory_order_relaxed); lastWrite < oldestWrite)
            {
                oldest = &ring;
                oldestOwner = nobody;  // What the failed exchange found there.
                oldestWrite = lastWrite;
            }
        }
        // Another newcomer may take the same ring first; then look again.
        if (oldest->owner.compare_exchange_strong(oldestOwner, self, std::memory_order_relaxed))
        {
            oldest->lastWrite.store(Tick(), std::memory_order_relaxed);
            return *oldest;
        }
    }
}

// The calling thread's ring. When it has none, or another thread has taken it over, a new one if `take` is set and
// else nullptr. Keeps the thread's last error, which TlsGetValue would set.
inline ThreadRing* FindRing(bool take) noexcept
{
    const DWORD lastError = GetLastError();
    ThreadRing* ring = nullptr;
    if (const DWORD slot = g_slot.Index(take); slot != TLS_OUT_OF_INDEXES)
    {
        const DWORD self = GetCurrentThreadId();
        ring = static_cast<ThreadRing*>(TlsGetValue(slot));
        if (ring && ring->owner.load(std::memory_order_relaxed) != self)
            ring = nullptr;
        if (!ring && take)
        {
            ring = &TakeRing(self);
            ring->written.store(0, std::memory_order_relaxed);
            TlsSetValue(slot, ring);
        }
    }
    SetLastError(lastError);
    return ring;
}

}  // namespace trace_detail

// Notes a failure in the calling thread's ring. The guards of result.h call this in the checked build.
[[gnu::cold]] inline void TraceFailure(HRESULT result, const char* expression, const char* file, int line) noexcept
{
    trace_detail::ThreadRing* found = trace_detail::FindRing(true);
    if (!found)
        return;  // Windows has no TLS slot left.
    trace_detail::ThreadRing& ring = *found;
    const ULONG written = ring.written.load(std::memory_order_relaxed);
    ring.failures[written % kTraceDepth] = {expression, file, line, result};
    ring.written.store(written + 1, std::memory_order_relaxed);
    ring.lastWrite.store(trace_detail::Tick(), std::memory_order_relaxed);
}

// The calling thread's newest failures, oldest first.
inline FailureTrace ReadFailureTrace() noexcept
{
    FailureTrace trace;
    if (const trace_detail::ThreadRing* ring = trace_detail::FindRing(false))
    {
        const ULONG written = ring->written.load(std::memory_order_relaxed);
        trace.count = written < kTraceDepth ? written : kTraceDepth;
        for (size_t index = 0; index < trace.count; ++index)
            trace.failures[index] = ring->failures[(written - trace.count + index) % kTraceDepth];
    }
    return trace;
}

// Forgets the calling thread's failures; the thread keeps its ring.
inline void ClearFailureTrace() noexcept
{
    if (trace_detail::ThreadRing* ring = trace_detail::FindRing(false))
        ring->written.store(0, std::memory_order_relaxed);
}
