#include "ChildRun.h"

#include <gtest/gtest.h>

#include <sstream>

// Locators outside EKMENU, in scripted and unattended runs. One that nobody
// can answer (an unattended run, a script that has ended) ends the run at
// once with its reason on standard error and a failing status, and never
// hands the program a point nobody gave. One that the script answers gets
// its point, at start-up too, before the window was shown.
namespace {

struct ProbeRun {
    ChildResult child;
    std::vector<std::string> transcript;

    bool hasLineStartingWith(const std::string& prefix) const
    {
        for (const std::string& line : transcript)
            if (line.rfind(prefix, 0) == 0)
                return true;
        return false;
    }
    int indexOf(const std::string& prefix) const
    {
        for (std::size_t i = 0; i < transcript.size(); ++i)
            if (transcript[i].rfind(prefix, 0) == 0)
                return int(i);
        return -1;
    }
    std::string text() const
    {
        std::string all;
        for (const std::string& line : transcript)
            all += line + "\n";
        return all + child.err;
    }
};

enum class How { Script, Print, NoScript };

// Runs the probe with a locator in `routine`: through `script`, printing a
// document from the command line, or offscreen with no script at all.
ProbeRun runProbe(const TempDir& dir, const char* routine, How how, const std::string& script = "",
                  bool withDocument = false)
{
    const std::string document = dir.path("probe.eka");
    writeFile(document, "");
    writeFile(dir.path("probe.script"), script);
    std::vector<std::string> args = {"--transcript", dir.path("transcript.txt")};
    if (how == How::Script)
        args.insert(args.end(), {"--script", dir.path("probe.script")});
    if (how == How::Print)
        args.insert(args.end(), {"-p", document});
    else if (withDocument)
        args.push_back(document);
    ProbeRun run;
    run.child = runChild(LOCATE_ANYWHERE_PROGRAM, args,
                         {{"EKAPI_PROBE_LOCATE", routine}, {"HOME", dir.path()}, {"XDG_CONFIG_HOME", dir.path()}});
    std::istringstream text(readFile(dir.path("transcript.txt")));
    for (std::string line; std::getline(text, line);)
        run.transcript.push_back(line);
    return run;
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
        {"EKINISTP", How::Script, "dump menus\n", false, 2, kScriptEnded},
        {"EKNEWDOC", How::Script, "dump menus\n", false, 2, kScriptEnded},
        {"EKSERIAL", How::Script, "dump menus\n", true, 2, kScriptEnded},
        {"EKEXIT", How::Script, "dump menus\n", false, 2, kScriptEnded},
        {"EKSERIAL", How::Print, "", true, 1, kNobody},
        {"EKEXIT", How::Print, "", true, 1, kNobody},
        {"EKINISTP", How::NoScript, "", false, 1, kNobody},
        {"EKNEWDOC", How::NoScript, "", false, 1, kNobody},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const ProbeRun r = runProbe(dir, c.routine, c.how, c.script, c.withDocument);
        const std::string name = std::string(c.routine) + " " + std::to_string(int(c.how));
        EXPECT_FALSE(r.child.timedOut) << name;
        EXPECT_EQ(r.child.exitStatus, c.status) << name << "\n" << r.text();
        EXPECT_EQ(r.child.err, c.err) << name;
        EXPECT_FALSE(r.hasLineStartingWith("title \"located in")) << name << ": the program got a point nobody gave\n"
                                                                 << r.text();
        if (c.how == How::Script)
            EXPECT_TRUE(r.hasLineStartingWith("error 1 \"the script ended while the program still waits for input\""))
                << name << "\n" << r.text();
    }
}

// At start-up the locator shows the window, so that its input can be given;
// EKINISTP follows once the routine that asked has returned.
TEST(LocatorOutsideMenus, ScriptAnswersALocatorAtStartUp)
{
    for (const char* routine : {"EKNEWDOC", "EKSERIAL"}) {
        TempDir dir;
        const ProbeRun r = runProbe(dir, routine, How::Script, "press 64 48\nrelease 64 48\n",
                                    std::string(routine) == "EKSERIAL");
        ASSERT_EQ(r.child.exitStatus, 0) << routine << "\n" << r.text();
        const int located = r.indexOf(std::string("title \"located in ") + routine);
        ASSERT_GE(located, 0) << r.text();
        EXPECT_EQ(r.transcript[std::size_t(located)].find("-1.0"), std::string::npos) << r.text();
        EXPECT_GT(r.indexOf("call EKINISTP"), located) << r.text();
        EXPECT_EQ(r.transcript.back(), "call EKEXIT");
    }
}
