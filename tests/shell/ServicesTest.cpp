// Title, About box, help, printing from the command line and recent files,
// driven through scripts.
#include "ScriptedRun.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Services, UserTitleStaysAcrossNewDocuments)
{
    TempDir dir;
    const ScriptedRun r =
        runScript(TEST_PROGRAM, "services", pickLine(services::kPulldown, services::kTitle) + "file new\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    const int custom = r.indexOf("title \"" + std::string(services::kCustomTitle) + "\"");
    ASSERT_GE(custom, 0) << r.text();
    for (size_t i = size_t(custom) + 1; i < r.transcript.size(); ++i)
        EXPECT_NE(r.transcript[i].rfind("title ", 0), 0u) << r.transcript[i];
}

TEST(Services, AboutBoxIsAnsweredOrCancelled)
{
    TempDir dir;
    const ScriptedRun r = runScript(TEST_PROGRAM, "services", "answer button OK\nmenu 1 2\nmenu 1 2\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    const int answered = r.indexOf("dialog \"About EkAPI\" \"EkAPI Version 1.0\" -> ok");
    const int unanswered = r.indexOf("unanswered \"About EkAPI\"");
    ASSERT_GE(answered, 0) << r.text();
    EXPECT_GT(unanswered, answered);
    EXPECT_EQ(r.transcript[size_t(unanswered + 1)], "dialog \"About EkAPI\" \"EkAPI Version 1.0\" -> cancel");
}

// Cancelled, a Yes/No box would hand the program 0, which it can never
// return: the run ends first, before the program goes on with it.
TEST(Services, CancelForABoxWithoutCancelEndsTheRunBeforeTheProgramGoesOn)
{
    TempDir dir;
    const std::string script = "answer cancel\n" + pickLine(services::kPulldown, services::kAsk)
        + pickLine(services::kPulldown, services::kTitle);
    const ScriptedRun r = runScript(TEST_PROGRAM, "services", script, dir);
    EXPECT_EQ(r.child.exitStatus, 2) << r.text();
    EXPECT_EQ(r.child.err, "EkAPI: the message box has no Cancel: answer Yes or No\n");
    EXPECT_EQ(r.transcript.back(), "error 1 \"the message box has no Cancel: answer Yes or No\"") << r.text();
    for (const std::string& line : r.transcript)
        EXPECT_NE(line.rfind("title \"answered", 0), 0u) << r.text();
}

// One line per event: a text's line breaks, returns and quotes stay on its
// line, in every kind of line.
TEST(Services, TranscriptTextsStayOnTheirLine)
{
    TempDir dir;
    const ScriptedRun r = runScript(TEST_PROGRAM, "services",
                                    "answer button OK\n" + pickLine(services::kPulldown, services::kTwoLines), dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    EXPECT_TRUE(r.has("messagebox 2 2 1 \"first\u240Asecond\u240D\"\"third\"\"\" -> 5")) << r.text();
}

TEST(Services, MissingHelpFileIsReportedNotFatal)
{
    TempDir dir;
    const ScriptedRun r =
        runScript(TEST_PROGRAM, "services", "answer button OK\n" + pickLine(services::kPulldown, services::kHelp), dir,
                  {}, { { "EKAPI_TEST_HELP", dir.path("NOHELP.HLP") } });
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    EXPECT_TRUE(r.has("dialog \"EkAPI\" \"Cannot open the help file " + dir.path("NOHELP.HLP") + ".\" -> OK"))
        << r.text();
}

TEST(Services, PrintOnTheCommandLineLoadsPrintsAndExitsWithoutShowingTheWindow)
{
    TempDir dir;
    const std::string doc = dir.path("picture.eka");
    writeFile(doc, "");
    const ChildResult r = runChild(TEST_PROGRAM, { "-p", doc, "--transcript", dir.path("t.txt") },
                                   { { "EKAPI_TEST_SCENARIO", "serial-empty" }, { "HOME", dir.path() } });
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(readFile(dir.path("t.txt")), "call EKSERIAL 0\ntitle \"picture.eka - EkAPI\"\ncall EKEXIT\n");
    ASSERT_TRUE(std::filesystem::exists(dir.path("picture.pdf")));
    EXPECT_EQ(readFile(dir.path("picture.pdf")).substr(0, 5), "%PDF-");
}

TEST(Services, SavedDocumentEntersTheRecentFileList)
{
    TempDir dir;
    const std::string doc = dir.path("recent.eka");
    // File menu items, separators not counted: New, Open, Save, Save As,
    // Print, Print Setup, then the recent files.
    const ScriptedRun r =
        runScript(TEST_PROGRAM, "serial", "file saveas \"" + doc + "\"\nanswer button OK\nmenu 0 7\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text();
    const int saved = r.indexOf("call EKSERIAL 1");
    const int loaded = r.indexOf("call EKSERIAL 0");
    ASSERT_GE(saved, 0);
    EXPECT_GT(loaded, saved) << r.text();
}

// Each program keeps its own recent files, under its own name: another
// program, even a copy of the same one, does not see them.
TEST(Services, EachProgramKeepsItsOwnRecentFiles)
{
    TempDir dir;
    const std::string doc = dir.path("mine.eka");
    const std::string other = dir.path("other-program");
    std::filesystem::copy_file(TEST_PROGRAM, other);
    const ScriptedRun saved = runScript(TEST_PROGRAM, "serial", "file saveas \"" + doc + "\"\n", dir);
    ASSERT_EQ(saved.child.exitStatus, 0) << saved.text();

    // The first recent file is the seventh item of the File menu.
    const ScriptedRun otherRun = runScript(other, "serial", "answer button OK\nmenu 0 7\n", dir);
    EXPECT_FALSE(otherRun.has("call EKSERIAL 0")) << otherRun.text();
    const ScriptedRun again = runScript(TEST_PROGRAM, "serial", "answer button OK\nmenu 0 7\n", dir);
    EXPECT_TRUE(again.has("call EKSERIAL 0")) << again.text();
}

} // namespace
