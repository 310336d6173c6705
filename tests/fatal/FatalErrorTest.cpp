// Every misuse of the API ends the program at once with its message: on
// standard error with the routine and the value it refused, and in the
// transcript; no EKEXIT, nothing more shown, and status 3.
#include "FatalCases.h"
#include "ScriptedRun.h"
#include "api/FatalMessages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <iterator>
#include <sstream>
#include <utility>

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

// The line of a source file that holds `text`, counted from 1.
int sourceLineOf(const std::string& source, const std::string& text)
{
    std::istringstream lines(readFile(source));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number)
        if (line.find(text) != std::string::npos)
            return number;
    return 0;
}

std::string calledFrom(const std::string& routine, const std::string& source, const std::string& text)
{
    return "called from " + routine + " at " + source + ":" + std::to_string(sourceLineOf(source, text));
}

// The lines EkAPI wrote to standard error from the first that holds `message`.
std::vector<std::string> reportFrom(const std::string& err, const std::string& message)
{
    std::vector<std::string> report;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (report.empty() && line != "EkAPI: " + message)
            continue;
        if (line.starts_with("EkAPI: "))
            report.push_back(line.substr(7));
    }
    return report;
}

// A FORTRAN program built with -g: the error names the routine, the value,
// and each call of the program that led there, with its file and line. With
// the API trace on, the refused call shows first, and the trace's own frame
// in between hides none of the program's.
TEST(FatalApiError, NamesTheCallsOfTheProgramWithTheirFileAndLine)
{
    const std::string report = "EkAPI: " + std::string(fatal::ekselectsegment::illegal_segment_number)
        + "\n"
          "EkAPI:   in ekselectsegment, segment number 0\n"
          "EkAPI:   "
        + calledFrom("showseg", FATAL_CALLER_SOURCE, "CALL EKSELECTSEGMENT(ISEG)")
        + "\nEkAPI:   " + calledFrom("ekinistp", FATAL_CALLER_SOURCE, "CALL SHOWSEG(0)") + "\n";
    const ChildResult untraced = runChild(FATAL_CALLER_PROGRAM, {}, { { "QT_LOGGING_RULES", "" } });
    EXPECT_EQ(untraced.exitStatus, 3) << untraced.err;
    EXPECT_NE(untraced.err.find(report), std::string::npos) << untraced.err;

    const ChildResult traced =
        runChild(FATAL_CALLER_PROGRAM, {},
                 { { "QT_LOGGING_RULES", "ekapi.api=true" }, { "QT_MESSAGE_PATTERN", "%{category}: %{message}" } });
    EXPECT_EQ(traced.exitStatus, 3) << traced.err;
    EXPECT_NE(traced.err.find("ekapi.api: ekselectsegment(segment=0)\n" + report), std::string::npos) << traced.err;
}

// Programs as programmers build them, with gfortran and with Flang: the
// report shows only the program's own calls, the first being the line to
// fix (not the module's check, not a frame of Qt), with file and line
// wherever the program has debug information, and asks for -g only where it
// has none.
TEST(FatalApiError, ShowsOnlyTheProgramsCallsHoweverItWasBuilt)
{
    const std::string segment = fatal::ekselectsegment::illegal_segment_number;
    const std::string room = fatal::ekstringdlg::length_more_than_text(40, 10);
    const std::vector<std::string> selectSegment = {
        "  in ekselectsegment, segment number 0",
        "  " + calledFrom("showseg", FATAL_CALLER_SOURCE, "CALL EKSELECTSEGMENT(ISEG)"),
        "  " + calledFrom("ekinistp", FATAL_CALLER_SOURCE, "CALL SHOWSEG(0)"),
    };
    const std::string arraySize = fatal::ekpolyline::n_beyond_xs(50, 5);
    const std::vector<std::string> polyline = {
        "  in ekpolyline, n 50",
        "  " + calledFrom("drawlines", FATAL_ARRAY_CALLER_SOURCE, "k = ekpolyline(50, xs, ys)"),
        "  " + calledFrom("ekinistp", FATAL_ARRAY_CALLER_SOURCE, "call drawlines()"),
    };
    const std::vector<std::string> stringDialog = {
        "  in ekstringdlg",
        "  " + calledFrom("askname", FATAL_MODULE_CALLER_SOURCE, "call ekstringdlg('Name?', answer, 40)"),
        "  " + calledFrom("ekinistp", FATAL_MODULE_CALLER_SOURCE, "call askname()"),
    };
    struct Case {
        const char* build;
        std::string program; // empty where the compiler is missing
        std::string message;
        std::vector<std::string> report; // after the message
    };
#ifdef FLANG_PROGRAMS
    const std::string flang = FLANG_PROGRAMS;
#else
    const std::string flang;
#endif
    const Case cases[] = {
        // askname is inlined into ekinistp: both calls are still there.
        { "gfortran -O2 -g, through the module", FATAL_MODULE_CALLER, room, stringDialog },
        // EKINISTP ends with a jump to DRAWLINES and leaves no frame.
        { "gfortran -O2 -g, a whole array too small through the module",
          FATAL_ARRAY_CALLER,
          arraySize,
          { polyline[0], polyline[1] } },
        // EKINISTP and SHOWSEG end with a jump to the routine and leave no
        // frame: there is no call of the program to show, and nothing else.
        { "gfortran -O2 -g, last calls", FATAL_CALLER_OPTIMISED, segment, { selectSegment[0] } },
        { "gfortran, EkAPI linked in, stripped",
          FATAL_CALLER_STRIPPED,
          segment,
          { selectSegment[0],
            "  (the program's symbols were stripped: link it without -s, and strip nothing, to see its calls)" } },
        { "flang -g", flang.empty() ? "" : flang + "/fatal_caller", segment, selectSegment },
        { "flang -g, through the module", flang.empty() ? "" : flang + "/fatal_module_caller", room, stringDialog },
        { "flang -g, a whole array too small through the module", flang.empty() ? "" : flang + "/fatal_array_caller",
          arraySize, polyline },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build);
        if (c.program.empty()) {
            std::cout << "skipped: " << c.build << " (no Flang)\n";
            continue;
        }
        const ChildResult run = runChild(c.program, {}, { { "QT_LOGGING_RULES", "" } });
        EXPECT_EQ(run.exitStatus, 3) << run.err;
        std::vector<std::string> expected = { c.message };
        expected.insert(expected.end(), c.report.begin(), c.report.end());
        EXPECT_EQ(reportFrom(run.err, c.message), expected) << run.err;
    }
}

// Where the module is given no whole array, it checks nothing and passes
// the points as a FORTRAN 77 program does: from an array element that starts
// them, and from an array of assumed size handed on. A section with a stride
// passes the elements it selects. Each call draws the points it was given
// before a whole array too small is refused.
TEST(FatalApiError, ModuleTakesAnElementOrAnArrayOfAssumedSizeAsBefore)
{
#ifdef FLANG_PROGRAMS
    const std::string flang = std::string(FLANG_PROGRAMS) + "/fatal_array_caller";
#else
    const std::string flang;
#endif
    const std::pair<const char*, std::string> builds[] = { { "gfortran", FATAL_ARRAY_CALLER }, { "flang", flang } };
    for (const auto& [build, program] : builds) {
        SCOPED_TRACE(build);
        if (program.empty()) {
            std::cout << "skipped: " << build << " (no Flang)\n";
            continue;
        }
        const ChildResult run =
            runChild(program, {},
                     { { "QT_LOGGING_RULES", "ekapi.api=true" }, { "QT_MESSAGE_PATTERN", "%{category}: %{message}" } });
        EXPECT_EQ(run.exitStatus, 3) << run.err;
        const std::string calls = "ekapi.api: ekpolyline(n=3, xs=[0.3, 0.5, 0.7], ys=[0.8, 0.2, 0.8])\n"
                                  "ekapi.api: ekpolyline -> 1\n"
                                  "ekapi.api: ekpolyline(n=5, xs=[0.1, 0.3, 0.5, 0.7, \u2026 5 values], "
                                  "ys=[0.2, 0.8, 0.2, 0.8, \u2026 5 values])\n"
                                  "ekapi.api: ekpolyline -> 2\n"
                                  "ekapi.api: ekpolyline(n=3, xs=[0.1, 0.5, 0.9], ys=[0.2, 0.2, 0.2])\n"
                                  "ekapi.api: ekpolyline -> 3\n"
                                  "EkAPI: "
            + fatal::ekpolyline::n_beyond_xs(50, 5) + "\n";
        EXPECT_NE(run.err.find(calls), std::string::npos) << run.err;
    }
}

} // namespace
