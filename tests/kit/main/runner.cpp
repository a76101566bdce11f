#define DOCTEST_CONFIG_IMPLEMENT
#include "tests/kit/main/runner.h"

#include "tests/kit/faults.h"
#include "tests/kit/test.h"

#include <cstdio>
#include <cstdlib>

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

}  // namespace

int RunTests(int argc, char** argv)
{
    EndRunOnFaults(EXIT_FAILURE);
    return doctest::Context(argc, argv).run();
}
