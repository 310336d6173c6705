#include "CursorFixture.h"

#include "platform/gdi/PixelLine.h"

#include <QRegion>

#include <algorithm>
#include <climits>
#include <random>

using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;
using platform::gdi::DeviceRect;
using platform::gdi::forEachLinePixel;
using platform::gdi::RasterOp;

namespace {

using M = Mouse;

// A picture for the bands to cross: a grey filled rectangle and a diagonal.
void recordPicture()
{
    const int ws = 1, grey = 8, green = 4, solid = 1;
    float r = 0.6f, g = 0.6f, b = 0.6f;
    eksetcolour(&ws, &grey, &r, &g, &b);
    r = 0.0f;
    eksetcolour(&ws, &green, &r, &g, &r);
    eksetfillstyle(&solid);
    eksetfillcolour(&grey);
    const float x1 = 2000, x2 = 6000, y1 = 1500, y2 = 4500;
    ekrectangle(&x1, &x2, &y1, &y2);
    eksetlinecolour(&green);
    const int two = 2;
    const float xs[2] = { 0, 10000 }, ys[2] = { 0, 7500 };
    ekpolyline(&two, xs, ys);
}

QRegion regionOf(const std::vector<DeviceRect>& rects)
{
    QRegion region;
    for (const DeviceRect& r : rects)
        region += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return region;
}

// Pixels that differ between two images of the same size.
QRegion differences(const QImage& a, const QImage& b)
{
    QRegion region;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                region += QRect(x, y, 1, 1);
    return region;
}

struct Band {
    const char* name;
    int mode;
};
const Band kBands[] = { { "box", 2 }, { "circle", 3 }, { "line", 4 }, { "fixed box", 5 }, { "digitise", 6 } };

} // namespace

using BandTest = CursorTest;

TEST_F(BandTest, BandDrawnAndErasedLeavesTheFramebufferAsItWas)
{
    recordPicture();
    view.pass();
    const QImage picture = view.image.copy();
    const float size[2] = { 1500, 1000 };
    for (const Band& band : kBands) {
        for (const bool passMeanwhile : { false, true }) {
            continuous(band.mode, 0, size);
            send({ { M::Press, 150, 150 }, { M::Move, 300, 260 }, { M::Move, 420, 330 } });
            ASSERT_NE(view.image, picture) << band.name << ": no band shows";
            if (passMeanwhile) {
                view.pass(); // the band is drawn again over the new picture
                ASSERT_NE(view.image, picture) << band.name << ": the pass took the band away";
            }
            send({ { M::Move, 100, 420 },
                   { M::Move, 700, -20 },
                   { M::Move, 160, 140 },
                   { M::Move, 150, 140 },
                   { M::Move, 630, 10 },
                   { M::Release, 0, 0 } });
            EXPECT_EQ(view.image, picture) << band.name << (passMeanwhile ? " across a drawing pass" : "");
        }
    }
}

// A pass of changes only while a band is up takes the band off, redraws
// the changed boxes and puts the band back: the band and the picture under
// it look as after a full pass with the band drawn again.
TEST_F(BandTest, RepaintOfChangesKeepsABandThatIsUp)
{
    recordPicture();
    const float size = 0.05f;
    eksetmarkersize(&size);
    const int one = 1;
    const float x = 3000, y = 3000; // inside the box the band draws
    const int marker = ekpolymarker(&one, &x, &y);
    view.pass();
    const float fixedSize[2] = { 1500, 1000 };
    for (const Band& band : kBands) {
        continuous(band.mode, 0, fixedSize);
        send({ { M::Press, 150, 150 }, { M::Move, 300, 260 }, { M::Move, 420, 330 } });
        const QImage withBand = view.image.copy();
        const float bigger = 0.08f;
        const int colour = 5;
        ekupdatemarker(&marker, &bigger, &colour);
        ASSERT_TRUE(gks::ChangesOnlyDue(view, view.framebufferKept)) << band.name;
        view.pass();
        const QImage repainted = view.image.copy();
        EXPECT_FALSE(differences(repainted, withBand).isEmpty()) << band.name << ": the update shows";

        cursor::CursorRedrawBand(); // off
        view.paintWhole();
        cursor::CursorRedrawBand(); // on again
        EXPECT_TRUE(differences(repainted, view.image).isEmpty()) << band.name;

        send({ { M::Move, 150, 140 }, { M::Release, 0, 0 } });
        const float smaller = 0.05f;
        ekupdatemarker(&marker, &smaller, &colour);
        view.pass();
    }
}

TEST_F(BandTest, EachMoveShowsOnlyTheRectangleItChanged)
{
    recordPicture();
    view.pass();
    const float size[2] = { 1500, 1000 };
    for (const Band& band : kBands) {
        continuous(band.mode, 0, size);
        send({ { M::Press, 200, 200 }, { M::Move, 260, 240 } });
        for (const QPoint to : { QPoint(300, 250), QPoint(150, 150), QPoint(205, 202) }) {
            const QImage before = view.image.copy();
            view.shown.clear();
            send(Mouse { M::Move, to.x(), to.y() });
            const QRegion shown = regionOf(view.shown);
            EXPECT_TRUE(shown.contains(differences(before, view.image).boundingRect())) << band.name;
            EXPECT_LT(shown.boundingRect().width() * shown.boundingRect().height(), 640 * 480 / 4) << band.name;
        }
        send(Mouse { M::Release, 0, 0 });
    }
}

// The digitised polyline grows by the new segment only; the screen must show
// exactly what erasing and redrawing the whole polyline in invert mode shows,
// where the path crosses itself, doubles back, repeats a point and runs
// along the edges of the view (where moves beyond it land).
TEST_F(BandTest, GrowingPolylineShowsWhatAFullRedrawShows)
{
    recordPicture();
    view.pass();
    const QImage picture = view.image.copy();
    const std::vector<QPoint> path = {
        { 100, 100 }, { 300, 300 }, { 300, 100 }, { 100, 300 }, { 100, 100 }, { 200, 200 }, { 200, 200 },
        { 400, 200 }, { 0, 200 },   { -50, 250 }, { 700, 250 }, { 320, 500 }, { 320, 0 },   { 101, 100 },
    };
    continuous(6, 0);
    send(Mouse { M::Press, path[0].x(), path[0].y() });
    std::vector<DevicePoint> points = { { path[0].x(), path[0].y() } };
    for (std::size_t i = 1; i < path.size(); ++i) {
        send(Mouse { M::Move, path[i].x(), path[i].y() });
        points.push_back(DevicePoint { std::clamp(path[i].x(), 0, 639), std::clamp(path[i].y(), 0, 479) });
        // The full redraw: the picture with the whole polyline flipped once.
        QImage full = picture.copy();
        {
            DeviceContext dc(full);
            dc.selectPen(DeviceContext::stockWhitePen());
            dc.setRasterOp(RasterOp::Contrast);
            dc.polyline(points);
        }
        ASSERT_EQ(view.image, full) << "after move " << i;
    }
    view.pass(); // the band survives a pass too
    send(Mouse { M::Move, 250, 120 });
    send(Mouse { M::Release, 0, 0 });
    EXPECT_EQ(view.image, picture);
}

TEST_F(BandTest, PressWhileDraggingDoesNotLeaveTheOldFigure)
{
    const QImage blank = view.image.copy();
    for (const Band& band : kBands) {
        continuous(band.mode, 0);
        send({ { M::Press, 50, 50 },
               { M::Move, 120, 90 },
               { M::Press, 300, 300 },
               { M::Move, 340, 330 },
               { M::Release, 0, 0 } });
        EXPECT_EQ(view.image, blank) << band.name;
    }
}

namespace {

// Bresenham's line stepped whole, as bands were drawn before they were
// clipped: the reference for the clipped stepping.
std::vector<QPoint> wholeLineWithin(DevicePoint from, DevicePoint to, const QRect& area)
{
    std::vector<QPoint> pixels;
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int error = dx + dy, x = from.x, y = from.y;
    for (;;) {
        if (area.contains(x, y))
            pixels.emplace_back(x, y);
        if (x == to.x && y == to.y)
            return pixels;
        const int twice = 2 * error;
        if (twice >= dy)
            error += dy, x += sx;
        if (twice <= dx)
            error += dx, y += sy;
    }
}

std::vector<QPoint> clippedLine(DevicePoint from, DevicePoint to, const QRect& area)
{
    std::vector<QPoint> pixels;
    forEachLinePixel(from, to, area, [&](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

} // namespace

// A band line is stepped only where it crosses the view: it has there
// exactly the pixels of the whole line, in the same order, and a line from
// one end of the int range to the other costs no more than the view.
TEST(BandLines, ClippedToTheViewKeepTheirPixels)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-60, 60), side(0, 50);
    for (int i = 0; i < 20000; ++i) {
        const DevicePoint from { coordinate(random), coordinate(random) },
            to { coordinate(random), coordinate(random) };
        const QRect area(coordinate(random), coordinate(random), side(random), side(random));
        ASSERT_EQ(clippedLine(from, to, area), wholeLineWithin(from, to, area))
            << from.x << "," << from.y << " to " << to.x << "," << to.y << " in " << area.x() << "," << area.y() << " "
            << area.width() << "x" << area.height();
    }

    const QRect view(0, 0, 640, 480);
    const DevicePoint lowest { INT_MIN, INT_MIN }, highest { INT_MAX, INT_MAX };
    std::vector<QPoint> diagonal;
    for (int k = 0; k < 480; ++k)
        diagonal.emplace_back(k, k);
    EXPECT_EQ(clippedLine(lowest, highest, view), diagonal);
    std::reverse(diagonal.begin(), diagonal.end());
    EXPECT_EQ(clippedLine(highest, lowest, view), diagonal);
    // Shallow: the one step up comes at the middle of the range, at x = 0.
    std::vector<QPoint> row;
    for (int x = 0; x < 640; ++x)
        row.emplace_back(x, 1);
    EXPECT_EQ(clippedLine({ INT_MIN, 0 }, { INT_MAX, 1 }, view), row);
    EXPECT_TRUE(clippedLine({ INT_MIN, -5 }, { INT_MAX, -5 }, view).empty());
}
