// The checked build's trace: what each guard notes, in which order, and each thread's ring.
#include "support/kit/result.h"
#include "support/kit/trace.h"
#include "tests/kit/test.h"

#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

#ifdef LISTEDITOR_CHECKED
constexpr bool kChecked = true;
#else
constexpr bool kChecked = false;
#endif

// The line of the guard that a function below last went through.
int g_guardLine = 0;

HRESULT Answer(HRESULT result)
{
    return result;
}

void Throw(HRESULT result)
{
    if (result == E_OUTOFMEMORY)
        throw std::bad_alloc();
    throw std::runtime_error("a fault");
}

HRESULT ReturnIfFailed(HRESULT result)
{
    g_guardLine = __LINE__ + 1;
    RETURN_IF_FAILED(Answer(result));
    return S_OK;
}

HRESULT ReturnUnlessOk(HRESULT result)
{
    g_guardLine = __LINE__ + 1;
    RETURN_UNLESS_OK(Answer(result));
    return S_OK;
}

HRESULT CatchReturnHresult(HRESULT result)
try
{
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
    g_outerLine = __LINE__ + 1;
    RETURN_IF_FAILED(ReturnIfFailed(result));
    return S_OK;
}

constexpr HRESULT FailureNumber(size_t number)
{
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, number);
}

}  // namespace

TEST_CASE("each guard traces the failure it passes on, with its text, file and line, in the checked build only")
{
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
        {CatchReturnHresult, E_OUTOFMEMORY, E_OUTOFMEMORY, "CATCH_RETURN(ResultFromCaughtException())", E_OUTOFMEMORY},
        {CatchReturnHresult, E_FAIL, E_UNEXPECTED, "CATCH_RETURN(ResultFromCaughtException())", E_UNEXPECTED},
        {CatchReturn, E_FAIL, E_ABORT, "CATCH_RETURN(E_ABORT)", E_UNEXPECTED},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.text);
        CAPTURE(c.given);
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
        CHECK(failure.line == g_guardLine);
        CHECK(failure.result == c.traced);
    }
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
    REQUIRE(trace.count == 2);
    CHECK(trace.failures[0].expression == "RETURN_IF_FAILED(Answer(result))"sv);
    CHECK(trace.failures[0].line == g_guardLine);
    CHECK(trace.failures[1].expression == "RETURN_IF_FAILED(ReturnIfFailed(result))"sv);
    CHECK(trace.failures[1].line == g_outerLine);
    CHECK(trace.failures[1].result == E_HANDLE);
}

TEST_CASE("a thread's trace keeps its newest failures, oldest first, and the thread's last error")
{
    constexpr size_t kOverflow = 5;
    ClearFailureTrace();
    SetLastError(ERROR_FILE_NOT_FOUND);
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

TEST_CASE("each thread reads only its own failures, and a newcomer takes the ring written least recently")
{
    // What a thread found: its trace before it failed, and after.
    struct Sighting
    {
        size_t before, after;
        int line;
    };
    const auto failOnNewThread = [](int line) {
        Sighting sighting{};
        std::thread([&] {
            sighting.before = ReadFailureTrace().count;
            TraceFailure(E_FAIL, "on a thread", __FILE__, line);
            const FailureTrace trace = ReadFailureTrace();
            sighting.after = trace.count;
            sighting.line = trace.count ? trace.failures[0].line : 0;
        }).join();
        return sighting;
    };
    constexpr int kMainLine = -1;

    ClearFailureTrace();
    TraceFailure(E_FAIL, "on the main thread", __FILE__, kMainLine);
    // The main thread's ring is now the newest, and every other ring, free or not, goes first.
    for (int thread = 1; thread < static_cast<int>(kTracedThreads); ++thread)
    {
        CAPTURE(thread);
        const Sighting sighting = failOnNewThread(thread);
        CHECK(sighting.before == 0);  // Even where Windows gave it the id of a thread that ended.
        CHECK(sighting.after == 1);
        CHECK(sighting.line == thread);
    }
    const FailureTrace kept = ReadFailureTrace();
    REQUIRE(kept.count == 1);
    CHECK(kept.failures[0].line == kMainLine);

    const Sighting newcomer = failOnNewThread(static_cast<int>(kTracedThreads));
    CHECK(newcomer.before == 0);
    CHECK(newcomer.line == static_cast<int>(kTracedThreads));
    CHECK(ReadFailureTrace().count == 0);

    // Threads that fail at once keep to their own rings.
    constexpr int kThreads = 8;
    constexpr int kFailures = 200;
    std::vector<int> strangers(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
    {
        threads.emplace_back([&strangers, thread] {
            for (int failure = 0; failure < kFailures; ++failure)
                TraceFailure(E_FAIL, "at once", __FILE__, thread);
            const FailureTrace own = ReadFailureTrace();
            for (const TracedFailure& failure : own.Failures())
                strangers[thread] += failure.line != thread;
            strangers[thread] += own.count != kTraceDepth;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    CHECK(strangers == std::vector<int>(kThreads));
}
