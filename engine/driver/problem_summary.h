#pragma once

#include "engine/common/results.h"
#include "engine/common/run_summary.h"

namespace korvel::engine {

struct Problem;
struct WallState;

// The summary of a solved problem: heading, how the iteration ended, the extremes of the rows
// of stations 0..NI and the tieback forces of the final deflections.
ProblemSummary summarizeProblem(const Problem& problem, const SolveOutcome& outcome,
                                const WallState& state, int problemNumber,
                                const std::string& mainTitle);

} // namespace korvel::engine
