// Reporting figures against their limits, timing work and taking ratios, and running the groups that a prefix names.
#include "bench/bench.h"

#include "editlist/module.h"
#include "tests/fixtures/faults.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

namespace bench
{
namespace
{

// Runs the groups of measurements that a prefix picks and turns their figures into an exit status.
// Group objects fill one map while the program's globals are constructed, and main then walks it.
// The groups call Report, which filters by g_prefix and keeps the two counts that main reads at
// the end.
std::string_view g_prefix;
int g_reported;
int g_short;

auto& Groups()
{
    // Built on first use, so a Group in another file can register whatever order the files'
    // globals are constructed in. The keys are views, so names must outlive the map, as literals
    // do.
    static std::multimap<std::string_view, std::function<void()>> groups;
    return groups;
}

// Neither success nor a short figure: a fault in our own code, or an exception that nobody handled.
constexpr UINT kFaultStatus = 3;

}  // namespace

Group::Group(std::string_view name, std::function<void()> measure)
{
    Groups().emplace(name, std::move(measure));
}

void Report(std::string_view name, double figure, double limit)
{
    if (!name.starts_with(g_prefix))
        return;
    // A figure equal to its limit passes. Infinity is above every finite limit and NaN compares
    // false, so both count as short.
    const bool ok = figure <= limit;
    std::printf("%.*s %.2f %g %s\n", static_cast<int>(name.size()), name.data(), figure, limit, ok ? "ok" : "short");
    std::fflush(stdout);
    ++g_reported;
    g_short += !ok;
}

double Seconds(const std::function<void()>& work)
{
    LARGE_INTEGER start, end, frequency;
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Ratio(const std::function<void()>& ours, const std::function<void()>& reference, int rounds)
{
    // Times of 4, 3 and 5 ms against 2, 2.5 and 2 ms give 3 / 2 = 1.5.
    double bestOurs = std::numeric_limits<double>::infinity();
    double bestReference = bestOurs;
    for (int round = 0; round < rounds; ++round)
    {
        bestOurs = std::min(bestOurs, Seconds(ours));
        bestReference = std::min(bestReference, Seconds(reference));
    }
    return bestOurs / bestReference;
}

}  // namespace bench

int main(int argc, char** argv)
{
    using namespace bench;

    EndRunOnFaults(kFaultStatus);
    const HINSTANCE program = GetModuleHandleW(nullptr);
    AttachModule(program);
    g_prefix = argc > 1 ? argv[1] : "";
    for (const auto& [name, measure] : Groups())
    {
        // Prefix "g" picks the group "grid" by the first test, and "grid-paint" picks it by the
        // second. The whole group then runs, and Report drops the figures that do not match.
        if (name.starts_with(g_prefix) || g_prefix.starts_with(name))
            measure();
    }
    DetachModule(program);

    if (g_reported == 0)
        std::fprintf(stderr, "no figure begins with '%s'\n", g_prefix.data());
    return g_reported == 0 || g_short > 0;
}
