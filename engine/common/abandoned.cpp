#include "engine/common/abandoned.h"

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace korvel::engine {

pid_t processIdAfter(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    long long pid = 0;
    size_t k = prefix.size();
    for (; k < name.size() && name[k] >= '0' && name[k] <= '9' && pid < (1LL << 31); ++k)
        pid = pid * 10 + (name[k] - '0');
    return k > prefix.size() && k < name.size() && name[k] == '-' ? static_cast<pid_t>(pid) : 0;
}

bool processIsGone(pid_t pid) {
    if (pid <= 0 || pid == ::getpid()) return false;
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace korvel::engine
