#include "api/ekapi.h"
#include "bench/FullHdView.h"
#include "bench/RatioReporter.h"
#include "gks/GraphicsState.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = FullHdView::kWidth;
constexpr int kHeight = FullHdView::kHeight;

// A fresh kernel drawing into a full-HD view, the whole normalised space
// shown through the tests' 10000 x 7500 world window.
FullHdView& freshKernel()
{
    static FullHdView view;
    startKernelOn(view);
    view.paint();
    useTenThousandWindow();
    return view;
}

struct Points {
    std::vector<float> xs, ys;
};

// Dense: a sine wave sampled a million times across the window, many samples
// to a pixel. Scattered: a random walk of steps of a few pixels, hardly any
// two on one pixel.
Points polylinePoints(bool dense)
{
    constexpr int n = 1'000'000;
    Points p;
    p.xs.resize(n);
    p.ys.resize(n);
    std::mt19937 random(42);
    std::uniform_real_distribution<float> step(-30.0f, 30.0f);
    float x = 5000, y = 3750;
    for (int i = 0; i < n; ++i) {
        if (dense) {
            p.xs[i] = kWorldWidth * float(i) / n;
            p.ys[i] = 3750 + 3000 * std::sin(p.xs[i] / 500.0f);
        } else {
            x = std::clamp(x + step(random), 0.0f, kWorldWidth);
            y = std::clamp(y + step(random), 0.0f, kWorldHeight);
            p.xs[i] = x;
            p.ys[i] = y;
        }
    }
    return p;
}

void recordPolyline(const Points& p)
{
    const int n = int(p.xs.size());
    ekpolyline(&n, p.xs.data(), p.ys.data());
}

void BM_PolylinePass(benchmark::State& state)
{
    FullHdView& view = freshKernel();
    const Points points = polylinePoints(state.range(0) != 0);
    recordPolyline(points);
    for (auto _ : state)
        view.paintWhole();
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.xs.size()));
}

// The same device points, every one of them, painted with a one-pixel pen
// on the same image after the same background fill.
void BM_RawPainterPolyline(benchmark::State& state)
{
    FullHdView& view = freshKernel();
    const Points points = polylinePoints(state.range(0) != 0);
    const gks::Transformation& mapping = gks::State().mapping;
    std::vector<QPoint> device(points.xs.size());
    for (std::size_t i = 0; i < device.size(); ++i)
        device[i] = QPoint(mapping.worldToDeviceX(points.xs[i]), mapping.worldToDeviceY(points.ys[i]));
    for (auto _ : state) {
        QPainter painter(&view.image);
        painter.fillRect(view.image.rect(), QColor(0, 0, 0));
        painter.setPen(QPen(QColor(2, 2, 0), 1));
        painter.drawPolyline(device.data(), int(device.size()));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.xs.size()));
}

void BM_MarkerPass(benchmark::State& state)
{
    FullHdView& view = freshKernel();
    constexpr int n = 100'000;
    std::vector<float> xs(n), ys(n);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0, kWorldWidth), down(0, kWorldHeight);
    for (int i = 0; i < n; ++i) {
        xs[i] = across(random);
        ys[i] = down(random);
    }
    const float size = 0.01f;
    eksetmarkersize(&size);
    ekpolymarker(&n, xs.data(), ys.data());
    for (auto _ : state)
        view.paintWhole();
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_TextPass(benchmark::State& state)
{
    FullHdView& view = freshKernel();
    constexpr int n = 10'000;
    const float height = 100;
    eksetcharheight(&height);
    std::mt19937 random(9);
    std::uniform_real_distribution<float> across(0, 9000), down(0, 7400);
    for (int i = 0; i < n; ++i) {
        const int colour = 4 + i % 2;
        eksettextcolour(&colour);
        const float x = across(random), y = down(random);
        ektext(&x, &y, "Text 1234");
    }
    for (auto _ : state)
        view.paintWhole();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["fonts_per_pass"] = gks::State().caches.counts().fonts;
}

// Heap in use, large blocks (which glibc maps on their own) included.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_RecordPolyline(benchmark::State& state)
{
    freshKernel();
    const Points points = polylinePoints(false);
    double bytesPerPoint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gks::State().segments.ClearAllSegments();
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        recordPolyline(points);
        state.PauseTiming();
        bytesPerPoint = double(heapInUse() - before) / double(points.xs.size());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.xs.size()));
    state.counters["bytes_per_point"] = bytesPerPoint;
}

// A scatter plot built point by point, as plotting code does: every point
// its own single-point polymarker or two-point polyline.
Points scatterPoints(int n)
{
    Points p;
    p.xs.resize(std::size_t(n));
    p.ys.resize(std::size_t(n));
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(0, kWorldWidth), down(0, kWorldHeight);
    for (int i = 0; i < n; ++i) {
        p.xs[std::size_t(i)] = across(random);
        p.ys[std::size_t(i)] = down(random);
    }
    return p;
}

void recordMarkerObjects(const Points& p)
{
    const int one = 1;
    for (std::size_t i = 0; i < p.xs.size(); ++i)
        ekpolymarker(&one, &p.xs[i], &p.ys[i]);
}

void recordLineObjects(const Points& p)
{
    const int two = 2;
    for (std::size_t i = 0; i + 1 < p.xs.size(); i += 2)
        ekpolyline(&two, &p.xs[i], &p.ys[i]);
}

// Time and heap per object of recording one object at a time; the time per
// object shows as the counter `per_object`. With fresh_memory:1 the heap
// gives its free pages back to the system before each recording, so that
// recording pays for faulting in new pages, as a program's first plot does;
// with 0 it reuses the pages of the recording before, as a plot drawn again
// after clearing does.
template <typename Record>
void recordObjects(benchmark::State& state, std::size_t pointsPerObject, Record record)
{
    freshKernel();
    const Points points = scatterPoints(int(state.range(0) * std::int64_t(pointsPerObject)));
    const bool freshMemory = state.range(1) != 0;
    double bytesPerObject = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gks::State().segments.ClearAllSegments();
        if (freshMemory)
            malloc_trim(0);
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        record(points);
        state.PauseTiming();
        bytesPerObject = double(heapInUse() - before) / double(state.range(0));
        state.ResumeTiming();
    }
    gks::State().segments.ClearAllSegments();
    state.counters["bytes_per_object"] = bytesPerObject;
    state.counters["per_object"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RecordMarkerObjects(benchmark::State& state)
{
    recordObjects(state, 1, recordMarkerObjects);
}

void BM_RecordLineObjects(benchmark::State& state)
{
    recordObjects(state, 2, recordLineObjects);
}

// One pass over n scattered markers of one font, size and colour, recorded
// as n single-point objects (as_objects:1) or as one polymarker
// (as_objects:0); `per_marker` is the pass time per marker.
void BM_ScatterMarkerPass(benchmark::State& state)
{
    FullHdView& view = freshKernel();
    const int n = int(state.range(0));
    const Points points = scatterPoints(n);
    const float size = 0.01f;
    eksetmarkersize(&size);
    const char filledCircle = 'l';
    eksetmarkertype(&filledCircle);
    if (state.range(1) != 0)
        recordMarkerObjects(points);
    else
        ekpolymarker(&n, points.xs.data(), points.ys.data());
    for (auto _ : state)
        view.paintWhole();
    gks::State().segments.ClearAllSegments();
    state.counters["per_marker"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_PolylinePass)->Arg(1)->Arg(0)->ArgName("dense")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPainterPolyline)->Arg(1)->Arg(0)->ArgName("dense")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkerPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordPolyline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordMarkerObjects)
    ->ArgsProduct({ { 1'000'000 }, { 1, 0 } })
    ->ArgNames({ "n", "fresh_memory" })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordLineObjects)
    ->ArgsProduct({ { 1'000'000 }, { 1, 0 } })
    ->ArgNames({ "n", "fresh_memory" })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScatterMarkerPass)
    ->ArgsProduct({ { 100'000, 1'000'000 }, { 1, 0 } })
    ->ArgNames({ "n", "as_objects" })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarksWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("polyline pass / raw painting (dense:1)", "BM_PolylinePass/dense:1",
                            "BM_RawPainterPolyline/dense:1");
        reporter.printRatio("polyline pass / raw painting (dense:0)", "BM_PolylinePass/dense:0",
                            "BM_RawPainterPolyline/dense:0");
        reporter.printRatio("1M marker objects / one polymarker of 1M, pass",
                            "BM_ScatterMarkerPass/n:1000000/as_objects:1",
                            "BM_ScatterMarkerPass/n:1000000/as_objects:0");
    });
}
