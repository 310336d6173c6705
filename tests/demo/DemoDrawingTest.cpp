// The GKS drawings and their updates, probed in snapshots where the
// demonstration's coordinates put known colours.
#include "DemoRun.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb kGrey = 0x808080, kBlue = 0x0000FF, kGreen = 0x00FF00, kCyan = 0x00FFFF, kRed = 0xFF0000,
               kMagenta = 0xFF00FF, kYellow = 0xFFFF00, kWhite = 0xFFFFFF;

// The first box is the whole normalised area, 0..1 by 0..0.75, and the second holds the
// coordinates the drawings use. pixel() turns such coordinates into a point of the 640 by 480
// snapshot.
const Mapping kWholeArea { { 0.0f, 1.0f, 0.0f, 0.75f }, { 0.0f, 10000.0f, 0.0f, 7500.0f } };

// Runs the graphics set with the given menu lines, a snapshot after each
// line that names one ("snapshot NAME" becomes a file in the run's folder).
struct Drawing {
    DemoRun run;
    // The keys are the bare names given after "snapshot", with no folder and no ".png".
    std::map<std::string, QImage> snapshots;
};

Drawing draw(const std::vector<std::string>& lines, const TempDir& dir)
{
    std::string script = "menu \"Menus/Swap to graphics menus\"\n";
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        // rfind with position 0 is a starts-with test. substr(9) drops the nine characters of
        // "snapshot ", so "snapshot lines" gives the name "lines", saved as lines.png in the run's
        // folder.
        if (line.rfind("snapshot ", 0) == 0) {
            names.push_back(line.substr(9));
            script += "snapshot \"" + dir.path(names.back() + ".png") + "\"\n";
        } else {
            script += line + "\n";
        }
    }
    Drawing d;
    d.run = runDemo(script, dir);
    // Images are loaded only after the whole run has finished. Each name gets an entry, so the
    // at() calls in the tests find their key.
    for (const std::string& name : names)
        d.snapshots[name] = loadImage(dir.path(name + ".png"));
    return d;
}

TEST(DemoDrawing, LinesStayInTheirQuarterAndUpdateOnlyRightAfterLines)
{
    TempDir dir;
    // Update lines and Update markers are picked again after Polygons. That drawing replaced the
    // lines, so those updates must be ignored.
    const Drawing d = draw({ "menu \"GKS/Lines\"", "snapshot lines", "menu \"GKS/Update lines\"", "snapshot updated",
                             "menu \"GKS/Polygons\"", "menu \"GKS/Update lines\"", "menu \"GKS/Update markers\"" },
                           dir);
    // Handles of another drawing would name objects of another kind: a
    // guard that failed would end the run with a fatal error.
    ASSERT_EQ(d.run.child.exitStatus, 0) << d.run.text() << d.run.child.err;
    // This mapping uses the same drawing coordinates, but the normalised area 0..0.5 by 0..0.375
    // is the lower left quarter of the snapshot.
    const Mapping quarter { { 0.0f, 0.5f, 0.0f, 0.375f }, { 0.0f, 10000.0f, 0.0f, 7500.0f } };
    // The base of the lowest saw-tooth: colour 1, type 1 before the update,
    // colour 4 after it.
    const QPoint from = quarter.pixel(3600.0f, 500.0f), to = quarter.pixel(7400.0f, 500.0f);
    // The strip is one pixel high, running from the pixel of x 3600 to that of x 7400 along y 500.
    // Colour index 1 is blue and index 4 is red in the palette the swap sets up.
    const QRect base(from.x(), from.y(), to.x() - from.x(), 1);
    const QImage& lines = d.snapshots.at("lines");
    EXPECT_EQ(countColour(lines, base, kBlue), base.width());
    EXPECT_EQ(countColour(lines, base, kRed), 0);
    // This is the lower left quarter of 640 by 480: x 0..320 and y 240..479. The width 321 takes
    // in column 320 as well.
    const QRect lowerLeft(0, 240, 321, 240);
    for (QRgb colour : { kBlue, kGreen, kCyan, kRed })
        EXPECT_GT(countColour(lines, lowerLeft, colour), 100) << std::hex << colour;
    const int outside = 640 * 480 - lowerLeft.width() * lowerLeft.height();
    // The grey count must equal every pixel outside the quarter plus the grey ones inside it. Any
    // non-grey pixel outside the quarter, that is anything drawn beyond it, breaks the equality.
    EXPECT_EQ(countColour(lines, lines.rect(), kGrey), outside + countColour(lines, lowerLeft, kGrey));

    const QImage& updated = d.snapshots.at("updated");
    EXPECT_EQ(countColour(updated, base, kBlue), 0);
    // After the update, only more than a third of the strip must be red, not all of it.
    EXPECT_GT(countColour(updated, base, kRed), base.width() / 3);
}

TEST(DemoDrawing, MarkersOnTheirGridTurnYellowOnUpdate)
{
    TempDir dir;
    const Drawing d =
        draw({ "menu \"GKS/Markers\"", "snapshot markers", "menu \"GKS/Update markers\"", "snapshot updated" }, dir);
    ASSERT_EQ(d.run.child.exitStatus, 0) << d.run.text() << d.run.child.err;
    const QImage& markers = d.snapshots.at("markers");
    // The grid spans x 300..8100 and y 100..5000. Pixel y grows downwards, so the rectangle's top
    // comes from upperRight and its bottom from lowerLeft.
    const QPoint lowerLeft = kWholeArea.pixel(300.0f, 100.0f), upperRight = kWholeArea.pixel(8100.0f, 5000.0f);
    const QRect grid(QPoint(lowerLeft.x(), upperRight.y()), QPoint(upperRight.x(), lowerLeft.y()));
    EXPECT_GT(countColour(markers, grid, kRed), 400);
    // The top grid line, from x 500 to 8000, between the markers.
    const QPoint left = kWholeArea.pixel(500.0f, 4800.0f), right = kWholeArea.pixel(8000.0f, 4800.0f);
    EXPECT_GT(countColour(markers, QRect(left.x(), left.y(), right.x() - left.x(), 1), kYellow), 300);
    // This is the point x 1350 (three times 450), y 4650, expected on a vertical grid line.
    const QPoint betweenMarkers = kWholeArea.pixel(450.0f * 3, 4650.0f);
    EXPECT_EQ(colourAt(markers, betweenMarkers.x(), betweenMarkers.y()), kWhite) << "a vertical grid line";
    // Every row above the grid's top row, 640 pixels wide, must still be background grey.
    EXPECT_EQ(countColour(markers, QRect(0, 0, 640, grid.top()), kGrey), 640 * grid.top());

    const QImage& updated = d.snapshots.at("updated");
    EXPECT_EQ(countColour(updated, grid, kRed), 0);
}

TEST(DemoDrawing, TextIsDrawnInTheUpperRightQuarterOnly)
{
    TempDir dir;
    const Drawing d = draw({ "menu \"GKS/Text\"", "snapshot text" }, dir);
    ASSERT_EQ(d.run.child.exitStatus, 0) << d.run.text() << d.run.child.err;
    const QImage& text = d.snapshots.at("text");
    // This is the upper right quarter: x 320..639 and y 0..240, which is 241 rows.
    const QRect quarter(320, 0, 320, 241);
    for (QRgb colour : { kGreen, kCyan, kRed })
        EXPECT_GT(countColour(text, quarter, colour), 20) << std::hex << colour;
    // The smallest text is a few pixels high, its blue blended into the grey.
    int bluish = 0;
    for (int y = quarter.top(); y <= quarter.bottom(); ++y)
        for (int x = quarter.left(); x <= quarter.right(); ++x) {
            const QRgb c = colourAt(text, x, y);
            // The boolean adds 1 for each pixel whose blue exceeds both red and green by more than
            // 40. This catches blended blue that is not pure 0x0000FF.
            bluish += qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 40;
        }
    EXPECT_GT(bluish, 5);
    const int greyInside = countColour(text, quarter, kGrey);
    // This works as in the lines test. The total grey equals the pixels outside the quarter plus
    // the grey inside it, so nothing non-grey lies outside.
    EXPECT_EQ(countColour(text, text.rect(), kGrey), 640 * 480 - quarter.width() * quarter.height() + greyInside)
        << "everything drawn lies in the quarter";
}

TEST(DemoDrawing, PolygonsAreFilledAndRecolouredByTheirHandles)
{
    TempDir dir;
    const Drawing d =
        draw({ "menu \"GKS/Polygons\"", "snapshot polygons", "menu \"GKS/Update polygons\"", "snapshot updated" }, dir);
    ASSERT_EQ(d.run.child.exitStatus, 0) << d.run.text() << d.run.child.err;
    const QPoint rectangle = kWholeArea.pixel(9000.0f, 6000.0f);
    const QPoint plainTriangle = kWholeArea.pixel(5833.0f, 2000.0f);
    const QPoint edged = kWholeArea.pixel(4667.0f, 4000.0f);
    // This is a 20 by 20 square centred on the sample point of the edged polygon.
    const QRect hatched(edged.x() - 10, edged.y() - 10, 20, 20);
    // These are the expected colours before and after the update. hatch and notHatch swap between
    // magenta and cyan, so the update must change the hatching colour and leave none of the old
    // colour.
    const struct {
        const char* snapshot;
        QRgb rectangle, plainTriangle, hatch, notHatch;
    } cases[] = {
        { "polygons", kRed, kYellow, kMagenta, kCyan },
        { "updated", kBlue, kGreen, kCyan, kMagenta },
    };
    for (const auto& c : cases) {
        const QImage& image = d.snapshots.at(c.snapshot);
        EXPECT_EQ(colourAt(image, rectangle.x(), rectangle.y()), c.rectangle) << c.snapshot;
        EXPECT_EQ(colourAt(image, plainTriangle.x(), plainTriangle.y()), c.plainTriangle) << c.snapshot;
        EXPECT_GT(countColour(image, hatched, c.hatch), 20) << c.snapshot;
        EXPECT_EQ(countColour(image, hatched, c.notHatch), 0) << c.snapshot;
        // Pixel (0, 240) must be green in both snapshots.
        EXPECT_EQ(colourAt(image, 0, 240), kGreen) << c.snapshot << ": the frame round the viewport";
    }
}

// Levels of the palette ramp that the ramp must pass through exactly.
struct TellingRow {
    // entry is a palette index, and red, green and blue are levels from 0 to 255.
    int entry, red, green, blue;
};
// Each row is checked exactly at its entry. Entries between rows are checked only for the order
// kept by the loop at the end of the palette test.
constexpr TellingRow kTellingRows[] = {
    { 8, 56, 0, 254 },     { 18, 146, 0, 247 },   { 28, 186, 0, 237 },   { 38, 214, 0, 225 },   { 46, 230, 0, 213 },
    { 47, 232, 23, 212 },  { 55, 245, 65, 198 },  { 62, 254, 88, 185 },  { 63, 255, 91, 183 },  { 70, 255, 111, 168 },
    { 80, 255, 138, 144 }, { 90, 255, 163, 114 }, { 100, 255, 188, 75 }, { 108, 255, 208, 15 }, { 109, 255, 211, 0 },
    { 118, 255, 233, 0 },  { 127, 255, 255, 0 },
};

TEST(DemoDrawing, ColourPaletteShowsTheSetUpColoursAndTheRamp)
{
    TempDir dir;
    // Update polygons after another drawing must leave the squares alone. A
    // wider view shows the column of squares beyond the window's right edge.
    const Drawing d = draw({ "menu \"GKS/Polygons\"", "menu \"GKS/Colour palette\"", "menu \"GKS/Update polygons\"",
                             "resize 800 400", "snapshot palette" },
                           dir);
    ASSERT_EQ(d.run.child.exitStatus, 0) << d.run.text() << d.run.child.err;
    const QImage& palette = d.snapshots.at("palette");
    // The squares are laid out 16 to a row, from entry % 16, and 8 rows deep, from entry / 16. For
    // example, entry 18 is probed at (2.5, 1.5), which is column 2 of row 1.
    const Mapping squares { { 0.0f, 1.0f, 0.0f, 0.5f }, { 0.0f, 15.0f, 0.0f, 7.0f }, 535, 401 };
    std::vector<QRgb> shown;
    for (int entry = 0; entry < 128; ++entry) {
        const QPoint centre = squares.pixel(entry % 16 + 0.5f, entry / 16 + 0.5f);
        shown.push_back(colourAt(palette, centre.x(), centre.y()));
    }
    const std::vector<QRgb> setUp = { kGrey, kBlue, kGreen, kCyan, kRed, kMagenta, kYellow, kWhite };
    // The first eight squares must show the primaries the swap sets up for indexes 0 to 7.
    EXPECT_EQ(std::vector<QRgb>(shown.begin(), shown.begin() + 8), setUp);
    for (const TellingRow& row : kTellingRows)
        EXPECT_EQ(shown[size_t(row.entry)], qRgb(row.red, row.green, row.blue) & 0xFFFFFF) << "entry " << row.entry;
    // From entry 9 to entry 127, red and green never fall and blue never rises compared with the
    // entry before. Entry 8 is only the starting point, and entries 0..7 are the set-up colours,
    // not the ramp.
    for (int entry = 9; entry < 128; ++entry) {
        const QRgb before = shown[size_t(entry - 1)], now = shown[size_t(entry)];
        EXPECT_GE(qRed(now), qRed(before)) << "entry " << entry;
        EXPECT_GE(qGreen(now), qGreen(before)) << "entry " << entry;
        EXPECT_LE(qBlue(now), qBlue(before)) << "entry " << entry;
    }
}

} // namespace
