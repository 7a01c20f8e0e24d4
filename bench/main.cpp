/*
 * Measures the registered ratios, prints both times, their quotient and the limit for each, and
 * returns 1 if one is not met. main picks the ratios by the command line, and meetsTarget runs
 * subject and baseline in turn. A BestRound for each side is the reporter that receives the
 * results and keeps the lowest time.
 */
#include "bench/ratio.h"
#include "tests/support/headless.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kRounds = 3;
constexpr double kSecondsPerRound = 0.2;

/// Keeps the best round of one piece of work: the one that the rest of the machine disturbed least.
class BestRound : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                std::fprintf(stderr, "%s\n", run.error_message.c_str());
            else
                m_milliseconds = std::fmin(m_milliseconds, run.GetAdjustedRealTime());
        }
    }

    void measure(const bench::Ratio::Work& work)
    {
        // The library keeps registered benchmarks in one global list. Without this, the reporter
        // would also receive times of the work measured before.
        benchmark::ClearRegisteredBenchmarks();
        benchmark::RegisterBenchmark("work", work)
            ->UseRealTime()
            ->MinTime(kSecondsPerRound)
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks(this);
    }

    /// Not a number when no round succeeded.
    double milliseconds() const { return m_milliseconds; }

private:
    // fmin passes over a NaN, so the first good round replaces it. If none succeeds, the quotient
    // is NaN too, and the comparison with the limit is false: the ratio counts as missed.
    double m_milliseconds = std::numeric_limits<double>::quiet_NaN();
};

bool meetsTarget(const bench::Ratio& ratio)
{
    BestRound subject;
    BestRound baseline;
    // The two sides alternate, so that a slow spell of the machine is likely to touch both.
    for (int round = 0; round < kRounds; ++round) {
        subject.measure(ratio.subject);
        baseline.measure(ratio.baseline);
    }

    const double measured = subject.milliseconds() / baseline.milliseconds();
    const bool met = measured <= ratio.limit;
    std::printf("%-72s %10.3f %10.3f %7.2f %7.2f%s\n", ratio.name.c_str(), subject.milliseconds(),
                baseline.milliseconds(), measured, ratio.limit, met ? "" : "  MISSED");
    std::fflush(stdout);
    return met;
}

bool isChosen(const bench::Ratio& ratio, const QStringList& names)
{
    const QString name = QString::fromStdString(ratio.name);
    return names.isEmpty()
           || std::any_of(names.begin(), names.end(), [&](const QString& part) { return name.contains(part); });
}

} // namespace

/// Measures the ratios whose names hold one of the arguments, or all. Fails when one misses its target.
int main(int argc, char* argv[])
{
    test::prepareHeadlessQt();
    const QApplication application(argc, argv);

    std::printf("%-72s %10s %10s %7s %7s\n", "", "ms", "base ms", "ratio", "target");
    // Combined with &= below, which does not short-circuit: after a miss the remaining ratios are
    // still measured.
    bool allMet = true;
    for (const bench::Ratio* ratio : bench::Ratio::all()) {
        if (isChosen(*ratio, QCoreApplication::arguments().mid(1)))
            allMet &= meetsTarget(*ratio);
    }
    return allMet ? 0 : 1;
}
