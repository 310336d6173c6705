// The demonstration's two menu sets and the swap between them.
#include "DemoRun.h"

#include <gtest/gtest.h>

namespace {

// The menu bar as `dump menus` wrote it: each pulldown followed by its items.
std::vector<std::string> dumpedMenus(const DemoRun& r)
{
    std::vector<std::string> dumped;
    for (const std::string& line : r.transcript)
        if (line.rfind("pulldown ", 0) == 0 || line.rfind("item ", 0) == 0 || line.rfind("separator ", 0) == 0)
            dumped.push_back(line);
    return dumped;
}

TEST(DemoMenus, StartsWithTheWindowsMenusAndItsTitle)
{
    TempDir dir;
    const DemoRun r = runDemo("dump menus\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_TRUE(r.has("title \"EKAPI\"")) << r.text();
    const std::vector<std::string> expected = {
        "pulldown 1 \"Menus\"",
        "item 1 1 33026 \"Swap to graphics menus\" 2",
        "item 1 2 33027 \"Display popup menu\" 51",
        "pulldown 2 \"DialogBox\"",
        "item 2 1 33051 \"Abort Retry Ignore/ Exclamation / Ignore\" 101",
        "item 2 2 33052 \"OK / Information\" 102",
        "item 2 3 33053 \"OK Cancel / Question / Cancel\" 103",
        "item 2 4 33054 \"Retry Cancel / Stop / Retry\" 104",
        "item 2 5 33055 \"Yes No\" 105",
        "item 2 6 33056 \"Yes No Cancel\" 106",
        "pulldown 3 \"Misc\"",
        "item 3 1 33076 \"Window title\" 201",
        "item 3 2 33077 \"Busy cursor\" 203",
        "item 3 3 33078 \"Remove busy cursor\" 204",
        "pulldown 4 \"Dialogs\"",
        "item 4 1 33101 \"Integer\" 301",
        "item 4 2 33102 \"Real\" 302",
        "item 4 3 33103 \"String\" 303",
        "item 4 4 33104 \"List box\" 304",
        "item 4 5 33105 \"List box from file\" 305",
        "item 4 6 33106 \"Display text file\" 306",
        "pulldown 5 \"Common Dialogs\"",
        "item 5 1 33126 \"Colour\" 501",
        "item 5 2 33127 \"Save file name\" 502",
        "item 5 3 33128 \"Open file name\" 503",
        "pulldown 6 \"Help\"",
        "item 6 1 33151 \"Help Contents\" 401",
        "item 6 2 33152 \"Help Index\" 402",
        "item 6 3 33153 \"About\" 403",
    };
    EXPECT_EQ(dumpedMenus(r), expected);
}

TEST(DemoMenus, GraphicsSetHasItsItemsAndValues)
{
    TempDir dir;
    const DemoRun r = runDemo("menu \"Menus/Swap to graphics menus\"\ndump menus\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    const std::vector<std::string> expected = {
        "pulldown 1 \"Menus\"",
        "item 1 1 33026 \"Swap to Windows menus\" 1",
        "pulldown 2 \"GKS\"",
        "item 2 1 33051 \"Lines\" 602",
        "item 2 2 33052 \"Update lines\" 612",
        "item 2 3 33053 \"Markers\" 603",
        "item 2 4 33054 \"Update markers\" 613",
        "item 2 5 33055 \"Text\" 604",
        "item 2 6 33056 \"Centred text\" 605",
        "item 2 7 33057 \"Vertical text\" 606",
        "item 2 8 33058 \"Polygons\" 607",
        "item 2 9 33059 \"Update polygons\" 617",
        "item 2 10 33060 \"Colour palette\" 608",
        "pulldown 3 \"Cursor Mode\"",
        "item 3 1 33076 \"None, disable\" 700",
        "item 3 2 33077 \"Cross hair\" 701",
        "item 3 3 33078 \"Box cursor\" 702",
        "item 3 4 33079 \"Circle\" 703",
        "item 3 5 33080 \"Straight line\" 704",
        "item 3 6 33081 \"Fixed size box\" 705",
        "item 3 7 33082 \"Digitise line\" 706",
        "pulldown 4 \"Locator\"",
        "item 4 1 33101 \"One cross hair\" 801",
        "item 4 2 33102 \"One box cursor\" 802",
        "item 4 3 33103 \"One circle\" 803",
        "item 4 4 33104 \"One straight line\" 804",
        "item 4 5 33105 \"One fixed size box\" 805",
        "item 4 6 33106 \"Digitise one line\" 806",
    };
    EXPECT_EQ(dumpedMenus(r), expected);
}

// The graphics set-up of each swap, as the traced copy reports it.
std::vector<std::string> setUp()
{
    std::vector<std::string> lines = { "api ekopengks" };
    const char* primaries[] = { "0 128 128 128", "1 0 0 255", "2 0 255 0", "3 0 255 255",
                                "4 255 0 0",     "5 255 0 255", "6 255 255 0", "7 255 255 255" };
    for (const char* entry : primaries)
        lines.push_back(std::string("api eksetcolour 1 ") + entry);
    for (int index = 8; index <= 236; ++index)
        lines.push_back("api eksetcolour 1 " + std::to_string(index) + " 255 255 0");
    lines.push_back("api ekdefinefont \"Arial Bold\" 1");
    lines.push_back("api eksetmarkerfont \"Wingdings\"");
    return lines;
}

TEST(DemoMenus, EachSwapSetsUpOrClosesTheGraphicsSystemOnce)
{
    TempDir dir;
    const std::string swapToGraphics = "menu \"Menus/Swap to graphics menus\"\n";
    const std::string swapToWindows = "menu \"Menus/Swap to Windows menus\"\n";
    const DemoRun r = runDemo(swapToGraphics + swapToWindows + swapToGraphics + swapToWindows + "dump menus\n", dir,
                              {}, TRACED_DEMO_PROGRAM);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;

    const std::vector<std::string> closing = { "api ekclearworkstation 1 1", "api ekdeactivateworkstation 1",
                                               "api ekcloseworkstation 1", "api ekclosegks" };
    std::vector<std::string> expected;
    expected.push_back("call EKINISTP"); // builds the Windows set with the graphics system closed
    for (int swap = 0; swap < 2; ++swap) {
        expected.push_back("call EKMENU 1 1 2");
        for (const std::string& line : setUp())
            expected.push_back(line);
        expected.push_back("call EKMENU 1 1 1");
        for (const std::string& line : closing)
            expected.push_back(line);
    }
    std::vector<std::string> calls;
    for (const std::string& line : r.transcript)
        if (line.rfind("api ", 0) == 0 || line.rfind("call EKINISTP", 0) == 0 || line.rfind("call EKMENU", 0) == 0)
            calls.push_back(line);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(r.linesStartingWith("pulldown ").size(), 6u) << "the Windows set is back, and only it";
}

TEST(DemoMenus, SwappingBackBlanksTheDisplayAndEndsTheCursor)
{
    TempDir dir;
    const DemoRun r = runDemo("menu \"Menus/Swap to graphics menus\"\nmenu \"Cursor Mode/Box cursor\"\n"
                              "drag 100 100 300 250\nmenu \"Menus/Swap to Windows menus\"\n"
                              "snapshot \"" + dir.path("after.png") + "\"\ndrag 100 100 300 250\n",
                              dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_EQ(r.linesStartingWith("call EKCURSOR").size(), 1u) << "only the drag made before the swap";
    const QImage after = loadImage(dir.path("after.png"));
    ASSERT_FALSE(after.isNull());
    const QRgb background = colourAt(after, 0, 0);
    EXPECT_EQ(countColour(after, after.rect(), background), after.width() * after.height())
        << "neither the grid nor the box may stay on the display";
}

} // namespace
