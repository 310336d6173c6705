// A scatter plot of single-point markers, as the FORTRAN probe of
// bench/svg records it, written as an SVG snapshot: each marker costs a
// <use> of one definition, not a path of its own, and the SVG, rasterised,
// shows the picture of the PNG snapshot, up to the edges that anti-aliasing
// softens.
#include "ScriptedRun.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kMarkers = 2000;
const QSize kView(800, 600);

bool isInk(QRgb pixel)
{
    return qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200;
}

// Whether a pixel within one of (x, y) is ink.
bool inkNear(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() && isInk(image.pixel(nx, ny)))
                return true;
        }
    return false;
}

// The two series are dark blue and red; a pixel that blends them (an edge
// where markers of both overlap) is neither.
bool isClearlyOneSeries(QRgb pixel)
{
    return std::abs(qRed(pixel) - qBlue(pixel)) > 80;
}
bool isRed(QRgb pixel)
{
    return qRed(pixel) > qBlue(pixel);
}

struct Comparison {
    int ink = 0;     // ink pixels of the PNG
    int missing = 0; // ink in one picture with none near it in the other
    int otherColour = 0;
};

Comparison compare(const QImage& png, const QImage& svg)
{
    Comparison c;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QRgb p = png.pixel(x, y), s = svg.pixel(x, y);
            c.ink += isInk(p);
            c.missing += (isInk(p) && !inkNear(svg, x, y)) || (isInk(s) && !inkNear(png, x, y));
            c.otherColour += isClearlyOneSeries(p) && isClearlyOneSeries(s) && isRed(p) != isRed(s);
        }
    return c;
}

TEST(SvgMarkers, EachMarkerIsAUseAndTheSvgShowsTheSnapshotsPicture)
{
    TempDir dir;
    const std::string png = dir.path("plot.png"), svg = dir.path("plot.svg");
    const ScriptedRun r =
        runScript(SCATTER_PROGRAM, "",
                  "resize 800 600\nmenu \"Scatter/Plot\"\nsnapshot \"" + png + "\"\nsnapshot \"" + svg + "\"\n", dir,
                  {}, { { "EKAPI_BENCH_MARKERS", std::to_string(kMarkers) } });
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;

    const std::string text = readFile(svg);
    int uses = 0;
    for (std::size_t at = text.find("<use "); at != std::string::npos; at = text.find("<use ", at + 1))
        ++uses;
    // Markers that cross the view's edge are cut, and so drawn as paths.
    EXPECT_GE(uses, kMarkers * 9 / 10);
    EXPECT_LT(text.size(), std::size_t(kMarkers) * 100) << "bytes per marker";

    QSvgRenderer renderer(QString::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid());
    QImage rasterised(kView, QImage::Format_RGB32);
    rasterised.fill(Qt::white);
    {
        QPainter painter(&rasterised);
        renderer.render(&painter);
    }
    const QImage snapshot = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(snapshot.size(), kView);
    const Comparison c = compare(snapshot, rasterised);
    EXPECT_GT(c.ink, kMarkers * 5) << "the plot is there";
    EXPECT_LT(c.missing, c.ink / 100) << "ink pixels of one picture far from any of the other";
    EXPECT_LT(c.otherColour, c.ink / 100) << "pixels of the other series' colour";
}

} // namespace
