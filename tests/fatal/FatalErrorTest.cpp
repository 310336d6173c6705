// Every misuse of the API ends the program at once with its message: on
// standard error with the routine and the value it refused, and in the
// transcript; no EKEXIT, nothing more shown, and status 3.
#include "FatalCases.h"
#include "FatalMessages.h"
#include "ScriptedRun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <sstream>

namespace {

// Traced, a call reads no more of its arguments than the routine does, so
// it ends the same way.
ScriptedRun runCase(const FatalCase& c, const TempDir& dir, bool traced)
{
    std::map<std::string, std::string> environment { { "QT_LOGGING_RULES", traced ? "ekapi.api=true" : "" } };
    if (c.misuse.when == Misuse::When::ByScript)
        return runScript(c.misuse.program, "", c.misuse.script, dir, {}, environment);
    environment["EKAPI_TEST_MISUSE"] = c.name;
    return runScript(MISUSE_PROGRAM, "", c.misuse.script, dir, {}, environment);
}

// What the transcript shows after the last entry routine began: where the
// program made its wrong call.
std::vector<std::string> afterTheLastCall(const std::vector<std::string>& transcript)
{
    auto line = transcript.end();
    while (line != transcript.begin() && std::prev(line)->rfind("call ", 0) != 0)
        --line;
    return { line, transcript.end() };
}

bool showsSomething(const std::string& line)
{
    return line.rfind("messagebox ", 0) == 0 || line.rfind("dialog ", 0) == 0;
}

void endsWithTheMessage(const FatalCase& c, const ScriptedRun& r)
{
    EXPECT_EQ(r.child.exitStatus, 3) << r.child.err;
    const std::string said = "EkAPI: " + c.message + "\n";
    if (c.refused)
        EXPECT_NE(r.child.err.find(said + "EkAPI:   " + c.refused + "\n"), std::string::npos) << r.child.err;
    else
        EXPECT_TRUE(r.child.err.ends_with(said)) << "nothing follows the message:\n" << r.child.err;
    ASSERT_FALSE(r.transcript.empty());
    EXPECT_EQ(r.transcript.back(), "fatal \"" + c.message + "\"");
    EXPECT_FALSE(r.has("call EKEXIT"));
    for (const std::string& line : afterTheLastCall(r.transcript))
        EXPECT_FALSE(showsSomething(line)) << "the program went on: " << line;
}

class EachFatalCase : public ::testing::TestWithParam<FatalCase> { };

TEST_P(EachFatalCase, EndsTheProgramWithTheMessageAndWithoutExit)
{
    const FatalCase& c = GetParam();
    for (const bool traced : { false, true }) {
        SCOPED_TRACE(traced ? "traced" : "untraced");
        TempDir dir;
        endsWithTheMessage(c, runCase(c, dir, traced));
    }
}

std::string testName(const ::testing::TestParamInfo<FatalCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Api, EachFatalCase, ::testing::ValuesIn(fatalCases()), testName);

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
    const std::string report = "EkAPI: " + std::string(fatal::ekselectsegment::illegal_segment_number) + "\n"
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
