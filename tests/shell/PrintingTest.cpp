// Printing to a PDF file: a print that did not write the whole file is
// reported as a failure, and an old file is never left half overwritten.
#include "FullDisk.h"
#include "ScriptedRun.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

const std::string kOldPdf = "OLD PDF";

bool startsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

int filesIn(const std::string& folder)
{
    return int(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(Printing, ReadOnlyPdfIsReportedAndLeftAsItWas)
{
    TempDir dir;
    const std::string program = programForNobody(TEST_PROGRAM, dir);
    const std::string pdf = dir.path("out.pdf");
    writeFile(pdf, kOldPdf);
    chmod(pdf.c_str(), 0444);

    const ScriptedRun scripted =
        runScript(program, "", "file print \"" + pdf + "\"\n", dir, {}, { { "EKAPI_TEST_RUN_AS_NOBODY", "1" } });
    EXPECT_EQ(scripted.child.exitStatus, 2) << scripted.text() << scripted.child.err;
    bool reported = false;
    for (const std::string& line : scripted.transcript)
        reported |= startsWith(line, "error 1 \"cannot print to " + pdf + ":");
    EXPECT_TRUE(reported) << scripted.text();

    // The same from the command line: the PDF beside the document.
    const std::string doc = dir.path("out.eka");
    writeFile(doc, "");
    chmod(doc.c_str(), 0644);
    const ChildResult printed = runChild(program, { "-p", doc },
                                         { { "EKAPI_TEST_SCENARIO", "serial-empty" },
                                           { "HOME", dir.path() },
                                           { "XDG_CONFIG_HOME", dir.path() },
                                           { "EKAPI_TEST_RUN_AS_NOBODY", "1" } });
    EXPECT_FALSE(printed.timedOut);
    EXPECT_NE(printed.exitStatus, 0);
    EXPECT_NE(printed.err.find("EkAPI: cannot print to " + pdf + ":"), std::string::npos) << printed.err;

    EXPECT_EQ(readFile(pdf), kOldPdf);
}

TEST(Printing, FullDiskIsReportedAndTheOldPdfSurvives)
{
    TempDir dir;
    FullDisk disk(dir.path("disk"));
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here (" << disk.why() << ")";
    const std::string pdf = dir.path("disk/out.pdf");
    writeFile(pdf, kOldPdf);
    // Room for a page of the disk, where the text's PDF needs about three.
    disk.fillLeaving(4096);

    const ScriptedRun r =
        runScript(TEST_PROGRAM, "draw", pickLine(draw::kPulldown, draw::kText) + "file print \"" + pdf + "\"\n", dir);
    EXPECT_EQ(r.child.exitStatus, 2) << r.text() << r.child.err;
    bool reported = false;
    for (const std::string& line : r.transcript)
        reported |= startsWith(line, "error 2 \"cannot print to " + pdf + ":");
    EXPECT_TRUE(reported) << r.text();
    EXPECT_EQ(readFile(pdf), kOldPdf);
    EXPECT_EQ(filesIn(dir.path("disk")), 2) << "no temporary file may be left behind";
}

TEST(Printing, CompletePdfReplacesTheOldOne)
{
    TempDir dir;
    const std::string pdf = dir.path("out.pdf");
    writeFile(pdf, kOldPdf);
    const ScriptedRun r =
        runScript(TEST_PROGRAM, "draw", pickLine(draw::kPulldown, draw::kText) + "file print \"" + pdf + "\"\n", dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    const std::string bytes = readFile(pdf);
    EXPECT_TRUE(startsWith(bytes, "%PDF-"));
    EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos) << "the trailer ends the file";
}

// Nobody can answer a box on a platform without a screen, nor during a print
// from the command line: what the box would say goes to standard error, and
// the run ends with a failing status instead of waiting for ever.
TEST(Printing, CommandLineProblemsGoToStandardErrorWithoutWaiting)
{
    TempDir dir;
    writeFile(dir.path("empty.eka"), "");
    std::filesystem::create_directory(dir.path("folder.eka"));
    mkfifo(dir.path("pipe.eka").c_str(), 0644);
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        { { "-p", dir.path("missing.eka") }, "EkAPI: Cannot open the document " + dir.path("missing.eka") + "." },
        { { "-p", dir.path("empty.eka") }, "EkAPI: The document " + dir.path("empty.eka") + " ended before" },
        { { "-p", dir.path("folder.eka") }, "EkAPI: Cannot open the document " + dir.path("folder.eka") + "." },
        { { "-p", dir.path("pipe.eka") }, "EkAPI: Cannot open the document " + dir.path("pipe.eka") + "." },
        { { dir.path("missing.eka") }, "EkAPI: Cannot open the document " + dir.path("missing.eka") + "." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ChildResult r =
            runChild(TEST_PROGRAM, c.args, { { "HOME", dir.path() }, { "XDG_CONFIG_HOME", dir.path() } });
        EXPECT_FALSE(r.timedOut);
        EXPECT_NE(r.exitStatus, 0);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

} // namespace
