// Qt's SVG generator writes no clip paths; the SVG device cuts what crosses
// the device context's clip to it, so that a segment's viewport clips in an
// SVG as on the screen. Rendered back, nothing drawn under a clip lies
// outside it, and what lies inside is still there.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SvgPaintDevice.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using platform::gdi::BackgroundMode;
using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;
using platform::gdi::DeviceRect;
using platform::gdi::LogicalFont;
using platform::gdi::rgbColour;
namespace Charset = platform::gdi::Charset;
namespace PenStyle = platform::gdi::PenStyle;

namespace {

const QSize kSize(200, 100);
const QRect kClip(50, 20, 100, 60);
const QRect kBeyondTheClip(0, 88, 200, 12); // drawn after the clip is gone

QImage rendered(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

int inkIn(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

TEST(SvgClip, FiguresAndTextAreCutToTheClip)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        platform::SvgPaintDevice svg(buffer, { kSize, QRectF(QPointF(0, 0), kSize), 96, QStringLiteral("clip") });
        DeviceContext dc(svg);
        ASSERT_TRUE(dc.isActive());
        dc.setClipRect(DeviceRect { kClip.left(), kClip.top(), kClip.right() + 1, kClip.bottom() + 1 });
        dc.selectPen(DeviceContext::createPen(PenStyle::Solid, 5, rgbColour(255, 0, 0)));
        dc.moveTo(0, 50);
        dc.lineTo(200, 50);
        dc.selectPen(DeviceContext::createPen(PenStyle::Dash, 2, rgbColour(0, 0, 0)));
        dc.selectBrush(DeviceContext::createSolidBrush(rgbColour(0, 0, 255)));
        const DevicePoint triangle[] = { { 20, 10 }, { 180, 30 }, { 100, 99 } };
        dc.polygon(triangle);
        dc.selectFont(DeviceContext::createFont(LogicalFont { 60, 0, 0, false, Charset::Default, "Arial" }));
        dc.setBackgroundMode(BackgroundMode::Transparent);
        dc.textOut(30, 10, "Cut");
        dc.removeClip();
        dc.selectPen(DeviceContext::createPen(PenStyle::Solid, 3, rgbColour(0, 128, 0)));
        dc.moveTo(10, 94);
        dc.lineTo(190, 94);
    }
    const QImage image = rendered(buffer.data());

    // A rendered pixel on the clip's edge may take a little of the ink.
    const QRect edge = kClip.adjusted(-1, -1, 1, 1);
    int outside = 0;
    for (int y = 0; y < kBeyondTheClip.top(); ++y)
        for (int x = 0; x < kSize.width(); ++x)
            outside += !edge.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inkIn(image, kClip), kClip.width() * kClip.height() / 3);
    EXPECT_GT(inkIn(image, kBeyondTheClip), 180 * 2);
}

// Markers come as one text for many places, which the SVG device defines
// once and places with <use>: a copy that crosses the clip is cut like any
// figure, one beyond it is left out.
TEST(SvgClip, CopiesOfAMarkerAreCutToTheClip)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const DevicePoint inside { 100, 50 }, across { kClip.right(), 50 }, beyond { 20, 50 };
    {
        platform::SvgPaintDevice svg(buffer, { kSize, QRectF(QPointF(0, 0), kSize), 96, QStringLiteral("copies") });
        DeviceContext dc(svg);
        ASSERT_TRUE(dc.isActive());
        dc.setClipRect(DeviceRect { kClip.left(), kClip.top(), kClip.right() + 1, kClip.bottom() + 1 });
        dc.selectFont(DeviceContext::createFont(LogicalFont { 30, 0, 0, false, Charset::Default, "Arial" }));
        dc.setBackgroundMode(BackgroundMode::Transparent);
        dc.setTextAlign(platform::gdi::TextAlign::Center | platform::gdi::TextAlign::Baseline);
        const DevicePoint places[] = { inside, across, beyond, { inside.x - 20, inside.y } };
        dc.textOutAtEach(places, "O");
    }
    const QByteArray text = buffer.data();
    EXPECT_EQ(text.count("<use "), 2) << "the two copies inside";
    const QImage image = rendered(text);
    const QRect edge = kClip.adjusted(-1, -1, 1, 1);
    int outside = 0;
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x)
            outside += !edge.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(outside, 0);
    const auto around = [](DevicePoint p) { return QRect(p.x - 12, p.y - 25, 12, 25); };
    EXPECT_GT(inkIn(image, around(inside)), 20);
    EXPECT_GT(inkIn(image, around(across)), 10) << "the part of the crossing copy inside the clip";
    EXPECT_GT(inkIn(image, around({ inside.x - 20, inside.y })), 20);
}

} // namespace
