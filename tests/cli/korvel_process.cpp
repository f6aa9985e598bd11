/*
 * Starts the built korvel program as a child process for the command-line tests and collects what
 * it printed and how it ended. The constructor forks. The child sends standard output and error to
 * files in its own TempDir captured_, or standard output to a descriptor the caller supplied, then
 * moves to the working folder, applies an optional file-size limit and runs the program with the
 * inherited environment plus extra entries. wait reaps the child and reads both files, then sets
 * pid_ to -1 so the destructor does nothing. Otherwise the destructor kills and reaps the child.
 */
#include "tests/cli/korvel_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace korvel::test {
namespace {

// The pointers point into the strings, so the vector of strings must outlive the list and must not
// be resized. The trailing null ends the list, as execve requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (auto& s : strings)
        list.push_back(s.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

KorvelProcess::KorvelProcess(const std::vector<std::string>& args,
                             const std::filesystem::path& folder, const ProcessOptions& options) {
    const std::string program = KORVEL_BINARY_DIR "/bin/korvel";
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    envStrings.insert(envStrings.end(), options.environment.begin(), options.environment.end());
    auto argv = pointers(argStrings);
    auto envp = pointers(envStrings);
    const std::string outFile = (captured_ / "out").string();
    const std::string errFile = (captured_ / "err").string();
    const std::string where = folder.string();

    // Everything is prepared before the fork: the child only makes system calls.
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start " + program);
    if (pid_ > 0) return;
    const int out = options.standardOutput >= 0
                        ? options.standardOutput
                        : ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A failure to open, redirect or change folder exits with 127, the same status as a failed
    // execve, so the test sees a nonzero status rather than a second copy of the test process.
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(where.c_str()))
        ::_exit(127);
    if (options.fileSizeLimit >= 0) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, nullptr);
        const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                           static_cast<rlim_t>(options.fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
}

KorvelProcess::~KorvelProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int wstatus = 0;
    // Retries when a signal interrupts waitpid, so the child is always reaped and leaves no
    // zombie.
    while (::waitpid(pid_, &wstatus, 0) < 0 && errno == EINTR) {
    }
}

std::string KorvelProcess::outputSoFar() const {
    return readFile(captured_ / "out");
}

ProcessResult KorvelProcess::wait() {
    int wstatus = 0;
    while (::waitpid(pid_, &wstatus, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    ProcessResult result;
    // A process ended by a signal gets status -1 and the signal number. A normal exit gets its
    // status and signal 0.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    result.out = readFile(captured_ / "out");
    result.err = readFile(captured_ / "err");
    return result;
}

ProcessResult runKorvel(const std::vector<std::string>& args,
                        const std::filesystem::path& workingFolder,
                        const std::vector<std::string>& environment) {
    ProcessOptions options;
    options.environment = environment;
    return KorvelProcess(args, workingFolder, options).wait();
}

} // namespace korvel::test
