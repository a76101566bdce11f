// The checked build's trace: what each guard notes, in which order, and each thread's ring.
#include "support/kit/result.h"
#include "support/kit/trace.h"
#include "tests/fixtures/test.h"

#include <condition_variable>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

#ifdef LISTEDITOR_CHECKED
// A constant rather than more #ifdefs, so that both builds compile the same checks and choose
// among them at run time.
constexpr bool kChecked = true;
#else
constexpr bool kChecked = false;
#endif

// The line of the guard that a function below last went through.
int g_guardLine = 0;

// Gives the guards a call to wrap, so the traced text can be told from a bare variable.
HRESULT Answer(HRESULT result)
{
    return result;
}

// Only E_OUTOFMEMORY survives the trip through an exception. Any other value becomes a
// runtime_error, which the catch guards trace as E_UNEXPECTED: E_FAIL goes in, E_UNEXPECTED comes
// out.
void Throw(HRESULT result)
{
    if (result == E_OUTOFMEMORY)
        throw std::bad_alloc();
    throw std::runtime_error("a fault");
}

HRESULT ReturnIfFailed(HRESULT result)
{
    // The offset counts to the guard, so no line may come between this one and the macro. The same
    // holds for the other functions that note a line.
    g_guardLine = __LINE__ + 1;
    RETURN_IF_FAILED(Answer(result));
    return S_OK;
}

HRESULT ReturnUnlessOk(HRESULT result)
{
    // This guard also returns early on S_FALSE, but such a success leaves no trace.
    g_guardLine = __LINE__ + 1;
    RETURN_UNLESS_OK(Answer(result));
    return S_OK;
}

HRESULT ReturnUnlessOkUntraced(HRESULT result)
{
    g_guardLine = __LINE__ + 1;
    RETURN_UNLESS_OK_UNTRACED(Answer(result));
    return S_OK;
}

HRESULT CatchReturnHresult(HRESULT result)
try
{
    // The guard is the catch clause after the closing brace, four lines down, not the line that
    // throws.
    g_guardLine = __LINE__ + 4;
    Throw(result);
    return S_OK;
}
CATCH_RETURN_HRESULT()

HRESULT CatchReturn(HRESULT result)
try
{
    g_guardLine = __LINE__ + 4;
    Throw(result);
    return S_OK;
}
CATCH_RETURN(E_ABORT)

// Passes on the failure of ReturnIfFailed, a level up.
int g_outerLine = 0;
HRESULT PassedOn(HRESULT result)
{
    // Needs a variable of its own, as ReturnIfFailed overwrites g_guardLine on the way.
    g_outerLine = __LINE__ + 1;
    RETURN_IF_FAILED(ReturnIfFailed(result));
    return S_OK;
}

// Holds each thread that arrives until all have.
class Meeting
{
public:
    // `threads` must be the exact number that will arrive: with fewer, all of them wait for good.
    // The count is never reset, so each meeting needs its own object.
    explicit Meeting(int threads) : m_absent(threads) {}

    void ArriveAndWait()
    {
        std::unique_lock lock(m_mutex);
        // Counted under the lock. The last to arrive wakes the others and does not wait itself,
        // and the predicate holds back a thread that wakes too early.
        if (--m_absent == 0)
            m_everyone.notify_all();
        else
            m_everyone.wait(lock, [this] { return m_absent == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_everyone;
    int m_absent;
};

// What a guard takes, as the compiler sees it.
template <typename Result>
concept Guardable = requires(Result result)
{
    // Turns what would be a compile error into a false value that static_assert can test.
    result_detail::Guarded(result);
};

constexpr HRESULT FailureNumber(size_t number)
{
    // The number lands in the low 16 bits, so numbers below 65,536 give distinct failures.
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, number);
}

}  // namespace

TEST_CASE("each guard traces the failure it passes on, with its text, file and line, in the checked build only")
{
    // What a guard returns and what it traces can differ. CATCH_RETURN(E_ABORT) returns E_ABORT,
    // while its trace keeps the E_UNEXPECTED that the exception stood for. S_FALSE passes
    // RETURN_IF_FAILED, and the function then ends with its own S_OK.
    const struct
    {
        HRESULT (*guarded)(HRESULT);
        HRESULT given, returned;
        const char* text;  // Of the trace, or nullptr for nothing traced.
        HRESULT traced;
    } cases[] = {
        {ReturnIfFailed, E_ACCESSDENIED, E_ACCESSDENIED, "RETURN_IF_FAILED(Answer(result))", E_ACCESSDENIED},
        {ReturnIfFailed, S_FALSE, S_OK, nullptr, S_OK},
        {ReturnUnlessOk, E_INVALIDARG, E_INVALIDARG, "RETURN_UNLESS_OK(Answer(result))", E_INVALIDARG},
        {ReturnUnlessOk, S_FALSE, S_FALSE, nullptr, S_OK},
        {ReturnUnlessOkUntraced, HRESULT_FROM_WIN32(ERROR_INVALID_DATA), HRESULT_FROM_WIN32(ERROR_INVALID_DATA),
         nullptr, S_OK},
        {ReturnUnlessOkUntraced, S_FALSE, S_FALSE, nullptr, S_OK},
        {ReturnUnlessOkUntraced, S_OK, S_OK, nullptr, S_OK},
        {CatchReturnHresult, E_OUTOFMEMORY, E_OUTOFMEMORY, "CATCH_RETURN(ResultFromCaughtException())", E_OUTOFMEMORY},
        {CatchReturnHresult, E_FAIL, E_UNEXPECTED, "CATCH_RETURN(ResultFromCaughtException())", E_UNEXPECTED},
        {CatchReturn, E_FAIL, E_ABORT, "CATCH_RETURN(E_ABORT)", E_UNEXPECTED},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.text);
        CAPTURE(c.given);
        // Without this, the count would include failures of the cases before.
        ClearFailureTrace();
        CHECK(c.guarded(c.given) == c.returned);
        const FailureTrace trace = ReadFailureTrace();
        if (!kChecked || !c.text)
        {
            CHECK(trace.count == 0);
            continue;
        }
        REQUIRE(trace.count == 1);
        const TracedFailure& failure = trace.failures[0];
        CHECK(failure.expression == std::string_view(c.text));
        CHECK(failure.file == std::string_view(__FILE__));
        // Readable only after the call above, which sets g_guardLine.
        CHECK(failure.line == g_guardLine);
        CHECK(failure.result == c.traced);
    }
}

TEST_CASE("a guard takes an HRESULT, and no other number that could pass a failure on as a success")
{
    static_assert(Guardable<HRESULT> && Guardable<const HRESULT&>);
    enum class Answer
    {
        Yes
    };
    // BOOL is a plain int whose FALSE is 0, the value of S_OK, so a failed call would look like a
    // success. The other types convert to HRESULT just as silently.
    static_assert(!Guardable<BOOL> && !Guardable<bool> && !Guardable<DWORD> && !Guardable<UINT> && !Guardable<int> &&
                  !Guardable<LONGLONG> && !Guardable<Answer>);
}

TEST_CASE("a failure is traced where it began, then at each guard that passes it on")
{
    ClearFailureTrace();
    CHECK(PassedOn(E_HANDLE) == E_HANDLE);
    const FailureTrace trace = ReadFailureTrace();
    if (!kChecked)
    {
        CHECK(trace.count == 0);
        return;
    }
    // The inner guard notes first, so index 0 is the origin and index 1 the caller.
    REQUIRE(trace.count == 2);
    CHECK(trace.failures[0].expression == "RETURN_IF_FAILED(Answer(result))"sv);
    CHECK(trace.failures[0].line == g_guardLine);
    CHECK(trace.failures[1].expression == "RETURN_IF_FAILED(ReturnIfFailed(result))"sv);
    CHECK(trace.failures[1].line == g_outerLine);
    CHECK(trace.failures[1].result == E_HANDLE);
}

TEST_CASE("a thread's trace keeps its newest failures, oldest first, and the thread's last error")
{
    // With five more failures than the ring holds, numbers 0 to 4 are lost and index 0 holds
    // number 5.
    constexpr size_t kOverflow = 5;
    ClearFailureTrace();
    // Set before the failures and read after both tracing and reading, so neither may disturb it.
    // Code that calls GetLastError after a guard depends on this.
    SetLastError(ERROR_FILE_NOT_FOUND);
    // Calls TraceFailure itself instead of a guard, so this test expects the same in both builds.
    for (size_t number = 0; number < kTraceDepth + kOverflow; ++number)
        TraceFailure(FailureNumber(number), "numbered", __FILE__, static_cast<int>(number));
    const FailureTrace trace = ReadFailureTrace();
    CHECK(GetLastError() == ERROR_FILE_NOT_FOUND);

    REQUIRE(trace.count == kTraceDepth);
    for (size_t index = 0; index < kTraceDepth; ++index)
    {
        CAPTURE(index);
        CHECK(trace.failures[index].line == static_cast<int>(kOverflow + index));
        CHECK(trace.failures[index].result == FailureNumber(kOverflow + index));
    }
    ClearFailureTrace();
    CHECK(ReadFailureTrace().count == 0);
}

TEST_CASE("each thread reads only its own failures, and a thread that ends gives its ring to the next")
{
    // What a thread found: its trace before it failed, and after.
    struct Sighting
    {
        size_t before, after, missed;
        int line;
    };
    const auto failOnNewThread = [](int line) {
        Sighting sighting{};
        // Joined at once, so the thread has ended before `sighting` is returned and before the
        // next thread starts.
        std::thread([&] {
            sighting.before = ReadFailureTrace().count;
            TraceFailure(E_FAIL, "on a thread", __FILE__, line);
            const FailureTrace trace = ReadFailureTrace();
            sighting.after = trace.count;
            sighting.missed = trace.missed;
            sighting.line = trace.count ? trace.failures[0].line : 0;
        }).join();
        return sighting;
    };
    // The threads below use lines from 1 up, so a mix-up with the main thread would show.
    constexpr int kMainLine = -1;

    ClearFailureTrace();
    TraceFailure(E_FAIL, "on the main thread", __FILE__, kMainLine);
    // More threads than rings, one after the other: each finds the ring of one that ended.
    for (int thread = 1; thread <= static_cast<int>(2 * kTracedThreads); ++thread)
    {
        CAPTURE(thread);
        const Sighting sighting = failOnNewThread(thread);
        CHECK(sighting.before == 0);  // Even where Windows gave it the id of a thread that ended.
        CHECK(sighting.after == 1);
        // A thread that got no ring would have its failure counted here instead.
        CHECK(sighting.missed == 0);
        CHECK(sighting.line == thread);
    }
    const FailureTrace kept = ReadFailureTrace();
    REQUIRE(kept.count == 1);
    CHECK(kept.failures[0].line == kMainLine);
    CHECK(kept.missed == 0);
}

TEST_CASE("threads that fail at once read only their own failures, and those that outnumber the rings are told")
{
    constexpr int kThreads = 100;
    constexpr int kFailures = static_cast<int>(kTraceDepth) + 4;  // Each ring wraps.
    static_assert(kThreads > kTracedThreads);
    struct Reading
    {
        size_t count, missed;
        int strangers;  // Failures read that the thread did not note.
    };
    // Sized in advance, so that each thread writes to its own element without a lock.
    std::vector<Reading> readings(kThreads);
    Meeting allStarted(kThreads), allFailed(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
    {
        threads.emplace_back([&readings, &allStarted, &allFailed, thread] {
            // Holds the threads back until all exist, so that they compete for the rings instead
            // of running one after the other.
            allStarted.ArriveAndWait();
            for (int failure = 0; failure < kFailures; ++failure)
                TraceFailure(E_FAIL, "at once", __FILE__, thread);
            allFailed.ArriveAndWait();  // No thread has ended, so none has given its ring back.
            const FailureTrace own = ReadFailureTrace();
            readings[thread] = {own.count, own.missed, 0};
            // The comparison adds 1 for each failure that carries another thread's number.
            for (const TracedFailure& failure : own.Failures())
                readings[thread].strangers += failure.line != thread;
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    int ringless = 0;
    for (int thread = 0; thread < kThreads; ++thread)
    {
        CAPTURE(thread);
        const Reading& reading = readings[thread];
        CHECK(reading.strangers == 0);
        if (reading.count == 0)
        {
            // Without a ring nothing is kept, but each failure is still counted.
            CHECK(reading.missed == kFailures);
            ++ringless;
        }
        else
        {
            CHECK(reading.count == kTraceDepth);
            CHECK(reading.missed == 0);
        }
    }
    // A minimum, not an exact number, since the main thread may still hold a ring from an earlier
    // test.
    CHECK(ringless >= kThreads - static_cast<int>(kTracedThreads));

    // Their rings are free again.
    std::thread([] {
        ClearFailureTrace();
        TraceFailure(E_FAIL, "after them", __FILE__, 0);
        // A thread without a ring would read 0 here.
        CHECK(ReadFailureTrace().count == 1);
    }).join();
}
