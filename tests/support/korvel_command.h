#pragma once

#include "cli/commands.h"

#include <sstream>
#include <string>
#include <vector>

// One `korvel` command line run in-process, as the command-line tests drive it. Header-only:
// only the test programs that link the command-line library include it.
namespace korvel::test {

// The exit status and what the command wrote to each stream.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// `args` are the words after `korvel`, the subcommand first.
inline Outcome runKorvel(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = cli::dispatch(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace korvel::test
