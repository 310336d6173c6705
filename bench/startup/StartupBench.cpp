// Start-up, first paint and exit of an empty user program, against a bare Qt
// main window with one menu doing the same, each a fresh process on the
// offscreen platform. The ratio after the table is what EkAPI adds to the
// start of every program.
#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end; false when it could not start or failed.
bool runToEnd(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void runEach(benchmark::State& state, const std::vector<std::string>& command)
{
    for (auto _ : state)
        if (!runToEnd(command)) {
            state.SkipWithError("the program failed");
            return;
        }
}

// An empty script: the run starts, paints, and exits through File Exit.
const std::string& emptyScript()
{
    static const std::string path = [] {
        char name[] = "/tmp/ekapi-startup-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0)
            close(fd);
        return std::string(name);
    }();
    return path;
}

void BM_BareQtWindow(benchmark::State& state)
{
    runEach(state, { BARE_WINDOW_PROGRAM });
}

void BM_EmptyUserProgram(benchmark::State& state)
{
    runEach(state, { EMPTY_USER_PROGRAM, "--script", emptyScript(), "--transcript", "/dev/null" });
}

// Ten starts a measurement, ten measurements; a smoke run starts each
// program once.
void registerBenchmarks(bool smoke)
{
    const int runs = smoke ? 1 : 10;
    for (benchmark::internal::Benchmark* each :
         { benchmark::RegisterBenchmark("BM_BareQtWindow", BM_BareQtWindow),
           benchmark::RegisterBenchmark("BM_EmptyUserProgram", BM_EmptyUserProgram) })
        each->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(runs)->Repetitions(runs);
}

} // namespace

int main(int argc, char** argv)
{
    registerBenchmarks(isSmokeRun(argc, argv));
    // The two take turns, repetition by repetition, so that a machine that
    // grows busier or idler meanwhile weighs on both alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = int(arguments.size());
    const int status = runBenchmarksWithRatios(count, arguments.data(), [](const RatioReporter& reporter) {
        reporter.printRatio("empty user program / bare Qt main window (wall time)", "BM_EmptyUserProgram/",
                            "BM_BareQtWindow/");
    });
    std::remove(emptyScript().c_str());
    return status;
}
