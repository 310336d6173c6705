// Saving and loading documents: the exact bytes EKSERIAL moves, and files
// that are never lost.
#include "NullDevice.h"
#include "ScriptedRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

// rfind with position 0 tests whether the line begins with start. The result is true as soon as
// any transcript line does.
bool hasLineStartingWith(const ScriptedRun& run, const std::string& start)
{
    for (const std::string& line : run.transcript)
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

// What the "serial" scenario writes: int 1, real 1.0, ints 1 2 3, "abc".
const std::string kSerialBytes = std::string("\x01\x00\x00\x00", 4) + std::string("\x00\x00\x80\x3F", 4)
    + std::string("\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00", 12) + "abc";

TEST(Persistence, SaveWritesExactlyTheTransferredBytesAndLoadReadsThemBack)
{
    TempDir dir;
    const std::string doc = dir.path("doc.eka");
    // The "answer button OK" answers the box that loading shows, so it must be queued before "file
    // open".
    const ScriptedRun r = runScript(TEST_PROGRAM, "serial",
                                    "file saveas \"" + doc + "\"\nanswer button OK\nfile open \"" + doc + "\"\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    EXPECT_EQ(readFile(doc), kSerialBytes);
    // In these transcripts "call EKSERIAL 1" comes with each save and "call EKSERIAL 0" with each
    // load.
    EXPECT_TRUE(r.has("call EKSERIAL 1"));
    // Type 2 is the OK-only box, and -> 5 records that OK closed it, carrying the loaded values.
    EXPECT_TRUE(r.has("messagebox 2 2 1 \"loaded 1 1 1 2 3 abc\" -> 5")) << r.text();
    EXPECT_TRUE(r.has("title \"doc.eka - EkAPI\""));
}

TEST(Persistence, NameWithoutExtensionGetsOneAndSaveReusesThePath)
{
    TempDir dir;
    const ScriptedRun r =
        runScript(TEST_PROGRAM, "serial", "file saveas \"" + dir.path("plain") + "\"\nfile save\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    EXPECT_EQ(readFile(dir.path("plain.eka")), kSerialBytes);
    // Each of the two saves makes its own EKSERIAL 1 call; the second save writes plain.eka again
    // without asking for a name.
    EXPECT_EQ(std::count(r.transcript.begin(), r.transcript.end(), "call EKSERIAL 1"), 2);
}

TEST(Persistence, NothingTransferredMeansAnEmptyFile)
{
    TempDir dir;
    const std::string doc = dir.path("empty.eka");
    const ScriptedRun r =
        runScript(TEST_PROGRAM, "serial-empty", "file saveas \"" + doc + "\"\nfile open \"" + doc + "\"\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    ASSERT_TRUE(std::filesystem::exists(doc));
    EXPECT_EQ(std::filesystem::file_size(doc), 0u);
    EXPECT_TRUE(r.has("call EKSERIAL 0"));
}

TEST(Persistence, ShortFileCompletesTheLoadThenWarnsNamingTheFile)
{
    TempDir dir;
    const std::string doc = dir.path("short.eka");
    // Five bytes: a whole int, 7, and one byte of the real that follows, so the load runs past the
    // end.
    writeFile(doc, std::string("\x07\x00\x00\x00\x00", 5));
    // One OK answers the "loaded" box and the other answers the warning about the short file.
    const ScriptedRun r =
        runScript(TEST_PROGRAM, "serial", "answer button OK\nanswer button OK\nfile open \"" + doc + "\"\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    // indexOf gives -1 when no line matches, and the ASSERT stops the test before that index is
    // used.
    const int loaded = r.indexOf("messagebox 2 2 1 \"loaded 7 0 0 0 0 ---\" -> 5");
    ASSERT_GE(loaded, 0) << r.text();
    // The warning must be the very next line, which shows it comes after the load has finished.
    const std::string& warning = r.transcript[size_t(loaded + 1)];
    EXPECT_EQ(warning.rfind("dialog \"EkAPI\" \"The document " + doc + " ended before", 0), 0u) << warning;
}

TEST(Persistence, FailedSaveLeavesTheOldFileUntouched)
{
    TempDir dir;
    const std::string folder = dir.path("locked");
    std::filesystem::create_directory(folder);
    const std::string doc = folder + "/old.eka";
    writeFile(doc, "OLD CONTENT");
    const std::string program = programForNobody(TEST_PROGRAM, dir);
    // With the file at 0444 and the folder at 0555, neither the file nor the folder is writable.
    chmod(doc.c_str(), 0444);
    chmod(folder.c_str(), 0555);
    const ScriptedRun r =
        runScript(program, "serial", "answer button Yes\nanswer button OK\nfile saveas \"" + doc + "\"\n", dir, {},
                  { { "EKAPI_TEST_RUN_AS_NOBODY", "1" } });
    // Write permission is restored so the temporary folder can be removed afterwards.
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(r.child.exitStatus, 2) << r.text() << r.child.err;
    EXPECT_EQ(readFile(doc), "OLD CONTENT");
    EXPECT_TRUE(hasLineStartingWith(r, "dialog \"EkAPI\" \"Cannot save the document " + doc)) << r.text();
    EXPECT_TRUE(r.has("error 3 \"cannot save the document to " + doc + "\"")) << r.text();
    // Only old.eka may remain, with no temporary file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "no temporary file may be left behind";
}

// A document that cannot be read fails the script, as a failed save does:
// the script must not go on as if it were loaded.
TEST(Persistence, OpenThatFailsIsAScriptError)
{
    TempDir dir;
    const std::string program = programForNobody(TEST_PROGRAM, dir);
    const std::string doc = dir.path("secret.eka");
    writeFile(doc, "SECRET");
    // Mode 0000 leaves the file unreadable.
    chmod(doc.c_str(), 0000);
    const ScriptedRun r = runScript(program, "serial", "answer button OK\nfile open \"" + doc + "\"\nfile new\n", dir,
                                    {}, { { "EKAPI_TEST_RUN_AS_NOBODY", "1" } });
    EXPECT_EQ(r.child.exitStatus, 2) << r.text() << r.child.err;
    EXPECT_TRUE(hasLineStartingWith(r, "dialog \"EkAPI\" \"Cannot open the document " + doc)) << r.text();
    EXPECT_TRUE(r.has("error 2 \"cannot open the document " + doc + "\"")) << r.text();
    // Without an "EKSERIAL 0" line, the load was never attempted.
    EXPECT_FALSE(r.has("call EKSERIAL 0"));
    // A single EKNEWDOC line shows that the script's "file new" never ran once the open had
    // failed.
    EXPECT_EQ(std::count(r.transcript.begin(), r.transcript.end(), "call EKNEWDOC"), 1) << "the script stops there";
}

// Saving over a file asks first, and the question has its line like any
// box a person would see.
TEST(Persistence, OverwriteQuestionHasItsMessageBoxLine)
{
    struct Case {
        const char* answer;
        int code;
        const char* content;
    };
    for (const Case& c : { Case { "Yes", 7, nullptr }, Case { "No", 4, "OLD CONTENT" } }) {
        TempDir dir;
        const std::string doc = dir.path("old.eka");
        writeFile(doc, "OLD CONTENT");
        const ScriptedRun r = runScript(
            TEST_PROGRAM, "serial", std::string("answer button ") + c.answer + "\nfile saveas \"" + doc + "\"\n", dir);
        EXPECT_EQ(r.child.exitStatus, 0) << r.text();
        // Type 5 with icon 1 and default 2 is the Yes/No warning box whose default is No. The code
        // after "->" is the answer: 7 saves the new bytes, 4 keeps the old file.
        EXPECT_TRUE(r.has("messagebox 5 1 2 \"" + doc + " already exists.\u240ADo you want to replace it?\" -> "
                          + std::to_string(c.code)))
            << r.text();
        EXPECT_EQ(readFile(doc), c.content ? c.content : kSerialBytes) << c.answer;
    }
}

// A save that would pass the file-size limit fails like any other write:
// the program lives on, says so, and the old file stays.
TEST(Persistence, SaveBeyondTheFileSizeLimitFailsWithoutEndingTheProgram)
{
    TempDir dir;
    const std::string doc = dir.path("big.eka");
    writeFile(doc, "OLD CONTENT");
    // The "serial-large" document passes 4096 bytes, so this limit makes the write fail.
    const ScriptedRun r =
        runScript(TEST_PROGRAM, "serial-large", "answer button Yes\nanswer button OK\nfile saveas \"" + doc + "\"\n",
                  dir, {}, { { "EKAPI_TEST_FILE_SIZE_LIMIT", "4096" } });
    EXPECT_EQ(r.child.exitStatus, 2) << r.text() << r.child.err;
    EXPECT_TRUE(hasLineStartingWith(r, "dialog \"EkAPI\" \"Cannot save the document " + doc)) << r.text();
    EXPECT_TRUE(r.has("error 3 \"cannot save the document to " + doc + "\"")) << r.text();
    // Ending on EKEXIT shows the program reached its normal exit after the failed save.
    EXPECT_EQ(r.transcript.back(), "call EKEXIT");
    EXPECT_EQ(readFile(doc), "OLD CONTENT");
}

// Only regular files are documents: a pipe would wait for a writer for ever,
// a folder holds no document. This holds at start-up and for a recent file.
// The box's two lines stay on the transcript's one.
TEST(Persistence, OnlyRegularFilesOpenAsDocuments)
{
    const std::string notRegular = ".\u240AIt is not a regular file: only files can be opened as documents";
    TempDir dir;
    const std::string pipe = dir.path("pipe.eka"), folder = dir.path("folder.eka");
    mkfifo(pipe.c_str(), 0644);
    std::filesystem::create_directory(folder);
    for (const std::string& doc : { pipe, folder }) {
        SCOPED_TRACE(doc);
        // The document is passed on the command line, so it is opened at start-up.
        const ScriptedRun r = runScript(TEST_PROGRAM, "serial", "", dir, { doc });
        // Opened for reading, the pipe would wait for a writer, so a timeout would show the check
        // had been skipped.
        EXPECT_FALSE(r.child.timedOut);
        EXPECT_NE(r.child.exitStatus, 0);
        EXPECT_TRUE(hasLineStartingWith(r, "dialog \"EkAPI\" \"Cannot open the document " + doc + notRegular))
            << r.text();
    }

    const std::string recent = dir.path("recent.eka");
    // Saving first records recent.eka in the recent files, and it is then replaced by a pipe.
    const ScriptedRun saved = runScript(TEST_PROGRAM, "serial", "file saveas \"" + recent + "\"\n", dir);
    ASSERT_EQ(saved.child.exitStatus, 0) << saved.text();
    std::filesystem::remove(recent);
    mkfifo(recent.c_str(), 0644);
    // The first recent file is the seventh item of the File menu.
    const ScriptedRun r = runScript(TEST_PROGRAM, "serial", "menu 0 7\n", dir);
    EXPECT_FALSE(r.child.timedOut);
    // Unlike a failed open at start-up, a recent file that cannot be opened leaves the run to end
    // with status 0.
    EXPECT_EQ(r.child.exitStatus, 0) << r.text();
    EXPECT_TRUE(hasLineStartingWith(r, "dialog \"EkAPI\" \"Cannot open the document " + recent + notRegular))
        << r.text();
    EXPECT_FALSE(r.has("call EKSERIAL 0"));
}

} // namespace

// The recent files are kept in the program's settings file only when that is
// a regular file: a pipe there must not hold up the start-up, and a device
// must not be replaced by a file.
TEST(Persistence, SettingsAreNeitherReadNorWrittenThroughAnythingButARegularFile)
{
    struct Case {
        const char* name;
        int (*make)(const std::string& path, const TempDir& dir);
        bool (*unchanged)(const std::string& path);
    };
    const Case cases[] = {
        { "named pipe", [](const std::string& path, const TempDir&) { return mkfifo(path.c_str(), 0644); },
          [](const std::string& path) {
              struct stat status { };
              return lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
          } },
        { "link to a device",
          [](const std::string& path, const TempDir& dir) {
              return symlink(nullDeviceIn(dir.path()).c_str(), path.c_str());
          },
          isLinkToADevice },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string name = std::filesystem::path(TEST_PROGRAM).filename();
        std::filesystem::create_directory(dir.path(name));
        const std::string settings = dir.path(name + "/" + name + ".conf");
        // mkfifo and symlink both return 0 on success, so this checks that the obstacle is in
        // place.
        ASSERT_EQ(c.make(settings, dir), 0);
        const ScriptedRun r = runScript(TEST_PROGRAM, "serial", "file saveas \"" + dir.path("doc.eka") + "\"\n", dir);
        EXPECT_FALSE(r.child.timedOut);
        EXPECT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
        EXPECT_EQ(readFile(dir.path("doc.eka")), kSerialBytes);
        // The settings file is skipped with a note on standard error, while the save itself still
        // succeeds.
        EXPECT_NE(r.child.err.find("EkAPI: the settings file " + settings
                                   + " was not read or written: It is not a regular file"),
                  std::string::npos)
            << r.child.err;
        // The pipe or the link must still be there, not replaced by a regular file.
        EXPECT_TRUE(c.unchanged(settings));
    }
}
