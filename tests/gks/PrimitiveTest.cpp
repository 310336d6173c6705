/*
 * Checks how primitive calls record objects: the handle each takes, the device points worked out
 * from world points, and the attributes copied at recording. It also checks how texts are trimmed,
 * cut and decoded. Objects are fetched from the current segment by handle and kind and their
 * fields compared, while a few tests paint and compare whole images. Under the fixture's window,
 * world (2000, 1000) is device (2000 * 0.064, 480 - 1000 * 0.064) = (128, 416).
 */
#include "EncodingRows.h"
#include "KernelFixture.h"

#include "gks/gksLine.h"
#include "gks/gksMarker.h"
#include "gks/gksPolygon.h"
#include "gks/gksText.h"
#include "platform/text/CallerText.h"

using platform::gdi::DevicePoint;
namespace PenStyle = platform::gdi::PenStyle;

namespace {

class PrimitiveTest : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        view.paint(); // drawing area 641 x 481
        useTenThousandWindow();
    }

    // The view after a fresh start that draws only `bytes` with ektext.
    QImage textPicture(const std::string& bytes, int textPath)
    {
        KernelTest::SetUp();
        useTenThousandWindow();
        setInt(eksettextpath, textPath);
        const float height = 300, x = 500, y = 7000;
        eksetcharheight(&height);
        ektext(&x, &y, bytes.c_str());
        view.image.fill(Qt::white);
        view.paint();
        return view.image.copy();
    }

    // Returns the object found by handle and kind, cast to the concrete type the caller names.
    template <typename Object>
    static Object& object(int handle, int type)
    {
        gksObject* found = gks::State().CurrentSegment().FindObject(handle, type);
        EXPECT_NE(found, nullptr);
        return static_cast<Object&>(*found);
    }
};

TEST_F(PrimitiveTest, WindowAndViewportTakeHandlePositions)
{
    // Viewport and window are positions 1 and 2 of segment 1.
    EXPECT_EQ(polyline({ 0, 100 }, { 0, 100 }), 3);
    const float x = 10, y = 10;
    EXPECT_EQ(ekrectangle(&x, &y, &x, &y), 4);
    EXPECT_EQ(ektext(&x, &y, "   "), 5); // empty text still takes a handle
    // setWindow records its own object at handle 6, so the marker takes 7.
    setWindow(0, 1, 0, 1);
    EXPECT_EQ(polymarker({ 0.5f }, { 0.5f }), 7);

    selectSegment(2);
    // Each segment numbers its handles from 1, and segment 2 holds no viewport or window objects.
    EXPECT_EQ(polyline({ 0, 1 }, { 0, 1 }), 1);
    const int ws = 1, flag = 0;
    // Clearing keeps segment 2 current and empties it, so handles restart at 1.
    ekclearworkstation(&ws, &flag);
    EXPECT_EQ(gks::State().currentSegment, 2);
    EXPECT_EQ(polyline({ 0, 1 }, { 0, 1 }), 1);
    selectSegment(1);
    // Segment 1 was emptied as well and no longer holds its viewport and window.
    EXPECT_EQ(polyline({ 0, 1 }, { 0, 1 }), 1);
}

TEST_F(PrimitiveTest, RecomputeDropsRepeatedPixelsAndPadsToTheMinimum)
{
    struct Case {
        const char* what;
        int type;
        std::vector<float> xs, ys;
        std::vector<DevicePoint> expected;
    };
    // Consecutive points on one pixel collapse, lines pad to two points and polygons to three, and
    // markers are not padded. A return to an earlier, non-adjacent pixel is kept. For example,
    // (2001, 1001) gives 128.06 and 415.94, both landing on (128, 416).
    const std::vector<Case> cases = {
        { "line of one point", gks::kLine, { 2000 }, { 1000 }, { { 128, 416 }, { 128, 416 } } },
        { "line on one pixel", gks::kLine, { 2000, 2001, 2002 }, { 1000, 1001, 1000 }, { { 128, 416 }, { 128, 416 } } },
        { "line keeps returning points",
          gks::kLine,
          { 0, 2000, 0 },
          { 0, 1000, 0 },
          { { 0, 480 }, { 128, 416 }, { 0, 480 } } },
        { "polygon of one point", gks::kPolygon, { 2000 }, { 1000 }, { { 128, 416 }, { 128, 416 }, { 128, 416 } } },
        { "polygon of two points",
          gks::kPolygon,
          { 0, 2000 },
          { 0, 1000 },
          { { 0, 480 }, { 128, 416 }, { 128, 416 } } },
        { "markers on one pixel", gks::kMarker, { 2000, 2001 }, { 1000, 1000 }, { { 128, 416 } } },
        { "markers apart and back",
          gks::kMarker,
          { 2000, 0, 2000 },
          { 1000, 0, 1000 },
          { { 128, 416 }, { 0, 480 }, { 128, 416 } } },
    };
    for (const Case& c : cases) {
        int handle = 0;
        if (c.type == gks::kLine)
            handle = polyline(c.xs, c.ys);
        else if (c.type == gks::kPolygon)
            handle = polygon(c.xs, c.ys, 1);
        else
            handle = polymarker(c.xs, c.ys);
        const gksLine& recorded = object<gksLine>(handle, c.type);
        EXPECT_EQ(recorded.devicePoints, c.expected) << c.what;
    }
}

TEST_F(PrimitiveTest, ObjectsCopyTheAttributesCurrentAtRecording)
{
    // The line type is stored one lower, so 3 becomes penStyle 2.
    setInt(eksetlinetype, 3);
    setInt(eksetlinewidth, 4);
    setInt(eksetlinecolour, 9);
    const int line = polyline({ 0, 1 }, { 0, 1 });
    // Set after recording, so the line keeps 9, and the edged polygon below takes 10.
    setInt(eksetlinecolour, 10);
    const gksLine& recorded = object<gksLine>(line, gks::kLine);
    EXPECT_EQ(recorded.penStyle, 2);
    EXPECT_EQ(recorded.penWidth, 4);
    EXPECT_EQ(recorded.penColour, 9);

    setInt(eksetfillstyle, 6);
    setInt(eksetfillcolour, 7);
    // Last argument 1 edges the polygon with a solid pen in the line colour, and 0 leaves it
    // edgeless.
    const gksPolygon& edged = object<gksPolygon>(polygon({ 0, 1, 1 }, { 0, 0, 1 }, 1), gks::kPolygon);
    EXPECT_EQ(edged.penStyle, PenStyle::Solid);
    EXPECT_EQ(edged.penColour, 10);
    EXPECT_EQ(edged.fillStyle, 6);
    EXPECT_EQ(edged.fillColour, 7);
    EXPECT_EQ(object<gksPolygon>(polygon({ 0, 1, 1 }, { 0, 0, 1 }, 0), gks::kPolygon).penStyle, PenStyle::Null);
}

TEST_F(PrimitiveTest, RectangleIsAnEdgelessClosedPolygon)
{
    const float x1 = 100, x2 = 300, y1 = 50, y2 = 70;
    // The arguments are x1, x2, y1, y2. Five corners are stored, going up the left side first and
    // closing at (x1, y1).
    const gksPolygon& rectangle = object<gksPolygon>(ekrectangle(&x1, &x2, &y1, &y2), gks::kPolygon);
    EXPECT_EQ(rectangle.penStyle, PenStyle::Null);
    EXPECT_EQ(rectangle.xs, (std::vector<float> { 100, 100, 300, 300, 100 }));
    EXPECT_EQ(rectangle.ys, (std::vector<float> { 50, 70, 70, 50, 50 }));
}

TEST_F(PrimitiveTest, TextDropsLeadingBlanksOnly)
{
    const float x = 0, y = 0;
    const struct {
        const char* given;
        const char* stored;
    } cases[] = { { "   ABC", "ABC" }, { "    ", "" }, { "\tA B ", "\tA B " }, { "", "" } };
    // Only leading spaces go: a leading tab and trailing blanks stay, and an all-blank text
    // becomes empty.
    for (const auto& c : cases)
        EXPECT_EQ(object<gksText>(ektext(&x, &y, c.given), gks::kText).text, c.stored) << c.given;
}

// A text far longer than a person reads is kept, and drawn, as its first
// kLongestCallerText bytes: a megabyte text must not take a minute to paint.
TEST_F(PrimitiveTest, TextIsCutAtTheLongestCallerText)
{
    const float x = 0, y = 0;
    // 10 << 20 bytes, ten mebibytes of 'W'.
    const std::string huge(10 << 20, 'W');
    EXPECT_EQ(object<gksText>(ektext(&x, &y, huge.c_str()), gks::kText).text,
              huge.substr(0, platform::kLongestCallerText));
}

TEST_F(PrimitiveTest, UpdatesChangeTheRecordedObject)
{
    const int line = polyline({ 0, 1 }, { 0, 1 });
    const int dashDotDot = 4, width = 3, colour = 12;
    ekupdateline(&line, &dashDotDot, &width, &colour);
    const gksLine& updated = object<gksLine>(line, gks::kLine);
    EXPECT_EQ(updated.penStyle, 4); // the index itself: eksetlinetype(4) would give 3
    EXPECT_EQ(updated.penWidth, 3);
    EXPECT_EQ(updated.penColour, 12);

    const int marker = polymarker({ 1 }, { 1 });
    const float size = 0.05f;
    ekupdatemarker(&marker, &size, &colour);
    EXPECT_EQ(object<gksMarker>(marker, gks::kMarker).size, 0.05f);
    EXPECT_EQ(object<gksMarker>(marker, gks::kMarker).colour, 12);

    const float x1 = 1, x2 = 2;
    // The same pair serves for x and y, giving a rectangle from (1, 1) to (2, 2).
    const int rectangle = ekrectangle(&x1, &x2, &x1, &x2);
    ekupdatepolygon(&rectangle, &colour);
    EXPECT_EQ(object<gksPolygon>(rectangle, gks::kPolygon).fillColour, 12);
}

TEST_F(PrimitiveTest, InsideFramePenDrawsALineSolid)
{
    const int line = polyline({ 1000, 9000 }, { 3000, 3000 });
    const int width = 1, colour = 1;
    // Each repaint clears to white and paints the whole view, so the images differ only by the
    // line's style.
    const auto paintWithStyle = [&](int style) {
        ekupdateline(&line, &style, &width, &colour);
        view.image.fill(Qt::white);
        view.paintWhole();
        return view.image.copy();
    };
    const QImage solid = paintWithStyle(PenStyle::Solid);
    EXPECT_EQ(paintWithStyle(PenStyle::InsideFrame), solid);
    EXPECT_NE(paintWithStyle(PenStyle::Dot), solid) << "the line must show, and differ with its style";
}

// Each row's bytes must draw as the same text written in the other
// encoding, across and down the page.
TEST_F(PrimitiveTest, TextIsUtf8WhenItIsValidUtf8AndWindows1252Otherwise)
{
    const int across = 0, down = 3;
    // A picture with nothing drawn, which every row's text must differ from.
    const QImage blank = textPicture("", across);
    for (const EncodingRow& row : encodingRows()) {
        if (row.otherEncoding.empty())
            continue; // the same bytes either way: nothing to tell apart
        for (int path : { across, down }) {
            SCOPED_TRACE(std::string(row.name) + (path == down ? ", down" : ", across"));
            const QImage drawn = textPicture(row.bytes, path);
            EXPECT_NE(drawn, blank);
            // Pixel-for-pixel equality in both paths between the row's bytes and the same text in
            // the other encoding.
            EXPECT_EQ(drawn, textPicture(row.otherEncoding, path));
        }
    }
}

TEST_F(PrimitiveTest, FindObjectChecksKindAndRange)
{
    gksSegment& segment = gks::State().CurrentSegment(); // viewport, window
    const int marker = polymarker({ 1 }, { 1 });
    EXPECT_EQ(segment.FindObject(marker, gks::kLine), nullptr);
    EXPECT_NE(segment.FindObject(marker, gks::kMarker), nullptr);
    EXPECT_NE(segment.FindObject(1, gks::kViewport), nullptr);
    EXPECT_NE(segment.FindObject(2, gks::kWindow), nullptr);
    // 0 and -1 lie below the handle range, and marker + 1 lies past the last recorded object.
    for (int handle : { 0, -1, marker + 1 })
        EXPECT_EQ(segment.FindObject(handle, gks::kMarker), nullptr) << handle;
}

} // namespace
