// The shell driven as a user would drive it, through scripts.
#include "ScriptedRun.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <sys/stat.h>

#include <filesystem>
#include <map>

namespace {

ScriptedRun run(const std::string& scenario, const std::string& script, const TempDir& dir,
                const std::vector<std::string>& extraArgs = {})
{
    // Uses the stock test program and passes no environment beyond what runScript sets itself.
    return runScript(TEST_PROGRAM, scenario, script, dir, extraArgs);
}

// The transcript's lines for the test program's menu items: EKMENU called
// for item K of pulldown P (0: the popup), and the lines of `dump menus`.
std::string menuCall(int pulldown, int item, const TestMenuItem& picked)
{
    // For example, menuCall(2, 3, menus::kLowerCaseSeparator) gives "call EKMENU 2 3 " followed by
    // that item's value.
    return "call EKMENU " + std::to_string(pulldown) + " " + std::to_string(item) + " " + std::to_string(picked.value);
}

std::string dumpedPulldown(int pulldown, const char* label)
{
    // For example, dumpedPulldown(1, "Alpha") gives: pulldown 1 "Alpha".
    return "pulldown " + std::to_string(pulldown) + " \"" + label + "\"";
}

std::string dumpedItem(int pulldown, int item, int command, const TestMenuItem& dumped)
{
    // Fields are pulldown, item, command id, the quoted label, then the stored value.
    return "item " + std::to_string(pulldown) + " " + std::to_string(item) + " " + std::to_string(command) + " \""
        + dumped.label + "\" " + std::to_string(dumped.value);
}

std::string dumpedPopupItem(int item, int command, const TestMenuItem& dumped)
{
    // Popup lines carry no pulldown number, only the item within the popup.
    return "popup " + std::to_string(item) + " " + std::to_string(command) + " \"" + dumped.label + "\" "
        + std::to_string(dumped.value);
}

TEST(StartUp, NewDocumentThenFirstPaintThenExit)
{
    TempDir dir;
    // The wait and the second resize give the view chances to repaint; the snapshot forces a paint
    // at the last size.
    const ScriptedRun r =
        run("", "resize 300 200\nwait 20\nresize 500 400\nsnapshot \"" + dir.path("a.png") + "\"\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    // The whole transcript is compared, so any extra call caused by resizing or repainting makes
    // the test fail.
    const std::vector<std::string> expected = { "call EKNEWDOC", "title \"Untitled - EkAPI\"", "call EKINISTP",
                                                "call EKEXIT" };
    EXPECT_EQ(r.transcript, expected) << "resizing and repainting must not call EKINISTP again";
}

// Offscreen, without a script, nothing could ever reach the window: the run
// says so once started up and ends through File Exit, failing.
TEST(StartUp, OffscreenRunWithoutScriptEndsAfterStartUp)
{
    TempDir dir;
    // Only a transcript is given and no --script, which is the case the run must end by itself.
    const ChildResult r = runChild(TEST_PROGRAM, { "--transcript", dir.path("t.txt") },
                                   { { "EKAPI_TEST_SCENARIO", "menus" }, { "HOME", dir.path() } });
    EXPECT_FALSE(r.timedOut);
    // Status 1 sets this end apart from a script error, which the other tests see as 2.
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(
        r.err,
        "EkAPI: nobody can use the window on the \"offscreen\" platform, and no script drives the run: it ends\n");
    // The transcript holds the same start-up and exit calls as a scripted run with an empty
    // script.
    EXPECT_EQ(readFile(dir.path("t.txt")), "call EKNEWDOC\ntitle \"Untitled - EkAPI\"\ncall EKINISTP\ncall EKEXIT\n");
}

TEST(StartUp, FileOnCommandLineIsLoadedInsteadOfNewDocument)
{
    TempDir dir;
    writeFile(dir.path("start.eka"), "");
    const ScriptedRun r = run("serial-empty", "file new\n", dir, { dir.path("start.eka") });
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    // indexOf gives -1 for a missing line, so `load` is checked first and the order comparisons
    // below only mean something once it is known to be there.
    const int load = r.indexOf("call EKSERIAL 0");
    const int first = r.indexOf("call EKINISTP");
    const int fileNew = r.indexOf("call EKNEWDOC");
    ASSERT_GE(load, 0);
    EXPECT_LT(load, first);
    // EKNEWDOC must come after the first EKINISTP: the loaded file takes the place of the start-up
    // new document, and the only new document is the one from the script's "file new".
    EXPECT_GT(fileNew, first) << "EKNEWDOC only comes with File New";
    EXPECT_TRUE(r.has("title \"start.eka - EkAPI\""));
    EXPECT_EQ(r.transcript.back(), "call EKEXIT");
}

TEST(StartUp, MissingFileOnCommandLineEndsTheProgramThroughExit)
{
    TempDir dir;
    // The script is empty, so any call in the transcript comes from start-up or exit alone.
    const ScriptedRun r = run("", "", dir, { dir.path("missing.eka") });
    EXPECT_NE(r.child.exitStatus, 0);
    // The run must end before the first paint, since EKINISTP never appears.
    EXPECT_FALSE(r.has("call EKINISTP"));
    EXPECT_EQ(r.transcript.back(), "call EKEXIT");
}

TEST(Menus, DumpShowsIdsValuesAndSeparators)
{
    TempDir dir;
    const ScriptedRun r = run("menus", "dump menus\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    // Separators take no item number: the item after "separator 1" is item 2 of pulldown 1.
    const std::vector<std::string> expected = {
        dumpedPulldown(1, menus::kAlpha),
        dumpedItem(1, 1, 33026, menus::kShowPopup),
        "separator 1",
        dumpedItem(1, 2, 33027, menus::kClearAlpha),
        dumpedPulldown(2, menus::kBeta),
        dumpedItem(2, 1, 33051, menus::kRemoveAll),
        "separator 2",
        dumpedItem(2, 2, 33052, menus::kBeta2),
        dumpedItem(2, 3, 33053, menus::kLowerCaseSeparator),
        dumpedPopupItem(1, 33301, menus::kPopupItem),
        dumpedPopupItem(2, 33302, menus::kPopupSeparator),
    };
    // The block is found by its first line and compared as one contiguous slice; other lines may
    // come before or after it.
    const int start = r.indexOf(expected.front());
    ASSERT_GE(start, 0) << r.text();
    // The bound is checked first so that building the slice below stays inside the transcript.
    ASSERT_LE(start + expected.size(), r.transcript.size());
    EXPECT_EQ(
        std::vector<std::string>(r.transcript.begin() + start, r.transcript.begin() + start + int(expected.size())),
        expected);
}

TEST(Menus, PicksByNumberAndByLabelCallMenuWithStoredValue)
{
    TempDir dir;
    // Item 2 of pulldown 2 is picked by number, then by its label, then item 3 by number.
    const ScriptedRun r = run("menus", "menu 2 2\n" + pickLine(menus::kBeta, menus::kBeta2) + "menu 2 3\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    const int first = r.indexOf(menuCall(2, 2, menus::kBeta2));
    ASSERT_GE(first, 0) << r.text();
    // The two picks must log one after the other with the same stored value. If a value written by
    // EKMENU during the first call were kept, the second line would show it instead.
    EXPECT_EQ(r.transcript[size_t(first + 1)], menuCall(2, 2, menus::kBeta2)) << "what EKMENU wrote must not stick";
    EXPECT_TRUE(r.has(menuCall(2, 3, menus::kLowerCaseSeparator)));
}

TEST(Menus, PopupPickIsDispatchedAfterTheRunningRoutineReturns)
{
    TempDir dir;
    // Answers are queued before the pick that opens the popup: the popup takes item 2, and the
    // message box after it takes OK.
    const ScriptedRun r = run("menus", "answer popup 2\nanswer button OK\nmenu 1 1\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    const int outer = r.indexOf(menuCall(1, 1, menus::kShowPopup));
    const int box = r.indexOf("messagebox 2 2 1 \"popup closed\" -> 5");
    const int pick = r.indexOf(menuCall(0, 2, menus::kPopupSeparator));
    ASSERT_GE(outer, 0);
    // The order is outer EKMENU, then the box, then EKMENU for popup item 2. The popup's pick only
    // runs after the routine that opened it has returned.
    EXPECT_LT(outer, box);
    EXPECT_LT(box, pick) << r.text();
}

TEST(Menus, PopupClosedWithoutChoiceOrUnansweredProducesNoCommand)
{
    TempDir dir;
    // Both runs share one folder, but runScript rewrites the script and empties the transcript, so
    // the second transcript holds none of the first run's lines.
    const ScriptedRun none = run("menus", "answer popup none\nanswer button OK\nmenu 1 1\n", dir);
    EXPECT_EQ(none.child.exitStatus, 0);
    const ScriptedRun unanswered = run("menus", "menu 1 1\n", dir);
    EXPECT_EQ(unanswered.child.exitStatus, 0);
    // An unanswered popup is logged and treated as closed, and the run still exits with status 0.
    EXPECT_TRUE(unanswered.has("unanswered \"popup\""));
    // Checks both runs: rfind with position 0 is a prefix test, so no line may start with a popup
    // EKMENU call.
    for (const ScriptedRun* r : { &none, &unanswered })
        for (const std::string& line : r->transcript)
            EXPECT_NE(line.rfind("call EKMENU 0", 0), 0u) << line;
}

TEST(Menus, ClearedPulldownNumbersItsItemsFromOneAgain)
{
    TempDir dir;
    // Item 2 of pulldown 1 is Clear Alpha, as the dump test lists it. The dump after it shows what
    // is left, and the last line picks the fresh item.
    const ScriptedRun r = run("menus", "menu 1 2\ndump menus\nmenu 1 1\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    const int head = r.indexOf(dumpedPulldown(1, menus::kAlpha));
    ASSERT_GE(head, 0);
    // The fresh item is again item 1 with the same command id the first item had before the clear,
    // and pulldown 2 follows right after it.
    EXPECT_EQ(r.transcript[size_t(head + 1)], dumpedItem(1, 1, 33026, menus::kFresh));
    EXPECT_EQ(r.transcript[size_t(head + 2)], dumpedPulldown(2, menus::kBeta));
    EXPECT_TRUE(r.has(menuCall(1, 1, menus::kFresh)));
}

TEST(Menus, RemovingAllPulldownsStartsNumberingAgainAndDropsThePopup)
{
    TempDir dir;
    // Item 1 of pulldown 2 is Remove All. The dump after it shows the menus built anew, starting
    // from pulldown 1.
    const ScriptedRun r = run("menus", "menu 2 1\ndump menus\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    const int head = r.indexOf(dumpedPulldown(1, menus::kAgain));
    ASSERT_GE(head, 0) << r.text();
    EXPECT_EQ(r.transcript[size_t(head + 1)], dumpedItem(1, 1, 33026, menus::kOnly));
    EXPECT_FALSE(r.has(dumpedPulldown(2, menus::kBeta)));
    // No line may start with "popup ", so the popup is gone from the dump along with the old
    // pulldowns.
    for (const std::string& line : r.transcript)
        EXPECT_NE(line.rfind("popup ", 0), 0u) << line;
}

TEST(Script, LinesThatCannotBeCarriedOutAreErrors)
{
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        { "menu 5 1\n", "error 1 \"no item 1 in pulldown 5\"" },
        { "# comment\n\nfrobnicate\n", "error 3 \"unknown command \"\"frobnicate\"\"\"" },
        { "menu \"Alpha/Nothing\"\n", "error 1 \"no menu item \"\"Alpha/Nothing\"\"\"" },
        { "answer popup\n", "error 1 \"wrong arguments for \"\"answer\"\"\"" },
        { "answer button Maybe\n", "error 1 \"wrong arguments for \"\"answer\"\"\"" },
        { "snapshot \"oops\n", "error 1 \"unterminated quoted text\"" },
        { "file open \"/no/such/file.eka\"\n", "error 1 \"no file /no/such/file.eka\"" },
        { "file open \"/no/such/file.eka\"\n", "error 1 \"no file /no/such/file.eka\"" },
        { "file saveas \"\"\n", "error 1 \"\"\"file saveas\"\" needs a file name\"" },
        { "file print \"\"\n", "error 1 \"\"\"file print\"\" needs a file name\"" },
        { "drag 0 0 2000000000 2000000000 3\n",
          "error 1 \"\"\"drag\"\" reaches beyond any screen: coordinates run from -16384 to 16384\"" },
        { "drag -16385 0 10 10\n",
          "error 1 \"\"\"drag\"\" reaches beyond any screen: coordinates run from -16384 to 16384\"" },
        { "drag 0 0 10 10 2000000000\n", "error 1 \"\"\"drag\"\" takes 1 to 10000 steps\"" },
        { "drag 0 0 10 10 0\n", "error 1 \"\"\"drag\"\" takes 1 to 10000 steps\"" },
        { "press 2147483647 2147483647\n",
          "error 1 \"\"\"press\"\" reaches beyond any screen: coordinates run from -16384 to 16384\"" },
        { "move -16385 0\n",
          "error 1 \"\"\"move\"\" reaches beyond any screen: coordinates run from -16384 to 16384\"" },
        { "release 0 -2147483648\n",
          "error 1 \"\"\"release\"\" reaches beyond any screen: coordinates run from -16384 to 16384\"" },
        { "resize 2147483647 2147483647\n",
          "error 1 \"the view cannot be made 2147483647 by 2147483647: the largest view is 8192 by 8192\"" },
        { "resize 16384 16384\n",
          "error 1 \"the view cannot be made 16384 by 16384: the largest view is 8192 by 8192\"" },
        { "resize 640 8193\n", "error 1 \"the view cannot be made 640 by 8193: the largest view is 8192 by 8192\"" },
        // A save name the file dialog would refuse: blank, or a folder.
        { "file saveas \" \"\n", "error 1 \"\"\"file saveas\"\" needs a file name\"" },
        { "file saveas \"folder/\"\n", "error 1 \"\"\"file saveas\"\" needs a file name\"" },
        // A save into a folder that is not there did not happen.
        { "file saveas \"/no/such/folder/x.eka\"\n",
          "error 1 \"cannot save the document to /no/such/folder/x.eka: the folder /no/such/folder does not exist\"" },
        // A print goes only to the formats its name promises.
        { "file print \"/no/such/folder/x.png\"\n",
          "error 1 \"cannot print to /no/such/folder/x.png: a print is written only as PDF (.pdf) or SVG (.svg)\"" },
        { "file print \"/no/such/folder/x\"\n",
          "error 1 \"cannot print to /no/such/folder/x: a print is written only as PDF (.pdf) or SVG (.svg)\"" },
        // Answers a person could not have given, or that nothing took.
        { "answer popup none\nanswer button Yes\nmenu 1 1\n", "error 2 \"the message box has no Yes: answer OK\"" },
        { "answer popup 99\nanswer button OK\nmenu 1 1\n", "error 1 \"the popup has no item 99: it has 2\"" },
        { "answer text \"x\"\nanswer button OK\nmenu 1 1\n",
          "error 1 \"the popup takes answer popup K or answer popup none\"" },
        { "answer button OK\nmenu 2 2\n", "error 1 \"no dialog took this answer\"" },
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so no case sees another's script, transcript or files.
        TempDir dir;
        const ScriptedRun r = run("menus", c.script, dir);
        // Status 2 marks a failed script line, unlike the 0 of a clean run.
        EXPECT_EQ(r.child.exitStatus, 2) << c.script;
        EXPECT_TRUE(r.has(c.error)) << c.script << r.text();
    }
}

TEST(Script, StopsAtTheFirstErrorAndStillExitsThroughFileExit)
{
    TempDir dir;
    const ScriptedRun r = run("menus", "menu 9 9\nmenu 2 2\n", dir);
    EXPECT_EQ(r.child.exitStatus, 2);
    EXPECT_FALSE(r.has(menuCall(2, 2, menus::kBeta2)));
    EXPECT_EQ(r.transcript.back(), "call EKEXIT");
}

TEST(Script, SnapshotWritesTheViewAtItsClientSize)
{
    TempDir dir;
    const std::string png = dir.path("view.png");
    const ScriptedRun r = run("", "resize 320 240\nsnapshot \"" + png + "\"\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    const std::string bytes = readFile(png);
    // At least 24 bytes are needed so the width and height at offsets 16 to 23 can be read.
    ASSERT_GT(bytes.size(), 24u);
    // Byte 0 of a PNG signature is not a letter, so only bytes 1 to 3 are compared.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // Width and height of the IHDR chunk, big-endian.
    const auto be32 = [&bytes](size_t at) {
        return (unsigned(uint8_t(bytes[at])) << 24) | (unsigned(uint8_t(bytes[at + 1])) << 16)
            | (unsigned(uint8_t(bytes[at + 2])) << 8) | unsigned(uint8_t(bytes[at + 3]));
    };
    // In a PNG, the 8-byte signature is followed by the IHDR chunk's 4-byte length and 4-byte
    // type, so the width starts at offset 16 and the height at 20.
    EXPECT_EQ(be32(16), 320u);
    EXPECT_EQ(be32(20), 240u);
}

// A snapshot that cannot be written whole fails the script and leaves no
// cut or empty picture behind: a file-size limit below the picture's size,
// and a folder the program may not write in.
TEST(Script, SnapshotThatCannotBeWrittenIsAnErrorAndLeavesNoPicture)
{
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        bool readOnlyFolder;
    };
    // The first case makes the write fail through a size limit while running as the usual user.
    // The second runs as the ordinary user against a folder set to 0555.
    const Case cases[] = {
        { "file-size limit", { { "EKAPI_TEST_FILE_SIZE_LIMIT", "2048" } }, false },
        { "read-only folder", { { "EKAPI_TEST_RUN_AS_NOBODY", "1" } }, true },
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Only the read-only case runs as the ordinary user, who needs a copy of the program it
        // may run.
        const std::string program = c.readOnlyFolder ? programForNobody(TEST_PROGRAM, dir) : TEST_PROGRAM;
        const std::string folder = dir.path("pictures");
        std::filesystem::create_directory(folder);
        if (c.readOnlyFolder)
            chmod(folder.c_str(), 0555);
        const std::string png = folder + "/text.png";
        const ScriptedRun r = runScript(program, "draw",
                                        pickLine(draw::kPulldown, draw::kText) + "snapshot \"" + png + "\"\n"
                                            + pickLine(draw::kPulldown, draw::kLines),
                                        dir, {}, c.environment);
        EXPECT_EQ(r.child.exitStatus, 2) << c.name << "\n" << r.text() << r.child.err;
        bool reported = false;
        for (const std::string& line : r.transcript)
            reported |= line.rfind("error 2 \"cannot write " + png + ": ", 0) == 0;
        EXPECT_TRUE(reported) << c.name << "\n" << r.text();
        EXPECT_FALSE(r.has(menuCall(1, 1, draw::kLines))) << c.name << ": the script stops there";
        // An empty folder means neither a cut picture nor a leftover temporary file was written.
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.name;
    }
}

// Each line runs to completion before the next: a snapshot shows the state at
// its own line, not the effect of the line after it.
TEST(Script, SnapshotShowsTheStateAtItsOwnLine)
{
    TempDir dir;
    const std::string before = dir.path("before.png"), after = dir.path("after.png");
    // The script resizes, draws the lines, takes a snapshot, recolours, then takes another
    // snapshot.
    const ScriptedRun r =
        run("draw",
            "resize 400 300\n" + pickLine(draw::kPulldown, draw::kLines) + "snapshot \"" + before + "\"\n"
                + pickLine(draw::kPulldown, draw::kRecolour) + "snapshot \"" + after + "\"\n",
            dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    const QImage a(QString::fromStdString(before)), b(QString::fromStdString(after));
    ASSERT_EQ(a.size(), QSize(400, 300));
    ASSERT_EQ(b.size(), a.size());
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Only the colour bits are compared; the alpha byte is masked off.
            const QRgb was = a.pixel(x, y) & 0xffffff, is = b.pixel(x, y) & 0xffffff;
            const bool red = is == 0xff0000;
            // Exactly the recoloured line changed, from black to red.
            ASSERT_EQ(was != is, red) << "at " << x << "," << y << std::hex << " " << was << " -> " << is;
            if (red) {
                // Every red pixel must have been black before the recolour.
                ASSERT_EQ(was, 0u) << "at " << x << "," << y;
                ++changed;
            }
        }
    // This guards against a recolour that changed nothing, which the pixel loop alone would let
    // pass.
    EXPECT_GT(changed, 250) << "the horizontal line is about 320 pixels long";
}

// File New resets the colour table: the view shows the picture in the reset
// colours at once, as a later repaint (here forced by two resizes) would,
// not the old picture until some other paint comes.
TEST(Script, FileNewShowsItsStateAtOnce)
{
    TempDir dir;
    const std::string atOnce = dir.path("at-once.png"), repainted = dir.path("repainted.png");
    // After File New the first snapshot is taken at once; resizing to 401 and back forces a
    // repaint before the second.
    const ScriptedRun r = run("draw",
                              "resize 400 300\n" + pickLine(draw::kPulldown, draw::kLines)
                                  + pickLine(draw::kPulldown, draw::kRecolour) + "file new\nsnapshot \"" + atOnce
                                  + "\"\nresize 401 300\nresize 400 300\nsnapshot \"" + repainted + "\"\n",
                              dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    const QImage a(QString::fromStdString(atOnce)), b(QString::fromStdString(repainted));
    ASSERT_EQ(a.size(), QSize(400, 300));
    ASSERT_EQ(b.size(), a.size());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
    // Every pixel must match: the picture right after File New already equals the repainted one.
    EXPECT_EQ(differing, 0);
}

// A script is read only from a regular file of sane size: a device would
// be read without end, a pipe would wait for a writer.
TEST(Script, OnlyRegularFilesOfSaneSizeAreReadAsScripts)
{
    TempDir dir;
    mkfifo(dir.path("pipe").c_str(), 0644);
    std::filesystem::create_directory(dir.path("folder"));
    // 2 << 20 is 2097152 bytes, twice the 1048576-byte limit the error names.
    writeFile(dir.path("huge"), std::string(2 << 20, '#'));
    struct Case {
        std::string script;
        std::string err;
    };
    const Case cases[] = {
        { "/dev/zero", "EkAPI: the script /dev/zero is not a regular file\n" },
        { dir.path("pipe"), "EkAPI: the script " + dir.path("pipe") + " is not a regular file\n" },
        { dir.path("folder"), "EkAPI: the script " + dir.path("folder") + " is not a regular file\n" },
        { dir.path("huge"), "EkAPI: the script " + dir.path("huge") + " is larger than 1048576 bytes\n" },
        { dir.path("missing"), "EkAPI: cannot read the script " + dir.path("missing") + ": " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // find is used rather than equality, so other text on standard error does not fail the
        // case.
        const ChildResult r = runChild(TEST_PROGRAM, { "--script", c.script }, { { "HOME", dir.path() } });
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitStatus, 2);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

// The transcript is written from the start: were it the script, the script
// would be gone before it was read. Also under another name, through a
// symbolic or a hard link.
TEST(Script, TranscriptThatIsTheScriptItselfIsRefused)
{
    TempDir dir;
    const std::string script = dir.path("s.script"), text = "menu 1 1\n";
    writeFile(script, text);
    std::filesystem::create_symlink(script, dir.path("symbolic"));
    std::filesystem::create_hard_link(script, dir.path("hard"));
    // Four names for one file: the plain path, one with "./", a symbolic link and a hard link. The
    // refusal must recognise the file itself, not the spelling of its path.
    for (const std::string& transcript : { script, dir.path("./s.script"), dir.path("symbolic"), dir.path("hard") }) {
        const ChildResult r = runChild(TEST_PROGRAM, { "--script", script, "--transcript", transcript },
                                       { { "EKAPI_TEST_SCENARIO", "menus" }, { "HOME", dir.path() } });
        EXPECT_EQ(r.exitStatus, 2) << transcript;
        EXPECT_EQ(r.err,
                  "EkAPI: the transcript " + transcript
                      + " is the script itself: writing it would destroy the script\n");
        // The script keeps its text after each refused run, so nothing was written to it.
        EXPECT_EQ(readFile(script), text) << transcript;
    }
}

TEST(Script, TranscriptThatCannotBeWrittenIsReportedAndFailsTheRun)
{
    TempDir dir;
    writeFile(dir.path("s"), "menu 1 1\n");
    // On Linux, every write to /dev/full fails with no space left, so the transcript cannot be
    // written.
    const ChildResult r = runChild(TEST_PROGRAM, { "--script", dir.path("s"), "--transcript", "/dev/full" },
                                   { { "EKAPI_TEST_SCENARIO", "menus" }, { "HOME", dir.path() } });
    EXPECT_NE(r.exitStatus, 0);
    EXPECT_NE(r.err.find("EkAPI: cannot write the transcript /dev/full: "), std::string::npos) << r.err;
}

// Without a display the run says on standard error only what a user needs:
// none of the platform's own harmless warnings.
TEST(Script, HeadlessRunKeepsStandardErrorClean)
{
    TempDir dir;
    // An empty XDG_RUNTIME_DIR is the case behind one of the platform warnings the message filter
    // drops; standard error must stay empty.
    const ScriptedRun r =
        runScript(TEST_PROGRAM, "menus", "resize 300 200\ndump menus\n", dir, {}, { { "XDG_RUNTIME_DIR", "" } });
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    EXPECT_EQ(r.child.err, "");
}

// With no display named and no platform chosen, a print or a script takes
// the offscreen platform by itself (Qt would abort, unable to connect), and
// an interactive run says in one line that it needs a display.
TEST(Script, RunWithoutADisplayTakesTheOffscreenPlatformOrSaysItNeedsOne)
{
    // EKSERIAL shows nothing: a print has nobody to answer a box.
    const std::map<std::string, std::string> noDisplay = { { "QT_QPA_PLATFORM", "" },
                                                           { "DISPLAY", "" },
                                                           { "WAYLAND_DISPLAY", "" },
                                                           { "EKAPI_TEST_SCENARIO", "serial-empty" } };
    TempDir dir;
    const std::string doc = dir.path("doc.eka");
    // The script saves a document that the -p run below then prints.
    const ScriptedRun scripted =
        runScript(TEST_PROGRAM, "serial-empty", "file saveas \"" + doc + "\"\n", dir, {}, noDisplay);
    EXPECT_EQ(scripted.child.exitStatus, 0) << scripted.text() << scripted.child.err;
    EXPECT_TRUE(scripted.has("call EKEXIT")) << scripted.text();

    const ChildResult printed = runChild(TEST_PROGRAM, { "-p", doc }, noDisplay, dir.path());
    EXPECT_EQ(printed.exitStatus, 0) << printed.err;
    // The PDF is written beside the document, with .pdf in place of .eka.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path("doc.pdf"))) << printed.err;

    const ChildResult interactive = runChild(TEST_PROGRAM, {}, noDisplay, dir.path());
    // Status 1: the interactive run ends at once with the one-line message, without a window.
    EXPECT_EQ(interactive.exitStatus, 1);
    EXPECT_EQ(interactive.err,
              "EkAPI: this program needs a display for its window, and neither DISPLAY nor "
              "WAYLAND_DISPLAY is set (-p and --script run without one)\n");
}

TEST(Script, HelpAndVersionNeedNoWindow)
{
    // No environment is passed, so these runs get no scenario and no test folder.
    const ChildResult help = runChild(TEST_PROGRAM, { "--help" });
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--script"), std::string::npos);
    const ChildResult version = runChild(TEST_PROGRAM, { "--version" });
    EXPECT_EQ(version.exitStatus, 0);
    // The version output must match this line exactly, newline included.
    EXPECT_EQ(version.out, "EkAPI 1.0.0\n");
}

} // namespace
