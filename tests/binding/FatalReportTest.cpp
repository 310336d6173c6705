// What a fatal API error tells the programmer besides its message: which
// frames of a call stack are the user program's, and how its routines are
// named.
#include "platform/diagnostics/FatalReport.h"
#include "binding/FatalError.h"
#include "platform/diagnostics/ExitStatus.h"

#include <gtest/gtest.h>

#include <exception>
#include <thread>

namespace {

using platform::FrameFile;
using platform::StackFrame;

// Keeps only the symbol of each frame, so the cases compare names rather than whole frames.
std::vector<std::string> symbols(const std::vector<StackFrame>& frames)
{
    std::vector<std::string> names;
    for (const StackFrame& frame : frames)
        names.push_back(frame.symbol);
    return names;
}

// Frames without a name, known only by where they are: "(ekapi)" in a
// stripped EkAPI library, "(qt)" in another library (a static function of Qt),
// "(stripped)" in a program stripped of its symbols. Named frames are in the
// program's file, as EkAPI is when linked statically.
std::vector<StackFrame> stackOf(const std::vector<std::string>& names)
{
    // Each of the three markers becomes a nameless frame of its file kind; every other name
    // becomes a named Program frame with no file or line.
    std::vector<StackFrame> frames;
    for (const std::string& name : names) {
        if (name == "(ekapi)")
            frames.push_back({ "", "", 0, FrameFile::EkApiLibrary });
        else if (name == "(qt)")
            frames.push_back({ "", "", 0, FrameFile::OtherLibrary });
        else if (name == "(stripped)")
            frames.push_back({ "", "", 0, FrameFile::Program });
        else
            frames.push_back({ name, "", 0, FrameFile::Program });
    }
    return frames;
}

// Each case gives a stack, innermost first, and the API routine the error is charged to. The
// expected callers are the user frames outward from the routine's own frame, or from past EkAPI's
// frames when the routine left none, up to the next EkAPI frame. The routine's frame may be its C
// or FORTRAN name, a .cold part, or an ekapi module procedure. In these cases no C++ frame, Qt
// frame or C library start frame is a caller.
TEST(FatalReport, CallersAreTheUserFramesBetweenTheRoutineAndEkApi)
{
    struct Case {
        const char* scenario;
        std::vector<std::string> stack; // innermost first
        const char* routine;
        std::vector<std::string> callers;
    };
    const Case cases[] = {
        { "routine's frame, FORTRAN name",
          { "_ZN8platform13fatalApiErrorE", "ekselectsegment_", "showseg_", "ekinistp_", "_ZN5shell11callIniStpEv",
            "main" },
          "ekselectsegment",
          { "showseg_", "ekinistp_" } },
        { "routine's frame, C name",
          { "_ZN8platform13fatalApiErrorE", "ekselectsegment", "_QMtoolsPdraw", "ekmenu_", "_ZN5shell8callMenuE" },
          "ekselectsegment",
          { "_QMtoolsPdraw", "ekmenu_" } },
        { "routine left no frame (a jump)",
          { "_ZN8platform13fatalApiErrorE", "_ZN5shell10MenuTables11addPulldownE", "ekinistp_",
            "_ZN5shell11callIniStpEv" },
          "ekaddpulldown",
          { "ekinistp_" } },
        { "routine's catch moved out of line (out of memory)",
          { "_ZN8platform13fatalApiErrorE", "_ZN8platform16fatalOutOfMemoryE", "ekpolymarker.cold", "draw_", "ekmenu_",
            "_ZN5shell8callMenuE" },
          "ekpolymarker",
          { "draw_", "ekmenu_" } },
        { "a routine of similar name is the user's",
          { "_ZN8platform13fatalApiErrorE", "ekpolyline", "ekpolyline2_", "ekmenu_", "_ZN5shell8callMenuE" },
          "ekpolyline",
          { "ekpolyline2_", "ekmenu_" } },
        { "stripped library, routine's frame",
          { "(ekapi)", "(ekapi)", "ekselectsegment_", "showseg_", "ekinistp_", "(ekapi)",
            "_ZN7QObject5eventEP6QEvent" },
          "ekselectsegment",
          { "showseg_", "ekinistp_" } },
        { "stripped library, routine left no frame",
          { "(ekapi)", "(ekapi)", "showseg_", "(ekapi)", "main" },
          "ekaddpulldown",
          { "showseg_" } },
        { "C++ caller: none to show",
          { "_ZN8platform13fatalApiErrorE", "ekselectsegment", "_ZN12_GLOBAL__N_14drawEv", "_ZN5shell8callMenuE" },
          "ekselectsegment",
          {} },
        { "a frame of Qt is nobody's caller: the routine left no frame, nor did its caller (jumps)",
          { "(ekapi)", "(ekapi)", "(qt)", "(qt)", "_ZN5shell11callIniStpEv", "main" },
          "ekselectsegment",
          {} },
        { "the module's procedures are EkAPI's (gfortran)",
          { "_ZN8platform13fatalApiErrorE", "ekapi_fatal_room", "__ekapi_MOD_check_room", "__ekapi_MOD_ekstringdlg",
            "askname_", "ekmenu_", "_ZN5shell8callMenuE" },
          "ekstringdlg",
          { "askname_", "ekmenu_" } },
        { "the module's procedures are EkAPI's (Flang)",
          { "(ekapi)", "ekapi_fatal_room", "_QMekapiPcheck_room", "_QMekapiPekstringdlg", "_QPaskname", "ekmenu_",
            "(ekapi)" },
          "ekstringdlg",
          { "_QPaskname", "ekmenu_" } },
        { "the module's procedure after the routine's frame",
          { "(ekapi)", "ekmessagebox", "__ekapi_MOD_ekmessagebox", "_QMtoolsPwarn", "ekmenu_", "(ekapi)" },
          "ekmessagebox",
          { "_QMtoolsPwarn", "ekmenu_" } },
        { "linked statically: the C library's start is not the user's",
          { "_ZN8platform13fatalApiErrorE", "_ZN5shell8callMenuE", "main", "__libc_start_call_main", "_start" },
          "ekselectsegment",
          {} },
        { "linked statically, routine left no frame",
          { "_ZN8platform13fatalApiErrorE", "_ZN3api15ekselectsegmentEPKi", "showseg_", "ekinistp_",
            "_ZN5shell11callIniStpEv", "main", "__libc_start_call_main", "_start" },
          "ekselectsegment",
          { "showseg_", "ekinistp_" } },
        { "drawing pass: no routine", { "_ZN8platform13fatalApiErrorE", "g_main_context_dispatch", "main" }, "", {} },
    };
    for (const Case& c : cases) {
        // One test walks every case, so the scenario is put into any failure message.
        SCOPED_TRACE(c.scenario);
        EXPECT_EQ(symbols(platform::callersInUserProgram(stackOf(c.stack), c.routine)), c.callers);
    }
}

// A routine's frame followed by 500 frames of one recursive routine yields only 20 callers,
// however deep the stack runs.
TEST(FatalReport, DeepRecursionIsCutShort)
{
    std::vector<std::string> stack = { "_ZN8platform13fatalApiErrorE", "ekselectsegment_" };
    stack.insert(stack.end(), 500, "recurse_");
    EXPECT_EQ(platform::callersInUserProgram(stackOf(stack), "ekselectsegment").size(), 20u);
}

TEST(FatalReport, RoutinesAreNamedAsTheirProgrammerWroteThem)
{
    // A gfortran name loses its trailing underscore, and __tools_MOD_helper gives "helper in
    // module tools". A .0 suffix is dropped. Flang's _QP, _QM…P and _QF…P forms give the plain,
    // module and host names. main matches no pattern and stays as it is.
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

// The first message names its routine before " - ". The second does not, so the routine comes from
// the call's second entry. With neither, the result is empty.
TEST(FatalReport, TheRoutineComesFromTheCallOrTheMessage)
{
    EXPECT_EQ(platform::refusingRoutine("ekaddpulldown - too many pulldowns", {}), "ekaddpulldown");
    EXPECT_EQ(platform::refusingRoutine("Illegal segment number", { "segment number 0", "ekselectsegment" }),
              "ekselectsegment");
    EXPECT_EQ(platform::refusingRoutine("Couldnt create pen", {}), "");
}

TEST(FatalReport, LinesSayWhereEachCallIsOrHowToLearnIt)
{
    // The fifth field tells whether the frame has debug information: withoutDebugInfo lacks it,
    // while lineless has it but no line for this call.
    const StackFrame withLine = { "showseg_", "/src/prog.f", 12, FrameFile::Program, true };
    const StackFrame withoutDebugInfo = { "ekinistp_", "", 0, FrameFile::Program, false };
    const StackFrame lineless = { "ekinistp_", "", 0, FrameFile::Program, true };
    const StackFrame unnamed = { "", "", 0, FrameFile::Program, false };
    const std::string compileWithG = "(compile the program with -g to see the file and line of each call)";
    const std::string stripped =
        "(the program's symbols were stripped: link it without -s, and strip nothing, to see its calls)";
    struct Case {
        const char* scenario;
        std::vector<StackFrame> callers;
        std::vector<std::string> after; // the lines after "in ekselectsegment, segment number 0"
    };
    // A named caller shows as "called from NAME", with "at FILE:LINE" when known. The -g hint is
    // added once after the list when some frame lacks debug information. The stripped hint is
    // added once when some frame has no name, so four nameless frames give that hint alone.
    const Case cases[] = {
        { "a frame without debug information",
          { withLine, withoutDebugInfo },
          { "called from showseg at /src/prog.f:12", "called from ekinistp", compileWithG } },
        { "debug information without this line: -g would not help",
          { withLine, lineless },
          { "called from showseg at /src/prog.f:12", "called from ekinistp" } },
        { "a stripped program: no name to give", { unnamed, unnamed, unnamed, unnamed }, { stripped } },
        { "names where there are some", { unnamed, withoutDebugInfo, unnamed }, { "called from ekinistp", stripped } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Every report starts with the routine and the call's first entry; the cases list only
        // what follows.
        std::vector<std::string> expected = { "in ekselectsegment, segment number 0" };
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(platform::fatalDetails("ekselectsegment", { "segment number 0", "ekselectsegment" }, c.callers),
                  expected);
    }
    // With no call entries the first line is the routine alone, and without a routine there are no
    // lines at all.
    EXPECT_EQ(platform::fatalDetails("ekaddpopupitem", {}, {}), std::vector<std::string> { "in ekaddpopupitem" });
    EXPECT_TRUE(platform::fatalDetails("", {}, {}).empty());
}

} // namespace

// A band of a drawing pass runs on a worker thread, where a fatal error can
// neither show its box nor end the program under the other bands' feet: it
// reaches the thread that joins the band and ends the program there.
TEST(FatalApiErrorOnAWorkerThread, EndsTheProgramOnTheThreadThatJoinsIt)
{
    // fatalApiError is expected to throw on the worker, which catches the exception into an
    // exception_ptr; join makes it visible here. EXPECT_EXIT runs endWithDeferredFatal in a child
    // process and checks both the exit code and that the message reaches standard error.
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            binding::fatalApiError("Cannot create font");
        } catch (...) {
            failure = std::current_exception();
        }
    });
    worker.join();
    ASSERT_TRUE(failure);
    EXPECT_EXIT(binding::endWithDeferredFatal(failure), ::testing::ExitedWithCode(platform::kExitFatalApiError),
                "Cannot create font");
}
