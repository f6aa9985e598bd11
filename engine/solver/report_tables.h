#pragma once

#include "engine/common/problem.h"
#include "engine/common/results.h"
#include "engine/solver/wall_results.h"

#include <array>

namespace korvel::engine {

class OutputChannel;

// One line of the iteration monitor: pass, off-curve flag, stations not closed and the
// deflections of stations 1 to 5.
void writeMonitorLine(OutputChannel& notes, int iteration, bool offCurve, int notClosed,
                      const std::array<double, 5>& deflections);

// "RESULTS -- ITERATION" with the warnings that apply, then one row per station 0..NI.
void writeResultsTable(OutputChannel& report, const Problem& problem, const SolveOutcome& outcome,
                       const WallResults& results);

} // namespace korvel::engine
