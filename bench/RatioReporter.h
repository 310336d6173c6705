#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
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

// A smoke run (--smoke), as the tests make one: each benchmark once, for a
// single iteration, so that one that no longer runs shows; its times mean
// nothing.
inline bool isSmokeRun(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--smoke")
            return true;
    return false;
}

// The command line for Google Benchmark: --smoke becomes a minimum time of
// zero, which stops each benchmark after its first iteration.
inline std::vector<char*> benchmarkArguments(int argc, char** argv)
{
    static char oneIteration[] = "--benchmark_min_time=0";
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(std::string_view(argv[i]) == "--smoke" ? oneIteration : argv[i]);
    arguments.push_back(nullptr);
    return arguments;
}

// Runs the benchmarks on the offscreen platform (fonts and images need an
// application object), then hands the reporter to `printRatios`.
template <typename PrintRatios>
int runBenchmarksWithRatios(int argc, char** argv, PrintRatios&& printRatios)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    std::vector<char*> arguments = benchmarkArguments(argc, argv);
    int count = argc;
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
