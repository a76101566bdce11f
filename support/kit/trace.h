// Where failures began: the newest failures that the guards of result.h passed on, a few for each thread.
// Only the checked build writes here; the release build's guards leave it empty.
//
// The whole of it is in this header, so that each binary has a trace of its own: a program with the module linked
// in reads the module's, and listeditor.dll keeps its own, which nothing outside it reads. Writing takes no lock,
// allocates no memory and keeps the thread's last error. A thread takes one of a fixed set of rings at its first
// failure and finds it again through a fiber-local slot, so any thread may fail, one that the binary did not create
// included. The slot's callback gives the ring back when the thread ends; until then no other thread writes into
// it. A thread that fails while every ring is held notes nothing but how many of its failures it could not note,
// and looks for a free ring again at its next failure.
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
    size_t missed = 0;  // Failures that the thread could not note, since every ring was held by a running thread.

    std::span<const TracedFailure> Failures() const { return {failures.data(), count}; }
};

namespace trace_detail
{

struct ThreadRing
{
    std::atomic<bool> taken;     // From a thread's first failure until it ends.
    std::atomic<ULONG> written;  // Failures written since the ring was taken or cleared.
    std::atomic<ULONG> missed;   // Failures of its thread noted nowhere before it took this ring.
    TracedFailure failures[kTraceDepth]{};
};

inline constinit ThreadRing g_rings[kTracedThreads];

// What a thread's fiber-local slot holds: nothing before its first failure, then the address of its ring, or, while
// it found none free, the count of the failures that it could not note. A ring is aligned, so the low bit tells the
// two apart.
class SlotValue
{
public:
    constexpr SlotValue() = default;
    explicit SlotValue(void* value) : m_value(reinterpret_cast<UINT_PTR>(value)) {}
    explicit SlotValue(ThreadRing& ring) : m_value(reinterpret_cast<UINT_PTR>(&ring)) {}
    static SlotValue Missed(ULONG count) { return SlotValue(static_cast<UINT_PTR>(count) << 1 | kRinglessBit); }

    void* Get() const { return reinterpret_cast<void*>(m_value); }
    ThreadRing* Ring() const { return m_value & kRinglessBit ? nullptr : reinterpret_cast<ThreadRing*>(m_value); }
    ULONG MissedCount() const { return m_value & kRinglessBit ? static_cast<ULONG>(m_value >> 1) : 0; }

private:
    static constexpr UINT_PTR kRinglessBit = 1;
    static_assert(alignof(ThreadRing) > kRinglessBit);
    explicit constexpr SlotValue(UINT_PTR value) : m_value(value) {}

    UINT_PTR m_value = 0;
};

// Runs on a thread as it ends, and for every thread when the slot is given back.
inline void NTAPI GiveRingBack(void* value) noexcept
{
    if (ThreadRing* ring = SlotValue(value).Ring())
        ring->taken.store(false, std::memory_order_release);
}

// The fiber-local slot that points each thread at its ring, taken at the binary's first failure and given back when
// the binary unloads or its program ends.
struct RingSlot
{
    std::atomic<DWORD> index{FLS_OUT_OF_INDEXES};

    constexpr RingSlot() = default;
    RingSlot(const RingSlot&) = delete;
    RingSlot& operator=(const RingSlot&) = delete;
    ~RingSlot()
    {
        if (const DWORD taken = index.exchange(FLS_OUT_OF_INDEXES); taken != FLS_OUT_OF_INDEXES)
            FlsFree(taken);
    }

    // FLS_OUT_OF_INDEXES when the slot is not taken, and `take` is false or Windows has no slot left.
    DWORD Index(bool take) noexcept
    {
        DWORD current = index.load(std::memory_order_acquire);
        if (current != FLS_OUT_OF_INDEXES || !take)
            return current;
        const DWORD mine = FlsAlloc(GiveRingBack);
        if (mine == FLS_OUT_OF_INDEXES || index.compare_exchange_strong(current, mine, std::memory_order_acq_rel))
            return mine;
        FlsFree(mine);  // Another thread was first.
        return current;
    }
};

inline constinit RingSlot g_slot;

// A ring that no running thread holds, or nullptr.
inline ThreadRing* TakeFreeRing() noexcept
{
    for (ThreadRing& ring : g_rings)
    {
        bool held = ring.taken.load(std::memory_order_relaxed);
        if (!held && ring.taken.compare_exchange_strong(held, true, std::memory_order_acquire))
            return &ring;
    }
    return nullptr;
}

// The calling thread's slot value: nothing when the thread has not failed or the slot is not taken. Keeps the
// thread's last error, which FlsGetValue may set.
inline SlotValue CurrentValue() noexcept
{
    const DWORD lastError = GetLastError();
    const DWORD slot = g_slot.Index(false);
    const SlotValue value = slot != FLS_OUT_OF_INDEXES ? SlotValue(FlsGetValue(slot)) : SlotValue();
    SetLastError(lastError);
    return value;
}

// Where the calling thread notes a new failure: its ring, taken now when it has none. When every ring is held, or
// Windows has no slot left, nullptr, and the failure is counted as missed in the slot.
inline ThreadRing* RingForFailure() noexcept
{
    const DWORD lastError = GetLastError();
    ThreadRing* ring = nullptr;
    if (const DWORD slot = g_slot.Index(true); slot != FLS_OUT_OF_INDEXES)
    {
        const SlotValue value(FlsGetValue(slot));
        ring = value.Ring();
        if (!ring)
        {
            ring = TakeFreeRing();
            if (ring)
            {
                ring->written.store(0, std::memory_order_relaxed);
                ring->missed.store(value.MissedCount(), std::memory_order_relaxed);
            }
            FlsSetValue(slot, (ring ? SlotValue(*ring) : SlotValue::Missed(value.MissedCount() + 1)).Get());
        }
    }
    SetLastError(lastError);
    return ring;
}

}  // namespace trace_detail

// Notes a failure in the calling thread's ring. The guards of result.h call this in the checked build.
[[gnu::cold]] inline void TraceFailure(HRESULT result, const char* expression, const char* file, int line) noexcept
{
    trace_detail::ThreadRing* ring = trace_detail::RingForFailure();
    if (!ring)
        return;
    const ULONG written = ring->written.load(std::memory_order_relaxed);
    ring->failures[written % kTraceDepth] = {expression, file, line, result};
    ring->written.store(written + 1, std::memory_order_relaxed);
}

// The calling thread's newest failures, oldest first.
inline FailureTrace ReadFailureTrace() noexcept
{
    FailureTrace trace;
    const trace_detail::SlotValue value = trace_detail::CurrentValue();
    trace.missed = value.MissedCount();
    if (const trace_detail::ThreadRing* ring = value.Ring())
    {
        const ULONG written = ring->written.load(std::memory_order_relaxed);
        trace.count = written < kTraceDepth ? written : kTraceDepth;
        trace.missed = ring->missed.load(std::memory_order_relaxed);
        for (size_t index = 0; index < trace.count; ++index)
            trace.failures[index] = ring->failures[(written - trace.count + index) % kTraceDepth];
    }
    return trace;
}

// Forgets the calling thread's failures, and those it could not note; the thread keeps its ring.
inline void ClearFailureTrace() noexcept
{
    if (trace_detail::ThreadRing* ring = trace_detail::CurrentValue().Ring())
    {
        ring->written.store(0, std::memory_order_relaxed);
        ring->missed.store(0, std::memory_order_relaxed);
        return;
    }
    const DWORD lastError = GetLastError();
    if (const DWORD slot = trace_detail::g_slot.Index(false); slot != FLS_OUT_OF_INDEXES)
        FlsSetValue(slot, nullptr);
    SetLastError(lastError);
}
