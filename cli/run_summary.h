#pragma once

#include "cli/file_run.h"

#include <ostream>
#include <string>
#include <vector>

namespace korvel::cli {

// The warnings of a problem as the report words them, in the report's order.
std::vector<std::string> problemWarnings(const engine::ProblemSummary& problem);

// "Stage 2 of 3", "Short term", "Long term" or "Analysis".
std::string problemLabel(const engine::ProblemSummary& problem);

// The limit-equilibrium check of the embedment in one line: "embedment 12 ft: F = 1.21, needs
// 15.1 ft for F = 1.5" (lengths in ft in English units, m in SI, L otherwise), or why it was
// not made.
std::string limitEquilibriumText(const engine::ProblemSummary& problem);

// The text summary of one data file: its outputs, one block per problem, and how it ended.
void writeTextSummary(std::ostream& out, const FileRun& run);

// The one-line complaint for standard error of a file that failed; nothing when it completed.
void writeFailureLine(std::ostream& err, const FileRun& run);

} // namespace korvel::cli
