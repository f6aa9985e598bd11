#pragma once

#include "engine/common/problem.h"
#include "engine/common/results.h"
#include "engine/common/run_outputs.h"

namespace korvel::engine {

// Deflections that outlive one problem: the next problem's bending-stiffness update reads them.
struct WallState {
    StationTable<double> w;
};

// Solves one problem: updates the bending stiffness from the previous problem's deflections
// (when sections exist), clears the deflections, iterates against the curves writing one
// monitor line per pass to the run notes, then writes the results heading, the warnings and
// the results table to the report. Restraint codes come from KASE; the value each restraint
// holds comes from its own record in `specified` (not from the running list position).
// Throws ErrorStop for out-of-order curves and other data that cannot be solved, and for
// results that are not finite.
SolveOutcome solveWall(Problem& problem, WallState& state, const RunOutputs& outputs);

// Converts a tieback as read into its station, lateral stiffness and prestress load
// (lengths already in the engine unit). Throws ErrorStop for data that make them infinite.
void convertTieback(Tieback& tieback, double h, double widthForPressure);

// The "TIE BACK RESULTS" table of the final deflections.
void writeTiebackResults(const Problem& problem, const WallState& state, OutputChannel& report);

} // namespace korvel::engine
