// One run of a scatter plot as a user program makes it, for measuring from
// outside (peak memory and time with /usr/bin/time -v or heaptrack): record
// COUNT scattered points as markers or two-point lines, one object each
// ("objects"), all in one primitive ("one") or not at all ("none", the
// empty run), spread over SEGMENTS segments; then draw them once into a
// full-HD framebuffer. Prints the recording and drawing times, and the
// processor time the drawing took on all its threads.
//
//   ekapi_scatter_run markers|lines objects|one|none COUNT [SEGMENTS]
#include "api/ekapi.h"
#include "bench/FullHdView.h"
#include "gks/GraphicsState.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

struct Run {
    bool lines = false;
    std::string layout;
    long count = 0;
    int segments = 1;
};

bool parse(int argc, char** argv, Run& run)
{
    if (argc < 4 || argc > 5)
        return false;
    run.lines = std::string(argv[1]) == "lines";
    run.layout = argv[2];
    run.count = std::atol(argv[3]);
    run.segments = argc == 5 ? std::atoi(argv[4]) : 1;
    const bool knownKind = run.lines || std::string(argv[1]) == "markers";
    const bool knownLayout = run.layout == "objects" || run.layout == "one" || run.layout == "none";
    return knownKind && knownLayout && run.count > 0 && run.segments >= 1 && run.segments <= 100;
}

// Each segment starts drawing from the unit window: give it the plot's.
void beginSegment(int number)
{
    ekselectsegment(&number);
    useTenThousandWindow();
}

// The points of one segment, made as they are recorded so that the run holds
// no copy of the whole plot besides the kernel's.
void recordSegment(const Run& run, long points, std::mt19937& random)
{
    std::uniform_real_distribution<float> across(0, kWorldWidth), down(0, kWorldHeight);
    const int perObject = run.lines ? 2 : 1;
    if (run.layout == "objects") {
        float xs[2], ys[2];
        for (long i = 0; i < points; ++i) {
            for (int k = 0; k < perObject; ++k) {
                xs[k] = across(random);
                ys[k] = down(random);
            }
            run.lines ? ekpolyline(&perObject, xs, ys) : ekpolymarker(&perObject, xs, ys);
        }
        return;
    }
    std::vector<float> xs(std::size_t(points) * perObject), ys(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = across(random);
        ys[i] = down(random);
    }
    const int n = int(xs.size());
    run.lines ? ekpolyline(&n, xs.data(), ys.data()) : ekpolymarker(&n, xs.data(), ys.data());
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    Run run;
    if (!parse(argc, argv, run)) {
        std::fprintf(stderr, "usage: %s markers|lines objects|one|none COUNT [SEGMENTS]\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    FullHdView view;
    startKernelOn(view);
    const float size = 0.01f;
    eksetmarkersize(&size);
    const char filledCircle = 'l';
    eksetmarkertype(&filledCircle);

    const auto recordStart = std::chrono::steady_clock::now();
    if (run.layout != "none") {
        std::mt19937 random(11);
        for (int segment = 1; segment <= run.segments; ++segment) {
            beginSegment(segment);
            recordSegment(run, run.count / run.segments + (segment <= run.count % run.segments), random);
        }
    }
    const double recordSeconds = secondsSince(recordStart);
    const auto drawStart = std::chrono::steady_clock::now();
    const std::clock_t drawCpuStart = std::clock();
    view.paint();
    const double drawSeconds = secondsSince(drawStart);
    // The processor time of all threads, which a loaded machine does not
    // stretch as it stretches the wall time.
    const double drawCpuSeconds = double(std::clock() - drawCpuStart) / CLOCKS_PER_SEC;
    std::printf("record %.3f s, draw %.3f s (processor %.3f s)\n", recordSeconds, drawSeconds, drawCpuSeconds);
    return 0;
}
