// One update by handle and the repaint after it, in a display of N
// single-point marker objects (size 0.01, type 76, each its own object) on
// a 1440 x 1080 view, side by side with the same in a QGraphicsScene of N
// 8-pixel ellipse items in a QGraphicsView, one item's brush changed; the
// bytes each holds per object; and the full pass of a million marker
// objects against raw QPainter drawing the same glyphs in one glyph run.
// Ratios follow the table.
#include "api/ekapi.h"
#include "bench/RatioReporter.h"
#include "gks/GraphicsState.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontMapper.h"
#include "tests/support/ImageWorkstation.h"

#include <QGlyphRun>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1440;
constexpr int kHeight = 1080;

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Scatter {
    std::vector<float> xs, ys;
};

Scatter scatter(std::int64_t n, float width, float height)
{
    Scatter s;
    s.xs.resize(std::size_t(n));
    s.ys.resize(std::size_t(n));
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(0, width), down(0, height);
    for (std::size_t i = 0; i < s.xs.size(); ++i) {
        s.xs[i] = across(random);
        s.ys[i] = down(random);
    }
    return s;
}

// The kernel's display of N marker objects, recorded and drawn once.
struct MarkerDisplay {
    explicit MarkerDisplay(std::int64_t n)
        : view(kWidth, kHeight)
    {
        startKernelOn(view);
        view.paint();
        useTenThousandWindow();
        const float size = 0.01f;
        eksetmarkersize(&size);
        const char type = 76;
        eksetmarkertype(&type);
        const Scatter points = scatter(n, kWorldWidth, kWorldHeight);
        const std::size_t before = heapInUse();
        const int one = 1;
        for (std::size_t i = 0; i < points.xs.size(); ++i)
            ekpolymarker(&one, &points.xs[i], &points.ys[i]);
        view.paint();
        bytesPerObject = double(heapInUse() - before) / double(n);
    }
    ~MarkerDisplay()
    {
        gks::State().segments.ClearAllSegments();
        gks::SetWorkstation(nullptr);
    }

    ImageWorkstation view;
    double bytesPerObject = 0;
};

void BM_EkapiUpdateRepaint(benchmark::State& state)
{
    MarkerDisplay display(state.range(0));
    const int handle = int(state.range(0) / 2);
    const float size = 0.01f;
    int colour = 5;
    for (auto _ : state) {
        colour = colour == 5 ? 6 : 5;
        ekupdatemarker(&handle, &size, &colour);
        const int ws = 1, flag = 1;
        ekupdateworkstation(&ws, &flag);
        display.view.paint();
    }
    state.counters["bytes_per_object"] = display.bytesPerObject;
    // The markers whose box meets the changed one, each redrawn: what a
    // repaint cannot do without, growing with the density of the plot.
    state.counters["redrawn"] = double(gks::State().segments[1].DrawnWithin());
}

// With the markers blended from sprites (sprites:1), and with the glyph
// runs they replace (sprites:0).
void BM_EkapiFullPass(benchmark::State& state)
{
    MarkerDisplay display(state.range(0));
    platform::gdi::DeviceContext::useMarkerSprites(state.range(1) != 0);
    for (auto _ : state)
        display.view.paintWhole();
    platform::gdi::DeviceContext::useMarkerSprites(true);
    state.counters["bytes_per_object"] = display.bytesPerObject;
}

// The scene's items in a view of the same size, shown once.
struct SceneDisplay {
    explicit SceneDisplay(std::int64_t n)
    {
        const std::size_t before = heapInUse();
        scene = std::make_unique<QGraphicsScene>(0, 0, kWidth, kHeight);
        const Scatter points = scatter(n, kWidth, kHeight);
        items.reserve(std::size_t(n));
        for (std::size_t i = 0; i < points.xs.size(); ++i) {
            QGraphicsEllipseItem* item =
                scene->addEllipse(points.xs[i] - 4, points.ys[i] - 4, 8, 8, Qt::NoPen, QBrush(Qt::black));
            items.push_back(item);
        }
        view = std::make_unique<QGraphicsView>(scene.get());
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(kWidth, kHeight);
        view->show();
        settle();
        bytesPerObject = double(heapInUse() - before) / double(n);
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<QGraphicsScene> scene;
    std::unique_ptr<QGraphicsView> view;
    std::vector<QGraphicsEllipseItem*> items;
    double bytesPerObject = 0;
};

void BM_SceneUpdateRepaint(benchmark::State& state)
{
    SceneDisplay display(state.range(0));
    QGraphicsEllipseItem* item = display.items[display.items.size() / 2];
    bool red = false;
    for (auto _ : state) {
        red = !red;
        item->setBrush(red ? Qt::red : Qt::blue);
        // The scene reports the change, the view asks for a repaint of
        // the item's area, and the repaint follows.
        SceneDisplay::settle();
    }
    state.counters["bytes_per_object"] = display.bytesPerObject;
}

// The glyphs of a full pass over N marker objects, drawn by the painter
// straight into an image in one glyph run in one thread.
void BM_RawGlyphRun(benchmark::State& state)
{
    MarkerDisplay display(state.range(0));
    const gks::Transformation& mapping = gks::State().mapping;
    const Scatter points = scatter(state.range(0), kWorldWidth, kWorldHeight);
    // The marker font as the pass realises it: the same face, size and
    // character.
    const int side = gks::rnd(double(mapping.coefficients().sx) * 0.01);
    const platform::gdi::FontRef marker = platform::gdi::DeviceContext::createFont(
        platform::gdi::LogicalFont { side, side, 0, false, platform::gdi::Charset::Symbol, "Wingdings" });
    const platform::CodePage& codes = *marker->realisation().codePage;
    QTextLayout layout(QString::fromUcs4(&codes[76], 1), marker->realisation().font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QGlyphRun run = runs.isEmpty() ? QGlyphRun() : runs.front();
    const quint32 glyph = run.glyphIndexes().isEmpty() ? 0 : run.glyphIndexes().front();
    std::vector<quint32> glyphs(points.xs.size(), glyph);
    std::vector<QPointF> positions(points.xs.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = QPointF(mapping.worldToDeviceX(points.xs[i]), mapping.worldToDeviceY(points.ys[i]));
    run.setRawData(glyphs.data(), positions.data(), int(glyphs.size()));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
}

BENCHMARK(BM_EkapiUpdateRepaint)
    ->ArgName("n")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneUpdateRepaint)->ArgName("n")->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
// The pass draws in a thread per band: its CPU column counts every thread's
// time, the work the pass costs whatever else the machine runs.
BENCHMARK(BM_EkapiFullPass)
    ->ArgsProduct({ { 1'000'000 }, { 1, 0 } })
    ->ArgNames({ "n", "sprites" })
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGlyphRun)->ArgName("n")->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarksWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("update + repaint, EkAPI / QGraphicsView, n 100k", "BM_EkapiUpdateRepaint/n:100000",
                            "BM_SceneUpdateRepaint/n:100000");
        reporter.printRatio("update + repaint, EkAPI / QGraphicsView, n 1M", "BM_EkapiUpdateRepaint/n:1000000",
                            "BM_SceneUpdateRepaint/n:1000000");
        reporter.printRatio("full pass of 1M marker objects / raw glyph run", "BM_EkapiFullPass/n:1000000/sprites:1",
                            "BM_RawGlyphRun/n:1000000");
        reporter.printRatio("the same pass drawing glyph runs / raw glyph run", "BM_EkapiFullPass/n:1000000/sprites:0",
                            "BM_RawGlyphRun/n:1000000");
    });
}
