#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvel::cli {

enum class OutputMode { Text, Json, Quiet };

struct RunOptions {
    std::vector<std::string> files;
    unsigned jobs = 0; // 0: the number of cores
    OutputMode mode = OutputMode::Text;
    bool help = false;
};

// The options of `korvel run`; on a usage error `error` holds the message and nothing else
// is set reliably.
struct ParsedRunOptions {
    RunOptions options;
    std::string error;
};

ParsedRunOptions parseRunOptions(const std::vector<std::string>& args);

// The help text of `korvel run`.
const char* runHelp();

} // namespace korvel::cli
