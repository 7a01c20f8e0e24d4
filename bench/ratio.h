#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// A speed target: one piece of work may cost at most so many times another that is measured in the same run.
/// Define one at namespace scope, and the benchmark program measures both and prints their ratio beside the limit.
/// \code
/// const bench::Ratio fill("list/fill, 20,000 rows to 2,000", 15, fillList(20'000), fillList(2'000));
/// \endcode
struct Ratio {
    using Work = std::function<void(benchmark::State&)>;

    Ratio(std::string name, double limit, Work subject, Work baseline);

    static std::vector<const Ratio*>& all();

    std::string name;
    double limit;
    Work subject;
    Work baseline;
};

} // namespace bench
