// A FORTRAN user program draws a picture through every kind of primitive;
// a scripted run snapshots the view and prints it, and the snapshot is
// probed where the program's coordinates put known colours.
#include "ScriptedRun.h"
#include "Snapshot.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00;

struct Picture {
    ScriptedRun run;
    QImage wide, narrow;
    std::string pdf;
};

Picture runPicture(const TempDir& dir)
{
    const std::string script = "menu \"Draw/Picture\"\n"
                               "snapshot \""
        + dir.path("view.png")
        + "\"\n"
          "file print \""
        + dir.path("print.pdf")
        + "\"\n"
          "resize 800 400\n"
          "snapshot \""
        + dir.path("wide.png") + "\"\n";
    Picture p;
    p.run = runScript(PICTURE_PROGRAM, "", script, dir);
    p.narrow.load(QString::fromStdString(dir.path("view.png")));
    p.wide.load(QString::fromStdString(dir.path("wide.png")));
    p.pdf = readFile(dir.path("print.pdf"));
    return p;
}

TEST(Picture, FortranProgramDrawsSnapshotsAndPrints)
{
    TempDir dir;
    const Picture p = runPicture(dir);
    ASSERT_EQ(p.run.child.exitStatus, 0) << p.run.child.err << p.run.text();
    ASSERT_EQ(p.narrow.size(), QSize(640, 480));

    // 640 x 480 view: drawing area 641 x 481, normalised (nx, ny) lands on
    // (rnd(640 nx), trunc(481 - 640 ny - 0.5)).
    const QImage& v = p.narrow;
    EXPECT_EQ(colourAt(v, 576, 192), kRed) << "solid square, recoloured by its handle";
    const QRect crossHatch(430, 168, 16, 16); // style 3 at world x 30..50, y 22..32
    EXPECT_GT(countColour(v, crossHatch, kBlue), 0);
    EXPECT_EQ(countColour(v, crossHatch, kBlue) + countColour(v, crossHatch, kWhite), 16 * 16);
    EXPECT_EQ(colourAt(v, 319, 120), kBlue) << "clipped line inside its viewport";
    EXPECT_EQ(colourAt(v, 321, 120), kWhite) << "clipped line beyond its viewport";
    EXPECT_EQ(colourAt(v, 330, 360), kBlue) << "first ramp colour";
    EXPECT_EQ(colourAt(v, 630, 360), kYellow) << "last ramp colour";
    EXPECT_GT(320 * 240 - countColour(v, QRect(0, 240, 320, 240), kWhite), 500) << "markers and texts";

    // After widening to 800 x 400: drawing area 535 x 401, a band on the right.
    const QImage& w = p.wide;
    ASSERT_EQ(w.size(), QSize(800, 400));
    EXPECT_EQ(colourAt(w, 481, 160), kRed);
    EXPECT_EQ(countColour(w, QRect(540, 0, 260, 400), kWhite), 260 * 400);

    EXPECT_EQ(p.pdf.substr(0, 4), "%PDF");
}

} // namespace
