// Running the test cases, announcing each, and showing the trace of those that fail.
#define DOCTEST_CONFIG_IMPLEMENT
#include "tests/kit/main/runner.h"

#include "tests/kit/failure_trace.h"
#include "tests/kit/faults.h"
#include "tests/kit/test.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace
{

// Announces each case. scripts/lib/run-test takes these lines out, and names the last one after a crash or a hang.
struct CaseListener : doctest::IReporter
{
    explicit CaseListener(const doctest::ContextOptions&) {}

    void test_case_start(const doctest::TestCaseData& data) override
    {
        std::printf("[running] %s\n", data.m_name);
        std::fflush(stdout);
    }

    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void test_case_end(const doctest::CurrentTestCaseStats&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}
};
REGISTER_LISTENER("case", 0, CaseListener);

// When a case fails, shows the failures that the module traced before each failed check, after doctest's own report
// of the case. Only the checked build traces, and only what runs in this program: a program that calls the DLL shows
// nothing of the DLL's.
struct TraceListener : doctest::IReporter
{
    struct Sighting
    {
        const char* file;  // Of the check, or nullptr for an exception that left the case.
        int line;
        FailureTrace trace;
    };

    explicit TraceListener(const doctest::ContextOptions& options) : m_stream(*options.cout) {}

    void test_case_start(const doctest::TestCaseData&) override { ClearFailureTrace(); }

    void log_assert(const doctest::AssertData& data) override
    {
        if (data.m_failed && !(data.m_at & doctest::assertType::is_warn))
            Sight(data.m_file, data.m_line);
    }

    void test_case_exception(const doctest::TestCaseException&) override { Sight(nullptr, 0); }

    void test_case_end(const doctest::CurrentTestCaseStats&) override
    {
        const std::lock_guard lock(m_mutex);
        for (const Sighting& sighting : m_sightings)
        {
            m_stream << "failures traced, oldest first, before ";
            if (sighting.file)
                m_stream << "the failed check at " << sighting.file << ':' << sighting.line << ":\n";
            else
                m_stream << "the exception that left the case:\n";
            WriteFailureTrace(m_stream, sighting.trace, "  ");
        }
        m_sightings.clear();
    }

    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}

private:
    // Each sighting holds what the failing thread traced since its sighting before.
    void Sight(const char* file, int line)
    {
        const FailureTrace trace = ReadFailureTrace();
        ClearFailureTrace();
        const std::lock_guard lock(m_mutex);
        if (trace.count || trace.missed)
            m_sightings.push_back({file, line, trace});
    }

    std::ostream& m_stream;
    std::mutex m_mutex;  // A check may fail on any thread.
    std::vector<Sighting> m_sightings;
};
REGISTER_LISTENER("trace", 1, TraceListener);

}  // namespace

int RunTests(int argc, char** argv)
{
    EndRunOnFaults(EXIT_FAILURE);
    return doctest::Context(argc, argv).run();
}
