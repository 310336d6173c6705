/*
 * Runs a user program as a child in a scratch folder and reads back its transcript. runScript
 * writes the script to test.script, sets the scenario variable and passes `--script`;
 * runWithTranscript then prepends `--transcript`, points HOME and XDG_CONFIG_HOME at the folder,
 * runs the child there and splits the transcript file into lines. The query methods search those
 * lines in order, by whole line or by prefix. programForNobody makes a copy of the program that
 * another user can run.
 */
#include "ScriptedRun.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

bool ScriptedRun::has(const std::string& line) const
{
    return indexOf(line) >= 0;
}

bool ScriptedRun::hasLineStartingWith(const std::string& prefix) const
{
    return indexOfLineStartingWith(prefix) >= 0;
}

int ScriptedRun::indexOf(const std::string& line) const
{
    const auto found = std::find(transcript.begin(), transcript.end(), line);
    // The iterator distance becomes a zero-based line index.
    return found == transcript.end() ? -1 : int(found - transcript.begin());
}

int ScriptedRun::indexOfLineStartingWith(const std::string& prefix) const
{
    const auto found = std::find_if(transcript.begin(), transcript.end(),
                                    [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return found == transcript.end() ? -1 : int(found - transcript.begin());
}

std::vector<std::string> ScriptedRun::linesStartingWith(const std::string& prefix) const
{
    std::vector<std::string> lines;
    for (const std::string& line : transcript)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

std::string ScriptedRun::text() const
{
    std::string all;
    for (const std::string& line : transcript)
        all += line + "\n";
    return all;
}

std::string programForNobody(const std::string& program, const TempDir& dir)
{
    // The folder is opened to everyone so that the other user can reach the copy and write the
    // transcript.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string copy = dir.path("program");
    std::filesystem::copy_file(program, copy);
    // Read and execute for group and others; only the owner may write.
    std::filesystem::permissions(copy,
                                 std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                     | std::filesystem::perms::group_exec | std::filesystem::perms::others_read
                                     | std::filesystem::perms::others_exec);
    return copy;
}

ScriptedRun runWithTranscript(const std::string& program, const std::vector<std::string>& args, const TempDir& dir,
                              const std::map<std::string, std::string>& environment)
{
    const std::string transcriptPath = dir.path("transcript.txt");
    // Writable for a child that runs as another user.
    writeFile(transcriptPath, "");
    // Read and write for everyone, execute for no one.
    std::filesystem::permissions(transcriptPath,
                                 std::filesystem::perms::all & ~std::filesystem::perms::owner_exec
                                     & ~std::filesystem::perms::group_exec & ~std::filesystem::perms::others_exec);
    std::vector<std::string> arguments = { "--transcript", transcriptPath };
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::map<std::string, std::string> env = environment;
    // Keep the recent-file list of the tests away from the user's own.
    env["XDG_CONFIG_HOME"] = dir.path();
    env["HOME"] = dir.path();

    ScriptedRun run;
    run.child = runChild(program, arguments, env, dir.path());
    // The file is read only after runChild has returned.
    std::istringstream lines(readFile(transcriptPath));
    for (std::string line; std::getline(lines, line);)
        run.transcript.push_back(line);
    return run;
}

ScriptedRun runScript(const std::string& program, const std::string& scenario, const std::string& script,
                      const TempDir& dir, const std::vector<std::string>& extraArgs,
                      const std::map<std::string, std::string>& environment)
{
    const std::string scriptPath = dir.path("test.script");
    writeFile(scriptPath, script);
    std::vector<std::string> args = { "--script", scriptPath };
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::map<std::string, std::string> env = environment;
    // Replaces any scenario already set in `environment`.
    env["EKAPI_TEST_SCENARIO"] = scenario;
    return runWithTranscript(program, args, dir, env);
}
