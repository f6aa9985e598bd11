#pragma once

#include "engine/common/problem.h"
#include "engine/solver/wall_results.h"

namespace korvel::engine {

// Stops on data the solver cannot use: increments outside 1..407, a non-positive increment
// length, restraints the equations cannot hold, curves or bending-stiffness sections with fewer
// than two points or stations outside the wall.
void checkSolvable(const Problem& problem);

// Stops when a deflection of stations -1..NI+1 is not finite.
void checkFiniteDeflections(const StationTable<double>& w, int increments, int iteration);

// Stops when a result quantity is not finite.
void checkFiniteResults(const WallResults& results);

} // namespace korvel::engine
