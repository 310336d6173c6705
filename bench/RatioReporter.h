#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Prints the table as usual and keeps each benchmark's time per iteration
// (the median when repeated), so that two benchmarks of one run can be set
// against each other as a ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    }

    // Prints "label: a / b" when both benchmarks ran.
    void printRatio(const char* label, const std::string& a, const std::string& b) const
    {
        const auto x = m_times.find(a), y = m_times.find(b);
        if (x != m_times.end() && y != m_times.end())
            std::printf("%s: %.2f\n", label, x->second / y->second);
    }

private:
    std::map<std::string, double> m_times;
};

// Runs the benchmarks on the offscreen platform (fonts and images need an
// application object), then hands the reporter to `printRatios`.
template <typename PrintRatios>
int runBenchmarksWithRatios(int argc, char** argv, PrintRatios&& printRatios)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
