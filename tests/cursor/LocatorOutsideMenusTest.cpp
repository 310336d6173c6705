#include "ScriptedRun.h"

#include <gtest/gtest.h>

// Locators outside EKMENU, in scripted and unattended runs. One that nobody
// can answer (an unattended run, a script that has ended) ends the run at
// once with its reason on standard error and a failing status, and never
// hands the program a point nobody gave. One that the script answers gets
// its point, at start-up too, before the window was shown.
namespace {

enum class How { Script, Print, NoScript };

// Runs the probe with a locator in `routine`: through `script`, printing a
// document from the command line, or offscreen with no script at all.
ScriptedRun runProbe(const TempDir& dir, const char* routine, How how, const std::string& script = "",
                     bool withDocument = false)
{
    const std::string document = dir.path("probe.eka");
    writeFile(document, "");
    writeFile(dir.path("probe.script"), script);
    std::vector<std::string> args;
    if (how == How::Script)
        args.insert(args.end(), { "--script", dir.path("probe.script") });
    if (how == How::Print)
        args.insert(args.end(), { "-p", document });
    else if (withDocument)
        args.push_back(document);
    return runWithTranscript(LOCATE_ANYWHERE_PROGRAM, args, dir, { { "EKAPI_PROBE_LOCATE", routine } });
}

const std::string kScriptEnded = "EkAPI: the script ended while the program still waits for input\n";
const std::string kNobody = "EkAPI: nobody can answer the locator: the program waits for the mouse\n";

} // namespace

TEST(LocatorOutsideMenus, NobodyCanAnswerEndsTheRunAtOnce)
{
    struct Case {
        const char* routine;
        How how;
        std::string script;
        bool withDocument;
        int status;
        std::string err;
    };
    const Case cases[] = {
        { "EKINISTP", How::Script, "dump menus\n", false, 2, kScriptEnded },
        { "EKNEWDOC", How::Script, "dump menus\n", false, 2, kScriptEnded },
        { "EKSERIAL", How::Script, "dump menus\n", true, 2, kScriptEnded },
        { "EKEXIT", How::Script, "dump menus\n", false, 2, kScriptEnded },
        { "EKSERIAL", How::Print, "", true, 1, kNobody },
        { "EKEXIT", How::Print, "", true, 1, kNobody },
        { "EKINISTP", How::NoScript, "", false, 1, kNobody },
        { "EKNEWDOC", How::NoScript, "", false, 1, kNobody },
    };
    for (const Case& c : cases) {
        TempDir dir;
        const ScriptedRun r = runProbe(dir, c.routine, c.how, c.script, c.withDocument);
        const std::string name = std::string(c.routine) + " " + std::to_string(int(c.how));
        EXPECT_FALSE(r.child.timedOut) << name;
        EXPECT_EQ(r.child.exitStatus, c.status) << name << "\n" << r.text() << r.child.err;
        EXPECT_EQ(r.child.err, c.err) << name;
        EXPECT_FALSE(r.hasLineStartingWith("title \"located in")) << name << ": the program got a point nobody gave\n"
                                                                  << r.text() << r.child.err;
        if (c.how == How::Script)
            EXPECT_TRUE(r.hasLineStartingWith("error 1 \"the script ended while the program still waits for input\""))
                << name << "\n"
                << r.text() << r.child.err;
    }
}

// At start-up the locator shows the window, so that its input can be given;
// EKINISTP follows once the routine that asked has returned.
TEST(LocatorOutsideMenus, ScriptAnswersALocatorAtStartUp)
{
    for (const char* routine : { "EKNEWDOC", "EKSERIAL" }) {
        TempDir dir;
        const ScriptedRun r =
            runProbe(dir, routine, How::Script, "press 64 48\nrelease 64 48\n", std::string(routine) == "EKSERIAL");
        ASSERT_EQ(r.child.exitStatus, 0) << routine << "\n" << r.text() << r.child.err;
        const int located = r.indexOfLineStartingWith(std::string("title \"located in ") + routine);
        ASSERT_GE(located, 0) << r.text() << r.child.err;
        EXPECT_EQ(r.transcript[std::size_t(located)].find("-1.0"), std::string::npos) << r.text() << r.child.err;
        EXPECT_GT(r.indexOfLineStartingWith("call EKINISTP"), located) << r.text() << r.child.err;
        EXPECT_EQ(r.transcript.back(), "call EKEXIT");
    }
}
