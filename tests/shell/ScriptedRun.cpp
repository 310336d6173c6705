/*
 * Runs the test program as a child with a script and a transcript file in a test folder, then
 * reads the transcript back for the tests to search. runScript writes the script, empties the
 * transcript, builds the child's environment and waits in runChild; has, indexOf and text only
 * read the lines it filled. programForNobody prepares a copy of the program, and its folder, for a
 * child that runs as an ordinary user.
 */
#include "ScriptedRun.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

// Matches whole lines only: a line that merely starts with `line` does not count.
bool ScriptedRun::has(const std::string& line) const
{
    return indexOf(line) >= 0;
}

int ScriptedRun::indexOf(const std::string& line) const
{
    // This is a linear search, so when a line repeats, the earliest copy is the one found.
    const auto found = std::find(transcript.begin(), transcript.end(), line);
    return found == transcript.end() ? -1 : int(found - transcript.begin());
}

std::string ScriptedRun::text() const
{
    std::string all;
    // Every line gets a newline, the last one included, so the result reads as the transcript file
    // did; it is used in failure messages.
    for (const std::string& line : transcript)
        all += line + "\n";
    return all;
}

std::string programForNobody(const TempDir& dir)
{
    // perms::all opens the folder to every user, so the ordinary user can reach the copy and the
    // files the test puts beside it.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string program = dir.path("program");
    // Without copy options, std::filesystem::copy_file throws if `program` already exists, so this
    // can be done once per folder.
    std::filesystem::copy_file(TEST_PROGRAM, program);
    // The copy gets mode 0755: any user may read and run it, only its owner may change it.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                     | std::filesystem::perms::group_exec | std::filesystem::perms::others_read
                                     | std::filesystem::perms::others_exec);
    return program;
}

ScriptedRun runScript(const std::string& program, const std::string& scenario, const std::string& script,
                      const TempDir& dir, const std::vector<std::string>& extraArgs,
                      const std::map<std::string, std::string>& environment)
{
    const std::string scriptPath = dir.path("test.script");
    const std::string transcriptPath = dir.path("transcript.txt");
    writeFile(scriptPath, script);
    // Writable for a child that runs as another user.
    writeFile(transcriptPath, "");
    // This leaves mode 0666, all bits except the three execute bits, so a child running as another
    // user can still write the transcript.
    std::filesystem::permissions(transcriptPath, std::filesystem::perms::all & ~std::filesystem::perms::owner_exec
                                 & ~std::filesystem::perms::group_exec & ~std::filesystem::perms::others_exec);
    std::vector<std::string> args = { "--script", scriptPath, "--transcript", transcriptPath };
    // Extra arguments follow the script and transcript options; a document name passed here comes
    // last on the command line.
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::map<std::string, std::string> env = environment;
    // These keys are set after the caller's environment is copied, so they win over the same keys
    // in `environment`.
    env["EKAPI_TEST_SCENARIO"] = scenario;
    // Keep the recent-file list of the tests away from the user's own.
    env["XDG_CONFIG_HOME"] = dir.path();
    env["HOME"] = dir.path();

    ScriptedRun run;
    run.child = runChild(program, args, env);
    // The file is read only after runChild has returned. getline drops each newline, keeps a last
    // line that has none, and gives no lines for an empty file.
    std::istringstream lines(readFile(transcriptPath));
    for (std::string line; std::getline(lines, line);)
        run.transcript.push_back(line);
    return run;
}
