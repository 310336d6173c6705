#pragma once

#include "ChildRun.h"

#include <string>
#include <vector>

// Runs the C++ test user program with a script, in its own folder, and
// hands back the transcript split into lines.
struct ScriptedRun {
    ChildResult child;
    std::vector<std::string> transcript;

    bool has(const std::string& line) const;
    // Index of the first line equal to `line`, or -1.
    int indexOf(const std::string& line) const;
    std::string text() const;
};

// Root may write over read-only files: a child that must be bound by
// permissions drops to an ordinary user (EKAPI_TEST_RUN_AS_NOBODY), who runs
// this copy of the program, since the build folder may be closed to it. The
// folder is opened to that user.
std::string programForNobody(const TempDir& dir);

ScriptedRun runScript(const std::string& program, const std::string& scenario, const std::string& script,
                      const TempDir& dir, const std::vector<std::string>& extraArgs = {},
                      const std::map<std::string, std::string>& environment = {});
