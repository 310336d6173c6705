// Every misuse of the shell's routines ends the program with its message,
// without EKEXIT, and with a failing status.
#include "ScriptedRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Misuse {
    const char* scenario;
    const char* message;
    const char* refused; // the routine and the value, on the line after the message
};

const Misuse kMisuses[] = {
    { "eleven-pulldowns", "ekaddpulldown - too many pulldowns", "in ekaddpulldown" },
    { "item-pulldown-0", "ekaddmenuitem - illegal pulldown", "in ekaddmenuitem, pulldown 0" },
    { "item-pulldown-11", "ekaddmenuitem - illegal pulldown", "in ekaddmenuitem, pulldown 11" },
    { "item-missing-pulldown", "ekaddmenuitem - couldnt get submenu", "in ekaddmenuitem, pulldown 4" },
    { "item-21", "ekaddmenuitem - illegal pulldown", "in ekaddmenuitem, pulldown 1 already has 20 items" },
    { "clear-pulldown-beyond", "ekclearpulldown - illegal pulldown", "in ekclearpulldown, pulldown 2" },
    { "popup-21", "ekaddpopupitem - too many items", "in ekaddpopupitem" },
    { "messagebox-type", "ekmessagebox - invalid box type", "in ekmessagebox, box type 7" },
    { "messagebox-icon", "ekmessagebox - invalid icon type", "in ekmessagebox, icon 0" },
    { "messagebox-default", "ekmessagebox - invalid default button", "in ekmessagebox, default button 4" },
    { "messagebox-order", "ekmessagebox - invalid box type", "in ekmessagebox, box type 0" },
    { "filename-filters", "ekfilename - illegal num filters", "in ekfilename, number of filters 0" },
    { "filename-length", "ekfilename - illegal name length, must be 256 to 300", "in ekfilename, name length 255" },
    { "serial-outside", "ekserialint - called outside a document save or load", "in ekserialint" },
};

TEST(FatalApiError, EndsTheProgramWithTheMessageAndWithoutExit)
{
    for (const Misuse& misuse : kMisuses) {
        TempDir dir;
        const ScriptedRun r = runScript(TEST_PROGRAM, std::string("fatal:") + misuse.scenario, "", dir);
        SCOPED_TRACE(misuse.scenario);
        EXPECT_NE(r.child.exitStatus, 0);
        const std::string expected = std::string("EkAPI: ") + misuse.message + "\nEkAPI:   " + misuse.refused + "\n";
        EXPECT_NE(r.child.err.find(expected), std::string::npos) << r.child.err;
        ASSERT_FALSE(r.transcript.empty());
        EXPECT_EQ(r.transcript.back(), std::string("fatal \"") + misuse.message + "\"");
        EXPECT_FALSE(r.has("call EKEXIT"));
        EXPECT_FALSE(r.has("messagebox 2 2 1 \"still running\" -> 0"));
    }
}

// The line of fatal_caller.f that holds `text`, counted from 1.
int sourceLineOf(const std::string& text)
{
    std::istringstream source(readFile(FATAL_CALLER_SOURCE));
    int number = 1;
    for (std::string line; std::getline(source, line); ++number)
        if (line.find(text) != std::string::npos)
            return number;
    return 0;
}

// A FORTRAN program built with -g: the error names the routine, the value,
// and each call of the program that led there, with its file and line. With
// the API trace on, the refused call shows first, and the trace's own frame
// in between hides none of the program's.
TEST(FatalApiError, NamesTheCallsOfTheProgramWithTheirFileAndLine)
{
    const std::string report = "EkAPI: Illegal segment number\n"
                               "EkAPI:   in ekselectsegment, segment number 0\n"
                               "EkAPI:   called from showseg at "
        + std::string(FATAL_CALLER_SOURCE) + ":" + std::to_string(sourceLineOf("CALL EKSELECTSEGMENT(ISEG)")) + "\n"
        + "EkAPI:   called from ekinistp at " + FATAL_CALLER_SOURCE + ":" + std::to_string(sourceLineOf("CALL SHOWSEG(0)"))
        + "\n";
    const ChildResult untraced = runChild(FATAL_CALLER_PROGRAM, {}, { { "QT_LOGGING_RULES", "" } });
    EXPECT_EQ(untraced.exitStatus, 3) << untraced.err;
    EXPECT_NE(untraced.err.find(report), std::string::npos) << untraced.err;

    const ChildResult traced = runChild(FATAL_CALLER_PROGRAM, {},
        { { "QT_LOGGING_RULES", "ekapi.api=true" }, { "QT_MESSAGE_PATTERN", "%{category}: %{message}" } });
    EXPECT_EQ(traced.exitStatus, 3) << traced.err;
    EXPECT_NE(traced.err.find("ekapi.api: ekselectsegment(segment=0)\n" + report), std::string::npos) << traced.err;
}

} // namespace
