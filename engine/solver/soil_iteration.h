#pragma once

#include "engine/common/problem.h"
#include "engine/common/results.h"

namespace korvel::engine {

class OutputChannel;

// Solves the wall repeatedly against its p-y curves (and bending-stiffness sections) from the
// deflections in w, writing one monitor line per pass, until it closes, a deflection exceeds
// the allowable one, or 100 passes have run. Leaves the last solution in w; the outcome carries
// no result rows.
SolveOutcome iterateWall(Problem& problem, StationTable<double>& w, OutputChannel& notes);

} // namespace korvel::engine
