// What a fatal API error tells the programmer besides its message: which
// frames of a call stack are the user program's, and how its routines are
// named.
#include "platform/FatalReport.h"

#include <gtest/gtest.h>

namespace {

using platform::StackFrame;

// Reduces frames to their symbols so results compare against a plain list of names.
std::vector<std::string> symbols(const std::vector<StackFrame>& frames)
{
    std::vector<std::string> names;
    for (const StackFrame& frame : frames)
        names.push_back(frame.symbol);
    return names;
}

// "(ekapi)" stands for a frame of a stripped EkAPI library: no name, known
// only by where it is.
std::vector<StackFrame> stackOf(const std::vector<std::string>& names)
{
    std::vector<StackFrame> frames;
    for (const std::string& name : names) {
        if (name == "(ekapi)")
            frames.push_back({ "", "", 0, true });
        else
            frames.push_back({ name, "", 0, false });
    }
    return frames;
}

TEST(FatalReport, CallersAreTheUserFramesBetweenTheRoutineAndEkApi)
{
    struct Case {
        const char* scenario;
        std::vector<std::string> stack; // innermost first
        const char* routine;
        std::vector<std::string> callers;
    };
    // In the first case, the frames after ekselectsegment_ up to the shell's callIniStp are kept:
    // showseg_ and ekinistp_. Where the routine left no frame, only the user frames between
    // library frames remain, as ekinistp_ in the third case. ekpolyline2_ counts as a caller, not
    // as the routine ekpolyline. A C++ caller in an anonymous namespace is not shown, and with no
    // routine nothing is.
    const Case cases[] = {
        { "routine's frame, FORTRAN name",
          { "_ZN8platform13fatalApiErrorE", "ekselectsegment_", "showseg_", "ekinistp_", "_ZN5shell11callIniStpEv", "main" },
          "ekselectsegment", { "showseg_", "ekinistp_" } },
        { "routine's frame, C name",
          { "_ZN8platform13fatalApiErrorE", "ekselectsegment", "_QMtoolsPdraw", "ekmenu_", "_ZN5shell8callMenuE" },
          "ekselectsegment", { "_QMtoolsPdraw", "ekmenu_" } },
        { "routine left no frame (a jump)",
          { "_ZN8platform13fatalApiErrorE", "_ZN5shell10MenuTables11addPulldownE", "ekinistp_", "_ZN5shell11callIniStpEv" },
          "ekaddpulldown", { "ekinistp_" } },
        { "a routine of similar name is the user's",
          { "_ZN8platform13fatalApiErrorE", "ekpolyline", "ekpolyline2_", "ekmenu_", "_ZN5shell8callMenuE" },
          "ekpolyline", { "ekpolyline2_", "ekmenu_" } },
        { "stripped library, routine's frame",
          { "(ekapi)", "(ekapi)", "ekselectsegment_", "showseg_", "ekinistp_", "(ekapi)", "_ZN7QObject5eventEP6QEvent" },
          "ekselectsegment", { "showseg_", "ekinistp_" } },
        { "stripped library, routine left no frame",
          { "(ekapi)", "(ekapi)", "showseg_", "(ekapi)", "main" }, "ekaddpulldown", { "showseg_" } },
        { "C++ caller: none to show",
          { "_ZN8platform13fatalApiErrorE", "ekselectsegment", "_ZN12_GLOBAL__N_14drawEv", "_ZN5shell8callMenuE" },
          "ekselectsegment", {} },
        { "drawing pass: no routine",
          { "_ZN8platform13fatalApiErrorE", "g_main_context_dispatch", "main" }, "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        EXPECT_EQ(symbols(platform::callersInUserProgram(stackOf(c.stack), c.routine)), c.callers);
    }
}

TEST(FatalReport, DeepRecursionIsCutShort)
{
    // The routine's frame is followed by 500 frames of one recursive routine, and only 20 callers
    // come back.
    std::vector<std::string> stack = { "_ZN8platform13fatalApiErrorE", "ekselectsegment_" };
    stack.insert(stack.end(), 500, "recurse_");
    EXPECT_EQ(platform::callersInUserProgram(stackOf(stack), "ekselectsegment").size(), 20u);
}

TEST(FatalReport, RoutinesAreNamedAsTheirProgrammerWroteThem)
{
    // As the pairs show, a trailing underscore is dropped. "__tools_MOD_helper" and
    // "_QMtoolsPhelper" both read "helper in module tools". "inner.0" loses its suffix after the
    // dot. "_QFouterPinner" reads "inner in outer", and "main" stays as it is.
    const std::pair<const char*, const char*> names[] = {
        { "ekmenu_", "ekmenu" },
        { "showseg_", "showseg" },
        { "__tools_MOD_helper", "helper in module tools" },
        { "__demo_state_MOD_reset_all", "reset_all in module demo_state" },
        { "inner.0", "inner" },
        { "_QPshowseg", "showseg" },
        { "_QMtoolsPhelper", "helper in module tools" },
        { "_QFouterPinner", "inner in outer" },
        { "main", "main" },
    };
    for (const auto& [symbol, name] : names)
        EXPECT_EQ(platform::routineName(symbol), name) << symbol;
}

TEST(FatalReport, TheRoutineComesFromTheCallOrTheMessage)
{
    // The routine comes from the text before " - " when the message begins with one. In the second
    // call it comes from the detail list's second entry. "Couldnt create pen" with no details
    // gives an empty routine.
    EXPECT_EQ(platform::refusingRoutine("ekaddpulldown - too many pulldowns", {}), "ekaddpulldown");
    EXPECT_EQ(platform::refusingRoutine("Illegal segment number", { "segment number 0", "ekselectsegment" }),
              "ekselectsegment");
    EXPECT_EQ(platform::refusingRoutine("Couldnt create pen", {}), "");
}

TEST(FatalReport, LinesSayWhereEachCallIsOrHowToLearnIt)
{
    const std::vector<StackFrame> callers = { { "showseg_", "/src/prog.f", 12 }, { "ekinistp_", "", 0 } };
    const std::vector<std::string> expected = {
        "in ekselectsegment, segment number 0",
        "called from showseg at /src/prog.f:12",
        "called from ekinistp",
        "(compile the program with -g to see the file and line of each call)",
    };
    EXPECT_EQ(platform::fatalDetails("ekselectsegment", { "segment number 0", "ekselectsegment" }, callers), expected);
    // With no details and no callers, only the "in routine" line is left. An empty routine gives
    // no lines at all.
    EXPECT_EQ(platform::fatalDetails("ekaddpopupitem", {}, {}), std::vector<std::string> { "in ekaddpopupitem" });
    EXPECT_TRUE(platform::fatalDetails("", {}, {}).empty());
}

} // namespace
