// Speed of the rubber bands on a full-HD framebuffer: one mouse move of the
// digitised polyline as the band grows, and one move of a view-sized box
// against copying the whole framebuffer once (what a full repaint costs).
#include "bench/FullHdView.h"
#include "bench/RatioReporter.h"
#include "cursor/CursorModes.h"
#include "cursor/CursorRouting.h"
#include "cursor/CursorState.h"
#include "gks/GraphicsState.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kWidth = FullHdView::kWidth;
constexpr int kHeight = FullHdView::kHeight;

FullHdView& freshView()
{
    static FullHdView view;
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
    std::mt19937 m_random { 7 };
    std::uniform_int_distribution<int> m_step { -4, 4 };
    QPoint m_at { kWidth / 2, kHeight / 2 };
};

void BM_DigitiseMove(benchmark::State& state)
{
    freshView();
    cursor::SetCursorMode(cursor::DigitiseMode, nullptr, 0, 1);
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
    cursor::SetCursorMode(cursor::NoCursor, nullptr, 0, 1);
}

void BM_BoxBandMove(benchmark::State& state)
{
    freshView();
    cursor::SetCursorMode(cursor::BoxMode, nullptr, 0, 1);
    cursor::CursorLButtonDown(2, 2);
    bool far = false;
    for (auto _ : state) {
        far = !far;
        cursor::CursorMouseMove(far ? kWidth - 3 : kWidth - 6, far ? kHeight - 3 : kHeight - 6);
    }
    cursor::SetCursorMode(cursor::NoCursor, nullptr, 0, 1);
}

// A fixed-size box far larger than the view (a world size of 1e30, or a
// zero-width one that is all side), moved inside the view: only the pixels
// of it in the view may cost anything.
void BM_FixedBoxOfAbsurdSizeMove(benchmark::State& state)
{
    freshView();
    const float size[2] = { state.range(0) ? 1e30f : 0.0f, 1e30f };
    cursor::SetCursorMode(cursor::FixedBoxMode, size, 0, 1);
    cursor::CursorLButtonDown(kWidth / 2, kHeight / 2);
    bool far = false;
    for (auto _ : state) {
        far = !far;
        cursor::CursorMouseMove(far ? kWidth / 2 + 3 : kWidth / 2, kHeight / 2);
    }
    cursor::SetCursorMode(cursor::NoCursor, nullptr, 0, 1);
}

// A straight line corner to corner and a circle as tall as the view: bands
// whose strokes may meet, so their pixels go through the inversion's mask.
void BM_LargeBandMove(benchmark::State& state)
{
    freshView();
    const bool circle = state.range(0) != 0;
    cursor::SetCursorMode(circle ? cursor::CircleMode : cursor::LineMode, nullptr, 0, 1);
    const QPoint start = circle ? QPoint(kWidth / 2, kHeight / 2) : QPoint(2, 2);
    cursor::CursorLButtonDown(start.x(), start.y());
    bool far = false;
    for (auto _ : state) {
        far = !far;
        const QPoint end = circle ? QPoint(kWidth / 2 + (far ? 530 : 527), kHeight / 2)
                                  : QPoint(far ? kWidth - 3 : kWidth - 6, far ? kHeight - 3 : kHeight - 6);
        cursor::CursorMouseMove(end.x(), end.y());
    }
    cursor::SetCursorMode(cursor::NoCursor, nullptr, 0, 1);
}

void BM_FullViewCopy(benchmark::State& state)
{
    FullHdView& view = freshView();
    QImage screen(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.drawImage(QPoint(0, 0), view.image);
    }
}

BENCHMARK(BM_DigitiseMove)->Arg(100)->Arg(10000)->Arg(100000)->ArgName("points")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxBandMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedBoxOfAbsurdSizeMove)->Arg(0)->Arg(1)->ArgName("wide")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargeBandMove)->Arg(0)->Arg(1)->ArgName("circle")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullViewCopy)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarksWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("digitise move at 100000 points / at 100 points", "BM_DigitiseMove/points:100000",
                            "BM_DigitiseMove/points:100");
        reporter.printRatio("full-view copy / box band move", "BM_FullViewCopy/", "BM_BoxBandMove/");
        reporter.printRatio("full-view copy / absurd zero-width fixed box move", "BM_FullViewCopy/",
                            "BM_FixedBoxOfAbsurdSizeMove/wide:0");
    });
}
