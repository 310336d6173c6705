// A full pass drawn in bands, one thread each, leaves the framebuffer exactly
// as one thread drawing it all: each picture program and the
// demonstration's guided tour run once with bands (the default) and once
// with EKAPI_BANDS=off, at device pixel ratios 1 and 2, and every snapshot of
// the one run is the other's, byte for byte, as is the transcript.
#include "ScriptedRun.h"
#include "Snapshot.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Case {
    const char* name;
    const char* program;
    // The script, or the file that holds it, when it begins with '/'.
    const char* script;
};

const Case kCases[] = {
    { "picture", PICTURE_PROGRAM,
      "menu \"Draw/Picture\"\n"
      "snapshot \"view.png\"\n"
      "resize 800 400\n"
      "snapshot \"wide.png\"\n" },
    { "scale_picture", SCALE_PICTURE_PROGRAM,
      "resize 800 600\n"
      "menu \"Scale/Picture\"\n"
      "snapshot \"picture.png\"\n"
      "menu \"Scale/Probe\"\n"
      "snapshot \"probe.png\"\n"
      "menu \"Scale/Box cursor\"\n"
      "press 100 300\n"
      "move 600 500\n"
      "snapshot \"band.png\"\n"
      "release 600 500\n" },
    { "tour", DEMO_PROGRAM, TOUR_SCRIPT },
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

std::string scriptOf(const Case& c)
{
    if (c.script[0] != '/')
        return c.script;
    std::ifstream file(c.script);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The files the script snapshots into its working folder, in order.
std::vector<std::string> snapshotsOf(const std::string& script)
{
    static const std::regex snapshot(R"re(^snapshot "([^"/]+)"\s*$)re", std::regex::multiline);
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(script.begin(), script.end(), snapshot); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// The transcript with the scratch folder's name (handed back by file
// dialogs) made the same for both runs.
std::string transcriptIn(const ScriptedRun& run, const TempDir& dir)
{
    std::string text = run.text();
    for (std::size_t at = text.find(dir.path()); at != std::string::npos; at = text.find(dir.path(), at))
        text.replace(at, dir.path().size(), "DIR");
    return text;
}

class BandedPass : public ::testing::TestWithParam<std::tuple<Case, const char*>> { };

TEST_P(BandedPass, DrawsWhatOneThreadDraws)
{
    const auto& [c, ratio] = GetParam();
    const std::string script = scriptOf(c);
    const std::vector<std::string> snapshots = snapshotsOf(script);
    ASSERT_FALSE(snapshots.empty()) << "the script of " << c.name << " takes no snapshot";

    TempDir bandsDir, oneThreadDir;
    const ScriptedRun bands = runScript(c.program, "", script, bandsDir, {}, { { "QT_SCALE_FACTOR", ratio } });
    const ScriptedRun oneThread =
        runScript(c.program, "", script, oneThreadDir, {}, { { "QT_SCALE_FACTOR", ratio }, { "EKAPI_BANDS", "off" } });
    ASSERT_EQ(bands.child.exitStatus, 0) << bands.child.err << bands.text();
    ASSERT_EQ(oneThread.child.exitStatus, 0) << oneThread.child.err << oneThread.text();
    EXPECT_EQ(transcriptIn(bands, bandsDir), transcriptIn(oneThread, oneThreadDir));

    for (const std::string& name : snapshots) {
        SCOPED_TRACE(name);
        const QImage inBands(QString::fromStdString(bandsDir.path(name)));
        const QImage byOneThread(QString::fromStdString(oneThreadDir.path(name)));
        ASSERT_FALSE(inBands.isNull());
        ASSERT_EQ(inBands.size(), byOneThread.size());
        EXPECT_EQ(inBands.format(), byOneThread.format());
        EXPECT_EQ(pixelsDiffering(inBands, byOneThread), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(PicturesAndTour, BandedPass,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values("1", "2")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_ratio" + std::get<1>(info.param);
                         });

} // namespace
