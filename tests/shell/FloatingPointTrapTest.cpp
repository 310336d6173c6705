// EKAPI_FPE_TRAP does for every user program what gfortran's -ffpe-trap does
// for a main program: the floating-point exceptions it names stop the
// program where they happen.
#include "ScriptedRun.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(FloatingPointTraps, TheNamedExceptionsStopTheProgram)
{
    struct Case {
        const char* traps; // nullptr: not set
        bool stopped;
        const char* complaint; // on standard error, or nullptr
    };
    const Case cases[] = {
        { nullptr, false, nullptr },
        { "zero", true, nullptr },
        { "invalid,overflow", false, nullptr },
        { "zero,nothing", true, "EkAPI: EKAPI_FPE_TRAP: \"nothing\" is none of invalid, zero, overflow" },
        // Almost every operation rounds, Qt's start-up too: refused, not trapped.
        { "inexact", false, "EkAPI: EKAPI_FPE_TRAP: \"inexact\" is not trapped" },
        { "zero,\x1b[2J", true, "EkAPI: EKAPI_FPE_TRAP: \"␛[2J\" is none of" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.traps ? c.traps : "(not set)");
        TempDir dir;
        std::map<std::string, std::string> environment;
        if (c.traps)
            environment["EKAPI_FPE_TRAP"] = c.traps;
        const ScriptedRun r = runScript(DIVIDE_PROGRAM, "", "", dir, {}, environment);
        if (c.stopped) {
            EXPECT_EQ(r.child.exitStatus, 128 + SIGFPE) << r.child.err;
            EXPECT_FALSE(r.has("call EKEXIT"));
        } else {
            EXPECT_EQ(r.child.exitStatus, 0) << r.child.err;
            EXPECT_TRUE(r.has("call EKEXIT")) << r.text();
        }
        if (c.complaint)
            EXPECT_NE(r.child.err.find(c.complaint), std::string::npos) << r.child.err;
    }
}

} // namespace
