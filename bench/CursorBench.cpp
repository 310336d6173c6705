// Speed of the rubber bands on a full-HD framebuffer: one mouse move of the
// digitised polyline as the band grows, and one move of a view-sized box
// against copying the whole framebuffer once (what a full repaint costs).
#include "cursor/CursorHooks.h"
#include "cursor/CursorModes.h"
#include "cursor/CursorState.h"
#include "gks/DisplayPasses.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"
#include "platform/DeviceContext.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The view as the bands use it: a context on the framebuffer for each
// drawing, as the real view hands one out.
class FramebufferWorkstation : public gks::Workstation {
public:
    void invalidate() override {}
    int clientWidth() const override { return image.width(); }
    int clientHeight() const override { return image.height(); }
    std::unique_ptr<DeviceContext> clientContext() override { return std::make_unique<DeviceContext>(image); }

    QImage image{kWidth, kHeight, QImage::Format_RGB32};
};

FramebufferWorkstation& freshView()
{
    static FramebufferWorkstation view;
    view.image.fill(Qt::white);
    gks::SetWorkstation(&view);
    cursor::RestartCursorState();
    return view;
}

// A mouse dragged about the view in short steps, as move reports come.
class MouseWalk {
public:
    QPoint next()
    {
        m_at += QPoint(m_step(m_random), m_step(m_random));
        m_at.setX(std::clamp(m_at.x(), 0, kWidth - 1));
        m_at.setY(std::clamp(m_at.y(), 0, kHeight - 1));
        return m_at;
    }

private:
    std::mt19937 m_random{7};
    std::uniform_int_distribution<int> m_step{-4, 4};
    QPoint m_at{kWidth / 2, kHeight / 2};
};

void BM_DigitiseMove(benchmark::State& state)
{
    freshView();
    cursor::SetCursorMode(6, nullptr, 0, 1);
    MouseWalk walk;
    cursor::CursorLButtonDown(kWidth / 2, kHeight / 2);
    for (std::int64_t i = 1; i < state.range(0); ++i) {
        const QPoint p = walk.next();
        cursor::CursorMouseMove(p.x(), p.y());
    }
    for (auto _ : state) {
        const QPoint p = walk.next();
        cursor::CursorMouseMove(p.x(), p.y());
    }
    cursor::SetCursorMode(0, nullptr, 0, 1);
}

void BM_BoxBandMove(benchmark::State& state)
{
    freshView();
    cursor::SetCursorMode(2, nullptr, 0, 1);
    cursor::CursorLButtonDown(2, 2);
    bool far = false;
    for (auto _ : state) {
        far = !far;
        cursor::CursorMouseMove(far ? kWidth - 3 : kWidth - 6, far ? kHeight - 3 : kHeight - 6);
    }
    cursor::SetCursorMode(0, nullptr, 0, 1);
}

void BM_FullViewCopy(benchmark::State& state)
{
    FramebufferWorkstation& view = freshView();
    QImage screen(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.drawImage(QPoint(0, 0), view.image);
    }
}

BENCHMARK(BM_DigitiseMove)->Arg(100)->Arg(10000)->Arg(100000)->ArgName("points")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxBandMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullViewCopy)->Unit(benchmark::kMicrosecond);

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
                times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

void printRatio(const RatioReporter& reporter, const char* label, const std::string& a, const std::string& b)
{
    const auto x = reporter.times.find(a), y = reporter.times.find(b);
    if (x != reporter.times.end() && y != reporter.times.end())
        std::printf("%s: %.2f\n", label, x->second / y->second);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "digitise move at 100000 points / at 100 points", "BM_DigitiseMove/points:100000",
               "BM_DigitiseMove/points:100");
    printRatio(reporter, "full-view copy / box band move", "BM_FullViewCopy/", "BM_BoxBandMove/");
    benchmark::Shutdown();
    return 0;
}
