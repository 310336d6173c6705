// A FORTRAN user program draws a picture through every kind of primitive;
// a scripted run snapshots the view and prints it, and the snapshot is
// probed where the program's coordinates put known colours.
#include "ChildRun.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00;

struct Picture {
    ChildResult child;
    QImage wide, narrow;
    std::string pdf;
};

Picture runPicture(const TempDir& dir)
{
    const std::string script = "menu \"Draw/Picture\"\n"
                               "snapshot \"" + dir.path("view.png") + "\"\n"
                               "file print \"" + dir.path("print.pdf") + "\"\n"
                               "resize 800 400\n"
                               "snapshot \"" + dir.path("wide.png") + "\"\n";
    writeFile(dir.path("picture.script"), script);
    Picture p;
    p.child = runChild(PICTURE_PROGRAM,
                       {"--script", dir.path("picture.script"), "--transcript", dir.path("transcript.txt")},
                       {{"HOME", dir.path()}, {"XDG_CONFIG_HOME", dir.path()}});
    p.narrow.load(QString::fromStdString(dir.path("view.png")));
    p.wide.load(QString::fromStdString(dir.path("wide.png")));
    p.pdf = readFile(dir.path("print.pdf"));
    return p;
}

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

int count(const QImage& image, QRect area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += at(image, x, y) == colour;
    return n;
}

TEST(Picture, FortranProgramDrawsSnapshotsAndPrints)
{
    TempDir dir;
    const Picture p = runPicture(dir);
    ASSERT_EQ(p.child.exitStatus, 0) << p.child.err << readFile(dir.path("transcript.txt"));
    ASSERT_EQ(p.narrow.size(), QSize(640, 480));

    // 640 x 480 view: drawing area 641 x 481, normalised (nx, ny) lands on
    // (rnd(640 nx), trunc(481 - 640 ny - 0.5)).
    const QImage& v = p.narrow;
    EXPECT_EQ(at(v, 576, 192), kRed) << "solid square, recoloured by its handle";
    const QRect crossHatch(430, 168, 16, 16); // style 3 at world x 30..50, y 22..32
    EXPECT_GT(count(v, crossHatch, kBlue), 0);
    EXPECT_EQ(count(v, crossHatch, kBlue) + count(v, crossHatch, kWhite), 16 * 16);
    EXPECT_EQ(at(v, 319, 120), kBlue) << "clipped line inside its viewport";
    EXPECT_EQ(at(v, 321, 120), kWhite) << "clipped line beyond its viewport";
    EXPECT_EQ(at(v, 330, 360), kBlue) << "first ramp colour";
    EXPECT_EQ(at(v, 630, 360), kYellow) << "last ramp colour";
    EXPECT_GT(320 * 240 - count(v, QRect(0, 240, 320, 240), kWhite), 500) << "markers and texts";

    // After widening to 800 x 400: drawing area 535 x 401, a band on the right.
    const QImage& w = p.wide;
    ASSERT_EQ(w.size(), QSize(800, 400));
    EXPECT_EQ(at(w, 481, 160), kRed);
    EXPECT_EQ(count(w, QRect(540, 0, 260, 400), kWhite), 260 * 400);

    EXPECT_EQ(p.pdf.substr(0, 4), "%PDF");
}

} // namespace
