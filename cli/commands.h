#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvel::cli {

// Exit statuses shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // a file could not be processed or its run failed
inline constexpr int kExitUsage = 2;  // unknown option, missing argument

// A subcommand: its name, its one line in `korvel --help`, and its body, which receives the
// arguments after the name.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

const std::vector<Command>& commands();

// The version printed by --version and in the reports.
const char* version();

// The common start of a subcommand whose options were read: a usage error ends it with the
// message and the help on `err` (status 2), --help with the help on `out` (status 0). Nothing
// when the command goes on.
std::optional<int> answerUsageOrHelp(const char* name, const std::string& usage, bool help,
                                     const std::string& helpText, std::ostream& out,
                                     std::ostream& err);

// Runs the command line (without the program name); returns the exit status.
int dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvel::cli
