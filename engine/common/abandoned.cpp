#include "engine/common/abandoned.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <pthread.h>
#include <unistd.h>

namespace korvel::engine {
namespace {

std::atomic<pid_t> knownProcessId{0};

// A forked child is another process: it asks again.
void forgetProcessId() {
    knownProcessId.store(0, std::memory_order_relaxed);
}

} // namespace

pid_t currentProcessId() {
    pid_t pid = knownProcessId.load(std::memory_order_relaxed);
    if (pid != 0) return pid;
    static const bool forgetInChildren = ::pthread_atfork(nullptr, nullptr, forgetProcessId) == 0;
    pid = ::getpid();
    // Without the fork handler every call asks the system.
    if (forgetInChildren) knownProcessId.store(pid, std::memory_order_relaxed);
    return pid;
}

pid_t processIdAfter(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    long long pid = 0;
    size_t k = prefix.size();
    for (; k < name.size() && name[k] >= '0' && name[k] <= '9' && pid < (1LL << 31); ++k)
        pid = pid * 10 + (name[k] - '0');
    return k > prefix.size() && k < name.size() && name[k] == '-' ? static_cast<pid_t>(pid) : 0;
}

bool processIsGone(pid_t pid) {
    if (pid <= 0 || pid == currentProcessId()) return false;
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace korvel::engine
