#include "cli/stop_request.h"

#include <csignal>
#include <cstdlib>

#include <unistd.h>

namespace korvel::cli {
namespace {

// Lock-free atomics may be set from a signal handler.
std::atomic<bool> stopFlag{false};
std::atomic<int> stopBy{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void onStopSignal(int signal) {
    if (stopFlag.load()) {
        // The user insists: end now. The old outputs are intact (no rename was begun for the
        // file in progress); the next run removes the scratch folder left behind.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    requestStop(signal);
}

} // namespace

void installStopHandlers() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void requestStop(int signal) {
    int none = 0;
    stopBy.compare_exchange_strong(none, signal);
    stopFlag.store(true);
}

int stopSignal() {
    return stopBy.load();
}

const std::atomic<bool>& stopRequested() {
    return stopFlag;
}

void endBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

} // namespace korvel::cli
