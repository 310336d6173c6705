// ekfilename and ekcolourdlg, answered by a script inside this process.
#include "ChildRun.h"
#include "api/ekapi.h"
#include "platform/automation/AnswerQueue.h"
#include "platform/automation/RunMode.h"
#include "platform/ui/FileDialog.h"
#include "shell/FileNameRequest.h"
#include "shell/Services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

using platform::AnswerQueue;
using platform::RunMode;
using platform::ScriptAnswer;

// SetUp turns scripted mode on so dialogs are answered from AnswerQueue. TearDown drops any unused
// answers and turns scripted mode off, so nothing carries over into the next test.
class ScriptedDialogs : public ::testing::Test {
protected:
    void SetUp() override { RunMode::instance().setScripted(true); }
    void TearDown() override
    {
        AnswerQueue::instance().clear();
        RunMode::instance().setScripted(false);
    }
    // Answers are used in the order they are added;
    // OpenRefusesAMissingFileAndSaveAsksBeforeReplacing depends on that order.
    static void queue(ScriptAnswer::Kind kind, const std::string& text = "")
    {
        ScriptAnswer answer;
        answer.kind = kind;
        answer.text = QString::fromStdString(text);
        AnswerQueue::instance().add(answer);
    }
    // Calls ekfilename with one filter and a buffer of `length` bytes inside
    // a larger one, so that writing past it shows.
    static int fileName(int save, char* buffer, int length, const char* initial = "NONE")
    {
        // Callers pass arrays of length + 16 bytes. The '#' fill lets buffer[length] show any
        // write past the name, and the initial name is copied with its NUL.
        std::memset(buffer, '#', size_t(length) + 16);
        std::memcpy(buffer, initial, std::strlen(initial) + 1);
        // One filter whose description and pattern each sit in a 30-byte element. Every number
        // goes to ekfilename by address.
        const int filters = 1, elementLength = 30;
        char descriptions[30] = "All files";
        char patterns[30] = "*";
        return ekfilename(&save, buffer, &length, "Pick", "txt", "", &filters, descriptions, &elementLength, patterns,
                          &elementLength);
    }
};

TEST_F(ScriptedDialogs, ChosenPathIsBlankPaddedToTheNameLength)
{
    TempDir dir;
    const std::string path = dir.path("chosen.txt");
    writeFile(path, "x");
    queue(ScriptAnswer::Kind::File, path);
    char buffer[256 + 16];
    // A nonzero result means a name was chosen. The path is followed by blanks up to byte 256,
    // with no NUL, and byte 256 is untouched.
    ASSERT_NE(fileName(0, buffer, 256), 0);
    EXPECT_EQ(std::string(buffer, path.size()), path);
    EXPECT_EQ(std::string(buffer + path.size(), 256 - path.size()), std::string(256 - path.size(), ' '));
    EXPECT_EQ(buffer[256], '#');
}

TEST_F(ScriptedDialogs, CancelledLeavesTheWholeNameBlank)
{
    queue(ScriptAnswer::Kind::Cancel);
    char buffer[300 + 16];
    // Cancelling returns 0 and blanks all 300 bytes, including the initial name that was in the
    // buffer.
    EXPECT_EQ(fileName(0, buffer, 300, "/some/initial/name"), 0);
    EXPECT_EQ(std::string(buffer, 300), std::string(300, ' '));
    EXPECT_EQ(buffer[300], '#');
}

TEST_F(ScriptedDialogs, PathLongerThanTheBufferIsCutNeverWrittenPast)
{
    TempDir dir;
    std::string folder = dir.path();
    // The folder grows by "/deeper-folder-name" until it is at least 280 characters, so the full
    // path cannot fit 256 bytes and only its first 256 bytes come back.
    while (folder.size() < 280)
        folder += "/deeper-folder-name";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/file.txt";
    writeFile(path, "x");
    queue(ScriptAnswer::Kind::File, path);
    char buffer[256 + 16];
    ASSERT_NE(fileName(0, buffer, 256), 0);
    EXPECT_EQ(std::string(buffer, 256), path.substr(0, 256));
    EXPECT_EQ(buffer[256], '#');
}

TEST_F(ScriptedDialogs, OpenRefusesAMissingFileAndSaveAsksBeforeReplacing)
{
    TempDir dir;
    const std::string existing = dir.path("there.txt");
    writeFile(existing, "x");
    queue(ScriptAnswer::Kind::File, dir.path("missing.txt"));
    queue(ScriptAnswer::Kind::File, existing);
    char buffer[256 + 16];
    // The missing file is refused, and the next queued answer is taken.
    ASSERT_NE(fileName(0, buffer, 256), 0);
    EXPECT_EQ(std::string(buffer, existing.size()), existing);

    queue(ScriptAnswer::Kind::File, existing);
    queue(ScriptAnswer::Kind::Button, "No");
    queue(ScriptAnswer::Kind::File, dir.path("fresh"));
    // Saving over "there.txt" asks first. "No" refuses it, and "fresh" then gains the default
    // extension "txt".
    ASSERT_NE(fileName(1, buffer, 256), 0);
    EXPECT_EQ(std::string(buffer, dir.path("fresh.txt").size()), dir.path("fresh.txt"))
        << "a refused replacement lets the next answer through, with the default extension";
}

TEST(FileNameRequest, ReadsFiltersFromFixedElementsAndHonoursNone)
{
    char name[256] = "NONEXISTENT.DAT";
    // Two filters in elements of 12 bytes; the second fills its element
    // without a NUL and must be read no further.
    const char descriptions[] = "Data\0\0\0\0\0\0\0\0Everything12";
    const char patterns[] = "*.dat\0\0\0\0\0\0\0*\0\0\0\0\0\0\0\0\0\0\0";
    shell::FileNameArguments arguments;
    arguments.name = name;
    arguments.nameLength = 256;
    arguments.title = "Load";
    // The leading dot of ".dat" is not kept in defaultSuffix.
    arguments.defaultExtension = ".dat";
    arguments.initialDirectory = "/tmp";
    arguments.filterCount = 2;
    arguments.descriptions = descriptions;
    arguments.descriptionLength = 12;
    arguments.patterns = patterns;
    arguments.patternLength = 12;
    const platform::FileDialogRequest request = shell::fileNameRequest(arguments);
    // Any name starting with NONE opens with an empty name, even "NONEXISTENT.DAT". After the
    // strcpy below, "report.dat" is passed through.
    EXPECT_TRUE(request.initialName.isEmpty()) << "a name beginning NONE opens with an empty name";
    EXPECT_EQ(request.filters, QStringList({ "Data (*.dat)", "Everything12 (*)" }));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("dat"));
    EXPECT_EQ(request.title, QStringLiteral("Load"));

    std::strcpy(name, "report.dat");
    EXPECT_EQ(shell::fileNameRequest(arguments).initialName, QStringLiteral("report.dat"));
}

TEST(FileNameRequest, FiltersShowEachPatternOnceAndStarDotStarMatchesEveryFile)
{
    struct Case {
        const char* description;
        const char* pattern;
        const char* filter;
    };
    // ';' between patterns becomes a space, and "*.*" becomes "*". A description already ending in
    // the same patterns, in either order, shows the list once, in the pattern's order. A
    // description listing other patterns, as with Libraries, keeps its list and has the pattern
    // list appended.
    const Case cases[] = {
        { "Library Files", "*.lib", "Library Files (*.lib)" },
        { "Library Files (*.lib)", "*.lib", "Library Files (*.lib)" },
        { "Sources (*.f;*.f90)", "*.f;*.f90", "Sources (*.f *.f90)" },
        { "Sources (*.f *.f90)", "*.f90;*.f", "Sources (*.f90 *.f)" },
        { "Libraries (*.lib)", "*.lib;*.a", "Libraries (*.lib) (*.lib *.a)" },
        { "All Files", "*.*", "All Files (*)" },
        { "All Files (*.*)", "*.*", "All Files (*)" },
        { "Data and all", "*.dat;*.*", "Data and all (*.dat *)" },
    };
    for (const Case& c : cases) {
        char name[256] = "NONE";
        char descriptions[30] = {};
        char patterns[30] = {};
        // The arrays start zeroed and strncpy copies at most 29 bytes, so each element keeps a NUL
        // within its 30 bytes.
        std::strncpy(descriptions, c.description, sizeof descriptions - 1);
        std::strncpy(patterns, c.pattern, sizeof patterns - 1);
        shell::FileNameArguments arguments;
        arguments.name = name;
        arguments.nameLength = 256;
        arguments.title = "Open";
        arguments.defaultExtension = "";
        arguments.initialDirectory = "";
        arguments.filterCount = 1;
        arguments.descriptions = descriptions;
        arguments.descriptionLength = 30;
        arguments.patterns = patterns;
        arguments.patternLength = 30;
        EXPECT_EQ(shell::fileNameRequest(arguments).filters.join(QLatin1Char('|')).toStdString(), c.filter)
            << c.description << " / " << c.pattern;
    }
}

TEST(ColourConversion, ComponentsTruncateAndKeepTheirLowByte)
{
    struct Case {
        float red, green, blue;
        int value;
    };
    // Each component is multiplied by 255 and truncated, red in the low byte and green in the
    // next. So 0.999 gives 254 (0xFE) and 0.5 gives 127 (0x7F). 1.2 gives 306, whose low byte is
    // 50. -0.01 gives -2, whose low byte is 254.
    const Case cases[] = {
        { 1.0f, 1.0f, 0.0f, 0x00FFFF },
        { 0.999f, 0.5f, 0.0f, 0x007FFE },
        { 1.2f, 0.0f, 0.0f, 50 },
        { -0.01f, std::nanf(""), 1e30f, 254 }, // -2 keeps its low byte; what cannot be converted is 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::colourValueFromComponents(c.red, c.green, c.blue), c.value) << c.red << " " << c.green;
}

TEST_F(ScriptedDialogs, ColourChosenComesBackAsComponentsAndCancelChangesNothing)
{
    ScriptAnswer yellow;
    yellow.kind = ScriptAnswer::Kind::Colour;
    // The scripted 255, 255, 0 comes back as components 1, 1, 0.
    yellow.red = 255;
    yellow.green = 255;
    yellow.blue = 0;
    AnswerQueue::instance().add(yellow);
    float red = 0.2f, green = 0.4f, blue = 0.6f;
    int custom[16] = { 0x0000FF };
    ASSERT_NE(ekcolourdlg(&red, &green, &blue, custom), 0);
    EXPECT_FLOAT_EQ(red, 1.0f);
    EXPECT_FLOAT_EQ(green, 1.0f);
    EXPECT_FLOAT_EQ(blue, 0.0f);
    EXPECT_EQ(custom[0], 0x0000FF) << "custom colours come back as they went in";

    queue(ScriptAnswer::Kind::Cancel);
    // A cancel returns 0 and leaves the components as the previous call set them.
    EXPECT_EQ(ekcolourdlg(&red, &green, &blue, custom), 0);
    EXPECT_FLOAT_EQ(red, 1.0f);
    EXPECT_FLOAT_EQ(blue, 0.0f);
}

TEST(FileDialogFolder, OpensInTheInitialFolderOnlyWhenItIsAFolderHere)
{
    TempDir dir;
    writeFile(dir.path("plain.txt"), "");
    const std::string working = std::filesystem::current_path().string();
    const struct {
        std::string initial, expected;
    } cases[] = {
        { dir.path(), dir.path() },         { "c:\\MsDev\\lib\\", working },  { "c:\\", working }, { "", working },
        { dir.path("plain.txt"), working }, { dir.path("missing"), working },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::dialogStartFolder(QString::fromStdString(c.initial)).toStdString(), c.expected)
            << c.initial;
}

} // namespace
