#include "ekapi.h"
#include "gks/DisplayPasses.h"
#include "gks/GraphicsState.h"
#include "bench/BenchWorkstation.h"
#include "bench/RatioReporter.h"
#include "gks/Workstation.h"
#include "platform/DeviceContext.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = FramebufferWorkstation::kWidth;
constexpr int kHeight = FramebufferWorkstation::kHeight;

// A fresh kernel drawing into a full-HD view, the whole normalised space
// shown through a 10000 x 7500 world window.
FramebufferWorkstation& freshKernel()
{
    static FramebufferWorkstation view;
    gks::RestartGraphicsState();
    gks::SetWorkstation(&view);
    gks::ResetGraphicsDefaults();
    view.paint();
    const int t = 1;
    const float zero = 0, one = 1, aspect = 0.75f, width = 10000, height = 7500;
    eksetviewport(&t, &zero, &one, &zero, &aspect);
    eksetwindow(&t, &zero, &width, &zero, &height);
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
            p.xs[i] = 10000.0f * i / n;
            p.ys[i] = 3750 + 3000 * std::sin(p.xs[i] / 500.0f);
        } else {
            x = std::clamp(x + step(random), 0.0f, 10000.0f);
            y = std::clamp(y + step(random), 0.0f, 7500.0f);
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
    FramebufferWorkstation& view = freshKernel();
    const Points points = polylinePoints(state.range(0) != 0);
    recordPolyline(points);
    for (auto _ : state)
        view.paint();
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.xs.size()));
}

// The same device points, every one of them, painted with a one-pixel pen
// on the same image after the same background fill.
void BM_RawPainterPolyline(benchmark::State& state)
{
    FramebufferWorkstation& view = freshKernel();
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
    FramebufferWorkstation& view = freshKernel();
    constexpr int n = 100'000;
    std::vector<float> xs(n), ys(n);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0, 10000), down(0, 7500);
    for (int i = 0; i < n; ++i) {
        xs[i] = across(random);
        ys[i] = down(random);
    }
    const float size = 0.01f;
    eksetmarkersize(&size);
    ekpolymarker(&n, xs.data(), ys.data());
    for (auto _ : state)
        view.paint();
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_TextPass(benchmark::State& state)
{
    FramebufferWorkstation& view = freshKernel();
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
        view.paint();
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

BENCHMARK(BM_PolylinePass)->Arg(1)->Arg(0)->ArgName("dense")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPainterPolyline)->Arg(1)->Arg(0)->ArgName("dense")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkerPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordPolyline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarksWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("polyline pass / raw painting (dense:1)", "BM_PolylinePass/dense:1",
                            "BM_RawPainterPolyline/dense:1");
        reporter.printRatio("polyline pass / raw painting (dense:0)", "BM_PolylinePass/dense:0",
                            "BM_RawPainterPolyline/dense:0");
    });
}
