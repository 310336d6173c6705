// The demonstration's two menu sets and the swap between them.
#include "DemoRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// The menu bar as `dump menus` wrote it: each pulldown followed by its items.
std::vector<std::string> dumpedMenus(const DemoRun& r)
{
    // Only pulldown, item and separator lines are kept, in transcript order. Other lines, such as
    // the title, don't affect the comparison.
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
    // The last number of an item line is the value the program gets when the item is picked. For
    // example, picking "Swap to graphics menus" is traced as EKMENU(pulldown=1, item=1, value=2).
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
    // The whole list is compared, so order, count and every label must match.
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

// The graphics set-up of each swap, as the API trace shows it.
std::vector<std::string> setUp()
{
    // These are the expected trace lines of one swap to the graphics set: the opening, the colour
    // table, then the two font calls.
    std::vector<std::string> lines = { "ekopengks()" };
    const char* primaries[] = { "0, red=0.5, green=0.5, blue=0.5", "1, red=0, green=0, blue=1",
                                "2, red=0, green=1, blue=0",       "3, red=0, green=1, blue=1",
                                "4, red=1, green=0, blue=0",       "5, red=1, green=0, blue=1",
                                "6, red=1, green=1, blue=0",       "7, red=1, green=1, blue=1" };
    for (const char* entry : primaries)
        lines.push_back(std::string("eksetcolour(ws=1, index=") + entry + ")");
    // Indexes 8 to 236 are each set to 1,1,0. That is 229 calls, so one set-up contributes 1 + 8 +
    // 229 + 2 = 240 lines.
    for (int index = 8; index <= 236; ++index)
        lines.push_back("eksetcolour(ws=1, index=" + std::to_string(index) + ", red=1, green=1, blue=0)");
    lines.push_back("ekdefinefont(facename=\"Arial Bold\", font=1)");
    lines.push_back("eksetmarkerfont(facename=\"Wingdings\")");
    return lines;
}

// The calls this test follows: the user program's start-up and menu picks,
// and the graphics system's opening, set-up and closing.
bool followed(const std::string& call)
{
    // Each prefix ends in "(", so only calls of exactly these names are kept, not longer names
    // starting the same way.
    static const char* const routines[] = { "EKINISTP(",           "EKMENU(",
                                            "ekopengks(",          "eksetcolour(",
                                            "ekdefinefont(",       "eksetmarkerfont(",
                                            "ekclearworkstation(", "ekdeactivateworkstation(",
                                            "ekcloseworkstation(", "ekclosegks(" };
    // A call is followed when it starts with any one of the listed prefixes.
    return std::any_of(std::begin(routines), std::end(routines),
                       [&](const char* routine) { return call.rfind(routine, 0) == 0; });
}

TEST(DemoMenus, EachSwapSetsUpOrClosesTheGraphicsSystemOnce)
{
    TempDir dir;
    const std::string swapToGraphics = "menu \"Menus/Swap to graphics menus\"\n";
    const std::string swapToWindows = "menu \"Menus/Swap to Windows menus\"\n";
    // The run has API tracing switched on, so tracedCalls can return the calls the program made.
    const DemoRun r = runDemo(swapToGraphics + swapToWindows + swapToGraphics + swapToWindows + "dump menus\n", dir, {},
                              DEMO_PROGRAM, apiTraceOn());
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;

    const std::vector<std::string> closing = { "ekclearworkstation(ws=1, flag=1)", "ekdeactivateworkstation(ws=1)",
                                               "ekcloseworkstation(ws=1)", "ekclosegks()" };
    std::vector<std::string> expected;
    expected.push_back("EKINISTP()"); // builds the Windows set with the graphics system closed
    // There are two round trips. Each swap to graphics is EKMENU value 2 followed by the whole
    // set-up. Each swap back is EKMENU value 1 followed by the four closing calls, in that order.
    for (int swap = 0; swap < 2; ++swap) {
        expected.push_back("EKMENU(pulldown=1, item=1, value=2)");
        for (const std::string& line : setUp())
            expected.push_back(line);
        expected.push_back("EKMENU(pulldown=1, item=1, value=1)");
        for (const std::string& line : closing)
            expected.push_back(line);
    }
    std::vector<std::string> calls;
    // copy_if keeps the trace's order while dropping calls this test does not follow.
    std::ranges::copy_if(tracedCalls(r.child), std::back_inserter(calls), followed);
    EXPECT_EQ(calls, expected);
    // Six pulldowns is the Windows set's count, as its own menu test lists.
    EXPECT_EQ(r.linesStartingWith("pulldown ").size(), 6u) << "the Windows set is back, and only it";
}

TEST(DemoMenus, SwappingBackBlanksTheDisplayAndEndsTheCursor)
{
    TempDir dir;
    const DemoRun r = runDemo("menu \"Menus/Swap to graphics menus\"\nmenu \"Cursor Mode/Box cursor\"\n"
                              "drag 100 100 300 250\nmenu \"Menus/Swap to Windows menus\"\n"
                              "snapshot \""
                                  + dir.path("after.png") + "\"\ndrag 100 100 300 250\n",
                              dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_EQ(r.linesStartingWith("call EKCURSOR").size(), 1u) << "only the drag made before the swap";
    const QImage after = loadImage(dir.path("after.png"));
    ASSERT_FALSE(after.isNull());
    // The background is taken from the top left pixel, and every pixel of the snapshot must equal
    // it.
    const QRgb background = colourAt(after, 0, 0);
    EXPECT_EQ(countColour(after, after.rect(), background), after.width() * after.height())
        << "neither the grid nor the box may stay on the display";
}

} // namespace
