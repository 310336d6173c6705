/*
 * Checks that textOutAtEach, drawing one text at many points, gives exactly the image that one
 * textOut per point gives. Each case sets the font, alignment, background mode and text, and
 * drawn() builds a fresh white 300 x 200 image and device context with the same colours for either
 * path. Both paths take the same list of points, from a fixed seed. The result must also differ
 * from a blank image, so that two empty drawings cannot pass.
 */
#include "platform/gdi/DeviceContext.h"

#include <QImage>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using platform::gdi::BackgroundMode;
using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;
using platform::gdi::LogicalFont;
using platform::gdi::rgbColour;
namespace Charset = platform::gdi::Charset;
namespace TextAlign = platform::gdi::TextAlign;

namespace {

// `points` is how many points scatteredPoints makes for the case.
struct TextCase {
    const char* what;
    LogicalFont font;
    int align;
    BackgroundMode mode;
    std::string text;
    int points;
};

// Scattered over the image and a little beyond its edges, with some points
// repeated, so that glyphs overlap, stand on each other and are cut off.
std::vector<DevicePoint> scatteredPoints(int count)
{
    // A fixed seed gives the same list on every run, and both drawings of a case use that one
    // list.
    std::mt19937 random(5);
    // The ranges run 20 pixels beyond each edge of the 300 x 200 image, so some texts are cut off.
    std::uniform_int_distribution<int> across(-20, 320), down(-20, 220);
    std::vector<DevicePoint> points;
    for (int i = 0; i < count; ++i) {
        // Every tenth point repeats an earlier one: i = 9 copies point 4 and i = 19 copies point
        // 9. Since i / 2 < i, that point already exists.
        const DevicePoint p = i % 10 == 9 ? points[std::size_t(i / 2)] : DevicePoint { across(random), down(random) };
        points.push_back(p);
    }
    return points;
}

QImage drawn(const TextCase& c, const std::vector<DevicePoint>& points, bool atEachAtOnce)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    DeviceContext dc(image);
    dc.selectFont(DeviceContext::createFont(c.font));
    dc.setTextAlign(c.align);
    dc.setBackgroundMode(c.mode);
    // The blue background shows only in the opaque case, where each text's cell covers texts drawn
    // earlier.
    dc.setBackgroundColour(rgbColour(0, 0, 255));
    dc.setTextColour(rgbColour(200, 0, 0));
    if (atEachAtOnce) {
        dc.textOutAtEach(points, c.text);
    } else {
        for (const DevicePoint& p : points)
            dc.textOut(p.x, p.y, c.text);
    }
    return image;
}

// Markers draw through textOutAtEach as one glyph run; what shows must be
// exactly what a text for each marker shows.
TEST(TextAtEachPoint, DrawsWhatATextAtEachPointDraws)
{
    const int centredOnBaseline = TextAlign::Center | TextAlign::Baseline;
    const TextCase cases[] = {
        { "marker glyph, more points than one run takes",
          { 19, 19, 0, false, Charset::Symbol, "Wingdings" },
          centredOnBaseline,
          BackgroundMode::Transparent,
          "l",
          2500 },
        { "several glyphs, right and top",
          { 16, 0, 0, false, Charset::Default, "Arial" },
          TextAlign::Right | TextAlign::Top,
          BackgroundMode::Transparent,
          "Ab1",
          60 },
        { "Windows-1252 text",
          { 16, 0, 0, false, Charset::Default, "Arial" },
          centredOnBaseline,
          BackgroundMode::Transparent,
          "\xE9",
          60 },
        { "opaque cells over earlier texts",
          { 16, 0, 0, false, Charset::Default, "Arial" },
          TextAlign::Left | TextAlign::Top,
          BackgroundMode::Opaque,
          "W",
          200 },
    };
    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (const TextCase& c : cases) {
        const std::vector<DevicePoint> points = scatteredPoints(c.points);
        const QImage atOnce = drawn(c, points, true);
        // Guards against both paths drawing nothing, which would still make the images equal.
        EXPECT_NE(atOnce, blank) << c.what;
        EXPECT_EQ(atOnce, drawn(c, points, false)) << c.what;
    }
}

} // namespace
