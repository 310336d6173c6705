/*
 * Runs a program in a forked child and collects its exit status and its standard output and error.
 * The child sends its output and error into files in a scratch folder and reads from /dev/null. It
 * applies the given environment, an optional file-size limit and an optional change of user, then
 * execs the program. The parent polls until the child ends or the timeout kills it, then reads
 * both files back before the scratch folder is removed on return.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr auto kHangTimeout = std::chrono::seconds(60);

// Waits for the child to end; kills it when it outlives the timeout.
int waitOrKill(pid_t pid, bool& timedOut)
{
    const auto deadline = std::chrono::steady_clock::now() + kHangTimeout;
    int status = 0;
    // Polls without blocking every 10 ms, so the timeout can be checked between polls.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            kill(pid, SIGKILL);
            // After SIGKILL a blocking wait reaps the child, so no zombie is left and status holds
            // the kill signal.
            waitpid(pid, &status, 0);
            break;
        }
        usleep(10000);
    }
    return status;
}

} // namespace

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

ChildResult runChild(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& environment, const std::string& workingDirectory)
{
    TempDir scratch;
    const std::string outPath = scratch.path("out"), errPath = scratch.path("err");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // stdin comes from /dev/null, so a child that reads input gets end of file at once instead
        // of waiting.
        const int nothing = open("/dev/null", O_RDONLY);
        dup2(out, 1);
        dup2(err, 2);
        dup2(nothing, 0);
        // 125, 126 and 127 are set apart as exit codes of the child's own setup, so a failure
        // there shows in exitStatus.
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0)
            _exit(125);
        // Set before the caller's environment is applied, so a test can still override the
        // platform through `environment`.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        // Tests of a full disk can lower the largest file the child may write.
        if (const auto limit = environment.find("EKAPI_TEST_FILE_SIZE_LIMIT"); limit != environment.end()) {
            // The soft and hard limits are both set to the value, so the child cannot raise the
            // soft one again.
            const rlimit bytes { rlim_t(std::stoull(limit->second)), rlim_t(std::stoull(limit->second)) };
            if (setrlimit(RLIMIT_FSIZE, &bytes) != 0)
                _exit(126);
        }
        // Tests of file permissions need a user whom permissions bind.
        if (environment.count("EKAPI_TEST_RUN_AS_NOBODY") && getuid() == 0) {
            // Only runs when the tests run as root; otherwise the child keeps the caller's user.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(126);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ChildResult result;
    const int status = waitOrKill(pid, result.timedOut);
    // A child killed by a signal reports 128 plus its number, so a hang killed with SIGKILL gives
    // 137.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "ekapi-test-XXXXXX").string();
    // mkdtemp fills the XXXXXX in place, which is why the pattern is passed as a writable buffer.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // Owner rights are added first so remove_all can go into folders a test made unreadable.
    // Errors are collected instead of thrown, so the destructor never throws.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::path(const std::string& name) const
{
    // An empty name gives the folder itself; otherwise the name is joined with a single '/'.
    return name.empty() ? m_path : m_path + "/" + name;
}
