// Every misuse of the shell's routines ends the program with its message,
// without EKEXIT, and with a failing status.
#include "ScriptedRun.h"

#include <gtest/gtest.h>

namespace {

struct Misuse {
    const char* scenario;
    const char* message;
};

const Misuse kMisuses[] = {
    { "eleven-pulldowns", "ekaddpulldown - too many pulldowns" },
    { "item-pulldown-0", "ekaddmenuitem - illegal pulldown" },
    { "item-pulldown-11", "ekaddmenuitem - illegal pulldown" },
    { "item-missing-pulldown", "ekaddmenuitem - couldnt get submenu" },
    { "item-21", "ekaddmenuitem - illegal pulldown" },
    { "clear-pulldown-beyond", "ekclearpulldown - illegal pulldown" },
    { "popup-21", "ekaddpopupitem - too many items" },
    { "messagebox-type", "ekmessagebox - invalid box type" },
    { "messagebox-icon", "ekmessagebox - invalid icon type" },
    { "messagebox-default", "ekmessagebox - invalid default button" },
    { "messagebox-order", "ekmessagebox - invalid box type" },
    { "filename-filters", "ekfilename - illegal num filters" },
    { "filename-length", "ekfilename - illegal name length, must be 256 to 300" },
    { "serial-outside", "ekserialint - called outside a document save or load" },
};

TEST(FatalApiError, EndsTheProgramWithTheMessageAndWithoutExit)
{
    for (const Misuse& misuse : kMisuses) {
        TempDir dir;
        const ScriptedRun r = runScript(TEST_PROGRAM, std::string("fatal:") + misuse.scenario, "", dir);
        SCOPED_TRACE(misuse.scenario);
        EXPECT_NE(r.child.exitStatus, 0);
        EXPECT_NE(r.child.err.find(std::string("EkAPI: ") + misuse.message + "\n"), std::string::npos) << r.child.err;
        ASSERT_FALSE(r.transcript.empty());
        EXPECT_EQ(r.transcript.back(), std::string("fatal \"") + misuse.message + "\"");
        EXPECT_FALSE(r.has("call EKEXIT"));
        EXPECT_FALSE(r.has("messagebox 2 2 1 \"still running\" -> 0"));
    }
}

} // namespace
