#pragma once

#include <map>
#include <string>
#include <vector>

// Runs a program as a child process without a display and collects what it
// left behind: its exit status, its output and error text, and (when the
// arguments name one) its transcript. A child that has not ended after a
// minute is taken to hang: it is killed and marked as timed out.
struct ChildResult {
    int exitStatus = -1; // the exit code, or 128 + signal
    bool timedOut = false;
    std::string out;
    std::string err;
};

// The child starts in `workingDirectory` when one is given.
ChildResult runChild(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& environment = {},
                     const std::string& workingDirectory = "");

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// A fresh folder under the system's temporary folder, removed at exit of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string path(const std::string& name = "") const;

private:
    std::string m_path;
};
