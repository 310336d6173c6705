// Every file EkAPI writes (a snapshot, a print, the print of -p, a saved
// document) is written whole or not at all, and only over a regular file or
// a new name: whatever stands in the way, the run fails, says why in the
// system's words, and leaves what was there as it was.
#include "FullDisk.h"
#include "NullDevice.h"
#include "ScriptedRun.h"
#include "TestProgram.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <functional>

namespace {

const std::string kOld = "OLD CONTENT";
const std::string kNotRegular = "It is not a regular file: only files can be written, not folders, pipes or devices.";

// One kind of output: how a run makes it at `path`, and the words its
// failure begins with.
struct Output {
    const char* name;
    const char* fileName;
    std::function<std::string(const std::string& path)> script; // empty: printed with -p
    std::string (*failure)(const std::string& path);
};

std::string cannotWrite(const std::string& path)
{
    return "cannot write " + path + ": ";
}
std::string cannotPrint(const std::string& path)
{
    return "cannot print to " + path + ": ";
}
std::string cannotSave(const std::string& path)
{
    return "Cannot save the document " + path + ".\u240A";
}

std::string drawnText(const std::string& line)
{
    return pickLine(draw::kPulldown, draw::kText) + line;
}

const Output kOutputs[] = {
    { "PNG snapshot", "out.png", [](const std::string& p) { return drawnText("snapshot \"" + p + "\"\n"); },
      cannotWrite },
    { "SVG snapshot", "out.svg", [](const std::string& p) { return drawnText("snapshot \"" + p + "\"\n"); },
      cannotWrite },
    { "PDF print", "out.pdf", [](const std::string& p) { return drawnText("file print \"" + p + "\"\n"); },
      cannotPrint },
    { "SVG print", "out.svg", [](const std::string& p) { return drawnText("file print \"" + p + "\"\n"); },
      cannotPrint },
    // The overwrite question is answered Yes, the box of the failure OK.
    { "document", "out.eka",
      [](const std::string& p) { return "answer button Yes\nanswer button OK\nfile saveas \"" + p + "\"\n"; },
      cannotSave },
    { "print of -p", "doc.pdf", nullptr, cannotPrint },
};

struct Outcome {
    int status = 0;
    bool timedOut = false;
    std::string report; // the line that tells of the failure, or all that was said
};

// Runs the output into `path` and finds what the run said of it.
Outcome make(const Output& output, const std::string& path, const TempDir& dir,
             const std::map<std::string, std::string>& environment)
{
    const std::string expected = output.failure(path);
    if (!output.script) {
        // A document of the "draw" scenario holds nothing: the PDF shows an
        // empty page.
        const std::string doc = std::filesystem::path(path).replace_extension(".eka");
        writeFile(doc, "");
        std::map<std::string, std::string> env = environment;
        env["EKAPI_TEST_SCENARIO"] = "draw";
        env["HOME"] = env["XDG_CONFIG_HOME"] = dir.path();
        const ChildResult r = runChild(TEST_PROGRAM, { "-p", doc }, env);
        const std::size_t at = r.err.find("EkAPI: " + expected);
        return { r.exitStatus, r.timedOut, at == std::string::npos ? r.err : r.err.substr(at + 7) };
    }
    const std::string scenario = std::string(output.fileName) == "out.eka" ? "serial-large" : "draw";
    const ScriptedRun r = runScript(TEST_PROGRAM, scenario, output.script(path), dir, {}, environment);
    for (const std::string& line : r.transcript) {
        if (const std::size_t at = line.find(expected); at != std::string::npos)
            return { r.child.exitStatus, r.child.timedOut, line.substr(at) };
    }
    return { r.child.exitStatus, r.child.timedOut, r.text() + r.child.err };
}

// What stands where the output goes, made before the run.
struct Obstacle {
    const char* name;
    std::map<std::string, std::string> environment;
    std::string reason;
    // Puts it at `path`; false when this machine cannot make it.
    bool (*make)(const std::string& path);
    // What must still be there after the run.
    bool (*unchanged)(const std::string& path);
};

bool oldFile(const std::string& path)
{
    writeFile(path, kOld);
    return true;
}
bool isOldFile(const std::string& path)
{
    return readFile(path) == kOld;
}

bool fileType(const std::string& path, mode_t type)
{
    struct stat status { };
    return lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

bool pipe(const std::string& path)
{
    return mkfifo(path.c_str(), 0644) == 0;
}
bool isPipe(const std::string& path)
{
    return fileType(path, S_IFIFO);
}
// The device is made beside the output's folder, so that the folder holds
// only what the run leaves there.
bool linkToADevice(const std::string& path)
{
    const std::string device = nullDeviceIn(std::filesystem::path(path).parent_path().parent_path());
    return symlink(device.c_str(), path.c_str()) == 0;
}
// A node of /dev/null's kind of its own, which only root may make.
bool device(const std::string& path)
{
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}
bool isDevice(const std::string& path)
{
    return fileType(path, S_IFCHR);
}

const Obstacle kObstacles[] = {
    // Each output passes 4096 bytes: the text's page and pictures, the
    // "serial-large" document; the empty page of -p passes 1024.
    { "file-size limit", { { "EKAPI_TEST_FILE_SIZE_LIMIT", "1024" } }, "File too large", oldFile, isOldFile },
    { "named pipe", {}, kNotRegular, pipe, isPipe },
    { "link to a device", {}, kNotRegular, linkToADevice, isLinkToADevice },
    { "device node", {}, kNotRegular, device, isDevice },
};

class OutputFiles : public testing::TestWithParam<Obstacle> { };

TEST_P(OutputFiles, FailTellingWhyAndLeaveWhatWasThere)
{
    const Obstacle& obstacle = GetParam();
    for (const Output& output : kOutputs) {
        SCOPED_TRACE(output.name);
        TempDir dir;
        const std::string folder = dir.path("out");
        std::filesystem::create_directory(folder);
        const std::string path = folder + "/" + output.fileName;
        if (!obstacle.make(path))
            GTEST_SKIP() << "cannot make a " << obstacle.name << " here";
        const Outcome outcome = make(output, path, dir, obstacle.environment);
        EXPECT_FALSE(outcome.timedOut);
        EXPECT_EQ(outcome.status, output.script ? 2 : 1) << outcome.report;
        EXPECT_EQ(outcome.report.rfind(output.failure(path) + obstacle.reason, 0), 0u) << outcome.report;
        EXPECT_TRUE(obstacle.unchanged(path));
        const auto left =
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
        EXPECT_EQ(left, output.script ? 1 : 2) << "nothing but what was there (and the document of -p)";
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, OutputFiles, testing::ValuesIn(kObstacles),
                         [](const testing::TestParamInfo<Obstacle>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A full disk is told in the system's words, not as "Unknown error".
TEST(OutputFilesOnAFullDisk, SayWhatTheSystemSaid)
{
    for (const Output& output : kOutputs) {
        SCOPED_TRACE(output.name);
        TempDir dir;
        FullDisk disk(dir.path("disk"));
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a small file system here (" << disk.why() << ")";
        const std::string path = dir.path("disk/") + output.fileName;
        writeFile(path, kOld);
        disk.fillLeaving(0);
        const Outcome outcome = make(output, path, dir, {});
        EXPECT_EQ(outcome.status, output.script ? 2 : 1) << outcome.report;
        EXPECT_EQ(outcome.report.rfind(output.failure(path) + "No space left on device", 0), 0u) << outcome.report;
        EXPECT_TRUE(readFile(path) == kOld) << "the old file stays whole";
    }
}

} // namespace
