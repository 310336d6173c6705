// The Windows-menu actions: what each shows after its dialog was answered or
// cancelled, the popup loop, the help page and the temporary files.
#include "DemoRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

std::string reply(const std::string& text)
{
    // This builds the line of the box in which the demonstration shows a result. The fixed numbers
    // and "-> 5" are those such a box has in the transcript once the queued "answer button OK"
    // closes it.
    return "messagebox 2 2 1 \"" + text + "\" -> 5";
}

std::string padded(const std::string& text, size_t width)
{
    // Text is padded with blanks to a fixed width. For example, "Fortran" at width 50 gets 43
    // spaces. The width must not be smaller than the text.
    return text + std::string(width - text.size(), ' ');
}

struct Action {
    // The answers are queued before the pick, so the dialogs the pick opens take them in order.
    // The last answer closes the result box.
    std::string answers;            // queued before the pick
    std::string pick;               // the menu line
    std::vector<std::string> shown; // the message boxes it shows, in order
};

TEST(DemoReplies, EachActionShowsWhatItsDialogGaveBack)
{
    TempDir dir;
    // An empty file is written so that the Open file answer names a file that exists.
    writeFile(dir.path("AUTOEXEC.BAT"), "");
    // The folder plus 60 characters makes this name longer than 50. The Save result is expected
    // cut to its first 50 characters.
    const std::string longName = dir.path(std::string(60, 'n') + ".lib");
    const std::string openName = dir.path("AUTOEXEC.BAT");
    const std::vector<Action> actions = {
        { "answer button Ignore\nanswer button OK\n",
          "menu 2 1",
          { "messagebox 1 1 3 \"Abort Retry Ignore/ Exclamation / Ignore\" -> 3", reply("Ignore button selected") } },
        { "answer button Abort\nanswer button OK\n",
          "menu 2 1",
          { "messagebox 1 1 3 \"Abort Retry Ignore/ Exclamation / Ignore\" -> 1", reply("Abort button selected") } },
        { "answer button OK\nanswer button OK\n",
          "menu 2 2",
          { reply("OK / Information"), reply("OK button selected") } },
        { "answer button Cancel\nanswer button OK\n",
          "menu 2 3",
          { "messagebox 3 3 2 \"OK Cancel / Question / Cancel\" -> 2", reply("Cancel button selected") } },
        { "answer button Retry\nanswer button OK\n",
          "menu 2 4",
          { "messagebox 4 4 1 \"Retry Cancel / Stop / Retry\" -> 6", reply("Retry button selected") } },
        { "answer button No\nanswer button OK\n",
          "menu 2 5",
          { "messagebox 5 1 1 \"Yes No\" -> 4", reply("No button selected") } },
        { "answer button Yes\nanswer button OK\n",
          "menu 2 6",
          { "messagebox 6 1 1 \"Yes No Cancel\" -> 7", reply("Yes button selected") } },
        // Cancelled before any choice: the item's own position and no text.
        { "answer cancel\nanswer button OK\n",
          "menu \"Dialogs/List box from file\"",
          { reply("Chosen item number=   5 text=") } },
        { "answer button OK\nanswer button OK\n", "menu \"Dialogs/Integer\"", { reply("Integer=        -1") } },
        { "answer cancel\nanswer button OK\n", "menu \"Dialogs/Integer\"", { reply("Integer=      -999") } },
        { "answer text 3\nanswer button OK\n", "menu \"Dialogs/Integer\"", { reply("Integer=         3") } },
        { "answer button OK\nanswer button OK\n", "menu \"Dialogs/Real\"", { reply("Real=     1.330") } },
        { "answer cancel\nanswer button OK\n", "menu \"Dialogs/Real\"", { reply("Real=  -999.000") } },
        { "answer button OK\nanswer button OK\n",
          "menu \"Dialogs/String\"",
          { reply("String=" + padded("Initial value", 50)) } },
        { "answer cancel\nanswer button OK\n", "menu \"Dialogs/String\"", { reply("String=Initial value") } },
        { "answer text Fortran\nanswer button OK\n",
          "menu \"Dialogs/String\"",
          { reply("String=" + padded("Fortran", 50)) } },
        { "answer select 3\nanswer button OK\n", "menu \"Dialogs/List box\"", { reply("Chosen item number 3") } },
        { "answer cancel\nanswer button OK\n", "menu \"Dialogs/List box\"", { reply("Chosen item number 0") } },
        { "answer select 7\nanswer button OK\n",
          "menu \"Dialogs/List box from file\"",
          { reply("Chosen item number=   7 text=" + padded("Item   7", 30)) } },
        // Cancelled after a choice: the position again, the earlier text.
        { "answer cancel\nanswer button OK\n",
          "menu \"Dialogs/List box from file\"",
          { reply("Chosen item number=   5 text=" + padded("Item   7", 30)) } },
        { "answer cancel\nanswer button OK\n",
          "menu \"Common Dialogs/Colour\"",
          { reply("Bool=F R=1.00 G=1.00 B=0.00") } },
        { "answer colour 128 0 255\nanswer button OK\n",
          "menu \"Common Dialogs/Colour\"",
          { reply("Bool=T R=0.50 G=0.00 B=1.00") } },
        { "answer cancel\nanswer button OK\n", "menu \"Common Dialogs/Save file name\"", { reply("No file chosen") } },
        { "answer file \"" + longName + "\"\nanswer button OK\n",
          "menu \"Common Dialogs/Save file name\"",
          { reply("File name=" + longName.substr(0, 50)) } },
        { "answer cancel\nanswer button OK\n", "menu \"Common Dialogs/Open file name\"", { reply("No file chosen") } },
        { "answer file \"" + openName + "\"\nanswer button OK\n",
          "menu \"Common Dialogs/Open file name\"",
          { reply("File name=" + padded(openName, 50)) } },
        // The popup comes back after each pick until it is dismissed.
        { "answer popup 2\nanswer button OK\nanswer popup 1\nanswer button OK\nanswer popup none\n",
          "menu \"Menus/Display popup menu\"",
          { reply("Popup ITEM 2 selected"), reply("Popup ITEM 1 selected") } },
    };
    std::string script;
    std::vector<std::string> expected;
    for (const Action& action : actions) {
        // All actions go into one script and one run. Later actions therefore see state left by
        // earlier ones, such as the list box from file keeping its earlier text.
        script += action.answers + action.pick + "\n";
        expected.insert(expected.end(), action.shown.begin(), action.shown.end());
    }
    const DemoRun r = runDemo(script, dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    // Only message box lines are compared, in the order they were shown.
    EXPECT_EQ(r.linesStartingWith("messagebox "), expected);
    // An "unanswered" line would mean a dialog found no queued answer for it.
    EXPECT_TRUE(r.linesStartingWith("unanswered").empty()) << r.text();
}

TEST(DemoReplies, TitleHelpAndAboutNeedNoReply)
{
    TempDir dir;
    // The working folder has no help page: the program's own is found.
    const DemoRun r = runDemo("menu \"Misc/Window title\"\nmenu \"Help/Help Contents\"\nmenu \"Help/Help Index\"\n"
                              "answer button OK\nmenu \"Help/About\"\n",
                              dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_TRUE(r.has("title \"New window title\""));
    EXPECT_TRUE(r.has("dialog \"About EkAPI\" \"EkAPI Version 1.0\" -> ok")) << r.text();
    EXPECT_TRUE(r.linesStartingWith("dialog \"EkAPI\"").empty()) << "no complaint about the help file:\n" << r.text();
    EXPECT_TRUE(r.linesStartingWith("messagebox ").empty());
}

TEST(DemoTemporaryFiles, AreWrittenWithCarriageReturnLineFeed)
{
    TempDir dir;
    const DemoRun r = runDemo("answer select 1\nanswer button OK\nmenu \"Dialogs/List box from file\"\n"
                              "answer button OK\nmenu \"Dialogs/Display text file\"\n",
                              dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    std::string items;
    // This builds the expected DLGDATA.TMP: "Item", the number right-aligned in four columns, then
    // CR LF. For example, 7 gives "Item   7\r\n", 10 bytes, so 100 lines are 1000 bytes.
    for (int i = 1; i <= 100; ++i) {
        const std::string number = std::to_string(i);
        items += "Item" + std::string(4 - number.size(), ' ') + number + "\r\n";
    }
    ASSERT_EQ(items.size(), 1000u);
    EXPECT_EQ(readFile(dir.path("DLGDATA.TMP")), items);
    EXPECT_EQ(readFile(dir.path("DLGTEXT.TMP")), "Yes\r\n  I love\r\n    you\r\n      too!!!!\r\nO yes I do\r\n");
    EXPECT_TRUE(r.has("dialog \"List a file\" \"DLGTEXT.TMP\" -> OK")) << r.text();
}

// A file that cannot be written is reported and opens no dialog, whether it
// cannot be opened at all (a folder in its place, for anyone) or fills the
// disk on the way (a file-size limit below its 1000 bytes, which gfortran
// reports neither at the write nor at the close).
TEST(DemoTemporaryFiles, OneThatCannotBeWrittenIsReportedAndOpensNoDialog)
{
    const std::string listScript = "answer button OK\nmenu \"Dialogs/List box from file\"\n";
    const std::string viewScript = "answer button OK\nmenu \"Dialogs/Display text file\"\n";
    // The list script expects only this box, and the view script expects viewBox.
    const std::string listBox = "messagebox 2 1 1 \"Cannot write DLGDATA.TMP in the working directory\" -> 5";
    const std::string viewBox = "messagebox 2 1 1 \"Cannot write DLGTEXT.TMP in the working directory\" -> 5";
    struct Case {
        const char* name;
        bool foldersInThePlace;
        std::map<std::string, std::string> environment;
        std::string script;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        { "folders", true, {}, listScript + viewScript, { listBox, viewBox } },
        // Room for the transcript, not for the list.
        { "full disk", false, { { "EKAPI_TEST_FILE_SIZE_LIMIT", "900" } }, listScript, { listBox } },
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder, so the folders made for the first case cannot affect the
        // second.
        TempDir dir;
        if (c.foldersInThePlace) {
            // Folders take the files' names, so opening either name as a file for writing fails.
            std::filesystem::create_directory(dir.path("DLGDATA.TMP"));
            std::filesystem::create_directory(dir.path("DLGTEXT.TMP"));
        }
        const DemoRun r = runDemo(c.script, dir, {}, DEMO_PROGRAM, c.environment);
        ASSERT_EQ(r.child.exitStatus, 0) << c.name << "\n" << r.text() << r.child.err;
        EXPECT_EQ(r.linesStartingWith("messagebox "), c.boxes) << c.name;
        // In neither case may a dialog line appear after its report.
        EXPECT_TRUE(r.linesStartingWith("dialog ").empty()) << c.name << "\n" << r.text();
    }
}

} // namespace
