/*
 * Forks a child that runs the body and exits with its return value; a limit sets RLIMIT_FSIZE with
 * SIGXFSZ ignored, so oversize writes fail rather than kill the child, while the parent waits,
 * retrying on EINTR.
 */
#include "tests/support/child_process.h"

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvel::test {

int runInChild(const std::function<int()>& body, long long fileSizeLimit) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (fileSizeLimit >= 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit),
                               static_cast<rlim_t>(fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(125);
        }
        // The child exits with 126 if the body throws and with 125 if setrlimit failed.
        int status = 126;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

} // namespace korvel::test
