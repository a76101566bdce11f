// Speed figures are counts, or ratios of two times taken in the same run; never plain times.
#pragma once

#include <functional>
#include <string_view>

namespace bench
{

// Prints the figure's line. A figure above its limit is short and fails the run.
void Report(std::string_view name, double figure, double limit);

// How long `work` takes, in seconds.
double Seconds(const std::function<void()>& work);

// The best time of `ours` over the best time of `reference`. They take turns, so that a busy spell hits both.
double Ratio(const std::function<void()>& ours, const std::function<void()>& reference, int rounds = 7);

// A group of figures whose names all begin with `name`. Define one at file scope:
//     const bench::Group g_grid("grid", [] { bench::Report("grid-paint", ...); });
struct Group
{
    Group(std::string_view name, std::function<void()> measure);
};

}  // namespace bench
