/*
 * Runs the try_cursors program through runScript and compares the transcript lines that follow its
 * start-up title against expected text. runCursors puts a resize and a wait before every script,
 * so the view is 640 x 480 when the script's own lines begin. The tests cover continuous modes
 * reaching EKCURSOR, locators skipping menu and file commands while they wait, and snapshots of a
 * band that is up. Numbers in the expected titles follow the mapping in the comment above; each is
 * a pixel times 15.625.
 */
#include "ScriptedRun.h"

#include <QImage>

#include <gtest/gtest.h>

// The cursors in the whole program: a FORTRAN user program starts each kind
// from its menus, a script gives the mouse input, and the transcript shows
// what EKCURSOR and the locators got (the program puts each input in its
// title). World 10000 x 7500 over a 640 x 480 view: 15.625 units a pixel,
// device y 481 is world 0.
//
// What EKMENU and EKCURSOR get is try_cursors.f90's: item K of Continuous
// has the value K; items 1 to 6 start cursor mode K with the cursor value
// 10 K, 7 to 9 modes 7, -1 and 0. "Circle 42" (item 10, value 11) starts mode
// 3 with the cursor value 42, "Box 99" (item 11, value 12) mode 2 with 99,
// "Redraw" has the value 13. Item K of Locate has the value 20 + K.
namespace {

struct CursorRun {
    ChildResult child;
    std::vector<std::string> lines; // what follows EKINISTP's title
};

CursorRun runCursors(const TempDir& dir, const std::string& script)
{
    const ScriptedRun scripted = runScript(TRY_CURSORS_PROGRAM, "", "resize 640 480\nwait 50\n" + script, dir);
    CursorRun run;
    run.child = scripted.child;
    bool started = false;
    for (const std::string& line : scripted.transcript) {
        // The test is made before started is updated, so the title line itself is not kept; "call
        // EKEXIT" is dropped wherever it appears.
        if (started && line != "call EKEXIT")
            run.lines.push_back(line);
        started = started || line == "title \"Try the cursors\"";
    }
    return run;
}

} // namespace

TEST(ScriptedCursors, ContinuousInputReachesEkcursor)
{
    TempDir dir;
    const CursorRun run = runCursors(dir,
                                     "menu \"Continuous/Box\"\n"
                                     "drag 100 100 50 60 5\n"
                                     "menu \"Continuous/Circle 42\"\n"
                                     "drag 320 240 320 200 4\n"
                                     "drag 320 240 330 240 2\n"
                                     "menu \"Continuous/Fixed box\"\n"
                                     "press 100 400\n"
                                     "release 100 400\n"
                                     "menu \"Continuous/Digitise\"\n"
                                     "drag 10 10 20 20 5\n"
                                     "menu \"Continuous/Cross hair\"\n"
                                     "press 64 48\n"
                                     "release 64 48\n"
                                     "menu \"Continuous/Box 99\"\n"
                                     "drag 10 10 20 20 2\n"
                                     "drag 10 10 20 20 2\n"
                                     "menu \"Continuous/Line\"\n"
                                     "menu \"Continuous/Mode 7\"\n"
                                     "drag 10 10 20 20 2\n");
    EXPECT_EQ(run.child.exitStatus, 0) << run.child.err;
    // Box trace: drag from (100, 100) to (50, 60) gives 1562.5, (481 - 100) x 15.625 = 5953.125
    // and 781.25, 6578.125, after the .000 radius; the circle radius is 40 pixels, 625.
    const std::vector<std::string> expected = {
        "call EKMENU 1 2 2",
        "call EKCURSOR 2 2 20",
        "title \"cursor 2 2 20 .000 1562.500 5953.125 781.250 6578.125\"",
        "call EKMENU 1 10 11",
        "call EKCURSOR 3 1 42",
        "title \"cursor 3 1 42 625.000 5000.000 3765.625\"",
        "call EKCURSOR 3 1 7",
        "title \"cursor 3 1 7 156.250 5000.000 3765.625\"",
        "call EKMENU 1 5 5",
        "call EKCURSOR 5 2 50",
        "title \"cursor 5 2 50 .000 1562.500 1265.625 2562.500 1765.625\"",
        "call EKMENU 1 6 6",
        "call EKCURSOR 6 6 60",
        "title \"cursor 6 6 60 .000 156.250 7359.375 187.500 7328.125 218.750 7296.875\"",
        "call EKMENU 1 1 1",
        "call EKCURSOR 1 1 10",
        "title \"cursor 1 1 10 .000 1000.000 6765.625\"",
        "call EKMENU 1 11 12",
        "call EKCURSOR 2 2 99",
        "title \"cursor 2 2 99 .000 156.250 7359.375 312.500 7203.125\"",
        "call EKMENU 1 4 4",
        "call EKMENU 1 7 7",
    };
    EXPECT_EQ(run.lines, expected);
}

TEST(ScriptedCursors, LocatorsIgnoreMenusAndFilesWhileTheyWait)
{
    TempDir dir;
    const CursorRun run = runCursors(dir,
                                     "menu \"Locate/Point\"\n"
                                     "menu \"Continuous/Box\"\n"
                                     "file new\n"
                                     "move 10 10\n"
                                     "press 64 48   # the point\n"
                                     "release 64 48\n"
                                     "menu \"Locate/Box\"\n"
                                     "drag 200 200 100 300 3\n"
                                     "menu \"Locate/Circle\"\n"
                                     "drag 320 240 320 200 2\n"
                                     "menu \"Locate/Line\"\n"
                                     "drag 1 2 3 4 1\n"
                                     "menu \"Locate/Fixed box\"\n"
                                     "press 100 400\n"
                                     "release 100 400\n"
                                     "menu \"Locate/Digitise 3\"\n"
                                     "drag 0 479 640 0 10\n"
                                     "menu \"Locate/Digitise 0\"\n"
                                     "drag 0 480 640 0 10\n"
                                     "press 5 5\n"
                                     "release 5 5\n");
    EXPECT_EQ(run.child.exitStatus, 0) << run.child.err;
    // "ignored 4" and "ignored 5" are script line numbers counting the two prefix lines: the
    // Continuous/Box menu and file new came while the point locator waited.
    const std::vector<std::string> expected = {
        "call EKMENU 2 1 21",     "ignored 4 \"menu \"\"Continuous/Box\"\"\"",
        "ignored 5 \"file new\"", "title \"point 1000.000 6765.625\"",
        "call EKMENU 2 2 22",     "title \"box 3125.000 4390.625 1562.500 2828.125\"",
        "call EKMENU 2 3 23",     "title \"circle 5000.000 3765.625 625.000\"",
        "call EKMENU 2 4 24",     "title \"line 15.625 7484.375 46.875 7453.125\"",
        "call EKMENU 2 5 25",     "title \"fixedbox 1562.500 1265.625 4562.500 5265.625\"",
        "call EKMENU 2 6 26",     "title \"digitise 3 3 .000 31.250 2000.000 -1.000\"",
        "call EKMENU 2 7 27",     "title \"digitise 0 0 -1.000 -1.000 -1.000 -1.000\"",
    };
    EXPECT_EQ(run.lines, expected);
}

// A snapshot shows what the screen shows: a band that is up, in continuous
// mode and while a locator waits, and nothing of it once it is gone.
TEST(ScriptedCursors, SnapshotShowsABandThatIsUp)
{
    TempDir dir;
    // Quotes the path so the script reads it as one argument.
    const auto png = [&dir](const char* name) { return "\"" + dir.path(name) + "\""; };
    const CursorRun run = runCursors(dir,
                                     "snapshot " + png("before.png")
                                         + "\n"
                                           "menu \"Continuous/Box\"\n"
                                           "press 100 100\n"
                                           "move 300 200\n"
                                           "snapshot "
                                         + png("box.png")
                                         + "\n"
                                           "menu \"Continuous/Redraw\"\n"
                                           "snapshot "
                                         + png("redrawn.png")
                                         + "\n"
                                           "release 300 200\n"
                                           "snapshot "
                                         + png("after.png")
                                         + "\n"
                                           "menu \"Locate/Line\"\n"
                                           "press 500 50\n"
                                           "move 500 400\n"
                                           "snapshot "
                                         + png("line.png")
                                         + "\n"
                                           "release 500 400\n"
                                           "snapshot "
                                         + png("done.png") + "\n");
    EXPECT_EQ(run.child.exitStatus, 0) << run.child.err;
    const QImage before(QString::fromStdString(dir.path("before.png")));
    ASSERT_FALSE(before.isNull());
    // A band flips the two top bits of each channel of the pixels it covers.
    const auto inverted = [&before](const QImage& image, int x, int y) {
        // Masking with 0xFFFFFF compares only the colour channels and ignores alpha.
        return (image.pixel(x, y) & 0xFFFFFF) == ((before.pixel(x, y) ^ 0xC0C0C0) & 0xFFFFFF);
    };
    for (const char* name : { "box.png", "redrawn.png" }) {
        const QImage box(QString::fromStdString(dir.path(name)));
        // The box from (100, 100) to (300, 200) is an outline: points on its left, bottom and
        // right edges are inverted, and the inside point (200, 150) is not.
        EXPECT_TRUE(inverted(box, 100, 150) && inverted(box, 200, 200) && inverted(box, 300, 120)) << name;
        EXPECT_EQ(box.pixel(200, 150), before.pixel(200, 150)) << name;
    }
    const QImage line(QString::fromStdString(dir.path("line.png")));
    // The line locator's band runs down x 500 from y 50 toward 400, so two points along it are
    // inverted while it waits.
    EXPECT_TRUE(inverted(line, 500, 60) && inverted(line, 500, 390));
    // After the release, and after the line locator finished, each band is fully gone and the
    // image matches the first snapshot.
    EXPECT_EQ(QImage(QString::fromStdString(dir.path("after.png"))), before);
    EXPECT_EQ(QImage(QString::fromStdString(dir.path("done.png"))), before);
}
