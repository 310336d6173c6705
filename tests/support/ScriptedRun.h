#pragma once

#include "ChildRun.h"

#include <map>
#include <string>
#include <vector>

// One run of a user program as the tests make it: in a scratch folder that
// is its working folder and its home (so that its settings, the recent
// files, stay there), with its transcript split into lines.
struct ScriptedRun {
    ChildResult child;
    std::vector<std::string> transcript;

    bool has(const std::string& line) const;
    bool hasLineStartingWith(const std::string& prefix) const;
    // Index of the first line equal to `line`, or -1.
    int indexOf(const std::string& line) const;
    // Index of the first line that begins with `prefix`, or -1.
    int indexOfLineStartingWith(const std::string& prefix) const;
    // The lines that begin with `prefix`, in order.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;
    std::string text() const;
};

// Runs `program` with `args` in `dir`; its transcript goes to a file there.
ScriptedRun runWithTranscript(const std::string& program, const std::vector<std::string>& args, const TempDir& dir,
                              const std::map<std::string, std::string>& environment = {});

// Runs `program` through `script`. `scenario` picks what the C++ test user
// program (tests/shell/TestUserProgram.cpp) does; other programs ignore it.
ScriptedRun runScript(const std::string& program, const std::string& scenario, const std::string& script,
                      const TempDir& dir, const std::vector<std::string>& extraArgs = {},
                      const std::map<std::string, std::string>& environment = {});

// Root may write over read-only files: a child that must be bound by
// permissions drops to an ordinary user (EKAPI_TEST_RUN_AS_NOBODY), who runs
// the copy of `program` this returns, since the build folder may be closed
// to it. The folder is opened to that user.
std::string programForNobody(const std::string& program, const TempDir& dir);
