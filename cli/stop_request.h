#pragma once

#include <atomic>

// Ending a batch early and cleanly: on SIGINT, SIGTERM or SIGHUP, or when the standard output
// is closed, the file being analysed keeps its previous outputs, no scratch folder is left and
// no later file is begun. A second signal ends the program at once.
namespace korvel::cli {

// Installs the handlers (the program's main only): the three signals request a stop; SIGPIPE
// and SIGXFSZ are ignored, so that a closed pipe and a file-size limit become failed writes.
void installStopHandlers();

// Requests a stop for `signal` (SIGPIPE for a closed standard output); the first request wins.
void requestStop(int signal);
// The signal of the stop requested, 0 when none was.
int stopSignal();
// True once a stop was requested: what the runs of the batch watch.
const std::atomic<bool>& stopRequested();

// Ends the program as the signal would have, after the batch was wound up: the default action
// of the signal is restored and it is raised again (exit status 128 + signal otherwise).
[[noreturn]] void endBySignal(int signal);

} // namespace korvel::cli
