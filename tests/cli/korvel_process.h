#pragma once

#include "tests/support/temp_dir.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace korvel::test {

// What one run of the built `korvel` program printed and returned.
struct ProcessResult {
    int status = -1; // exit status; -1 when it did not exit normally (a crash or a signal)
    int signal = 0;  // the signal that ended it, 0 when it exited
    std::string out;
    std::string err;
};

struct ProcessOptions {
    std::vector<std::string> environment; // "NAME=value" entries added to the inherited ones
    // When >= 0: no file of the process may grow beyond this many bytes, with SIGXFSZ ignored,
    // so a write beyond fails with EFBIG as on a full disk.
    long long fileSizeLimit = -1;
    // When >= 0: the descriptor the process gets as its standard output (a pipe's write end);
    // otherwise standard output is captured.
    int standardOutput = -1;
};

// The built `korvel` started in the background, as a user starts it in a shell.
class KorvelProcess {
  public:
    KorvelProcess(const std::vector<std::string>& args, const std::filesystem::path& folder,
                  const ProcessOptions& options = {});
    // Kills a process that is still running.
    ~KorvelProcess();
    KorvelProcess(const KorvelProcess&) = delete;
    KorvelProcess& operator=(const KorvelProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Standard output captured so far.
    std::string outputSoFar() const;
    ProcessResult wait();

  private:
    TempDir captured_;
    pid_t pid_ = -1;
};

// Runs the built `korvel` with `args` in the folder `workingFolder` to its end; `environment`
// entries ("NAME=value") are added to the inherited environment.
ProcessResult runKorvel(const std::vector<std::string>& args,
                        const std::filesystem::path& workingFolder,
                        const std::vector<std::string>& environment = {});

} // namespace korvel::test
