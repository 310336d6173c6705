#include "KernelFixture.h"

#include "gks/gksLine.h"
#include "gks/gksMarker.h"
#include "gks/gksText.h"
#include "platform/text/CallerText.h"

#include <numeric>
#include <string>

namespace {

// Segments keep objects compact and the pass gathers consecutive markers
// into glyph runs; neither may change what the objects are or how they draw.
// A 640 x 480 view: with the 10000 x 7500 window world x maps to device
// x * 0.064, world y to 480 - y * 0.064. Markers are filled circles of 32
// pixels.
class ObjectStoreTest : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        setColour(5, 1, 0, 0);
        setColour(6, 0, 0, 1);
        view.paint();
        useTenThousandWindow();
        const float size = 0.05f;
        eksetmarkersize(&size);
        const char filledCircle = 'l';
        eksetmarkertype(&filledCircle);
    }

    QImage picture()
    {
        view.image.fill(Qt::white);
        view.paint();
        return view.image.copy();
    }

    static void clearAndUseTenThousandWindow()
    {
        const int ws = 1, flag = 0;
        ekclearworkstation(&ws, &flag);
        useTenThousandWindow();
    }

    // Pixels of `area` that show red ink (red above blue) or blue ink.
    int inkPixels(QRect area, bool red) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = view.pixel(x, y);
                count += red ? qRed(p) > qBlue(p) : qBlue(p) > qRed(p);
            }
        return count;
    }

    static const gksObject* found(int handle, int type)
    {
        return gks::State().CurrentSegment().FindObject(handle, type);
    }
};

TEST_F(ObjectStoreTest, ObjectsByTheThousandKeepTheirHandlesPointsAndTexts)
{
    // Enough to fill many chunks of points and blocks of records, with a
    // polyline and a text too large to share a chunk; recorded twice, the
    // second time after clearing, so nothing of the first may show through.
    struct Expected {
        int type;
        std::vector<float> xs, ys;
        std::string text;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        clearAndUseTenThousandWindow();
        std::vector<Expected> expected { { gks::kViewport, {}, {}, {} }, { gks::kWindow, {}, {}, {} } };
        std::vector<float> longXs(10'000), longYs(10'000);
        std::iota(longXs.begin(), longXs.end(), float(round));
        std::iota(longYs.begin(), longYs.end(), -5000.0f);
        const std::string longText(5'000, char('a' + round));
        auto expect = [&](int handle, Expected object) {
            expected.push_back(std::move(object));
            EXPECT_EQ(handle, int(expected.size()));
        };
        for (int i = 0; i < 40'000; ++i) {
            const float x = float(i), y = float(round);
            expect(polymarker({ x }, { y }), { gks::kMarker, { x }, { y }, {} });
            expect(polyline({ x, x + 0.5f }, { y, -x }), { gks::kLine, { x, x + 0.5f }, { y, -x }, {} });
            if (i % 100 == 0) {
                const std::string text = "text " + std::to_string(i + round);
                expect(ektext(&x, &y, text.c_str()), { gks::kText, {}, {}, text });
            }
            if (i == 20'000) {
                expect(polyline(longXs, longYs), { gks::kLine, longXs, longYs, {} });
                // A text is read no further than the longest caller text.
                expect(ektext(&x, &y, longText.c_str()),
                       { gks::kText, {}, {}, longText.substr(0, platform::kLongestCallerText) });
            }
        }
        for (int handle = 1; handle <= int(expected.size()); ++handle) {
            const Expected& e = expected[std::size_t(handle - 1)];
            const gksObject* object = found(handle, e.type);
            ASSERT_NE(object, nullptr) << handle;
            if (e.type == gks::kText) {
                EXPECT_EQ(static_cast<const gksText*>(object)->text, e.text) << handle;
            } else if (e.type == gks::kLine || e.type == gks::kMarker) {
                EXPECT_EQ(static_cast<const gksLine*>(object)->xs, e.xs) << handle;
                EXPECT_EQ(static_cast<const gksLine*>(object)->ys, e.ys) << handle;
            }
        }
    }
}

TEST_F(ObjectStoreTest, UpdatesReachOnlyTheObjectTheyName)
{
    std::vector<int> lines, markers;
    for (int i = 0; i < 3000; ++i) {
        lines.push_back(polyline({ 0, 1 }, { 0, 1 }));
        markers.push_back(polymarker({ 1 }, { 1 }));
    }
    const int style = 3, width = 7, colour = 9;
    const float size = 0.125f;
    for (std::size_t i = 0; i < lines.size(); i += 7) {
        ekupdateline(&lines[i], &style, &width, &colour);
        ekupdatemarker(&markers[i], &size, &colour);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool updated = i % 7 == 0;
        const auto* line = static_cast<const gksLine*>(found(lines[i], gks::kLine));
        const auto* marker = static_cast<const gksMarker*>(found(markers[i], gks::kMarker));
        ASSERT_TRUE(line && marker) << i;
        EXPECT_EQ(line->penStyle, updated ? 3 : 0) << i;
        EXPECT_EQ(line->penWidth, updated ? 7 : 1) << i;
        EXPECT_EQ(line->penColour, updated ? 9 : 2) << i;
        EXPECT_EQ(marker->size, updated ? 0.125f : 0.05f) << i;
        EXPECT_EQ(marker->colour, updated ? 9 : 2) << i;
    }
}

TEST_F(ObjectStoreTest, MarkersRecordedOneByOneDrawWhatOnePolymarkerDraws)
{
    // More markers than one batch gathers, no two on one pixel.
    std::vector<float> xs, ys;
    for (int row = 0; row < 50; ++row)
        for (int column = 0; column < 100; ++column) {
            xs.push_back(100 + 98.0f * column);
            ys.push_back(150 + 145.0f * row);
        }
    setInt(eksetmarkercolour, 5);
    for (std::size_t i = 0; i < xs.size(); ++i)
        polymarker({ xs[i] }, { ys[i] });
    const QImage oneByOne = picture();
    EXPECT_GT(inkPixels(view.image.rect(), true), 100'000);

    clearAndUseTenThousandWindow();
    polymarker(xs, ys);
    EXPECT_EQ(picture(), oneByOne);
}

TEST_F(ObjectStoreTest, APolygonRecordedAfterMarkersCoversThem)
{
    setInt(eksetmarkercolour, 5);
    polymarker({ 2000 }, { 3750 }); // device (128, 240)
    setInt(eksetfillcolour, 6);
    polygon({ 1500, 2500, 2500, 1500 }, { 3250, 3250, 4250, 4250 }, 0); // device 96..160 x 208..272
    polymarker({ 6000 }, { 3750 }); // the same marker again at (384, 240): it could join the first
    picture();
    EXPECT_EQ(inkPixels(QRect(100, 212, 56, 56), false), 56 * 56);
    EXPECT_GT(inkPixels(QRect(368, 224, 32, 32), true), 40);
}

TEST_F(ObjectStoreTest, AViewportRecordedAfterMarkersClipsOnlyWhatFollowsIt)
{
    setInt(eksetclipping, 1);
    setInt(eksetmarkercolour, 5);
    polymarker({ 2000 }, { 3750 }); // (128, 240) in the whole drawing area
    setViewport(0.5f, 1, 0, 0.75f); // clips to the right half from here on
    setWindow(0, 5000, 0, 7500);
    polymarker({ 1000, -2000 }, { 3750, 3750 }); // (384, 240) and, clipped away, (192, 240)
    picture();
    EXPECT_GT(inkPixels(QRect(112, 224, 32, 32), true), 40);
    EXPECT_GT(inkPixels(QRect(368, 224, 32, 32), true), 40);
    EXPECT_EQ(inkPixels(QRect(176, 224, 32, 32), true), 0);
}

TEST_F(ObjectStoreTest, ConsecutiveMarkersKeepTheirOwnColours)
{
    const struct {
        int colour;
        float x;
        bool red;
    } markers[] = { { 5, 2000, true }, { 6, 4000, false }, { 5, 6000, true } };
    for (const auto& m : markers) {
        setInt(eksetmarkercolour, m.colour);
        polymarker({ m.x }, { 3750 });
    }
    picture();
    for (const auto& m : markers) {
        const QRect cell(int(m.x * 0.064f) - 16, 224, 32, 32);
        EXPECT_GT(inkPixels(cell, m.red), 40) << m.x;
        EXPECT_EQ(inkPixels(cell, !m.red), 0) << m.x;
    }
}

TEST_F(ObjectStoreTest, MarkersOfConsecutiveObjectsOnOnePixelAreEachDrawn)
{
    // Within one polymarker a point on the pixel of the one before is
    // dropped; markers of two objects are both drawn, and a glyph drawn twice
    // has darker anti-aliased edges.
    setInt(eksetmarkercolour, 5);
    polymarker({ 2000, 2000 }, { 3750, 3750 });
    const QImage once = picture();
    clearAndUseTenThousandWindow();
    polymarker({ 2000 }, { 3750 });
    polymarker({ 2000 }, { 3750 });
    EXPECT_NE(picture(), once);
}

} // namespace
